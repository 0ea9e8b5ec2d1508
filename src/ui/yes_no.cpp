/*
 * Builds the two buttons of a yes/no question from its place, draws them, and waits until a key or
 * a click answers. yesNoOfKey is the single rule for both inputs: a typed key goes through it
 * directly, a click through the key stored in the button it hit. No state is kept between calls,
 * so the buttons drawn and the buttons waited on agree only when both come from the same place.
 */
#include "ui/yes_no.hpp"

#include <string>

#include "core/sjis.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::ui {

std::optional<bool> yesNoOfKey(std::string_view key, YesNoKeys keys) {
  const bool digits = keys == YesNoKeys::WithDigits;
  const bool signs = keys != YesNoKeys::Letters;
  if (key == "y" || key == "Y" || (signs && key == "+") || (digits && key == "5")) return true;
  if (key == "n" || key == "N" || (signs && key == "-") || (digits && key == "0")) return false;
  return std::nullopt;
}

std::array<MenuEntry, 2> yesNoButtons(const YesNoPlace& p) {
  const auto button = [&p](int left, int right, YesNoRows rows, std::string_view key, std::string label, int labelX) {
    return MenuEntry{.left = left,
                     .top = rows.top,
                     .right = right,
                     .bottom = rows.bottom,
                     .area = {left, rows.top, right, rows.bottom, key},
                     .label = std::move(label),
                     .colour = 13,
                     .graphic = GraphicLabel{.x = labelX, .y = p.labelY, .magnification = p.labelMagnification,
                                             .keyX = 0, .keyY = 0, .keyShown = false}};
  };
  const auto label = [&p](const char* text) { return p.caption ? std::string() : sjis::fromUtf8(text); };
  const YesNoRows yesRows{p.top, p.bottom};
  std::array<MenuEntry, 2> buttons{
      button(p.yesLeft, p.yesRight, yesRows, "y", label(p.yesText), p.yesLabelX),
      button(p.noLeft, p.noRight, p.noRows.value_or(yesRows), "n", label(p.noText), p.noLabelX)};
  // Only the click areas change here: the drawn boxes keep their edges, and the split's rows
  // replace `noRows` for clicks. With kLargeYesNo (`noFrom` 321) yes answers at x 180-320 and no
  // at x 321-460, so the gap between the boxes, x 317-323, answers too.
  if (const std::optional<YesNoSplit>& s = p.split) {
    buttons[0].area = {s->yesFrom.value_or(p.yesLeft), s->top, s->noFrom - 1, s->bottom, "y"};
    buttons[1].area = {s->noFrom, s->top, s->noTo.value_or(p.noRight), s->bottom, "n"};
  }
  return buttons;
}

void drawYesNo(platform::Screen& screen, const YesNoPlace& place) {
  const std::array<MenuEntry, 2> buttons = yesNoButtons(place);
  drawMenu(screen, buttons);
  const std::optional<YesNoCaption>& c = place.caption;
  if (!c) return;
  if (c->textColour) {
    screen.setColour(*c->textColour);
    printAt(screen, c->x, c->y, sjis::fromUtf8(c->text));
    return;
  }
  screen.graphicText(c->x, c->y, sjis::fromUtf8(c->text), 13, c->magnification, c->magnification);
}

YesNoAnswer waitForYesNo(Context& ctx, std::span<const MenuEntry> buttons, YesNoKeys keys) {
  return waitForMeaning(
      ctx,
      [keys](const std::string& key) -> std::optional<YesNoAnswer> {
        if (const std::optional<bool> yes = yesNoOfKey(key, keys)) return YesNoAnswer{*yes, false};
        return std::nullopt;
      },
      [buttons](Click c) -> std::optional<YesNoAnswer> {
        for (const MenuEntry& b : buttons) {
          // The button's key is read with the default key set, so `keys` narrows typed answers but
          // not clicks. The optional is dereferenced unchecked: each button passed in needs an
          // area key that yesNoOfKey knows.
          if (b.area.holds(c.x, c.y)) return YesNoAnswer{*yesNoOfKey(b.area.key), true};
        }
        return std::nullopt;
      });
}

}  // namespace tarno::ui

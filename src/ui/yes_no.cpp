#include "ui/yes_no.hpp"

#include <string>

#include "core/sjis.hpp"
#include "ui/waits.hpp"

namespace tarno::ui {

using namespace tarno::literals;

std::optional<bool> yesNoOfKey(std::string_view key) {
  if (key == "y" || key == "Y" || key == "+" || key == "5") return true;
  if (key == "n" || key == "N" || key == "-" || key == "0") return false;
  return std::nullopt;
}

std::array<MenuEntry, 2> yesNoButtons(const YesNoPlace& p) {
  const auto button = [&p](int left, int right, std::string_view key, std::string label, int labelX) {
    return MenuEntry{.left = left,
                     .top = p.top,
                     .right = right,
                     .bottom = p.bottom,
                     .area = {left, p.top, right, p.bottom, key},
                     .label = std::move(label),
                     .colour = 13,
                     .graphic = GraphicLabel{.x = labelX, .y = p.labelY, .magnification = 1, .keyX = 0, .keyY = 0,
                                             .keyShown = false}};
  };
  return {button(p.yesLeft, p.yesRight, "y", "ＹＥＳ"_sj, p.yesLabelX), button(p.noLeft, p.noRight, "n", "ＮＯ"_sj, p.noLabelX)};
}

YesNoAnswer waitForYesNo(Context& ctx, std::span<const MenuEntry> buttons) {
  return waitForMeaning(
      ctx,
      [](const std::string& key) -> std::optional<YesNoAnswer> {
        if (const std::optional<bool> yes = yesNoOfKey(key)) return YesNoAnswer{*yes, false};
        return std::nullopt;
      },
      [buttons](Click c) -> std::optional<YesNoAnswer> {
        for (const MenuEntry& b : buttons) {
          if (b.area.holds(c.x, c.y)) return YesNoAnswer{*yesNoOfKey(b.area.key), true};
        }
        return std::nullopt;
      });
}

}  // namespace tarno::ui

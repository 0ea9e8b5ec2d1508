/*
 * Builds rows of choice boxes and waits for one of them to be chosen. Both row builders go through
 * one helper that sets the drawn edges, the click area and the key of each box from the same
 * numbers, so they cannot drift apart. The asking functions draw those boxes and match input
 * against them, and they answer with the box's place in the list, not with its key or label. A
 * caller whose row starts at another key than "0" has to add that offset itself.
 */
#include "editor/monster/choice_row.hpp"

#include <array>
#include <string>

#include "data/line_format.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::monster {
namespace {

// Sixteen keys are all there are: i + firstKey has to stay within 0 to 15, and the checked at()
// throws std::out_of_range beyond that.
constexpr std::array<std::string_view, 16> kKeys{"0", "1", "2", "3", "4", "5", "6", "7",
                                                  "8", "9", "A", "B", "C", "D", "E", "F"};
constexpr std::array<std::string_view, 16> kLowerKeys{"0", "1", "2", "3", "4", "5", "6", "7",
                                                       "8", "9", "a", "b", "c", "d", "e", "f"};
constexpr int kFirstLetter = 10;
constexpr int kLabelShift = 8;  ///< the label's sign place stands left of the box

// With left 50, pitch 96 and width 60, box 2 spans x 242 to 302. The four edges appear twice in
// the entry, once for drawing and once for the click area.
ui::MenuEntry box(int i, const RowPlace& place, int firstKey) {
  const int left = place.left + place.pitch * i;
  const int right = left + place.width;
  const std::size_t k = static_cast<std::size_t>(i + firstKey);
  ui::MenuEntry entry{left, place.top, right, place.bottom, {left, place.top, right, place.bottom, kKeys.at(k)}, 0, 0, ""};
  // Only letters have a second form, so the digits, at places below 10, get no other key.
  if (i + firstKey >= kFirstLetter) entry.otherKeys = {kLowerKeys.at(k)};
  return entry;
}

}  // namespace

std::string_view keyOfBox(int i, int firstKey) { return kKeys.at(static_cast<std::size_t>(i + firstKey)); }

std::vector<ui::MenuEntry> numberedRow(int count, const RowPlace& place, int firstKey) {
  std::vector<ui::MenuEntry> boxes;
  for (int i = 0; i < count; ++i) {
    ui::MenuEntry entry = box(i, place, firstKey);
    // The label is the decimal number even where the key is a letter: with firstKey 0, box 10 is
    // labelled 10 and chosen by "A".
    entry.label = data::singleText(static_cast<float>(i + firstKey));
    entry.colour = 13;
    entry.graphic = ui::GraphicLabel{entry.left - kLabelShift, place.top, 2, 0, 0, false, 1};
    boxes.push_back(entry);
  }
  return boxes;
}

std::vector<ui::MenuEntry> unlabelledRow(int count, const RowPlace& place, int firstKey) {
  std::vector<ui::MenuEntry> boxes;
  for (int i = 0; i < count; ++i) boxes.push_back(box(i, place, firstKey));
  return boxes;
}

int askChoice(Context& ctx, std::span<const ui::MenuEntry> boxes, int column, int row, std::string_view question) {
  return askChoiceBy(ctx, boxes, column, row, question).box;
}

Chosen askChoiceBy(Context& ctx, std::span<const ui::MenuEntry> boxes, int column, int row, std::string_view question) {
  platform::Screen& screen = ctx.io.screen();
  ui::drawMenu(screen, boxes);
  screen.setColour(7);
  ui::printAt(screen, column, row, question);
  // Hides the helper of the same name inside this function. An empty place stays empty, so a key
  // or click outside the boxes is no answer, and byKey records which of the two lambdas found the
  // box.
  const auto box = [](std::optional<std::size_t> place, bool byKey) -> std::optional<Chosen> {
    if (!place) return std::nullopt;
    return Chosen{static_cast<int>(*place), byKey};
  };
  return ui::waitForMeaning(
      ctx, [&](const std::string& key) { return box(ui::entryOfKey(boxes, key), true); },
      [&](ui::Click c) { return box(ui::entryAt(boxes, c.x, c.y), false); });
}

}  // namespace tarno::editor::monster

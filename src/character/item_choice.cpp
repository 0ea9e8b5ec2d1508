/*
 * Turns a list of item lines into menu entries, and both the drawing and the wait work from
 * entries built by choiceMenu. They build them separately, so a caller draws first and then waits
 * with the same layout and with a count equal to the number of lines drawn; otherwise keys and
 * clicks would stand for entries that are not on screen. The two messages at the end write at
 * fixed places and pause by the message time or by a fixed sleep.
 */
#include "character/item_choice.hpp"

#include <string_view>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "party/item_list.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::character {
namespace {

using namespace tarno::literals;

constexpr int kPerColumn = 5;
constexpr int kMostEntries = 10;
constexpr int kColumnPixels = 192, kColumnTexts = 24, kRowPixels = 36;
// Compared for equality: any other message time, longer or shorter, gets the fixed pause.
constexpr int kWaitingMessageTime = 10000;
constexpr int kCursePauseMs = 1000;
// Entry k uses the same text as its printed label and as the key its click area reports, so a
// click and a key press take one path.
constexpr std::string_view kKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};

}  // namespace

ChoiceLayout equippingLayout() {
  return {.firstTextRow = 14,
          .boxTop = 243,
          .boxBottom = 275,
          .clickBottom = 275,
          .nothing = {447, 189, 606, 223, {447, 189, 606, 223, "0"}, 54, 11, "0    何も使用しない"_sj, 6}};
}

ChoiceLayout weaponChangeLayout() {
  // A click up to three pixels below an entry's box still takes it.
  return {.firstTextRow = 7,
          .boxTop = 126,
          .boxBottom = 141,
          .clickBottom = 144,
          .nothing = {447, 107, 606, 127, {447, 107, 606, 127, "0"}, 54, 6, "0    何も使用しない"_sj, 6}};
}

// Entry 7 gives p = 1 and q = 2: with the equipping layout its box starts at pixel 332, 315 and
// its text at column 40, row 18. Lines past the tenth get no entry.
std::vector<ui::MenuEntry> choiceMenu(const ChoiceLayout& layout, const std::vector<ChoiceLine>& lines) {
  std::vector<ui::MenuEntry> entries;
  for (int k = 0; k < static_cast<int>(lines.size()) && k < kMostEntries; ++k) {
    const int p = k / kPerColumn, q = k % kPerColumn;
    const int left = 140 + kColumnPixels * p, right = 304 + kColumnPixels * p;
    const int top = layout.boxTop + kRowPixels * q;
    entries.push_back({.left = left,
                       .top = top,
                       .right = right,
                       .bottom = layout.boxBottom + kRowPixels * q,
                       .area = {left, top, right, layout.clickBottom + kRowPixels * q, kKeys[k]},
                       .column = 16 + kColumnTexts * p,
                       .row = layout.firstTextRow + 2 * q,
                       .label = std::string(kKeys[k]) + "  " + lines[k].name});
  }
  // Stays last: drawChoice leaves out the final entry when it looks up large marks.
  entries.push_back(layout.nothing);
  return entries;
}

void drawChoice(Context& ctx, const ChoiceLayout& layout, const std::vector<ChoiceLine>& lines) {
  platform::Screen& screen = ctx.io.screen();
  const std::vector<ui::MenuEntry> entries = choiceMenu(layout, lines);
  ui::drawMenu(screen, entries);
  screen.setColour(6);
  // The bound skips "nothing", which has no line of its own, and so keeps k inside `lines`.
  for (int k = 0; k + 1 < static_cast<int>(entries.size()); ++k) {
    if (lines[k].largeMark) ui::printAt(screen, entries[k].column + 23, entries[k].row, "(大型)"_sj);
  }
}

// `count` sizes a vector, so it must not be negative; with 0 the "nothing" button alone can be
// chosen.
int waitForChoice(Context& ctx, const ChoiceLayout& layout, int count) {
  // Only the areas matter to the wait; the names do not.
  const std::vector<ui::MenuEntry> entries = choiceMenu(layout, std::vector<ChoiceLine>(count));
  const std::vector<ui::ClickArea> areas = ui::menuAreas(entries);
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, areas);
    if (key == "0" || key == "o" || key == "O") return 0;
    const int n = ui::numberOfKey(key);
    if (n >= 1 && n <= count) return n;
  }
}

void showCurse(Context& ctx, int row, int slot) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // `slot` counts from 1, the index given to shownSlot from 0.
  const party::ShownSlot shown = party::shownSlot(t, row, slot - 1);
  screen.setColour(3);
  ui::printAt(screen, 19, 11,
              data::terms::term(t, data::terms::kItem) + " (" + party::shownName(t, shown) + ") は呪われている !"_sj);
  graveMessageWait(ctx);
  screen.setColour(6);
  ui::blankText(screen, 19, 11, 55);
}

void graveMessageWait(Context& ctx) {
  if (num::whole(ctx.tables.ParameterBlock(data::pb::kMessageTime)) == kWaitingMessageTime) {
    ui::messageWait(ctx);
  } else {
    ctx.io.sleep(kCursePauseMs);
  }
}

void showOverweight(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  ui::printAt(screen, 29, 12, data::terms::term(ctx.tables, data::terms::kEquipping) + "が重すぎます"_sj);
  ui::messageWait(ctx);
}

}  // namespace tarno::character

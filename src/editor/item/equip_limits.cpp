/*
 * Edits who may equip the current item by alignment, sex and race. Each editor stores the limit
 * first and then, if it shuts somebody out, asks whether such a bearer is refused or cursed; the
 * answer goes into the item's penalty bits, which the three kinds of limit share. Alignment and
 * sex show a dialog with the current state before taking a choice. A race is simply toggled, and
 * its field number says which one.
 */
#include "editor/item/equip_limits.hpp"

#include <array>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/items.hpp"
#include "data/tables.hpp"
#include "editor/item/edit_screen.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace items = data::items;

// The bands lie on the text rows of the choices: 396 / 18 = 22 and 414 / 18 = 23. The last pixel
// row of the lower band is 431.
constexpr int kUpper = 396;
constexpr int kLower = 414;
constexpr int kBottom = 431;
constexpr int kFirstRaceField = 22;

/// A button (x1-x2 over its band) whose click area (left-right, top-bottom)
/// is the Part's, not its outline.
ui::MenuEntry button(int x1, int x2, int band, int left, int right, int top, int bottom, std::string_view key) {
  return ui::MenuEntry{x1, band, x2, band + 17, {left, top, right, bottom, key}, 0, 0, ""};
}

/// The dialog's frame: the prompt area cleared, the question and the lines
/// of choices.
void startDialog(Context& ctx, const char* question, const std::vector<const char*>& lines) {
  // Clearing sets the text colour to 6, so the question's colour has to be set afterwards. The
  // choices start on row 22, which leaves room for two lines in the prompt area.
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  screen.setColour(7);
  ui::printAt(screen, 4, 21, sjis::fromUtf8(question));
  screen.setColour(6);
  for (std::size_t k = 0; k < lines.size(); ++k) ui::printAt(screen, 8, 22 + static_cast<int>(k), sjis::fromUtf8(lines[k]));
}

/// The choice 1-n of a dialog's buttons, by a digit key or a click.
int choose(Context& ctx, const std::vector<ui::MenuEntry>& entries) {
  ui::drawMenu(ctx.io.screen(), entries);
  return ui::keyValue(ui::waitForEntryKey(ctx, entries));
}

// Prints on the question's own row, so it must follow `startDialog`, which would wipe it.
void printState(Context& ctx, const std::string& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  ui::printAt(screen, 34, 21, "現在は"_sj + state);
}

// Completes the state text: alignment code 1 without the curse reads "現在は善以外装備不可".
std::string consequenceWord(bool curses) { return curses ? "装備で呪"_sj : "装備不可"_sj; }

/// The consequence dialog: the limit's bit set by the answer.
void askConsequence(Context& ctx, int item, int limit, const char* question) {
  startDialog(ctx, question, {"1   装備不可    2   呪われる"});
  // The click areas are larger than the outlines: they meet at x 191/192 and reach down through
  // both bands.
  const std::vector<ui::MenuEntry> entries{button(80, 176, kUpper, 80, 191, kUpper, kBottom, "1"),
                                           button(208, 304, kUpper, 192, 304, kUpper, kBottom, "2")};
  const bool curses = choose(ctx, entries) == 2;
  data::Tables& t = ctx.tables;
  // The bits are read, changed for this limit and written back, so the penalties of the other
  // limits are kept.
  items::setPenaltyBits(t, item, items::withPenalty(items::penaltyBits(t, item), limit, curses));
}

}  // namespace

ItemStep editAlignmentLimit(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  const int item = state.currentItem;
  startDialog(ctx, "装備可能な性格は ?",
              {"1   制限なし    2   善のみ      3   中立のみ   4    悪のみ",
               "5   善と中立のみ      6   悪と中立のみ      7   善と悪のみ"});
  // The texts name who is shut out, while the choices name who is allowed: choice 2 "善のみ" is
  // stored as code 1 and shown as "善以外".
  static constexpr std::array<const char*, 7> kStates{"制限なし", "善以外", "中立以外", "悪以外",
                                                      "善と中立以外", "悪と中立以外", "善と悪以外"};
  const int code = items::alignmentRule(t, item);
  // A code outside 0-6 has no text, so no state is printed; the dialog still goes on and the
  // choice replaces it.
  if (code >= 0 && code < static_cast<int>(kStates.size())) {
    std::string shown = sjis::fromUtf8(kStates[static_cast<std::size_t>(code)]);
    if (code != 0) shown += consequenceWord(items::penaltyCurses(items::penaltyBits(t, item), items::kAlignmentPenalty));
    printState(ctx, shown);
  }
  // The upper click areas stop at 413, one pixel row above the lower band, so the two rows of
  // buttons cannot both claim a click.
  const std::vector<ui::MenuEntry> entries{
      button(80, 176, kUpper, 104, 200, kUpper, kLower - 1, "1"), button(208, 304, kUpper, 216, 312, kUpper, kLower - 1, "2"),
      button(336, 432, kUpper, 328, 424, kUpper, kLower - 1, "3"), button(464, 560, kUpper, 440, 536, kUpper, kLower - 1, "4"),
      button(80, 208, kLower, 104, 232, kLower, kBottom, "5"),     button(256, 384, kLower, 256, 384, kLower, kBottom, "6"),
      button(432, 560, kLower, 408, 536, kLower, kBottom, "7"),
  };
  // Choices 1-7 are stored as codes 0-6, with 0 for no limit.
  const int chosen = choose(ctx, entries) - 1;
  items::setAlignmentRule(t, item, chosen);
  // Without a limit nobody is shut out, so the question is skipped and the penalty bit keeps its
  // old value.
  if (chosen != 0) askConsequence(ctx, item, items::kAlignmentPenalty, "装備可能でない性格のキャラクターが装備した場合は ?");
  return ItemStep::EditScreen;
}

ItemStep editSexLimit(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  const int item = state.currentItem;
  startDialog(ctx, "使用可能な性別は ?", {"1   制限なし    2   男性のみ    3   女性のみ"});
  const int code = items::sexRule(t, item);
  // Code 1 is men only; any other code but 0 is shown as women only.
  std::string shown = code == 0 ? "制限なし"_sj : code == 1 ? "男性以外"_sj : "女性以外"_sj;
  if (code != 0) shown += consequenceWord(items::penaltyCurses(items::penaltyBits(t, item), items::kSexPenalty));
  printState(ctx, shown);
  const std::vector<ui::MenuEntry> entries{button(80, 176, kUpper, 80, 189, kUpper, kLower - 1, "1"),
                                           button(208, 304, kUpper, 191, 319, kUpper, kLower - 1, "2"),
                                           button(336, 432, kUpper, 321, 432, kUpper, kLower - 1, "3")};
  const int chosen = choose(ctx, entries) - 1;
  items::setSexRule(t, item, chosen);
  if (chosen != 0) askConsequence(ctx, item, items::kSexPenalty, "装備可能でない性別のキャラクターが装備した場合は ?");
  return ItemStep::EditScreen;
}

ItemStep toggleRaceLimit(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  const int item = state.currentItem;
  // Field 22 is bit 0, so field 24 gives 1 << 2 = 4. The field number must not be below 22.
  const int bit = 1 << (state.fieldNumber - kFirstRaceField);
  const int mask = items::raceMask(t, item);
  items::setRaceMask(t, item, mask ^ bit);
  // `mask` still holds the old value, so a clear bit here means that the race has just been shut
  // out: mask 1 with bit 4 becomes 5 and asks, while mask 5 becomes 1 and does not. One penalty
  // bit serves all races, so the answer also applies to those shut out earlier.
  if ((mask & bit) == 0) {
    askConsequence(ctx, item, items::kRacePenalty, "装備可能でない種族のキャラクターが装備した場合は ?");
  }
  return ItemStep::EditScreen;
}

}  // namespace tarno::editor::item

/*
 * Runs the treasure-rank editor as a chain of steps, each returning the next: the rank list, the
 * sheet, the wait for a choice, then a question that leads back to the sheet. The steps pass their
 * choices on through SystemState: the rank, the gold entry or item line to ask about, and whether
 * the last input was a key. Trap switches are the exception, flipped and redrawn within the wait.
 * drawSheetLines prints the sheet's values both for the full sheet and behind a question.
 */
#include "editor/treasure/treasure_ranks.hpp"

#include <array>
#include <optional>
#include <string>

#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "data/fields/treasure.hpp"
#include "data/line_format.hpp"
#include "editor/number_picker.hpp"
#include "editor/treasure/chest_trap_rules.hpp"
#include "editor/treasure/treasure_rank_rules.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::treasure {
namespace treasure = data::treasure;
namespace traps = data::chest_traps;
using namespace tarno::literals;

namespace {

constexpr int kValueColour = 6;
constexpr int kQuestionColour = 7;
constexpr int kRefusedColour = 2;
constexpr int kLabelColour = 13;

// Ranks count from 1, the table rows from 0.
int rowOf(int rank) { return rank - 1; }

// --- the rank list ---

constexpr platform::Rect kListBack{430, 26, 594, 99};

/// A rank chosen on the list, or 0 for the way back.
std::optional<int> rankOfListClick(ui::Click c) {
  // 0 is a real answer here, unlike the empty result that rankAt gives for a click beside every
  // button.
  if (kListBack.contains(c.x, c.y)) return 0;
  return rankAt(c.x, c.y);
}

int clickedRank(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::drawButton(screen, kListBack.left, kListBack.top, kListBack.right, kListBack.bottom);
  ui::printAt(screen, 62, 3, "戻る"_sj);
  for (int r = 1; r <= kRanks; ++r) {
    const platform::Rect b = rankButton(r);
    ui::drawButton(screen, b.left, b.top, b.right, b.bottom);
    // A one-digit rank starts 8 pixels further right than a two-digit one.
    screen.graphicText(b.left + 8 + (r < 10 ? 8 : 0), b.top + 6, data::singleText(static_cast<float>(r)), kLabelColour);
  }
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 19, 2, "どのランクの宝物を変更しますか ?"_sj);
  screen.setColour(kValueColour);
  ui::printAt(screen, 19, 4, "（キーボード入力はできません）"_sj);
  // No key has a meaning in this form, so only a click on a rank or on the way back ends the wait.
  return ui::waitForMeaning(ctx, [](const std::string&) { return std::optional<int>(); }, rankOfListClick);
}

int typedRank(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    // Inside the loop, so that a rejected answer is wiped before the question is asked again.
    ui::blankText(screen, 19, 5, 58);
    screen.setColour(kValueColour);
    ui::printAt(screen, 23, 7, "Input 0 - 45    0 で戻る"_sj);
    const TypedAnswer answer = askTypedLine(ctx, 19, 5, "どのランクの宝物を変更しますか ?  "_sj);
    // The way back is the exact text "0". Other input that comes to 0, such as 0.5, falls outside
    // 1-45 below and is asked again.
    if (answer.text == "0") return 0;
    if (const std::optional<int> rank = wholeWithin(answer.value, 1, kRanks)) return *rank;
  }
}

TreasureRankStep rankList(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(kValueColour);
  ui::printAt(screen, 20, 21, "1 - 15 は　Ｇｏｌｄ　のみ　　　　　（宝箱無し）"_sj);
  ui::printAt(screen, 19, 22, "16 - 45 は　Ｇｏｌｄ　と　ＩＴＥＭ　（宝箱有り）"_sj);
  // The list takes the form of the last input: typed after a key, buttons after a click. Since
  // menuWait records this too, going back from the sheet by key leads to the typed list.
  const int rank = state.chosenByKey == 1 ? typedRank(ctx) : clickedRank(ctx);
  // Leaving the list does not touch the rank chosen before.
  if (rank == 0) return TreasureRankStep::Left;
  state.treasureRank = rank;
  return TreasureRankStep::Sheet;
}

// --- the sheet ---

constexpr int kLeftButtonLeft = 10;
// The click area of the column has the same right edge, 184, but begins at x 0, so the key letters
// left of the buttons can be clicked as well.
constexpr int kLeftButtonRight = 184;
/// The buttons of the left column, top to bottom: gold 1-3 and the
/// multiplier, then for a chest rank the item chances and ranges.
constexpr std::array<std::array<int, 2>, 12> kLeftButtons{{
    {36, 71}, {72, 107}, {108, 143}, {144, 161},
    {180, 197}, {198, 215}, {216, 233}, {234, 251},
    {252, 287}, {288, 323}, {324, 359}, {360, 395},
}};
// The three golds and the multiplier come first in kLeftButtons, so a rank without a chest draws
// just this many.
constexpr std::size_t kGoldButtons = 4;
constexpr int kTrapButtonLeft = 418;
constexpr int kTrapButtonRight = 568;
constexpr int kTrapKeyColumn = 51;
constexpr int kTrapNameColumn = 53;
constexpr int kTrapFlagColumn = 73;
constexpr int kNoTrapRow = 17;
// Follows the last trap button: 18 * 15 + 36 = 306, which is also the top of text row 17.
constexpr platform::Rect kNoTrapButton{418, 306, 568, 323};
// The drawn button ends at y 423, while its click area in sheetEntryOfClick has no lower limit.
constexpr platform::Rect kSheetBack{432, 350, 592, 423};

/// The key letters of the left column and the rows they stand on.
struct KeyLetter {
  const char* key;
  int row;
};
// Letters stand on the first text row of their entry. Golds take two rows each, and so do the item
// ranges from row 14 on; the multiplier and the item chances take one.
constexpr KeyLetter kGoldLetters[] = {{"H", 2}, {"I", 4}, {"J", 6}, {"K", 8}};
constexpr KeyLetter kItemLetters[] = {{"L", 10}, {"M", 11}, {"N", 12}, {"O", 13},
                                      {"P", 14}, {"Q", 16}, {"R", 18}, {"S", 20}};

// Text rows are 18 pixels high, so the row and the button top agree: kind 3 is on row 5, and its
// button starts at y 90 = 18 * 5.
int trapRow(int kind) { return kind + 2; }
int trapButtonTop(int kind) { return 18 * kind + 36; }

// "No " is padded to three characters so that it fully overprints a "Yes" when a switch is flipped
// in place.
std::string yesOrNo(bool yes) { return yes ? "Yes" : "No "; }

/// The trap column: each kind's name and whether the rank allows it, then
/// the no-trap line.
void drawRankTraps(Context& ctx, int rank) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  const int row = rowOf(rank);
  for (int k = 0; k < kTrapKinds; ++k) {
    const bool adopted = traps::inUse(t, k);
    screen.setColour(adopted ? kValueColour : kRefusedColour);
    ui::printAt(screen, kTrapNameColumn, trapRow(k), t.ChestTrapNames(k));
    screen.setColour(kValueColour);
    // For a kind that is not adopted, the flag column says so instead of showing the rank's stored
    // switch, which stays in the table unseen.
    ui::printAt(screen, kTrapFlagColumn, trapRow(k), adopted ? yesOrNo(treasure::trapAllowed(t, row, k)) : "不採用"_sj);
  }
  ui::printAt(screen, 54, kNoTrapRow, "罠無し"_sj);
  ui::printAt(screen, kTrapFlagColumn, kNoTrapRow, yesOrNo(treasure::noTrapAllowed(t, row)));
}

/// "###@": a number right-aligned in three columns, then the text.
std::string percentField(int v) { return ui::rightAligned(v, 3) + " %"; }

/// "##@##@##": dice sides, count and constant.
std::string diceFields(int sides, int count, int constant) {
  return ui::rightAligned(sides, 2) + " 面ダイス "_sj + ui::rightAligned(count, 2) + " 個 ＋ "_sj +
         ui::rightAligned(constant, 2);
}

void drawItemLines(platform::Screen& screen, const data::Tables& t, int row) {
  ui::printAt(screen, 10, 10, " １ 出現確率"_sj);
  const std::array<std::string, kItemLines> numbers{"１"_sj, "２"_sj, "３"_sj, "４"_sj};
  for (int n = 2; n <= kItemLines; ++n) {
    ui::printAt(screen, 2, 9 + n, "アイテム "_sj + numbers[n - 1] + " 出現確率  "_sj + percentField(treasure::itemChance(t, row, n)));
  }
  for (int n = 1; n <= kItemLines; ++n) {
    const int lowest = treasure::itemLowest(t, row, n);
    const int range = treasure::itemRange(t, row, n);
    const int first = 12 + 2 * n;
    ui::printAt(screen, 2, first, numbers[n - 1] + " 最低アイテムＮｏ.  "_sj + ui::rightAligned(lowest, 3));
    ui::printAt(screen, 2, first + 1, "   アイテム範囲        "_sj + ui::rightAligned(range, 2));
    // The range counts the lowest item itself: lowest 10 with range 5 prints 10 - 14.
    ui::printAt(screen, 31, first + 1,
                "( " + data::printedNumber(lowest) + " - " + data::printedNumber(lowest + range - 1) + " )");
  }
}

// Draws the whole sheet once and hands over to menuWait, which waits without drawing it again. The
// boxes go first and the text over them.
TreasureRankStep sheet(Context& ctx, const system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  const int rank = state.treasureRank;
  screen.clear();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 9, 0, "宝物ランク　"_sj + data::printedNumber(rank));
  const std::size_t buttons = hasChest(rank) ? kLeftButtons.size() : kGoldButtons;
  for (std::size_t b = 0; b < buttons; ++b) {
    ui::drawButton(screen, kLeftButtonLeft, kLeftButtons[b][0], kLeftButtonRight, kLeftButtons[b][1]);
  }
  screen.setColour(kValueColour);
  if (hasChest(rank)) {
    for (int k = 0; k < kTrapKinds; ++k) {
      // A kind that is not adopted gets neither button nor key letter, in line with offers, which
      // turns its key and click down.
      if (!traps::inUse(t, k)) continue;
      ui::drawButton(screen, kTrapButtonLeft, trapButtonTop(k), kTrapButtonRight, trapButtonTop(k) + 17);
      ui::printAt(screen, kTrapKeyColumn, trapRow(k), trapKey(k));
    }
    ui::drawButton(screen, kNoTrapButton.left, kNoTrapButton.top, kNoTrapButton.right, kNoTrapButton.bottom);
    ui::printAt(screen, kTrapKeyColumn, kNoTrapRow, "G");
  }
  drawSheetLines(ctx, rank);
  screen.setColour(kValueColour);
  for (const KeyLetter& k : kGoldLetters) ui::printAt(screen, 0, k.row, k.key);
  if (hasChest(rank)) {
    for (const KeyLetter& k : kItemLetters) ui::printAt(screen, 0, k.row, k.key);
  }
  ui::drawButton(screen, kSheetBack.left, kSheetBack.top, kSheetBack.right, kSheetBack.bottom);
  ui::printAt(screen, 52, 21, "0         戻る"_sj);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 11, 23, "どれを変更しますか ?"_sj);
  return TreasureRankStep::MenuWait;
}

/// Before a question: the buttons, with the text over them, go; the lines
/// stay readable.
void questionSetUp(Context& ctx, int rank) {
  platform::Screen& screen = ctx.io.screen();
  ui::eraseBox(screen, 0, 36, 184, 395);
  // Starts at x 408 rather than at the buttons' 418 to take in the trap key letters at column 51.
  ui::eraseBox(screen, 408, 36, 568, 323);
  ui::eraseBox(screen, kSheetBack.left, kSheetBack.top, kSheetBack.right, kSheetBack.bottom);
  // Erasing the boxes took the text inside them along, so the values are printed again.
  drawSheetLines(ctx, rank);
}

/// A trap switch flips by what the sheet shows: a damaged digit reads as
/// not allowed and becomes 1, and the neighbouring digits stay.
void toggleTrap(data::Tables& t, int rank, const SheetEntry& entry) {
  const int row = rowOf(rank);
  if (entry.kind == SheetEntry::NoTrap) {
    treasure::setNoTrapAllowed(t, row, !treasure::noTrapAllowed(t, row));
  } else {
    treasure::setTrapAllowed(t, row, entry.index, !treasure::trapAllowed(t, row, entry.index));
  }
}

// Stays in its loop while trap switches are flipped or input means nothing, and returns only for
// the way back or a question. Before a question it stores which entry is meant, since the question
// steps receive nothing but the state.
TreasureRankStep menuWait(Context& ctx, system::SystemState& state) {
  const int rank = state.treasureRank;
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    // Recorded for every input, even one that is ignored below, so the value always describes the
    // latest one.
    state.chosenByKey = input.clicked ? 0 : 1;
    const ui::Click c = ui::lastClick(ctx);
    const std::optional<SheetEntry> entry = input.clicked ? sheetEntryOfClick(c.x, c.y) : sheetEntryOfKey(input.key);
    // Keys and areas are the same for every rank; here a rank without a chest loses its item and
    // trap entries, and the wait goes on.
    if (!entry || !offers(ctx.tables, rank, *entry)) continue;
    switch (entry->kind) {
      case SheetEntry::Back: return TreasureRankStep::List;
      case SheetEntry::Trap:
      case SheetEntry::NoTrap:
        toggleTrap(ctx.tables, rank, *entry);
        // Redrawing the trap column is enough, as a switch changes nothing else on the sheet.
        drawRankTraps(ctx, rank);
        continue;
      case SheetEntry::Gold:
      case SheetEntry::Multiplier:
        // The multiplier travels as entry 4, one past the golds; goldQuestions tells them apart by
        // that bound.
        state.goldEntry = entry->kind == SheetEntry::Gold ? entry->index : kGoldEntries + 1;
        questionSetUp(ctx, rank);
        return TreasureRankStep::Gold;
      case SheetEntry::ItemChance:
      case SheetEntry::ItemRange:
        state.itemLine = entry->index;
        questionSetUp(ctx, rank);
        return entry->kind == SheetEntry::ItemChance ? TreasureRankStep::ItemChance : TreasureRankStep::ItemRange;
    }
  }
}

TreasureRankStep runStep(Context& ctx, system::SystemState& state, TreasureRankStep step) {
  switch (step) {
    case TreasureRankStep::List: return rankList(ctx, state);
    case TreasureRankStep::Sheet: return sheet(ctx, state);
    case TreasureRankStep::MenuWait: return menuWait(ctx, state);
    case TreasureRankStep::Gold: return goldQuestions(ctx, state);
    case TreasureRankStep::ItemChance: return itemChance(ctx, state);
    case TreasureRankStep::ItemRange: return itemRange(ctx, state);
    // Left is the end of the chain and has no screen of its own.
    case TreasureRankStep::Left: break;
  }
  return TreasureRankStep::Left;
}

}  // namespace

// Prints values only, without clearing or drawing boxes, so the caller must have prepared the
// area.
void drawSheetLines(Context& ctx, int rank) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  const int row = rowOf(rank);
  screen.setColour(kValueColour);
  const std::array<std::string, kGoldEntries> goldTitles{
      "Ｇｏｌｄ １ 出現確率  "_sj, "Ｇｏｌｄ ２ 出現確率  "_sj, "Ｇｏｌｄ ３ 出現確率  "_sj};
  for (int k = 1; k <= kGoldEntries; ++k) {
    // Gold k stands on rows 2k and 2k + 1, gold 3 thus on 6 and 7, just above the multiplier on
    // row 8.
    ui::printAt(screen, 2, 2 * k, goldTitles[k - 1] + percentField(treasure::goldChance(t, row, k)));
    ui::printAt(screen, 14, 2 * k + 1,
                "出現数     "_sj + diceFields(treasure::goldFaces(t, row, k), treasure::goldCount(t, row, k),
                                               treasure::goldConstant(t, row, k)));
  }
  ui::printAt(screen, 2, 8,
              "Ｇｏｌｄ 倍数          "_sj + diceFields(treasure::multiplierFaces(t, row),
                                                     treasure::multiplierCount(t, row), treasure::multiplierBase(t, row)));
  ui::printAt(screen, 2, 10, "アイテム出現確率      "_sj + percentField(treasure::itemChance(t, row, 1)));
  if (!hasChest(rank)) return;
  drawItemLines(screen, t, row);
  drawRankTraps(ctx, rank);
}

// Begins at the rank list each time and ends when a step yields Left, which comes from choosing
// the way back on that list.
void editTreasureRanks(Context& ctx, system::SystemState& state) {
  drive(TreasureRankStep::List, TreasureRankStep::Left, [&](TreasureRankStep step) {
    return atSite(static_cast<int>(step), [&] { return runStep(ctx, state, step); });
  });
}

}  // namespace tarno::editor::treasure

/*
 * Asks for the chances with which an item nullifies monsters' corrosion, status spells, gazes and
 * special attacks, and stores them in the item tables. Each status is a small record of table
 * functions picked by the field number in the item state, so one editor serves several statuses. A
 * choice made by key leads to typed input, one made by click to a grid of values, where the gaze
 * and special-attack editors can also spread the value over all items. The gaze editor redraws and
 * asks again until it has a chance, since a click on a kind stores that kind and ends just one
 * round.
 */
#include "editor/item/status_nullification.hpp"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/item/value_pickers.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace items = data::items;

constexpr int kQuestionColour = 7;
constexpr int kTextColour = 6;
constexpr int kHighestChance = 100;

/// Where a typed chance is entered (the picker's hint on the row below)
/// after a key; nothing after a click, for the grid.
std::optional<TypedCell> typedChanceCell(const ItemState& state) {
  return state.byKey ? std::optional<TypedCell>(TypedCell{62, 6}) : std::nullopt;
}


constexpr int kStoneField = 41;  // the other gaze field, 43, is paralysis's

/// A status whose spells and gazes an item may nullify: its word, its
/// chance and the kinds of attack that chance covers.
struct GazeStatus {
  // Kept in UTF-8 and converted by sjis::fromUtf8 when it is shown.
  const char* word;
  int (*chance)(const data::Tables&, int);
  void (*setChance)(data::Tables&, int, int);
  int (*kind)(const data::Tables&, int);
  void (*setKind)(data::Tables&, int, int);
};

const GazeStatus& gazeStatus(int fieldNumber) {
  static const GazeStatus kStone{"石化", items::petrificationNullifyChance, items::setPetrificationNullifyChance,
                                 items::petrificationScope, items::setPetrificationScope};
  static const GazeStatus kParalysis{"麻痺", items::paralysisNullifyChance, items::setParalysisNullifyChance,
                                     items::paralysisScope, items::setParalysisScope};
  // Field 41 selects stone and every other number paralysis.
  return fieldNumber == kStoneField ? kStone : kParalysis;
}

/// The kinds' buttons; a click between two counts for its neighbour.
const std::vector<ui::MenuEntry>& kindButtons() {
  // The digit in each area is the very number that setKind stores, so it cannot be renumbered
  // freely. The areas meet without a gap: one ends at x 223 and the next begins at 224, likewise
  // 384 and 385.
  static const std::vector<ui::MenuEntry> entries{
      {70, 152, 218, 190, {70, 152, 223, 190, "1"}, 10, 9, "呪文のみ無効化"_sj},
      {230, 152, 378, 190, {224, 152, 384, 190, "2"}, 30, 9, "ゲイズのみ無効化"_sj},
      {390, 152, 538, 190, {385, 152, 538, 190, "0"}, 50, 9, "両方とも無効化"_sj},
  };
  return entries;
}

const ui::MenuEntry& gazeToggle(bool allItems) {
  static const ui::MenuEntry kOff{150, 85, 314, 112, {150, 85, 314, 112, ""}, 20, 5,
                                  "全アイテム一括設定　　（すべてのアイテムを同じ数値にします）"_sj};
  static const ui::MenuEntry kOn{150, 85, 314, 112, {150, 85, 314, 112, ""}, 20, 5, "一括設定キャンセル"_sj};
  return allItems ? kOn : kOff;
}

std::string kindWord(int kind) {
  if (kind == items::kSpellsAndGaze) return "両方"_sj;
  return kind == items::kSpellsOnly ? "呪文"_sj : "ゲイズ"_sj;
}

void drawKinds(Context& ctx, int kind) {
  platform::Screen& screen = ctx.io.screen();
  ui::drawMenu(screen, kindButtons());
  screen.setColour(kTextColour);
  ui::printAt(screen, 68, 9, "現在は"_sj + kindWord(kind));
}

/// The question and the chance now.
void drawGazeHead(Context& ctx, const GazeStatus& status, int item) {
  platform::Screen& screen = ctx.io.screen();
  const std::string word = sjis::fromUtf8(status.word);
  screen.clear();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 10, 1, "モンスターの"_sj + word + "の呪文およびゲイズを無効化する確率はいくつですか ?"_sj);
  screen.setColour(kTextColour);
  ui::printAt(screen, 15, 3,
              "現在は"_sj + data::printedNumber(status.chance(ctx.tables, item)) + "% の確率で"_sj + word +
                  "の呪文およびゲイズを無効化します"_sj);
}

/// A chance typed at the end of the chance's line, read again there until
/// it lies in 1-100; a fraction is rounded down.
int typedGazeChance(Context& ctx) {
  ui::printAt(ctx.io.screen(), 29, 3, "Input  1 - 100");
  for (;;) {
    // Rounding comes before the test: 100.9 becomes 100 and is taken, 0.5 becomes 0 and is asked
    // again.
    const double v = std::floor(askNumber(ctx, 62, 3, "", kTextColour));
    if (v >= 1 && v <= kHighestChance) return static_cast<int>(v);
  }
}

/// What a click on the gaze grid chose.
struct GazeClick {
  std::optional<int> chance;  ///< nothing when a kind was clicked
  bool allItems = false;
};

/// The grid of chances with the toggle and the kinds, clicks only; a kind
/// is stored at once and ends the wait.
GazeClick clickGazeChance(Context& ctx, const GazeStatus& status, int item) {
  platform::Screen& screen = ctx.io.screen();
  for (int v = 1; v <= kHighestChance; ++v) drawGridValue(screen, v);
  bool allItems = false;
  ui::drawMenu(screen, std::span(&gazeToggle(allItems), 1));
  drawKinds(ctx, status.kind(ctx.tables, item));
  for (;;) {
    const ui::Click c = ui::waitForClick(ctx);
    if (gazeToggle(allItems).area.holds(c.x, c.y)) {
      // The off label fills 60 cells and the on label 18, so the line is blanked first, or the
      // tail of the longer one would remain.
      ui::blankText(screen, 20, 5, 60);
      allItems = !allItems;
      screen.setColour(kTextColour);
      ui::printAt(screen, 20, 5, gazeToggle(allItems).label);
      drawKinds(ctx, status.kind(ctx.tables, item));
      continue;
    }
    if (const std::optional<std::size_t> k = ui::entryAt(kindButtons(), c.x, c.y)) {
      // The empty answer makes editGazeNullification draw everything again, which shows the new
      // kind; the all-items toggle, local to this call, starts off again.
      status.setKind(ctx.tables, item, ui::numberOfKey(kindButtons()[*k].area.key));
      return {};
    }
    const int v = gridValueAt(c.x, c.y);
    // A value outside 1-100 chooses nothing, and the wait goes on.
    if (v >= 1 && v <= kHighestChance) return {v, allItems};
  }
}


/// A status whose special attacks an item may nullify: its word and its chance.
struct SpecialStatus {
  const char* word;
  int (*chance)(const data::Tables&, int);
  void (*setChance)(data::Tables&, int, int);
};

const SpecialStatus& specialStatus(int fieldNumber) {
  constexpr int kPoisonField = 40;
  static const std::array<SpecialStatus, 4> kStatuses{{
      {"毒", items::poisonAttackNullifyChance, items::setPoisonAttackNullifyChance},
      {"石化", items::petrificationAttackNullifyChance, items::setPetrificationAttackNullifyChance},
      {"ＤＲＡＩＮ", items::drainAttackNullifyChance, items::setDrainAttackNullifyChance},
      {"麻痺", items::paralysisAttackNullifyChance, items::setParalysisAttackNullifyChance},
  }};
  // Fields 40 to 43 map to places 0 to 3, so the order above is fixed: field 42 reads the drain
  // record. A field outside that range makes at() throw std::out_of_range, a lower one too, as the
  // negative difference becomes a huge index.
  return kStatuses.at(static_cast<std::size_t>(fieldNumber - kPoisonField));
}
}  // namespace

void showNullifyQuestion(Context& ctx, const ChanceQuestion& question, int chance) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, question.column, question.row, question.text);
  screen.setColour(kTextColour);
  ui::printAt(screen, 25, question.currentRow,
              "現在は "_sj + data::printedNumber(chance) + "% の確率で無効化します"_sj);
}

ItemStep flipAndAskChance(Context& ctx, const ItemState& state, const NullifySwitch& nullify,
                          const ChanceQuestion& question) {
  data::Tables& t = ctx.tables;
  const int item = state.currentItem;
  // The flip comes first and the test reads the new state: an item just switched off returns
  // without a question, one just switched on is shown its chance as read after the flip.
  nullify.flip(t, item);
  if (!nullify.on(t, item)) return ItemStep::EditScreen;
  showNullifyQuestion(ctx, question, nullify.chance(t, item));
  // The range starts at 1, so 0 is no answer here; the flip is the way to switch the protection
  // off.
  nullify.setChance(t, item, pickNumberAt(ctx, 1, kHighestChance, typedChanceCell(state)));
  return ItemStep::EditScreen;
}

ItemStep editCorrosionNullification(Context& ctx, ItemState& state) {
  static constexpr NullifySwitch kCorrosion{items::flipCorrosionProtection, items::corrosionProtection,
                                            items::corrosionEscapeChance, items::setCorrosionEscapeChance};
  return flipAndAskChance(ctx, state, kCorrosion,
                          {10, 4, "モンスターの腐食を無効化する確率はどれくらいですか ?"_sj, 9});
}

ItemStep editGazeNullification(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  const GazeStatus& status = gazeStatus(state.fieldNumber);
  const int item = state.currentItem;
  for (;;) {
    drawGazeHead(ctx, status, item);
    // A typed chance stands for this item alone, so the spreading loop below is reached by clicks
    // only.
    const GazeClick choice =
        state.byKey ? GazeClick{typedGazeChance(ctx), false} : clickGazeChance(ctx, status, item);
    if (!choice.chance) continue;
    if (!choice.allItems) {
      status.setChance(t, item, *choice.chance);
      return ItemStep::ResistMenu;
    }
    // The kind goes along with the chance, so an all-items choice gives each item the current
    // item's kind as well. It is read once, before the loop writes to the same tables.
    const int kind = status.kind(t, item);
    // Both ends are included, kBrokenItem as well as kItemCount.
    for (int i = items::kBrokenItem; i <= data::kItemCount; ++i) {
      status.setChance(t, i, *choice.chance);
      status.setKind(t, i, kind);
    }
    return ItemStep::ResistMenu;
  }
}

ItemStep editSpecialNullification(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  const SpecialStatus& status = specialStatus(state.fieldNumber);
  // ChanceQuestion holds a view, so the joined text needs an owner that outlives the call.
  const std::string question =
      "モンスターの特殊攻撃の"_sj + sjis::fromUtf8(status.word) + "を無効化する確率はどれくらいですか ?"_sj;
  showNullifyQuestion(ctx, {10, 2, question, 5}, status.chance(t, state.currentItem));
  const GridChoice choice = pickWithAllItems(ctx, 1, kHighestChance, typedChanceCell(state));
  if (!choice.allItems) {
    status.setChance(t, state.currentItem, choice.value);
    return ItemStep::ResistMenu;
  }
  // Unlike the gaze editor, this spreads the chance alone.
  for (int i = items::kBrokenItem; i <= data::kItemCount; ++i) status.setChance(t, i, choice.value);
  return ItemStep::ResistMenu;
}

}  // namespace tarno::editor::item

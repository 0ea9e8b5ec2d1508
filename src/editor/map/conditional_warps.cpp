// Conditional warps: the condition (an item missing or carried, a party of
// two or more, a level short, a fee) and its value; then the destination.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/tables.hpp"
#include "editor/map/event_dialogs.hpp"
#include "editor/map/grid.hpp"
#include "editor/map/pickers.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::map {
namespace {

using namespace tarno::literals;
namespace floor = data::floor;

// Starts at 1 because the answer to the panel question is cast straight to this type. The labels
// in conditionEntries must stay in the same order.
enum Condition : int { kItemMissing = 1, kItemCarried, kTwoOrMore, kHighestLevel, kLowestLevel, kFee };
constexpr int kConditions = 6;
constexpr int kMostLevel = 20;
constexpr int kMostFee = 100;  ///< thousands of gold

const std::vector<ui::MenuEntry>& conditionEntries() {
  static constexpr std::array<const char*, kConditions> kLabels{
      "1  アイテムが無いとワープ",         "2  アイテムが有るとワープ",
      "3  パーティが二人以上だとワープ",   "4  高レベル者のレベル不足でワープ",
      "5  低レベル者のレベル不足でワープ", "6  有料でワープ"};
  static const auto entries = buttonColumn({376, 102, 632, 45, 6}, kLabels);
  return entries;
}

Condition chooseCondition(Context& ctx, const MapState& state) {
  return Condition(askPanelQuestion(ctx, state, 7, {{47, 2, "ワープする条件はどれにしますか ?"_sj}}, conditionEntries()));
}

/// The item missing or carried, on the item pages opened at the first.
void askItem(Context& ctx, MapState& state, Condition condition) {
  platform::Screen& screen = ctx.io.screen();
  placeEvent(ctx, state, condition == kItemMissing ? floor::kWarpWithoutItem : floor::kWarpWithItem);
  // Must come before chooseItem, which is given the state and would otherwise find the page left
  // by an earlier choice.
  state.itemPage = 0;
  const int item = chooseItem(ctx, state, false, [&] {
    screen.setColour(7);
    ui::printAt(screen, 9, 21,
                "どのアイテムを持ってい"_sj +
                    (condition == kItemMissing ? "ないとワープしますか ?"_sj : "るとワープしますか ?"_sj));
  });
  // Parameter 3 is where describeSquare looks for the item's name; 0 to 2 are left for the
  // destination.
  setParameter(ctx, state, 3, item);
}

const std::vector<ui::MenuEntry>& levelEntries() {
  static const std::vector<ui::MenuEntry> entries = [] {
    std::vector<ui::MenuEntry> e;
    // Buttons count from 0 but levels from 1, so button 0 answers 1 and the last one answers 20.
    for (int k = 0; k < kMostLevel; ++k) e.push_back(numberButton(k, k + 1));
    return e;
  }();
  return entries;
}

/// The level at or below which the highest or lowest member's level warps.
void askLevel(Context& ctx, MapState& state, Condition condition) {
  placeEvent(ctx, state,
             condition == kHighestLevel ? floor::kWarpIfHighestLevelShort : floor::kWarpIfLowestLevelShort);
  showPanelQuestion(ctx, state, 7,
                    {{47, 2, "パーティで最もレベルの"_sj + (condition == kHighestLevel ? "高い"_sj : "低い"_sj)},
                     {47, 3, "キャラクターのレベルがいくつ"_sj},
                     {47, 4, "以下ならワープしますか ?"_sj}},
                    levelEntries());
  // An answer outside 1 to 20 is ignored and the question stays up; there is no other way out of
  // the loop.
  for (;;) {
    const int level = buttonValue(ui::waitForEntry(ctx, levelEntries()));
    if (level >= 1 && level <= kMostLevel) {
      setParameter(ctx, state, 3, level);
      return;
    }
  }
}

/// The fee in thousands, with the one the square holds shown whatever it is.
void askFee(Context& ctx, MapState& state) {
  platform::Screen& screen = ctx.io.screen();
  // Read before placeEvent, so the amount shown is the one the square held on entry. The product
  // is formed in 64 bits, so no stored int can overflow it.
  const std::int64_t present =
      std::int64_t(floor::parameter(ctx.tables, state.cursorX, state.cursorY, state.editSetting, 3)) * 1000;
  screen.clear();
  placeEvent(ctx, state, floor::kPaidWarp);
  screen.setColour(7);
  ui::printAt(screen, 9, 7, "ワープに必要な金はいくらにしますか ?"_sj + std::string(21, ' '));
  screen.setColour(6);
  // A blank takes the place of the minus sign: 5000 is shown as " 5000", lining up with "-5000".
  const std::string number = present < 0 ? std::to_string(present) : std::string(1, ' ').append(std::to_string(present));
  ui::printAt(screen, 21, 9, "（千単位）"_sj + std::string(19, ' ') + "現在は "_sj + number + " ");
  // Stored in thousands, not gold: the highest choice, 100, means 100000.
  setParameter(ctx, state, 3, pickAmount(ctx, state, kMostFee));
}

}  // namespace

// Places the event and stores its condition in parameter 3, then leaves the destination to the
// step it returns. That step fills in the remaining parameters and recognises these codes, so that
// it does not reset parameter 3.
MapStep conditionalWarpDialog(Context& ctx, MapState& state) {
  const Condition condition = chooseCondition(ctx, state);
  switch (condition) {
    case kItemMissing:
    case kItemCarried: askItem(ctx, state, condition); break;
    // This condition has no value to ask for. Nothing is placed yet; groupWarpDestination places
    // the event and writes its own titles.
    case kTwoOrMore: return MapStep::GroupWarpDestination;
    case kHighestLevel:
    case kLowestLevel: askLevel(ctx, state, condition); break;
    case kFee: askFee(ctx, state); break;
  }
  platform::Screen& screen = ctx.io.screen();
  // The questions have used the screen, so it is cleared and the grid drawn afresh before the next
  // prompt.
  screen.clear();
  gridDraw(ctx, state);
  screen.setColour(6);
  ui::printAt(screen, 47, 1, "条件を満たさない場合は"_sj);
  screen.setColour(7);
  ui::printAt(screen, 47, 2, "地下何階にワープしますか ?"_sj);
  // The floor question has just been printed here in its own wording, so the step that would print
  // the usual one is passed over.
  return MapStep::DestinationFloorAfterPrompt;
}

}  // namespace tarno::editor::map

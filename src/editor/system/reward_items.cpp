// The reward and loss items of the difficulty (1) list: what clearing the
// scenario gives, the ageing on going down into the dungeon, how easily
// bonus points come and what a wiped-out party loses.

#include <cmath>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/fields/treasure.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/number_picker.hpp"
#include "editor/system/dialog_kit.hpp"
#include "editor/system/difficulty_items.hpp"
#include "editor/system/difficulty_list.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;
namespace cells = data::settings::cells;

// The rewards are counted in units of ten thousand, so 100 stands for 1,000,000.
constexpr int kMostUnits = 100;
constexpr TypedCell kRewardTyped{63, 7};
constexpr TypedCell kScaleTyped{67, 7};
/// Under the grid's single row of boxes, where a clicked entry shows its scale.
constexpr int kScaleColumn = 7, kScaleRow = 13;
constexpr int kLossDigit = 4;

std::string number(double v) { return data::printedNumber(v); }

// Only asks and returns the answer; storing it is left to the caller. The current value is passed
// in, so it is read before the screen is cleared.
int askReward(Context& ctx, const SystemState& state, int column, const std::string& question, int current) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, column, 7, question);
  printHint(screen, 55, 9, "現在は "_sj + number(current));
  return enterNumber(ctx, state, 0, kMostUnits, kRewardTyped);
}

/// Clears the screen and asks on rows 4-6 from column 13.
void askOnThreeRows(platform::Screen& screen, const char* first, const char* second, const char* third) {
  screen.clear();
  printQuestion(screen, 13, 4, sjis::fromUtf8(first));
  ui::printAt(screen, 13, 5, sjis::fromUtf8(second));
  ui::printAt(screen, 13, 6, sjis::fromUtf8(third));
}

void printScale(platform::Screen& screen, const SystemState& state, const std::string& scale) {
  // The scale belongs to the boxes for clicking, so nothing is printed when the item was chosen by
  // key. Callers print it before enterNumber, which waits for the answer.
  if (state.chosenByKey == 0) printHint(screen, kScaleColumn, kScaleRow, scale);
}

}  // namespace

// Two questions in a row, the experience being stored before the gold is asked for. An answer of 5
// is passed on as 5 and means 50,000 by the wording of the question.
SystemStep editRewards(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  settings::setCompletionExperience(
      t, askReward(ctx, state, 5, "シナリオクリア時に得られる経験値はいくらにしますか ?          （万単位）"_sj,
                   settings::completionExperience(t)));
  settings::setCompletionGold(
      t, askReward(ctx, state, 9, "シナリオクリア時に得られる金はいくらにしますか ?           （万単位）"_sj,
                   settings::completionGold(t)));
  return SystemStep::Difficulty1;
}

SystemStep editDescentAgeing(Context& ctx) {
  constexpr int kMostDays = 7300;
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // An answer out of range clears the screen and asks again, with no message; only a valid number
  // of days leaves the loop.
  for (;;) {
    screen.clear();
    printHint(screen, 23, 10, "Input 0 - 7300    現在は "_sj + number(data::treasure::daysAddedOnEntry(t)) + " 日"_sj);
    ui::printAt(screen, 23, 15, "（キーボード入力のみです）"_sj);
    // Rounds down before the range test, so 12.7 becomes 12 and 7300.5 is accepted as 7300, while
    // -0.5 becomes -1 and is asked again.
    const double days = std::floor(askNumber(ctx, 15, 7, "迷宮に降りる際に年齢は何日増加しますか ?  "_sj));
    // Compared while still a double, so a huge typed number is turned away before the conversion
    // to int, which could not hold it.
    if (days >= 0 && days <= kMostDays) {
      data::treasure::setDaysAddedOnEntry(t, static_cast<int>(days));
      return SystemStep::Difficulty1;
    }
  }
}

SystemStep editBonusPoints(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  askOnThreeRows(screen, "キャラクター作成時における", "ボーナスポイントの得やすさを", "どの程度にしますか ?");
  printHint(screen, 25, 9, "現在は "_sj + number(bonusEaseShown(t)));
  printScale(screen, state, "困難 　　　　　　　　　　　　　　　容易"_sj);
  // The scale starts at 1, unlike the loss scale below, which also allows 0.
  settings::setBonusPointEase(t, enterNumber(ctx, state, 1, 9, kScaleTyped));
  return SystemStep::Difficulty1;
}

SystemStep editWipeOutLoss(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  askOnThreeRows(screen, "迷宮内でパーティが全滅した場合に", "キャラクターおよびアイテムを",
                 "喪失する可能性はどの程度ですか ?");
  // The chance is a single digit inside a cell named for something else, so it is picked out by
  // its digit number and not read as the whole cell.
  printHint(screen, 25, 9, "現在は "_sj + number(cells::from(t, settings::kChestTrapSkillCell, kLossDigit)));
  ui::printAt(screen, 27, 18, "５を推奨"_sj);
  printScale(screen, state, "小 　　　　　　　　　　　　　　　大"_sj);
  // The upper limit of 9 keeps the answer to the one digit that the line above reads back.
  settings::setWipeOutLossFromDigit4(t, enterNumber(ctx, state, 0, 9, kScaleTyped));
  return SystemStep::Difficulty1;
}

}  // namespace tarno::editor::system

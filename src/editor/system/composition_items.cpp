// The dialogs of the composition (1) screen: the name, the depth, the end
// item and the party size, the switches of class change, ageing, hit-point
// growth and saving throws, the experience growth limit, the fighter-thief
// classes and the map display.

#include "editor/system/composition_items.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/names.hpp"
#include "data/fields/items.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/end_item_picker.hpp"
#include "editor/system/dialog_kit.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;
namespace cells = data::settings::cells;
namespace pb = data::pb;

// Ageing and hit-point growth are two digits of the same cell, kHpAgeLobbyCell, so items 8 and 14
// must change their own digit only.
constexpr int kAgeingDigit = 1;
constexpr int kHitPointDigit = 0;
// Counted within kFleeAvoidanceEscapeCell, whose digit 0 is flipped by the combat rule for the
// escape direction.
constexpr int kOwnThrowsDigit = 3;
constexpr int kMagenta = 3;

std::string number(double v) { return data::printedNumber(v); }

/// Clears the screen, prints the question and the current value's line.
void ask(platform::Screen& screen, int column, const std::string& question, const std::string& current) {
  // Each call starts from an empty screen, so editPartySize can call this again after a refused
  // answer without leftovers.
  screen.clear();
  printQuestion(screen, column, 7, question);
  printHint(screen, 25, 9, "現在は "_sj + current);
}

// Asks on the two bottom rows over the page as it stands. An empty answer keeps the present name,
// which makes it the way out without a change.
SystemStep editName(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  printQuestion(screen, 14, 22, "シナリオ名は何にしますか ?   ３６字（全角１８字）以内"_sj);
  screen.locate(29, 23);
  // Text that goes into the system file: an answer the file cannot hold
  // (a comma or colon, a leading quote) is asked again.
  const std::string answer = ctx.io.lineInput("", platform::LineKind::FileText, platform::Platform::TextCell{29, 23});
  if (!answer.empty()) {
    // The question names a limit of 36 bytes, but the input itself may be longer, so the answer is
    // cut to kScenarioNameLimit before it is stored.
    data::terms::setTerm(t, data::terms::kScenarioName,
                         std::string(sjis::cutToBytes(answer, data::terms::kScenarioNameLimit)));
  }
  return SystemStep::Composition1;
}

SystemStep editDepth(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  ask(ctx.io.screen(), 23, "迷宮は地下何階までですか ?"_sj, number(settings::dungeonDepth(t)));
  // The answer is held to 1 to 30, so the dungeon has at least one level.
  settings::setDungeonDepth(t, enterNumber(ctx, state, 1, 30, TypedCell{51, 7}));
  return SystemStep::Composition1;
}

// Runs the item picker until it gives an item other than number 1. Question and present item are
// drawn once, before the first pick; the answer travels through the parameter block.
SystemStep editEndItem(Context& ctx, const SystemState& state) {
  constexpr int kRefusedItem = 1;
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 15, 21, "シナリオ終了の条件となるアイテムはどれですか ?"_sj);
  const int current = cells::value(t, settings::kEndItemCell);
  // A damaged number has no name: the line shows the number alone.
  printHint(screen, 23, 22, "現在は"_sj + data::names::itemName(t, current) + " (" + number(current) + ")");
  // Starting with the refused number makes the loop run at least once.
  int item = kRefusedItem;
  while (item == kRefusedItem) {
    // This element works in both directions: it takes in whether the last choice was made by key,
    // and after the pick it holds the item number. It must therefore be set again before each
    // round, or the refused item would be passed in as the flag.
    t.ParameterBlock(pb::kEndItemPick) = state.chosenByKey;
    t.ParameterBlock(pb::kItemOneDimmed) = 1;
    pickEndItem(ctx);
    item = static_cast<int>(t.ParameterBlock(pb::kEndItemPick).value());
  }
  settings::setEndItem(t, item);
  return SystemStep::Composition1;
}

// Asks for the party limit until the answer is not below the present number of members, so the
// limit never falls short of the party that exists. With four members, 4 is accepted and 3 is
// refused.
SystemStep editPartySize(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // A damaged count above the largest party would refuse every size.
  const int members = std::min(static_cast<int>(t.PartyState(data::party::element::kMemberCount).value()),
                               data::party::kMaxMembers);
  for (;;) {
    ask(screen, 15, "パーティーに参加できるのは何人までですか ?"_sj, number(settings::maxPartySize(t)));
    const int size = enterNumber(ctx, state, 1, data::party::kMaxMembers, TypedCell{67, 7});
    if (size >= members) {
      // No more members may attack directly than the party can hold. With five direct attackers
      // and a new size of 4, the attackers drop to 4 too; a smaller number is left alone.
      if (settings::directAttackers(t) > size) settings::setDirectAttackers(t, size);
      settings::setMaxPartySize(t, size);
      return SystemStep::Composition1;
    }
    // The message has 22 full-width characters of two columns each.
    constexpr int kMessageWidth = 44;
    screen.setColour(kMagenta);
    ui::printAt(screen, 0, 23, "現在のパーティーの人数より少なくはできません"_sj);
    // The pause keeps the message readable, because the next round clears the screen at once.
    ctx.io.sleep(1000);
    ui::blankText(screen, 0, 23, kMessageWidth);
  }
}

// Flips the switch and, when class change has just been turned off, brings two dependent rules to
// fixed values. Turning it on again does not bring back their earlier values.
SystemStep flipClassChange(Context& ctx) {
  data::Tables& t = ctx.tables;
  // Flipped as row 4 shows it, so that a damaged value switches too.
  settings::setNoClassChange(t, !settings::noClassChange(t));
  // Reads the value after the flip, so this branch runs only on the way to no class change.
  if (settings::noClassChange(t)) {
    settings::setResetAbilitiesOnClassChange(t, true);
    settings::setSpellsAfterClassChange(t, settings::kSpellsLost);
  }
  return SystemStep::Composition1;
}

// The cell holds one less than the level shown: an entry of 13 is stored as 12 and appears as 13
// again the next time. Entries from 5 to 20 are thus stored as 4 to 19, and the two corrections
// must stay opposite.
SystemStep editGrowthLimit(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  ask(ctx.io.screen(), 9, "レベルアップに必要な経験値の増加停止は何レベルですか ?"_sj,
      number(cells::value(t, settings::kExperienceGrowthCell) + 1) + "         【１５以下推奨】"_sj);
  settings::setExperienceGrowthLimit(t, enterNumber(ctx, state, 5, 20, TypedCell{65, 7}) - 1);
  return SystemStep::Composition1;
}

// Two questions on two pages: first how many levels lower the armour class by one step, then the
// degree of critical hits. In both, 0 turns the effect off, and the first answer is stored before
// the second is asked.
SystemStep editFighterThieves(Context& ctx, const SystemState& state) {
  // Both questions stand on row 5, so the typed number has the same place on both pages.
  constexpr TypedCell kTyped{75, 5};
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 7, 5, "戦闘盗賊の両技能を持ったクラスは何レベルごとにＡＣが低下しますか ?"_sj);
  printHint(screen, 25, 7, "(低下しない場合は 0)"_sj);
  ui::printAt(screen, 25, 9, "現在は "_sj + number(settings::unarmouredLevelsPerAc(t)));
  settings::setUnarmouredLevelsPerAc(t, enterNumber(ctx, state, 0, 9, kTyped));
  screen.clear();
  printQuestion(screen, 7, 5, "戦闘盗賊の両技能を持ったクラスのクリティカルヒット発生の程度は ?"_sj);
  printHint(screen, 25, 7, "(発生しない場合は 0)"_sj);
  ui::printAt(screen, 25, 15, "２を推奨"_sj);
  ui::printAt(screen, 25, 9, "現在は "_sj + number(settings::criticalHitDegree(t)));
  settings::setCriticalHitDegree(t, enterNumber(ctx, state, 0, 5, kTyped));
  return SystemStep::Composition1;
}

SystemStep editMapDisplay(Context& ctx) {
  constexpr int kChoices = 6;
  static constexpr std::array<const char*, kChoices> kLabels{
      "1  無し", "2  座標（現在位置の座標のみを常時表示）", "3  一部（既に歩いた部分のみ表示する）",
      "4  全体（その階のＭＡＰ全部を表示する）", "5  詳細（階段・エレベータの位置を表示）", "6  完全（ワープ・罠などの位置も表示）"};
  // Short words for the line with the present value, in the same order as the labels; the stored
  // level is the index into both.
  static constexpr std::array<const char*, kChoices> kWords{"無し", "座標", "一部", "全体", "詳細", "完全"};
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 18, 1, "迷宮内移動時のＭＡＰ簡易表示はどうしますか ?"_sj);
  std::vector<ui::MenuEntry> boxes = choiceBoxes(172, 480, 62, 54, 37, kChoices);
  for (int n = 0; n < kChoices; ++n) {
    ui::MenuEntry& box = boxes[static_cast<std::size_t>(n)];
    box.column = 20;
    // Three rows for each box, from row 4 to row 19, in step with the 54 dots between the boxes.
    box.row = 3 * n + 4;
    box.label = sjis::fromUtf8(kLabels[static_cast<std::size_t>(n)]);
  }
  ui::drawMenu(screen, boxes);
  printHint(screen, 36, 22, "現在は"_sj);
  // A damaged level is shown as the nearest valid one, so that the index stays within the six
  // words: 9 appears as 完全. The stored value itself is untouched until a choice is made.
  const int level = std::clamp(data::items::mapDisplayLevel(t), 0, kChoices - 1);
  ui::printAt(screen, 43, 22, sjis::fromUtf8(kWords[static_cast<std::size_t>(level)]));
  // Choices count from 1 and levels from 0, so choice 1 stores 0 and choice 6 stores 5.
  data::items::setMapDisplayLevel(t, waitForChoiceBox(ctx, boxes) - 1);
  return SystemStep::Composition1;
}

SystemStep flipDigit(Context& ctx, int cell, int digit) {
  // Flipped as the row shows it ("0" one way, any other digit the other),
  // keeping every other digit of the cell.
  cells::flipDigitFlag(ctx.tables, cell, digit);
  return SystemStep::Composition1;
}

}  // namespace

// Runs the editor that belongs to the row number and passes on the step it returns. `state` goes
// along where an editor needs to know, or has to record, whether the last choice came from a key.
SystemStep editCompositionItem(Context& ctx, SystemState& state, int item) {
  switch (item) {
    case 1: return editName(ctx);
    case 2: return editDepth(ctx, state);
    case 3: return editEndItem(ctx, state);
    case 4: return editPartySize(ctx, state);
    case 5: return flipClassChange(ctx);
    case 6: return editSpellSchools(ctx);
    case 7: return switchSpellMeasure(ctx);
    case 8: return flipDigit(ctx, settings::kHpAgeLobbyCell, kAgeingDigit);
    case 9: return editItemSlots(ctx);
    case 10: return editWeightRule(ctx);
    case 11: return editWeightLimit(ctx, state);
    case 12: return editBonusPointRange(ctx, state);
    case 13: return editGrowthLimit(ctx, state);
    case 14: return flipDigit(ctx, settings::kHpAgeLobbyCell, kHitPointDigit);
    case 15: return editLevelUpAbilityRule(ctx);
    case 16: return flipUnidentifiedNames(ctx);
    case 17: return editItemIdentifiers(ctx);
    case 18: return flipDigit(ctx, settings::kFleeAvoidanceEscapeCell, kOwnThrowsDigit);
    case 19: return editLevelThrowWeight(ctx, state);
    case 20: return editLuckThrowWeight(ctx, state);
    case 21: return editFighterThieves(ctx, state);
    case 22: return editTrapWeights(ctx, state);
    case 23: return editSeries(ctx, state);
    // Takes every number outside 1 to 23, not only 24, so a new item needs its own case above this
    // line.
    default: return editMapDisplay(ctx);
  }
}

}  // namespace tarno::editor::system

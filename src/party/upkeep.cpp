/*
 * Applies a step's HP changes to the party and puts its marching order right after a death.
 * `partyUpkeep` runs `upkeepOf` slot by slot and holds the clean-up back until the loop ends, so
 * that no member changes slot while the slots are being walked. `partyCleanUp` first removes the
 * lost, then sorts twice and redraws; its moves go through the slot routines, which carry the
 * `PartySlotStats` fields along.
 */
#include "party/upkeep.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/numbers.hpp"
#include "data/parameter_block.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "party/member_line.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::party {
namespace {

namespace adv = data::adventurers;
namespace field = data::adventurers::field;

constexpr int kDungeonViewFirst = 2;
constexpr int kBattleRedraw = 5;
constexpr int kConditionColumn = 69;

int wholeOf(double v) { return static_cast<int>(std::lround(v)); }
double conditionAt(const data::Tables& t, int row) { return t.CharacterTable(row, field::kCondition); }

/// The panel's part of one member's upkeep: the marks, then the HP.
void showUpkeep(platform::Screen& screen, const data::Tables& t, int slot, const MemberUpkeep& what) {
  const int textRow = slot + 15;
  if (what.lost) ui::printAt(screen, kPanelColumns.marker, textRow, "-");
  if (what.gained) ui::printAt(screen, kPanelColumns.marker, textRow, "+");
  printHitPoints(screen, t, memberRow(t, slot), textRow, kPanelColumns);
}

void removeLost(data::Tables& t) {
  // Each removal shifts the slots behind it and lowers the count, so the search starts again from
  // slot 1 with a fresh count.
  for (;;) {
    const int count = memberCount(t);
    int slot = 1;
    while (slot <= count && conditionAt(t, memberRow(t, slot)) < adv::condition::kLost) ++slot;
    if (slot > count) return;
    const int row = memberRow(t, slot);
    for (int f : {field::kPlaceAndLevel, field::kRestingSquare, field::kHitPoints}) t.CharacterTable(row, f) = 0;
    leaveParty(t, slot);
  }
}

/// Passes of neighbour exchanges until one exchanges nothing; the test is
/// given the roster rows of the front and the back member.
template <typename Swap>
void bubble(data::Tables& t, Swap swapsWithNext) {
  // The test must not hold for a pair both ways round, or the passes would never end. Pairs it
  // rejects stay as they are, which keeps the order within a group.
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (int s = 1; s < memberCount(t); ++s) {
      if (!swapsWithNext(memberRow(t, s), memberRow(t, s + 1))) continue;
      exchangeSlots(t, s, s + 1);
      exchanged = true;
    }
  }
}

void drawHpBar(platform::Screen& screen, const data::Tables& t, int slot) {
  const int row = memberRow(t, slot);
  // Bars are 18 pixels apart and fill that height: slot 1 covers 287-304, slot 2 starts at 305.
  const int y0 = 18 * slot + 269;
  const int y1 = 18 * slot + 286;
  const double condition = conditionAt(t, row);
  const double hp = t.CharacterTable(row, field::kHitPoints);
  const double maximum = t.CharacterTable(row, field::kMaxHitPoints);
  screen.filledBox(65, y0, 85, y1, 0);
  if (condition > adv::condition::kMarkedDead) {
    screen.graphicText(67, y0, "x", 3);
  } else if (hp == maximum && condition == adv::condition::kFit) {
    // Full HP alone is not enough: a member with another condition gets the bar in that
    // condition's colour below.
    screen.filledBox(65, y0, 85, y1, 11);
  } else {
    // With 10 of 40 HP the bar ends at 66 + 5 = 71.
    screen.filledBox(65, y0, 66 + num::intFloor(20 * hp / maximum), y1, healthBarColour(condition));
  }
}

/// The clean-up's word: stoned, paralysed and asleep show too, poison only
/// through the marker and the bar's colour.
void printConditionWord(platform::Screen& screen, const data::Tables& t, int slot, int textRow) {
  const int row = memberRow(t, slot);
  const double v = conditionAt(t, row);
  // Entry 0 prints nothing. The first match wins, so a member both paralysed and asleep shows as
  // paralysed.
  int entry = 0;
  if (v == adv::condition::kLost) entry = 8;
  else if (v == adv::condition::kBeyondDeath) entry = 7;
  else if (v == adv::condition::kDead) entry = 6;
  else if (adv::condition::isStoned(v)) entry = 5;
  else if (adv::isParalysed(t, row)) entry = 3;
  else if (adv::isAsleep(t, row)) entry = 2;
  if (entry != 0) ui::printAt(screen, kConditionColumn, textRow, t.ConditionNames(entry));
}

void drawCleanUpPanel(platform::Screen& screen, const data::Tables& t) {
  screen.setColour(6);
  for (int slot = 1; slot <= memberCount(t); ++slot) {
    const int textRow = slot + 15;
    // Blanks columns 9-78, the condition column included, so that no text of the slot's previous
    // member remains.
    ui::printAt(screen, 9, textRow, std::string(70, ' '));
    drawHpBar(screen, t, slot);
    printMemberLine(screen, t, slot, textRow, kPanelColumns);
    printConditionWord(screen, t, slot, textRow);
  }
}

}  // namespace

MemberUpkeep upkeepOf(data::Tables& t, int slot) {
  const int row = memberRow(t, slot);
  // Cleared ahead of the early return, so that a member beyond stone keeps no regeneration from an
  // earlier step.
  t.PartySlotStats(slot - 1, data::battle::slot::kRegeneration) = 0;
  MemberUpkeep what;
  if (adv::condition::isBeyondStone(conditionAt(t, row))) {
    t.CharacterTable(row, field::kHitPoints) = 0;
    return what;
  }
  const HpChange change = itemHpChange(t, row);
  const int net = change.net();
  const double maximum = t.CharacterTable(row, field::kMaxHitPoints);
  double hp = t.CharacterTable(row, field::kHitPoints);
  int poison = 0;
  if (adv::isPoisoned(t, row)) {
    // Below 20 HP poison takes a flat 1, which can bring a member at 1 HP to 0.
    if (hp < 20) {
      hp -= 1;
    } else {
      // At a maximum of 100 and a setting of 4 this is 100 * 105 / 2560, so 4; a maximum of 20
      // gives 0, raised to 1.
      poison = std::max(1, num::intFloor(maximum * (25 * data::settings::poisonDamage(t) + 5) / 2560));
      // While the items give more than they take, poison of this kind leaves at least 1 HP.
      if (poison > hp - 1 && net > 0) poison = static_cast<int>(hp) - 1;
      hp -= poison;
    }
  }
  t.PartySlotStats(slot - 1, data::battle::slot::kRegeneration) = net;
  // A net loss is withheld when some item also gives HP and the member is low. At a maximum of 100
  // the limit is 21: with gains 2 and losses -5, 21 HP become 18 but 20 stay 20.
  if (net < 1 && (change.gains < 1 || hp >= num::intFloor(maximum / 5 + 1))) hp += net;
  what.lost = poison > 0 || net < 0;
  if (net > 0) {
    hp += net;
    what.gained = true;
  }
  hp = std::min(hp, maximum);
  // Tested after poison and items have both counted, so a gain can still save a member whom poison
  // took to 0.
  if (hp < 1) {
    hp = 0;
    t.CharacterTable(row, field::kCondition) = adv::condition::kDead;
    what.died = true;
  }
  t.CharacterTable(row, field::kHitPoints) = hp;
  return what;
}

void partyUpkeep(platform::Screen& screen, data::Tables& t) {
  screen.setColour(6);
  const bool panelShows =
      t.ParameterBlock(data::pb::kTestPlayState) != data::pb::test_play::k2d && t.ParameterBlock(data::pb::kScreenDisplayMode) < 2;
  bool anyDied = false;
  for (int slot = 1; slot <= memberCount(t); ++slot) {
    const MemberUpkeep what = upkeepOf(t, slot);
    if (panelShows) showUpkeep(screen, t, slot, what);
    if (what.died) anyDied = true;
  }
  if (anyDied) partyCleanUp(screen, t);
}

void partyCleanUp(platform::Screen& screen, data::Tables& t) {
  removeLost(t);
  bubble(t, [&t](int front, int back) {
    return adv::condition::isDeadOrWorse(conditionAt(t, front)) && adv::condition::isAmongTheLiving(conditionAt(t, back));
  });
  // Runs second: the living who cannot act stay ahead of the dead. Asleep, dead, fit becomes
  // asleep, fit, dead in the first sort and fit, asleep, dead here.
  bubble(t, [&t](int front, int back) { return adv::canAct(t, back) && !adv::canAct(t, front); });
  const int mode = wholeOf(t.ParameterBlock(data::pb::kScreenDisplayMode));
  // The new order stands even when nothing is drawn.
  if (mode == kDungeonViewFirst) return;
  if (mode == kBattleRedraw) t.ParameterBlock(data::pb::kScreenDisplayMode) = kDungeonViewFirst;
  drawCleanUpPanel(screen, t);
}

}  // namespace tarno::party

/*
 * Applies poison and the items' hit point changes to each party member, and puts the party back in
 * order after a death. `partyUpkeep` works through the slots and calls `partyCleanUp` only when
 * someone died. The clean-up takes out lost members, moves those who can act to the front and then
 * redraws the panel if the display mode allows it. The roster records, the regeneration statistic
 * and the battle's sort keys are changed along the way, even when nothing is drawn.
 */
#include "shell/party/upkeep.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "shell/party/member_line.hpp"
#include "shell/party/slot_stats.hpp"
#include "shell/party/slots.hpp"

namespace tarno::shell::party {
namespace {

namespace dg = data::digits;

constexpr int kDungeonViewFirst = 2;
constexpr int kBattleRedraw = 5;

int wholeOf(double v) { return static_cast<int>(std::lround(v)); }

void printAt(platform::Screen& screen, int column, int row, const std::string& text) {
  screen.locate(column, row);
  screen.print(text);
}

void printHitPoints(platform::Screen& screen, const data::Tables& t, int row, int textRow) {
  printAt(screen, 55, textRow, fixedField(std::llround(t.CharacterTable(row, 4).value()), 4) + " /");
  printAt(screen, 61, textRow, data::singleLine(t.CharacterTable(row, 5).value()));
}

/// The poison's share of the maximum HP: code c gives c - 90 per cent above
/// 90, else c + 10 per cent.
int poisonPercent(const data::Tables& t) {
  const int code = dg::pair(t.SystemSettings(74), dg::kTensDigit);
  return code > 90 ? code - 90 : code + 10;
}

/// Returns true when the member died.
bool upkeepOf(platform::Screen& screen, data::Tables& t, int slot, bool panelShows) {
  const int row = memberRow(t, slot);
  const int textRow = slot + 15;
  // Cleared first so that a member skipped below keeps no regeneration from an earlier call.
  t.PartySlotStats(slot - 1, stat::kRegeneration) = 0;
  bool died = false;
  if (t.CharacterTable(row, 0) <= 18000) {
    const HpChange change = itemHpChange(t, row);
    const int net = change.net();
    const double maximum = t.CharacterTable(row, 5);
    double hp = t.CharacterTable(row, 4);
    int poison = 0;
    if (dg::digit(t.CharacterTable(row, 0), dg::kThousandsDigit) == 1) {
      if (hp < 20) {
        hp -= 1;
      } else {
        // At 10 percent the factor is 255 / 2560, a little under a tenth: a maximum of 100 gives
        // 9.96, rounded down to 9. Members below 20 HP lose a single point instead.
        poison = std::max(1, num::intFloor(maximum * (25 * poisonPercent(t) + 5) / 2560));
        // With a net gain from items, poison leaves at least 1 HP, to which the gain is then
        // added. Without one, poison can kill.
        if (poison > hp - 1 && net > 0) poison = static_cast<int>(hp) - 1;
        hp -= poison;
      }
    }
    t.PartySlotStats(slot - 1, stat::kRegeneration) = net;
    // A net loss is spared when some item also gives HP and the member is low. With a maximum of
    // 100 the threshold is 21: gains of 3 and losses of 5 take 21 HP to 19 but leave 20 as it is.
    // Without any gaining item the loss applies at every level.
    if (net < 1 && (change.gains < 1 || hp >= num::intFloor(maximum / 5 + 1))) hp += net;
    if (panelShows && (poison > 0 || net < 0)) printAt(screen, 54, textRow, "-");
    if (net > 0) {
      hp += net;
      if (panelShows) printAt(screen, 54, textRow, "+");
    }
    hp = std::min(hp, maximum);
    if (hp < 1) {
      hp = 0;
      // Death replaces the whole condition, so a poison digit does not survive it.
      t.CharacterTable(row, 0) = 20000;
      died = true;
    }
    t.CharacterTable(row, 4) = hp;
  } else {
    t.CharacterTable(row, 4) = 0;
  }
  if (panelShows) printHitPoints(screen, t, row, textRow);
  return died;
}

double conditionOf(const data::Tables& t, int slot) { return t.CharacterTable(memberRow(t, slot), 0); }
bool canAct(double condition) { return condition == 1 || condition == 1001; }

/// Takes the member's key out of the battle's order and closes the gap.
void dropSortKey(data::Tables& t, int member, int oldCount) {
  for (int i = 0; i < oldCount; ++i) {
    if (wholeOf(t.PartySortKey(i)) != member) continue;
    // Later keys move down one place and the last old place becomes 0: dropping 2 from 4, 2, 7
    // leaves 4, 7, 0. `oldCount` must therefore be the member count from before the removal.
    for (int k = i; k < oldCount - 1; ++k) t.PartySortKey(k) = t.PartySortKey(k + 1);
    t.PartySortKey(oldCount - 1) = 0;
    return;
  }
}

void removeLost(data::Tables& t) {
  for (;;) {
    const int count = memberCount(t);
    int slot = 1;
    while (slot <= count && conditionOf(t, slot) < 30000) ++slot;
    if (slot > count) return;
    // The row is read before the removal, since the slot number no longer stands for this member
    // afterwards. The sort key is the roster row + 1.
    const int row = memberRow(t, slot);
    for (int f : {2, 3, 4}) t.CharacterTable(row, f) = 0;
    removeSlot(t, slot);
    dropSortKey(t, row + 1, count);
  }
}

/// Passes of neighbour exchanges until one exchanges nothing.
template <typename Swap>
void bubble(data::Tables& t, Swap swapsWithNext) {
  // This ends only if `swapsWithNext` never holds for a pair in both orders. Neighbours it does
  // not hold for keep their order.
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (int s = 1; s < memberCount(t); ++s) {
      if (!swapsWithNext(conditionOf(t, s), conditionOf(t, s + 1))) continue;
      exchangeSlots(t, s, s + 1);
      exchanged = true;
    }
  }
}

void drawHpBar(platform::Screen& screen, const data::Tables& t, int slot) {
  const int row = memberRow(t, slot);
  const int y0 = 18 * slot + 269;
  const int y1 = 18 * slot + 286;
  const double condition = t.CharacterTable(row, 0);
  const double hp = t.CharacterTable(row, 4);
  const double maximum = t.CharacterTable(row, 5);
  screen.filledBox(65, y0, 85, y1, 0);
  // Above 19000 a cross replaces the bar. Otherwise full health with condition 1 has its own
  // colour, and a partial bar's length follows the HP: 50 of 100 puts the right edge at 66 + 10 =
  // 76.
  if (condition > 19000) {
    screen.graphicText(67, y0, "x", 3);
  } else if (hp == maximum && condition == 1) {
    screen.filledBox(65, y0, 85, y1, 11);
  } else {
    const int colour = condition == 1 ? 13 : condition == 1001 ? 7 : 5;
    screen.filledBox(65, y0, 66 + num::intFloor(20 * hp / maximum), y1, colour);
  }
}

/// The clean-up's word: stoned, paralysed and asleep show too, poison only
/// through the marker and the bar's colour.
void printConditionWord(platform::Screen& screen, const data::Tables& t, int slot, int textRow) {
  const double v = conditionOf(t, slot);
  int entry = 0;
  // The order of the tests decides which single word appears: values from 10000 to 19999 give
  // entry 5 whatever their lower digits are, and the hundreds digit goes before the tens digit.
  if (v == 30000) entry = 8;
  else if (v == 25000) entry = 7;
  else if (v == 20000) entry = 6;
  else if (v >= 10000 && v <= 19999) entry = 5;
  else if (dg::digit(v, dg::kHundredsDigit) == 1) entry = 3;
  else if (dg::digit(v, dg::kTensDigit) == 1) entry = 2;
  if (entry != 0) printAt(screen, 69, textRow, t.ConditionNames(entry));
}

void drawCleanUpPanel(platform::Screen& screen, const data::Tables& t) {
  screen.setColour(6);
  for (int slot = 1; slot <= memberCount(t); ++slot) {
    const int textRow = slot + 15;
    // Blanking the row also removes an old condition word, as `printConditionWord` prints nothing
    // for a member without one.
    printAt(screen, 9, textRow, std::string(70, ' '));
    drawHpBar(screen, t, slot);
    printMemberLine(screen, t, slot, textRow, kPanelColumns);
    printConditionWord(screen, t, slot, textRow);
  }
}

}  // namespace

void partyUpkeep(platform::Screen& screen, data::Tables& t) {
  screen.setColour(6);
  const bool panelShows =
      t.ParameterBlock(data::pb::kTestPlayState) != 3 && t.ParameterBlock(data::pb::kScreenDisplayMode) < 2;
  bool anyDied = false;
  for (int slot = 1; slot <= memberCount(t); ++slot) {
    if (upkeepOf(screen, t, slot, panelShows)) anyDied = true;
  }
  // The clean-up waits until all slots are done, because it removes and exchanges slots that the
  // loop is still counting through.
  if (anyDied) partyCleanUp(screen, t);
}

void partyCleanUp(platform::Screen& screen, data::Tables& t) {
  removeLost(t);
  // The first sort brings members up to 12000 ahead of those from 20000 up; the second brings
  // those who can act ahead of everyone else. Conditions 20000, 15000, 1 pass the first unchanged
  // and leave the second as 1, 20000, 15000.
  bubble(t, [](double front, double back) { return front >= 20000 && back <= 12000; });
  bubble(t, [](double front, double back) { return canAct(back) && !canAct(front); });
  const int mode = wholeOf(t.ParameterBlock(data::pb::kScreenDisplayMode));
  // The order is already settled here, so this mode skips only the drawing. Mode 5 is changed to
  // mode 2 and still draws this once; later calls in mode 2 return here.
  if (mode == kDungeonViewFirst) return;
  if (mode == kBattleRedraw) t.ParameterBlock(data::pb::kScreenDisplayMode) = kDungeonViewFirst;
  drawCleanUpPanel(screen, t);
}

}  // namespace tarno::shell::party

/*
 * Redraws the party panel, one text row per member below the row held in the parameter block. The
 * slot statistics are rebuilt first because the member line takes its armour class from them.
 * Condition words are added only while the party is on a floor of 1 or more.
 */
#include "shell/party/panel.hpp"

#include <cmath>
#include <string>

#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"
#include "shell/party/member_line.hpp"
#include "shell/party/slot_stats.hpp"
#include "shell/party/slots.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::shell::party {
namespace {

namespace dg = data::digits;

/// The condition words from column 68: a poisoned member gets "毒" at 69 and
/// its next word at 73; the sleep digit gets no word.
void printCondition(platform::Screen& screen, const data::Tables& t, int row, int textRow) {
  const double v = t.CharacterTable(row, data::adventurers::field::kCondition);
  // These three values are matched whole, and their word stands alone without any look at the
  // digits.
  if (v == 30000 || v == 25000 || v == 20000) {
    const int entry = v == 30000 ? 8 : v == 25000 ? 7 : 6;
    ui::printAt(screen, 69, textRow, t.ConditionNames(entry));
    return;
  }
  // A condition of 1001 has the thousands digit 1: it prints word 4 at column 69 and "-" at column
  // 68, but not word 1, which needs a condition of exactly 1. With 11001 word 5 follows at column
  // 73.
  const bool poisoned = dg::digit(v, dg::kThousandsDigit) == 1;
  int column = 69;
  if (poisoned) {
    ui::printAt(screen, column, textRow, t.ConditionNames(4));
    column = 73;
  }
  if (v >= 10000) {
    ui::printAt(screen, column, textRow, t.ConditionNames(5));
    return;
  }
  if (dg::digit(v, dg::kHundredsDigit) == 1) {
    ui::printAt(screen, column, textRow, t.ConditionNames(3));
  } else if (v == 1) {
    ui::printAt(screen, column, textRow, t.ConditionNames(1));
  }
  ui::printAt(screen, 68, textRow, poisoned ? "-" : " ");
}

}  // namespace

void drawPartyPanel(platform::Screen& screen, data::Tables& t) {
  rebuildSlotStats(t);
  screen.setColour(6);
  const int panelRow = static_cast<int>(std::lround(t.ParameterBlock(data::pb::kPanelRow).value()));
  const bool onFloor = data::party::floor(t) >= 1;
  const int count = memberCount(t);
  for (int slot = 1; slot <= count; ++slot) {
    const int textRow = panelRow + slot;
    // The blanks must come before the line, or the remains of a longer name or an old condition
    // word would stay visible.
    ui::printAt(screen, 0, textRow, std::string(79, ' '));
    printMemberLine(screen, t, slot, textRow, kPanelColumns);
    if (onFloor) printCondition(screen, t, memberRow(t, slot), textRow);
  }
}

}  // namespace tarno::shell::party

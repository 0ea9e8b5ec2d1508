#include "shell/party/panel.hpp"

#include <cmath>
#include <string>

#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"
#include "shell/party/member_line.hpp"
#include "shell/party/slot_stats.hpp"
#include "shell/party/slots.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::shell::party {
namespace {

namespace adv = data::adventurers;
namespace condition = adv::condition;

/// The condition words from column 68: a poisoned member gets "毒" at 69 and
/// its next word at 73; the sleep digit gets no word.
void printCondition(platform::Screen& screen, const data::Tables& t, int row, int textRow) {
  const double v = t.CharacterTable(row, adv::field::kCondition);
  if (v == condition::kLost || v == condition::kBeyondDeath || v == condition::kDead) {
    const int entry = v == condition::kLost ? 8 : v == condition::kBeyondDeath ? 7 : 6;
    ui::printAt(screen, 69, textRow, t.ConditionNames(entry));
    return;
  }
  const bool poisoned = adv::isPoisoned(t, row);
  int column = 69;
  if (poisoned) {
    ui::printAt(screen, column, textRow, t.ConditionNames(4));
    column = 73;
  }
  if (v >= 10000) {
    ui::printAt(screen, column, textRow, t.ConditionNames(5));
    return;
  }
  if (adv::isParalysed(t, row)) {
    ui::printAt(screen, column, textRow, t.ConditionNames(3));
  } else if (v == condition::kFit) {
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
    ui::printAt(screen, 0, textRow, std::string(79, ' '));
    printMemberLine(screen, t, slot, textRow, kPanelColumns);
    if (onFloor) printCondition(screen, t, memberRow(t, slot), textRow);
  }
}

}  // namespace tarno::shell::party

/*
 * Refreshes the party's lines in place, one text row per member, after rebuilding the slot stats
 * that armour class and marker are read from. Condition words are added behind a line only while
 * the party is on a floor.
 */
#include "party/panel.hpp"

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"
#include "party/member_line.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::party {
namespace {

/// The condition words from column 69, a second one at 73; below 10000 the
/// poison marker at 68 too.
void printCondition(platform::Screen& screen, const data::Tables& t, int row, int textRow) {
  const double v = t.CharacterTable(row, data::adventurers::field::kCondition);
  const std::vector<int> words = conditionWords(v);
  // conditionWords returns two entries at most, so two columns are enough: a poisoned and
  // paralysed member has the poison word at 69 and the other at 73.
  for (std::size_t k = 0; k < words.size(); ++k) ui::printAt(screen, k == 0 ? 69 : 73, textRow, t.ConditionNames(words[k]));
  if (!data::adventurers::condition::isStonedOrWorse(v)) ui::printAt(screen, 68, textRow, data::adventurers::condition::isPoisoned(v) ? "-" : " ");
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
    // Blanks columns 0 to 78 first, so a shorter name or a vanished condition word leaves no
    // remains.
    ui::printAt(screen, 0, textRow, std::string(79, ' '));
    printMemberLine(screen, t, slot, textRow, kPanelColumns);
    if (onFloor) printCondition(screen, t, memberRow(t, slot), textRow);
  }
}

}  // namespace tarno::party

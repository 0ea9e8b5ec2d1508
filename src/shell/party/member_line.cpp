/*
 * Formats and prints the one-line summary of a party member. The name, class and hit points come
 * from the roster record, while the armour class and the regeneration sign come from the slot
 * statistics, so those must be up to date before a line is printed. Party slots count from 1 and
 * the statistics rows from 0.
 */
#include "shell/party/member_line.hpp"

#include <cmath>

#include "data/digits.hpp"
#include "data/line_format.hpp"
#include "shell/party/slot_stats.hpp"
#include "shell/party/slots.hpp"

namespace tarno::shell::party {
namespace {

namespace dg = data::digits;

void printAt(platform::Screen& screen, int column, int row, const std::string& text) {
  screen.locate(column, row);
  screen.print(text);
}

}  // namespace

// Pads on the left to `width`: 42 in a field of 4 becomes two blanks and "42". A number that does
// not fit is printed whole behind "%", so 12345 gives "%12345" and runs past the field. A minus
// sign takes up width as well.
std::string fixedField(long long v, int width) {
  std::string digits = std::to_string(v);
  if (static_cast<int>(digits.size()) > width) return "%" + digits;
  return std::string(width - digits.size(), ' ') + digits;
}

std::string memberMarker(const data::Tables& t, int slot) {
  const double regeneration = t.PartySlotStats(slot - 1, stat::kRegeneration);
  const bool poisoned = dg::digit(t.CharacterTable(memberRow(t, slot), 0), dg::kThousandsDigit) == 1;
  // Poison wins over a gain: a poisoned member shows "-" even when its items restore more than
  // they take.
  if (regeneration < 0 || poisoned) return "-";
  if (regeneration > 0) return "+";
  return " ";
}

double shownArmourClass(const data::Tables& t, int slot) {
  return t.PartySlotStats(slot - 1, stat::kArmourClass) - t.CharacterTable(memberRow(t, slot), 8);
}

void printMemberLine(platform::Screen& screen, const data::Tables& t, int slot, int textRow, const LineColumns& at) {
  const int row = memberRow(t, slot);
  const double identity = t.CharacterTable(row, 1);
  printAt(screen, at.name, textRow, t.CharacterNames(row));
  if (t.SystemSettings(3) == 1) {
    printAt(screen, at.alignment, textRow, t.AlignmentNames(dg::digit(identity, dg::kHundredsDigit)));
  }
  printAt(screen, at.className, textRow, t.ClassNames(dg::pair(identity, dg::kUnitsPair)));
  printAt(screen, at.armourClass, textRow, data::singleLine(static_cast<float>(shownArmourClass(t, slot))));
  printAt(screen, at.marker, textRow, memberMarker(t, slot));
  printAt(screen, at.hitPoints, textRow, fixedField(std::llround(t.CharacterTable(row, 4).value()), 4) + " /");
  printAt(screen, at.maxHitPoints, textRow, data::singleLine(t.CharacterTable(row, 5).value()));
}

}  // namespace tarno::shell::party

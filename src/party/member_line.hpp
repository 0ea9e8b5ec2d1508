/// The pieces of a member's line that the party panel, the clean-up's panel
/// and the rosters share: name, alignment letter, class, armour class, the
/// member marker and the hit points, each at its caller's column.
#pragma once

#include <string>
#include <vector>

#include "data/tables.hpp"
#include "platform/screen.hpp"

namespace tarno::party {

/// Where each piece of a member's line starts.
struct LineColumns {
  int name = 0, alignment = 0, className = 0, armourClass = 0, marker = 0, hitPoints = 0, maxHitPoints = 0;
};
/// The columns of the party panel and of the facility roster.
inline constexpr LineColumns kPanelColumns{13, 31, 35, 49, 54, 55, 61};

/// "-" when the member of `slot` loses HP each step or is poisoned, "+" when
/// it gains HP each step, otherwise a blank.
std::string memberMarker(const data::Tables& t, int slot);

/// The armour class shown for `slot`: the slot's value less the party's
/// protective spell on the member.
double shownArmourClass(const data::Tables& t, int slot);

/// The `ConditionNames` entries shown for a condition, in the order shown:
/// lost, beyond death or dead alone; otherwise poisoned first when the
/// member is, then at most one of the scenario's word for 10000 and over,
/// paralysed and fit. Asleep shows no word.
std::vector<int> conditionWords(double condition);

/// The colour of a member's health bar short of a full one: 13 fit, 7 fit
/// and poisoned, 5 in any other condition.
int healthBarColour(double condition);

/// Prints the line of the member in `slot` on `textRow`, in the current
/// colour: name, alignment letter (only when alignments are in use), class,
/// armour class, marker, HP in four positions with " /" and the maximum.
void printMemberLine(platform::Screen& screen, const data::Tables& t, int slot, int textRow, const LineColumns& at);

/// Prints the hit points of roster row `row` on `textRow`: four positions
/// with " /", then the maximum (moved on behind the " /" when the hit points
/// overflow their positions).
void printHitPoints(platform::Screen& screen, const data::Tables& t, int row, int textRow, const LineColumns& at);

}  // namespace tarno::party

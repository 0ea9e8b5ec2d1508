/*
 * Lends two shell routines to a facility visit; the age test runs on a temporary shell state,
 * whose prompt blink is then copied back.
 */
#include "town/facility_services.hpp"

#include "shell/state.hpp"
#include "shell/town_routines.hpp"

namespace tarno::town {

std::optional<int> chooseFacilityMember(Context& ctx) { return shell::chooseMember(ctx); }

bool checkFacilityAge(Visit& v) {
  shell::ShellState scalars;
  scalars.chosenMember = v.values.chosenSlot;
  scalars.promptBlink = v.promptBlink;
  const bool retired = shell::checkAge(v.ctx, scalars);
  v.promptBlink = scalars.promptBlink;
  return retired;
}

}  // namespace tarno::town

/*
 * Sets the danger targets of each roster row from the luck worked out for that row.
 */
#include "shell/facility_exit.hpp"

#include "data/tables.hpp"
#include "load/danger_targets.hpp"

namespace tarno::shell {

void leaveFacility(Context& ctx) {
  for (int row = 0; row < data::kRosterSize; ++row) {
    load::setDangerTargets(ctx.tables, row, load::dangerLuck(ctx.tables, row));
  }
}

}  // namespace tarno::shell

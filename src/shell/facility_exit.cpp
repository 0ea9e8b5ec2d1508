#include "shell/facility_exit.hpp"

#include "data/tables.hpp"
#include "load/danger_targets.hpp"
#include "ui/place_music.hpp"

namespace tarno::shell {

Step leaveFacility(Context& ctx) {
  ui::closePlaceMusic(ctx);
  for (int row = 0; row < data::kRosterSize; ++row) {
    load::setDangerTargets(ctx.tables, row, load::dangerLuck(ctx.tables, row));
  }
  return Step::TownHub;
}

}  // namespace tarno::shell

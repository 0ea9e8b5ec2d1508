/*
 * Draws the map, waits and clears where the result asks for it, and resets the spell's effect only
 * after mapCallOf has read it.
 */
#include "views/map_shown_once.hpp"

#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"
#include "views/map_screen.hpp"

namespace tarno::views {

void showMapOnce(Context& ctx) {
  data::Tables& t = ctx.tables;
  if (drawMapScreen(ctx.io.screen(), t, mapCallOf(t)) == MapEnd::kWaitThenClear) {
    ui::waitForInput(ctx);
    ctx.io.screen().clear();
  }
  t.ParameterBlock(data::pb::kSpellMapEffect) = 0;
}

}  // namespace tarno::views

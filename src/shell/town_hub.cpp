#include "shell/town_hub.hpp"

#include <cmath>

#include "data/tables.hpp"
#include "shell/town_hub_parts.hpp"
#include "shell/town_music.hpp"

namespace tarno::shell {

// Every accepted entry leaves the hub; the places not built yet come back
// to it, which draws the whole screen again as their return would.
Step townHub(Context& ctx, ShellState& state) {
  data::Tables& t = ctx.tables;
  for (;;) {
    town::drawTown(ctx);
    int entry = town::readEntry(ctx);
    while (entry <= 8 && town::refused(t, entry)) entry = town::readEntry(ctx);

    if (entry == town::kBackToEditor) return Step::Editor;
    if (entry == town::kSaveAndEnd) town::saveUserFile(ctx);
    closePlaceMusic(ctx);
    if (entry == town::kSaveAndEnd || entry == town::kEndWithoutSaving) return Step::EndProgram;

    if (entry == 8) {
      state.currentFloor = static_cast<int>(std::floor(t.PartyState(9) / 100));
      state.dungeonResume = 1;
      town::showUnbuiltPlace(ctx, t.TermTable(22));
    } else if (entry == 7) {
      town::prepareNewDescent(t, state);
      town::showUnbuiltPlace(ctx, t.TermTable(22));
    } else if (entry == 6) {
      startPlaceMusic(ctx, "GUILD");
      town::showUnbuiltPlace(ctx, t.TermTable(14));
      closePlaceMusic(ctx);
    } else {
      town::prepareFacility(t);
      town::showUnbuiltPlace(ctx, t.TermTable(entry));
    }
  }
}

}  // namespace tarno::shell

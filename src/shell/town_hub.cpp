#include "shell/town_hub.hpp"

#include "data/fields/terms.hpp"
#include "data/files/scenario_files.hpp"
#include "data/tables.hpp"
#include "shell/town_hub_parts.hpp"
#include "town/visit.hpp"
#include "ui/music.hpp"
#include "ui/not_built.hpp"

namespace tarno::shell {

// Every accepted entry leaves the hub; the places not built yet come back
// to it, which draws the whole screen again as their return would.
Step townHub(Context& ctx, ShellState& state, const tarno::town::Handovers& facilities, bool menuOnly) {
  data::Tables& t = ctx.tables;
  for (;; menuOnly = false) {
    if (menuOnly) {
      town::drawMenu(ctx);
    } else {
      town::drawTown(ctx);
    }
    int entry = town::readEntry(ctx);
    while (entry <= 8 && town::refused(t, entry)) entry = town::readEntry(ctx);

    if (entry == town::kBackToEditor) return Step::Editor;
    if (entry == town::kSaveAndEnd) data::files::saveGame(ctx);
    ui::closePlaceMusic(ctx);
    if (entry == town::kSaveAndEnd || entry == town::kEndWithoutSaving) return Step::EndProgram;

    if (entry == 8) return Step::DungeonResume;
    if (entry == 7) {
      town::prepareNewDescent(t);
      return Step::DungeonNewDescent;
    }
    if (entry == 6) {
      ui::startPlaceMusic(ctx, "GUILD");
      ui::showNotBuilt(ctx, t.TermTable(data::terms::kTrainingGrounds));
      ui::closePlaceMusic(ctx);
    } else if (entry == 2 || entry == 5) {
      town::prepareFacility(t);
      ui::showNotBuilt(ctx, t.TermTable(entry));
    } else {
      town::prepareFacility(t);
      tarno::town::visit(ctx, static_cast<tarno::town::Facility>(entry), state.town, state.promptBlink, facilities);
    }
  }
}

}  // namespace tarno::shell

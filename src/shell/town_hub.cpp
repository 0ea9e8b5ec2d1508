/*
 * Runs the town as a loop of drawing, reading an entry and acting on it. Refused entries are read
 * again without a redraw. Endings, the editor and the dungeon return a step, while training and
 * the facilities come back for another round.
 */
#include "shell/town_hub.hpp"

#include "data/files/scenario_files.hpp"
#include "data/tables.hpp"
#include "shell/facility_exit.hpp"
#include "shell/town_hub_parts.hpp"
#include "town/visit.hpp"
#include "training/train.hpp"
#include "ui/music.hpp"

namespace tarno::shell {

// Every accepted entry leaves the hub; a place left comes back to it, which
// draws the whole screen again.
Step townHub(Context& ctx, ShellState& state, const tarno::town::Handovers& facilities,
             const tarno::training::Handovers& training, bool menuOnly) {
  data::Tables& t = ctx.tables;
  // The loop step clears menuOnly, so from the second round on the whole town is drawn.
  for (;; menuOnly = false) {
    if (menuOnly) {
      hub::drawMenu(ctx);
    } else {
      hub::drawTown(ctx);
    }
    int entry = hub::readEntry(ctx);
    while (entry <= 8 && hub::refused(t, entry)) entry = hub::readEntry(ctx);

    if (entry == hub::kBackToEditor) return Step::Editor;
    // Saving comes before the shared exit below, which entry 10 takes without it.
    if (entry == hub::kSaveAndEnd) data::files::saveGame(ctx);
    ui::closePlaceMusic(ctx);
    if (entry == hub::kSaveAndEnd || entry == hub::kEndWithoutSaving) return Step::EndProgram;

    if (entry == 8) return Step::DungeonResume;
    if (entry == 7) {
      // Only a new descent resets the place; resuming above keeps the saved one.
      hub::prepareNewDescent(t);
      return Step::DungeonNewDescent;
    }
    if (entry == 6) {
      ui::startPlaceMusic(ctx, "GUILD");
      switch (tarno::training::train(ctx, training)) {
        case tarno::training::TrainOutcome::BackToTown: ui::closePlaceMusic(ctx); break;
      }
    } else {
      // Entries 1-5 are all that remain here, so the cast to Facility gets one of those.
      hub::prepareFacility(t);
      const town::Outcome outcome =
          town::visit(ctx, static_cast<town::Facility>(entry), state.town, state.promptBlink, facilities);
      if (outcome == town::Outcome::LeftThroughChooser) leaveFacility(ctx);
    }
  }
}

}  // namespace tarno::shell

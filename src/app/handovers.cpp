#include "app/handovers.hpp"

#include "battle/fight.hpp"
#include "battle/sides.hpp"
#include "character/character_screen.hpp"
#include "character/sheet.hpp"
#include "generator/generator.hpp"
#include "generator/map_maze.hpp"
#include "magic/spells.hpp"

namespace tarno::app {
namespace {

/// The character screen as the walk and the pub open it, casting through
/// the program's one set of spell routines.
auto characterScreen(const magic::Spells& spells) {
  return [spells](Context& ctx, character::ScreenRequest request) {
    return character::runCharacterScreen(ctx, request, spells);
  };
}

dungeon::Handovers walkHandovers(const magic::Spells& spells) {
  return dungeon::Handovers{
      .fight = [sides = battle::battleSides(spells)](Context& ctx) { return battle::fight(ctx, sides); },
      .characterScreen = characterScreen(spells),
      .spells = spells,
  };
}

town::Handovers facilityHandovers(const magic::Spells& spells) {
  return town::Handovers{
      .characterScreen = characterScreen(spells),
      .sheet = character::drawSheet,
      .spells = spells,
  };
}

editor::EditorServices editorServices() {
  return editor::EditorServices{.generate = generator::generateScenario,
                                .generateEveryMapFloor = generator::generateEveryMapFloor};
}

}  // namespace

shell::Handovers programHandovers() {
  // The one set of spell routines: the walk, the camp, the battle and the
  // chest all cast and pay through it.
  const magic::Spells spells = magic::spellRoutines();
  return shell::Handovers{
      .play = shell::loadScenarioForPlay,
      .edit = [services = editorServices()](Context& ctx,
                                            shell::ShellState& state) { return shell::enterScenarioEditor(ctx, state, services); },
      .walk = shell::enterDungeon,
      .dungeon = walkHandovers(spells),
      .town = facilityHandovers(spells),
      .training = training::Handovers{.sheet = character::drawSheet},
  };
}

}  // namespace tarno::app

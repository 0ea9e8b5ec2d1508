/*
 * Forwards a battle or character-screen request to its subsystem, adding the sides or spell
 * routines that call also takes.
 */
#include "dungeon/handovers.hpp"

#include "battle/fight.hpp"
#include "battle/sides.hpp"

namespace tarno::dungeon {

void startBattle(Context& ctx) { battle::fight(ctx, battle::battleSides()); }

character::ScreenEnd openCharacterScreen(Context& ctx, character::ScreenRequest request) {
  return character::runCharacterScreen(ctx, request, magic::spellRoutines());
}

}  // namespace tarno::dungeon

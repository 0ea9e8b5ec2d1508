/// What the dungeon walk hands to the subsystems that are not its own: the
/// battle, the character screen and the spells. The walk is given one object
/// of these, as the shell is given its hand-overs, so that the wiring of the
/// program puts the real screens in and tests put scripted fakes in.
///
/// Until a subsystem is built, its hand-over shows the subsystem's name the
/// way the town shows a place that is not built and changes nothing.
#pragma once

#include <functional>

#include "character/character_screen.hpp"
#include "core/context.hpp"
#include "magic/spells.hpp"

namespace tarno::dungeon {

/// The battle, with the sides it has so far: reads the encounter kind
/// (`pb::kEncounterKind`), the square's setting (`pb::kSquareSetting`), the
/// move flag (`pb::kMoveFlag`), the first-step flag (`pb::kNotStepped`) and
/// the music settings (`pb::kMusicOff`, `pb::kSoundFormat`); may leave
/// `pb::kNotStepped` = 2 (fled up the stairs to the town), `pb::kSpellOrItem`
/// = 2500 (a spell took the party to the town), the party moved or changed.
void startBattle(Context& ctx);

/// The character screen with the program's spell routines.
character::ScreenEnd openCharacterScreen(Context& ctx, character::ScreenRequest request);

struct Handovers {
  std::function<void(Context&)> fight = startBattle;
  std::function<character::ScreenEnd(Context&, character::ScreenRequest)> characterScreen = openCharacterScreen;
  magic::Spells spells = magic::spellRoutines();
};

}  // namespace tarno::dungeon

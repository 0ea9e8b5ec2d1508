/// What the dungeon walk hands to the subsystems that are not its own: the
/// battle, the character screen and the spells. The walk is given one object
/// of these, as the shell is given its hand-overs, so that the wiring of the
/// program puts the real screens in and tests put scripted fakes in.
///
/// Until a subsystem is built, its hand-over shows the subsystem's name the
/// way the town shows a place that is not built and changes nothing.
#pragma once

#include <functional>

#include "core/context.hpp"
#include "magic/spells.hpp"

namespace tarno::dungeon {

/// The battle, with the sides it has so far: reads the encounter kind (`ParameterBlock` 9), the square's
/// setting (56), the move flag (24), the first-step flag (44) and the music
/// settings (39, 40); may leave 44 = 2 (fled up the stairs to the town), 11
/// = 2500 (a spell took the party to the town), the party moved or changed.
void startBattle(Context& ctx);

/// The character screen (`ParameterBlock` 47 = 1 view only, 0 the full
/// screen); may leave 11 = 8000 (in rock), 9000 (above the surface), the
/// party's floor 0 (back in the town) or another floor.
void showCharacterScreenNotBuilt(Context& ctx);

struct Handovers {
  std::function<void(Context&)> fight = startBattle;
  std::function<void(Context&)> chara = showCharacterScreenNotBuilt;
  magic::Spells spells = magic::spellRoutines();
};

}  // namespace tarno::dungeon

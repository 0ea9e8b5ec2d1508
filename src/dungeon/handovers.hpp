/// What the dungeon walk hands to the subsystems that are not its own: the
/// battle, the character screen and the spells. The walk is given one object
/// of these, built with every other hand-over of the program in app/, so
/// that tests swap a member for a scripted fake.
///
/// Until a subsystem is built, its hand-over shows the subsystem's name the
/// way the town shows a place that is not built and changes nothing.
#pragma once

#include <functional>

#include "battle/battle_state.hpp"
#include "character/character_screen.hpp"
#include "core/context.hpp"
#include "magic/spells.hpp"

namespace tarno::dungeon {

struct Handovers {
  /// The battle: reads the encounter kind (`pb::kEncounterKind`), the
  /// square's setting (`pb::kSquareSetting`), the move flag
  /// (`pb::kMoveFlag`), the first-step flag (`pb::kNotStepped`) and the music
  /// settings (`pb::kMusicOff`, `pb::kSoundFormat`); says how the battle
  /// ended, the party moved or changed.
  std::function<battle::BattleOutcome(Context&)> fight;
  /// The character screen: the sheets alone from the walk, the full screen
  /// from the camp; says how it ended.
  std::function<character::ScreenEnd(Context&, character::ScreenRequest)> characterScreen;
  magic::Spells spells;
};

}  // namespace tarno::dungeon

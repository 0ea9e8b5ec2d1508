/// The battle: one call per encounter, from the encounter banner to the
/// return to the dungeon, as one run of steps under the driver.
///
/// In (`ParameterBlock`): kEncounterKind (1 corridor, 2 room, 3 a room's
/// first entry, an alarm or a random-monster square, 4 the square's own
/// monster), kSquareSetting, kMoveFlag, kNotStepped (the party has not
/// stepped since it came from the town), kMusicOff and kSoundFormat. Out:
/// kSpellOrItem (0 after a victory or an escape, `pb::way_out::kSentToTown`
/// or `pb::way_out::kMoved` after a spell that ended the battle), kChainedFight always 0, kNotStepped set to 2 by an
/// escape to the town, the party, its conditions and the square's marks.
#pragma once

#include "battle/battle_state.hpp"
#include "core/site_ranges.hpp"

namespace tarno::battle {

/// The steps of a battle; their values are what the unrecoverable-error
/// screen shows for an error no resume point takes.
enum class BattleStep {
  Opening = sites::kBattleSteps.first,
  FirstFrame,
  EncounterMusic,
  SecondFrame,
  PauseAfterSecondFrame,
  ThirdFrame,
  FramesDone,
  SetUp,
  Surprise,
  Negotiation,
  Followers,
  BattleStart,
  RoundStart,
  FightMusic,
  RoundScreen,
  Commands,
  MonsterPhase,
  RoundEnd,
  VictoryTest,
  Victory,
  VictoryTail,
  Escaped,
  BattleClose,
  RoomClear,
  ArmourRefit,
  FightEnd,
  Done,
};

static_assert(sites::keepsTo(sites::kBattleSteps, BattleStep::Opening, BattleStep::Done),
              "the battle's steps keep to their site range");

/// Runs one battle, chained fights included, and says how it ended.
BattleOutcome fight(Context& ctx, const BattleSides& sides);

}  // namespace tarno::battle

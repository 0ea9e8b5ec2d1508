/// The treasure after a won battle: the set-up (gold only or a chest, its
/// trap, its music and picture), the chest menu and its actions (forcing,
/// disarming by hand or by spell, inspecting, the identify spell), the
/// items of the square or of the treasure rank, the gold, and the way out.
///
/// In (`ParameterBlock`): kBattleKind, the encounter kind + 10 × the members
/// who share; kMoveFlag; kChainedFight (1: this battle was called by the
/// chest's alarm); kMusicOff, kSoundFormat, kSquareSetting. Out: kBattleKind
/// the kind alone, the inspection marks from kFirstInspectedMark,
/// kChainedFight set to 1 by the alarm, the members' items, gold and
/// conditions.
#pragma once

#include <functional>

#include "battle/battle_state.hpp"
#include "core/site_ranges.hpp"

namespace tarno::battle {

/// The chest's steps; their values are what the unrecoverable-error screen
/// shows for an error inside the chest.
enum class ChestStep {
  Setup = sites::kBattleChest.first,
  Show,
  Menu,
  ForceOpen,
  DisarmHand,
  DisarmSpell,
  Inspect,
  IdSpell,
  Loot,
  RankItems,
  GoldShare,
  Leave,
  Done,
};

static_assert(sites::keepsTo(sites::kBattleChest, ChestStep::Setup, ChestStep::Done),
              "the chest's steps keep to their site range");

/// Runs the treasure after a victory. A cast at the chest is paid through
/// `payForCast` (`pb::kCharacter` the caster's row, `pb::kSpellOrItem` the spell).
ChestOutcome openChest(Context& ctx, BattleState& state, const std::function<void(Context&)>& payForCast);

}  // namespace tarno::battle

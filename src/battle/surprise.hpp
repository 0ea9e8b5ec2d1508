/// The surprise at a battle's start: an alarm square under the party, the
/// party's invisibility against the leader's type and level, the scenario's
/// surprise rate and share weighted by the party's crisis avoidance, and the
/// items that ward off the monsters' surprise.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// Decides and announces the surprise (row 10 from column 24, then the
/// message wait) and records it in `state.surprise`.
void decideSurprise(Context& ctx, BattleState& state);

/// Whether a fit member (poisoned or not) holds an item that it may use and
/// that guards against monster type `type`: equipped, a belonging, or one
/// whose protection works when carried.
bool wardsOffAmbush(const data::Tables& t, int type);

}  // namespace tarno::battle

/// The battle's set-up between the opening and the surprise, and its
/// follower groups: every adventurer's crisis-avoidance targets, the clean
/// battle state with the first identification rolls, the party's maxima, the
/// leading group and the battle frame, and the groups that follow it.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// Sets the five `ResistanceTargets` of every character row: members by the
/// scenario's rule from their battle ability 7, every other row 19.
void setResistanceTargets(data::Tables& t);

/// Empties the experience pool, the groups, their members and the
/// initiative, records the marching order, clears the slots' battle fields
/// (a chained fight keeps the pending drains) and rolls per group whether its
/// true name is known from the start.
void resetBattle(Context& ctx, const BattleState& state);

/// The category (1-3) whose range a wandering or room leader is drawn from:
/// the kind as it came, lowered for a party whose best level is short of the
/// floor + 4 (to 2) or the floor + 2 (to 1) while the level-1 rule is on.
int leaderCategory(const data::Tables& t, int kind, int topLevel, int floor);

/// The party's maxima, the encounter category, the leading group 0 (the
/// square's own monster for kind 4, else a draw from the floor's range),
/// its size, the battle frame, the party's clean-up and group 0's members.
void formLeaderGroup(Context& ctx, BattleState& state);

/// The tactics variety and the groups 1-3 that follow the leader, each the
/// companion of the group before, within the floor's limit and range; then
/// every group's starting monster.
void formFollowerGroups(Context& ctx, BattleState& state);

}  // namespace tarno::battle

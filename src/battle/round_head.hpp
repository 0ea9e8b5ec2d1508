/// The head of every round: the battle start (the party's values rebuilt,
/// the encounter music closed), the renewed identification and pictures of
/// later rounds, the fight music and the monster list, the initiative of
/// every actor and the party panel's battle column.
#pragma once

#include "battle/battle_state.hpp"

namespace tarno::battle {

/// Once per battle, after the groups are formed: rebuilds the party's derived
/// values and closes the encounter music (also when none was opened).
void startBattle(Context& ctx);

/// Every round after the first: clears the side columns and the picture
/// areas, gives every group a chance to be identified and redraws the
/// pictures of the groups with members.
void redrawGroups(Context& ctx, BattleState& state);

/// Opens and plays the fight music (unless music is off; no CLOSE between
/// rounds) and lists the groups with their members able to act.
void playFightMusicAndListGroups(Context& ctx);

/// The ability scale of the initiative: the normal ability maximum MOD 100, a
/// race-relative maximum (above 49) taken as 18 + k up to 30; at least 1.
int initiativeScale(const data::Tables& t);

/// Fills the ability-5 initiative modifiers from the scale m while every one
/// of them is 0.
void fillInitiativeModifiers(data::Tables& t, int m);

/// Sets the mire flag and gives every party member (1-300) and every group
/// member (1-280) its initiative for the round, by the scenario's two rules.
void rollInitiative(Context& ctx, BattleState& state);

/// Refreshes the party panel's battle column, clears the menu area, the
/// groups' target counters and counts the members who can be attacked.
/// True when the monsters surprised the party: every command is then cleared
/// and the round goes straight to the monsters.
bool refreshRoundScreen(Context& ctx, BattleState& state);

}  // namespace tarno::battle

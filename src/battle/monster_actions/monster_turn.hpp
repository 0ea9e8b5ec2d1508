/// One monster member's turn in the action order: whether it acts at all,
/// the cleared message area, a sleeper's chance to wake, and its action for
/// the round (melee, spell, breath, call for help, flight, gaze or nothing).
/// Every action ends the turn by returning; the action order goes on.
#pragma once

#include "battle/monster_actions/turn_parts.hpp"

namespace tarno::battle::monster_actions {

/// The turn of member m of group row g (0-3).
void act(Context& ctx, BattleState& state, const magic::Spells& spells, int g, int m);

/// The actions, each for the acting member of `turn`; `code` is its action
/// code and `slot`/`row` the party slot and roster row it aims at.
void castMonsterSpell(const MonsterTurn& turn, int code);
void breathe(const MonsterTurn& turn);
void callForHelp(const MonsterTurn& turn);
void flee(const MonsterTurn& turn);
void gaze(const MonsterTurn& turn, int slot, int row);

/// A sleeping member's one roll to wake; it does nothing else this turn.
void tryToWake(const MonsterTurn& turn);

}  // namespace tarno::battle::monster_actions

/*
 * Runs one monster member's turn by reading its state and its stored action code from the battle
 * arrays. act turns away empty groups and members unable to act, gives a sleeper only its waking
 * roll, and otherwise splits the code into kind and target and hands over to a single action.
 */
#include "battle/monster_actions/monster_turn.hpp"

#include <string>

#include "battle/monster_actions/melee.hpp"
#include "data/fields/battle_arrays.hpp"
#include "party/slots.hpp"

namespace tarno::battle::monster_actions {
namespace {

namespace ba = data::battle;

constexpr int kAsleep = 1;

void clearMessageArea(Context& ctx) {
  for (int row = 7; row <= 15; ++row) say(ctx, 12, row, std::string(56, ' '));
}

}  // namespace

void act(Context& ctx, BattleState& state, const magic::Spells& spells, int g, int m) {
  data::Tables& t = ctx.tables;
  if (!ba::holdsGroup(t, g)) return;
  const double condition = ba::memberState(t, g, m, ba::member::kCondition);
  // This test precedes the clearing, so a member that cannot act leaves the message area as it
  // was.
  if (ba::memberState(t, g, m, ba::member::kHitPoints) < 1 || condition > kAsleep) return;
  clearMessageArea(ctx);
  const MonsterTurn turn{.ctx = ctx, .state = state, .spells = spells, .actor = {g, m, ba::groupMonster(t, g)}};
  if (condition == kAsleep) {
    tryToWake(turn);
    return;
  }
  const int code = num::whole(ba::memberState(t, g, m, ba::member::kAction));
  const int kind = ba::actionKind(code);
  const int slot = ba::actionTarget(code);
  if (kind == ba::kActionMelee || kind == ba::kActionGaze) {
    // Only these two kinds use the slot as a party place, so it must be in range before memberRow
    // and meleeAttack receive it.
    if (slot < 1 || slot > party::memberCount(t)) return;
  }
  switch (kind) {
    case ba::kActionMelee: meleeAttack(turn, slot); return;
    case ba::kActionSpell: castMonsterSpell(turn, code); return;
    case ba::kActionBreath: breathe(turn); return;
    case ba::kActionCallForHelp: callForHelp(turn); return;
    case ba::kActionFlight: flee(turn); return;
    case ba::kActionGaze: gaze(turn, slot, party::memberRow(t, slot)); return;
    default: return;
  }
}

}  // namespace tarno::battle::monster_actions

#include "battle/monster_tactics/choose_actions.hpp"

#include "battle/monster_tactics/appraisal.hpp"
#include "battle/monster_tactics/classic_choice.hpp"
#include "battle/monster_tactics/phase.hpp"
#include "battle/monster_tactics/plans.hpp"
#include "battle/monster_tactics/target_step.hpp"
#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/party.hpp"
#include "party/slots.hpp"

namespace tarno::battle {
namespace {

namespace ba = data::battle;
namespace adv = data::adventurers;
using tactics::Phase;

/// Guard states of the slots: hidden members who acted (5, 3) may hide
/// again (1); those told to hide again (4) stay hidden (2).
void moveGuardStates(data::Tables& t, BattleState& state) {
  for (int row = 0; row < data::party::kMaxMembers; ++row) {
    const int guard = ba::slotValue(t, row, ba::slot::kGuardState);
    if (guard == 5 || guard == 3) ba::setSlotValue(t, row, ba::slot::kGuardState, 1);
    if (guard == 4) ba::setSlotValue(t, row, ba::slot::kGuardState, 2);
    state.drained[static_cast<std::size_t>(row)] = false;
  }
}

/// After the party's surprise the monsters lose the round.
void loseTheRound(data::Tables& t, BattleState& state) {
  state.surprise = Surprise::kNone;
  for (int g = 0; g < ba::kGroups; ++g)
    for (int m = 0; m < ba::kGroupPlaces; ++m) ba::setMemberState(t, g, m, ba::member::kAction, ba::kActionNothing);
}

int castableMembers(const data::Tables& t) {
  int castable = 0;
  for (int s = 1; s <= party::memberCount(t); ++s) {
    const int row = party::memberRow(t, s);
    const bool pointsLeft = t.CharacterCounters(row, adv::counter::kHolyPointsLeft) > 0 ||
                            t.CharacterCounters(row, adv::counter::kMagicPointsLeft) > 0;
    if (ba::slotValue(t, s - 1, ba::slot::kSpellSeal) == 0 && pointsLeft) ++castable;
  }
  return castable;
}

/// Classic tactics hold while no monster row, used or not, has an attack
/// pattern or an intelligence code.
bool classicTactics(const data::Tables& t) {
  for (int row = 0; row < data::kMonsterCount; ++row) {
    const double cell = t.MonsterTable(row, data::monsters::field::kTactics);
    if (data::digits::digit(cell, data::digits::kHundredsDigit) > 0 || data::monsters::actionPattern(t, row) > 0) return false;
  }
  return true;
}

/// The end of a member's choice: most choices of nothing become melee on
/// the same slot; then the classic rules, then the target step.
void endTheChoice(Phase& phase, int g, int m) {
  data::Tables& t = phase.t();
  const int code = num::whole(ba::memberState(t, g, m, ba::member::kAction));
  if (ba::actionKind(code) == ba::kActionNothing) {
    if (phase.draw() * 10 > 7) return tactics::targetStep(phase, g, m);
    ba::setMemberState(t, g, m, ba::member::kAction, ba::actionCode(ba::kActionMelee, ba::actionTarget(code)));
  }
  if (phase.v().classic) tactics::classicChoice(phase, g, m);
  tactics::targetStep(phase, g, m);
}

bool canAct(const data::Tables& t, int g, int m) {
  return !(ba::memberState(t, g, m, ba::member::kCondition) > 0 || ba::memberState(t, g, m, ba::member::kHitPoints) < 1);
}

}  // namespace

void chooseActions(Context& ctx, BattleState& state) {
  data::Tables& t = ctx.tables;
  moveGuardStates(t, state);
  if (state.surprise == Surprise::kByParty) return loseTheRound(t, state);
  Phase phase{ctx, state};
  TacticsValues& v = state.monsterTactics;
  v.castableMembers = castableMembers(t);
  v.classic = classicTactics(t);
  v.antiMagicCount = 0;
  for (int g = 0; g < ba::kGroups; ++g) {
    if (!ba::holdsGroup(t, g)) continue;
    tactics::appraiseGroup(phase, g);
    for (int m = 0; m < ba::kGroupPlaces; ++m) {
      if (canAct(t, g, m)) {
        tactics::appraiseMember(phase, g, m);
        if (tactics::drawUpPlans(phase, g, m) == tactics::PlansEnd::kFled) continue;
      }
      endTheChoice(phase, g, m);
    }
  }
  if (state.surprise == Surprise::kByMonsters) state.surprise = Surprise::kNone;
}

}  // namespace tarno::battle

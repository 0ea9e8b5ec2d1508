/*
 * Estimates what a monster's melee and breath are worth this round and picks the party slots it
 * would aim at. The results go into the phase's shared tactics values. appraiseGroup must run
 * before appraiseMember for the same group, since it stores the weights, the intelligence, the
 * weakest member and the rotating slot that the member's appraisal reads. Raw values pass through
 * shapeValue, which applies weight and chance.
 */
#include "battle/monster_tactics/appraisal.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"

namespace tarno::battle::tactics {
namespace {

namespace ba = data::battle;
namespace mon = data::monsters;
namespace cells = data::settings::cells;
namespace condition = data::adventurers::condition;

// Below this intelligence shapeValue adds a wide random error, at it an error of one point, above
// it none.
constexpr int kOrdinary = 5;
constexpr int kSeeksWeakest = 9;
constexpr int kGroupBoost = 20;
constexpr int kUnarmoured = 10;
// The start must lie above any real score or HP, or no member would be taken as the weakest.
constexpr int kSearchStart = 10000;

/// Under the weapon-range rule a group past the reach of short weapons
/// cannot strike unless its monster is large.
bool outOfMeleeReach(const data::Tables& t, const Monster& monster, int g) {
  // Group rows count from 0, so a reach of 2 lets rows 0 and 1 strike.
  return weaponRange(t) == 1 && g >= data::settings::shortRangeReach(t) && !monster.large;
}

/// A line of the special-attack table: the test on the monster and what it
/// adds to the group's and to the member's attack value and multiplier.
struct SpecialAttack {
  bool (*holds)(Phase&, int row);
  int groupAdd;
  float groupFactor;
  int memberAdd;
  float memberFactor;
};

/// A corrosion chance is tested against a draw of up to 70; a stored 0 always holds.
bool corrodes(Phase& phase, int row, int from, int rate) {
  // The draw is made only if the monster corrodes in this way; a rate of 35 then holds on draws
  // below 0.5.
  return mon::corrodesArmour(phase.t(), row) >= from && rate > phase.draw() * 70;
}

// The two corrosion lines draw random numbers when tested, so the order of the table is part of
// the random sequence.
const SpecialAttack kSpecialAttacks[] = {
    {[](Phase& p, int row) { return mon::poisons(p.t(), row); }, 3, 1.0f, 6, 0.5f},
    {[](Phase& p, int row) { return mon::petrifies(p.t(), row); }, 4, 0.5f, 8, 0.5f},
    {[](Phase& p, int row) { return mon::hitsCritically(p.t(), row); }, 2, 0.5f, 4, 0.5f},
    {[](Phase& p, int row) { return mon::paralyses(p.t(), row); }, 1, 0.5f, 2, 0.5f},
    {[](Phase& p, int row) { return mon::levelsDrained(p.t(), row) > 0; }, 5, 1.0f, 10, 1.0f},
    {[](Phase& p, int row) {
       return corrodes(p, row, mon::kCorrodesOnHit, mon::corrosionRateOnHit(p.t(), row));
     },
     5, 0.5f, 7, 1.0f},
    {[](Phase& p, int row) {
       return corrodes(p, row, mon::kCorrodesOnHitOrMiss, mon::corrosionRateOnMiss(p.t(), row));
     },
     10, 3.0f, 20, 3.0f},
};

/// The value raised by the monster's special attacks, by one column pair.
int withSpecialAttacks(Phase& phase, int row, int value, bool memberForm) {
  float multiplier = 1;
  // Additions and factors are summed separately and multiplied once at the end. A group value of
  // 10 with poison and petrification becomes 17 × 2.5 = 42.5, cut to 42.
  for (const SpecialAttack& special : kSpecialAttacks) {
    if (!special.holds(phase, row)) continue;
    value += memberForm ? special.memberAdd : special.groupAdd;
    multiplier += memberForm ? special.memberFactor : special.groupFactor;
  }
  return num::intFloor(static_cast<double>(value) * multiplier);
}

// weakestMember and targetHp are written only when a candidate is found; a search without one
// leaves them as they were.
void weakestMemberSearch(Phase& phase, const Monster& monster) {
  const data::Tables& t = phase.t();
  TacticsValues& v = phase.v();
  int best = kSearchStart;
  v.lowestPartyHp = kSearchStart;
  for (int s = 1; s <= partySize(t); ++s) {
    if (!condition::isAmongTheLiving(slotCondition(t, s))) continue;
    const int hp = slotHp(t, s);
    // Taken before the reach test, so the lowest HP also counts living members the monster cannot
    // strike.
    v.lowestPartyHp = std::min(v.lowestPartyHp, hp);
    const bool outOfReach =
        s > frontRank(t) && (weaponRange(t) == 0 || (weaponRange(t) == 1 && !monster.large));
    if (outOfReach) continue;
    // Better armour, a lower class, counts as extra HP: 20 HP with class 4 score 32, so 25 HP with
    // class 10, scoring 25, are preferred. On a tie the earlier slot stays.
    const int score = hp + (kUnarmoured - slotArmourClass(t, s)) * 2;
    if (score < best) {
      v.weakestMember = s;
      best = score;
      v.targetHp = hp;
    }
  }
}

void groupAttackValue(Phase& phase, const Monster& monster, int g) {
  TacticsValues& v = phase.v();
  v.attackValue = 0;
  if (outOfMeleeReach(phase.t(), monster, g)) return;
  if (mon::attackCount(phase.t(), monster.row) == 0) return;
  const int value = withSpecialAttacks(phase, monster.row, meleeDamage(phase.t(), monster.row).expected, false);
  v.attackValue = shapeValue(phase, value, v.attackWeight, kGroupBoost);
}

/// The armour class the member's armour test weighs its blows against.
int armourInView(Phase& phase) {
  const TacticsValues& v = phase.v();
  // An intelligence-9 group that has found nobody yet looks where 7 and 8 look.
  if (v.intelligence == kSeeksWeakest && v.weakestMember > 0) return slotArmourClass(phase.t(), v.weakestMember);
  return slotArmourClass(phase.t(), v.rotatingSlot);
}

void memberAttackValue(Phase& phase, const Monster& monster, int g) {
  TacticsValues& v = phase.v();
  v.attackValue = 0;
  if (outOfMeleeReach(phase.t(), monster, g)) return;
  if (mon::attackCount(phase.t(), monster.row) == 0) return;
  const MeleeDamage damage = meleeDamage(phase.t(), monster.row);
  // The test leans towards the highest damage: most 20 and expected 10 give (60 + 20) / 5 = 16.
  // From intelligence 7 the real armour class is used, so class 2 leaves 8; below that a guess of
  // 5 to 10 is taken off.
  int armourTest = num::intFloor((damage.most * 3 + damage.expected * 2) / 5.0);
  if (v.intelligence >= 7)
    armourTest += armourInView(phase) - kUnarmoured;
  else
    armourTest -= 5 + num::intFloor(phase.draw() * 6);
  // A negative test means the blows are not expected to get through, and the attack value stays 0.
  if (armourTest < 0) return;
  const int value = withSpecialAttacks(phase, monster.row, damage.expected, true);
  v.attackValue = shapeValue(phase, value, v.attackWeight, v.attackWeight * 6);
}

void breathValue(Phase& phase, const Monster& monster, int g, int m) {
  const data::Tables& t = phase.t();
  TacticsValues& v = phase.v();
  v.breathValue = 0;
  const bool surprised = phase.state.surprise == Surprise::kByMonsters;
  if ((data::settings::surpriseBlocksBreath(t) && surprised) || !monster.breath) return;
  const int strength = mon::breathStrength(t, monster.row);
  const int power = strength == 0 ? data::settings::breathPower(t) : strength;
  // Half the HP scaled by the power in percent: 40 HP at power 100 give 20, and a party of six
  // makes that 120.
  const int half = num::intFloor(ba::memberState(t, g, m, ba::member::kHitPoints) * power / 200.0);
  v.breathValue = shapeValue(phase, half * partySize(t), v.breathWeight, v.breathWeight * 6);
}

/// A slot of the party drawn again, mostly, while it holds a member past standing up.
int drawTarget(Phase& phase, int first, int count, double keepFallen) {
  for (;;) {
    const int s = num::intFloor(phase.draw() * count + 1) + first;
    const float r = phase.draw();
    // A fallen member is kept when r × keepFallen is at most 1, about one time in 100 for 100 and
    // one in 10 for 10. This also ends the loop when everyone has fallen.
    if (!(slotCondition(phase.t(), s) > condition::kFallenAbove && r * keepFallen > 1)) return s;
  }
}

}  // namespace

int shapeValue(Phase& phase, int value, int weight, int boost) {
  const TacticsValues& v = phase.v();
  // Weights up to 2 are never boosted and make no draw; weight 4 is boosted on draws below two
  // thirds.
  if (weight > 2 && phase.draw() * 6 < weight) value *= boost;
  if (phase.state.tactics == 5) value += num::intFloor(phase.draw() * 20);
  // Intelligence 2 adds 0 to 29.
  if (v.intelligence < kOrdinary) value += num::intFloor(phase.draw() * (kOrdinary - v.intelligence) * 10);
  if (v.intelligence == kOrdinary) value += num::intFloor(phase.draw() * 3) - 1;
  if (weight == 1) value = num::intFloor(value / 3.0);
  // This comes last so that neither the boost nor the random additions can revive an action of
  // weight 0.
  if (value < 0 || weight == 0) value = 0;
  return value;
}

MeleeDamage meleeDamage(const data::Tables& t, int monsterRow) {
  MeleeDamage damage;
  // A hand-edited count above the six entries reads only the six.
  const int entries = std::min(mon::attackCount(t, monsterRow), mon::kMaxAttacks);
  for (int k = 1; k <= entries; ++k) {
    const int faces = mon::attackFaces(t, monsterRow, k);
    const int dice = mon::attackDice(t, monsterRow, k);
    const int bonus = mon::attackConstant(t, monsterRow, k);
    // The average is rounded down per attack, not per die: two dice of six faces give 7, a single
    // one 3.
    damage.expected += num::intFloor((faces + 1) / 2.0 * dice) + bonus;
    damage.most += faces * dice + bonus;
  }
  return damage;
}

void appraiseGroup(Phase& phase, int g) {
  data::Tables& t = phase.t();
  TacticsValues& v = phase.v();
  const Monster monster = monsterOf(t, g);
  const int pattern = mon::actionPattern(t, monster.row);
  v.attackWeight = num::whole(t.AttackPatternTable(pattern, mon::pattern::kAttackWeight));
  v.spellWeight = num::whole(t.AttackPatternTable(pattern, mon::pattern::kSpellWeight));
  v.breathWeight = num::whole(t.AttackPatternTable(pattern, mon::pattern::kBreathWeight));
  v.intelligence = mon::intelligence(t, monster.row);
  if (v.intelligence == kSeeksWeakest) weakestMemberSearch(phase, monster);
  // When armour lowers damage the attack is valued for each member instead, in appraiseMember.
  if (data::settings::armourClassRule(t) != data::settings::kArmourLowersDamage) groupAttackValue(phase, monster, g);
  v.rotatingSlot = data::settings::monsterTargeting(t) == 0 ? 1 : num::intFloor(phase.draw() * frontRank(t) + 1);
}

void appraiseMember(Phase& phase, int g, int m) {
  const data::Tables& t = phase.t();
  TacticsValues& v = phase.v();
  const Monster monster = monsterOf(t, g);
  const int size = partySize(t);
  v.frontTarget = drawTarget(phase, 0, size, 100);
  // With nobody behind the front rank backTarget keeps its earlier value.
  if (size - frontRank(t) >= 1) v.backTarget = drawTarget(phase, frontRank(t), size - frontRank(t), 10);
  // At intelligence 9 targetHp comes from the group's search, and the weakest member found
  // replaces the slot just drawn.
  if (v.intelligence != kSeeksWeakest)
    v.targetHp = slotHp(t, v.frontTarget);
  else if (v.weakestMember > 0)
    v.frontTarget = v.weakestMember;
  v.spellFound = false;
  // When armour lowers the hit rate the group's attack value stands for its members; otherwise it
  // is overwritten here.
  if (data::settings::armourClassRule(t) != data::settings::kArmourLowersHitRate) memberAttackValue(phase, monster, g);
  breathValue(phase, monster, g, m);
}

}  // namespace tarno::battle::tactics

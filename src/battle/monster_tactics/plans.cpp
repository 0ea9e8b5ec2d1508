/*
 * Draws up to three alternative actions for one monster and settles on one of them, as a chain of
 * steps in which each step returns the next. The member's action and spell fields serve as the
 * working copy: a plan is built there, stored in the phase's plan table, and the winning plan is
 * written back at the end. Weights and values come from the shared tactics values, so the group's
 * and the member's appraisal must have run first. A flight decided on the spot ends everything
 * early and is reported to the caller, who then leaves the member's action alone.
 */
#include "battle/monster_tactics/plans.hpp"

#include "battle/monster_tactics/spell_appraisal.hpp"
#include "core/flow.hpp"
#include "core/numbers.hpp"
#include "core/site_ranges.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/fields/spells.hpp"
#include "data/parameter_block.hpp"
#include "party/slots.hpp"

namespace tarno::battle::tactics {
namespace {

namespace ba = data::battle;
namespace sp = data::spells;
namespace condition = data::adventurers::condition;

// Effect kinds are numbered separately for each school, so a kind means something only together
// with the side of this border its spell lies on.
constexpr int kLastHolySpell = 40;

/// The steps of one member's plans: the first tests of a plan, its weighing
/// (D), and the choice among the plans (C).
enum class Step {
  PlanStart = sites::kBattleMonsters.first,  // a plan's first tests: breath weight, the do-nothing member
  SpecialPass,    // call for help and gaze, repeated with chance breath weight / 8
  Flight,         // flee when hurt or outnumbered
  SpellGates,     // the gates drawn once per plan before the spells
  SpellReset,     // the gates a second pass through the spells comes back to
  SpellFinish,    // D1: the spell value weighed by the spell weight
  AttackWeight,   // D2
  Breath,         // D3
  Spell,          // D4
  Target,         // D5: the target of a gaze or a one-target spell
  Melee,          // D6: melee, or what the member does instead
  MeleeTarget,    // D7
  Record,         // D8
  AllDrawn,       // C1
  KeepPlan0,      // C2
  KeepPlan0Again, // C3
  Plan0Against1,  // C4
  KeepPlan1,      // C5
  KeepPlan1Again, // C6
  Plan0Against2,  // C7
  Plan1Against2,  // C8
  LastPlan,       // C9
  Done,
};
static_assert(sites::keepsTo(sites::kBattleMonsters, Step::PlanStart, Step::Done),
              "the plans' steps keep to their site range");

// Lives for one member's choice. It is built from a braced list, so phase, g, m and monster must
// stay the first four fields in this order.
struct Planner {
  Phase& phase;
  int g, m;
  Monster monster;
  int p = 0;
  // Kept across all three plans: once the flight from a stronger party has failed its draw, it is
  // not tried again for this member.
  bool flightTried = false;
  // Reset for each plan; it limits the return to the spells to one, without which melee() could
  // send the plan round again and again.
  bool secondPass = false;
  PlansEnd end = PlansEnd::kChosen;

  data::Tables& t() const { return phase.t(); }
  TacticsValues& v() const { return phase.v(); }
  float draw() const { return phase.draw(); }
  int tactics() const { return phase.state.tactics; }
  MemberPlans& plans() const { return phase.plans.at(g, m); }
  int k(int q) const { return plans().kind(q); }
  int s(int q) const { return plans().spell[static_cast<std::size_t>(q)]; }
  double member(int field) const { return ba::memberState(t(), g, m, field); }
  int code() const { return num::whole(member(ba::member::kAction)); }
  void setCode(int c) const { ba::setMemberState(t(), g, m, ba::member::kAction, c); }

  /// Whether plan p may hold kind `kind`: not when an earlier plan holds it.
  bool open(int kind) const {
    if (p >= 1 && k(0) == kind) return false;
    return !(p == 2 && k(1) == kind);
  }
  bool spellDriven() const { return (v().spellFound && v().spellWeight == 5) || v().spellWeight == 6; }
  // With such a weight only plan 0 is drawn, and it is taken without comparison. Weight 5 for
  // spells counts only once a spell was found, weight 6 counts regardless.
  bool singleMinded() const { return spellDriven() || v().breathWeight == 6 || v().attackWeight == 6; }
  bool canCall() const { return monster.callFrequency > 0; }
  bool canFlee() const { return monster.fleeFrequency > 0; }

  Step settle(int c, Step next) const {
    setCode(c);
    return next;
  }

  Step planStart() {
    secondPass = false;
    const TacticsValues& val = v();
    if (val.breathWeight == 0) return Step::Flight;
    // Weight 6 with neither breath value nor gaze leaves little to do. A call frequency of 4 calls
    // with chance 70 in 100 (5 × 4 + 50); a monster that can neither call nor flee does nothing.
    // The rest go on to the special pass.
    if (val.breathValue == 0 && !monster.gaze && val.breathWeight == 6) {
      if (canCall()) {
        if (draw() * 100 < 5 * monster.callFrequency + 50) return settle(ba::kActionCallForHelp, Step::Record);
      } else if (!canFlee()) {
        return settle(ba::kActionNothing, Step::Record);
      }
    }
    if (val.breathWeight == 1 && draw() * 5 > 2) return Step::Flight;
    return Step::SpecialPass;
  }

  // Small groups call more readily. With 3 members, call frequency 5 and intelligence 5, plan 0
  // needs draw × 105 above 65, about 38 in 100; with 9 members it needs 125 and cannot succeed.
  // Plan 1 has a bar 10 lower, and plan 2 takes no draw but calls whenever the group is smaller
  // than 14 - intelligence.
  bool callTest() {
    const int group = ba::groupSize(t(), g);
    const int i = v().intelligence;
    const int cf = monster.callFrequency;
    switch (p) {
      case 0: return draw() * 105 - i > 10 * group - 5 * cf + 55;
      case 1: return k(0) != ba::kActionCallForHelp && draw() * 105 - i > 10 * group - 5 * cf + 45;
      default: return k(0) != ba::kActionCallForHelp && k(1) != ba::kActionCallForHelp && group < 14 - i;
    }
  }

  Step specialPass() {
    if (canCall() && callTest()) return settle(ba::kActionCallForHelp, Step::Record);
    const TacticsValues& val = v();
    // The lower the threshold, the likelier the gaze. At breath weight 6 a weak breath gives 18 -
    // 12 = 6, a chance of 70 in 100; a breath value of 50 that is strong enough against the
    // party's lowest HP gives 20 + 0 - 12 = 8, or 60 in 100.
    const int threshold = val.lowestPartyHp > 20 * val.breathValue || val.breathValue < 1
                              ? 18 - 2 * val.breathWeight
                              : 20 + val.breathValue / 100 - 2 * val.breathWeight;
    if (monster.gaze && open(ba::kActionGaze) && (tactics() == 1 || draw() * 20 > threshold))
      return settle(ba::kActionGaze, Step::Target);
    // Weight 3 repeats the pass with chance 3/8. The weight has to stay below 8, since from there
    // on the pass would repeat every time.
    return draw() * 8 < val.breathWeight ? Step::SpecialPass : Step::Flight;
  }

  // Holds two different flights. A member below a fifth of its hit points merely records flight as
  // a plan, which may still lose to another; a member facing a stronger party may flee at once,
  // and then no further plan is drawn.
  Step flight() {
    if (!canFlee()) return Step::SpellGates;
    int partyLevels = 0;
    for (int slot = 1; slot <= partySize(t()); ++slot) {
      const double condition = slotCondition(t(), slot);
      if (data::adventurers::condition::canAct(condition))
        partyLevels += data::adventurers::level(t(), party::memberRow(t(), slot));
    }
    int monsterLevels = 0;
    for (int group = 0; group < ba::kGroups; ++group) {
      if (!ba::holdsGroup(t(), group)) continue;
      for (int place = 0; place < ba::kGroupPlaces; ++place)
        if (ba::memberState(t(), group, place, ba::member::kHitPoints) > 0 &&
            ba::memberState(t(), group, place, ba::member::kCondition) == 0)
          monsterLevels += data::monsters::level(t(), ba::groupMonster(t(), group));
    }
    const int step = partyLevels / 20 + 1;
    const int f = monster.fleeFrequency;
    if (open(ba::kActionFlight) && (tactics() == 1 || draw() * 10 < f) &&
        member(ba::member::kHitPoints) < member(ba::member::kMaxHitPoints) * 0.2)
      return settle(ba::kActionFlight, Step::Record);
    // Party levels of 40 give step 3. With flee frequency 8 and intelligence 6 the monsters'
    // levels are lowered by 10 (-9 - 6 + 5), so they stay only if their levels exceed 50.
    // Otherwise the flight below has chance 89 in 100 (8 × 8 + 25).
    if (monsterLevels + (5 - f) * step - v().intelligence + 5 > partyLevels) return Step::SpellGates;
    const float r = draw();
    if (!flightTried && r * 100 < 8 * f + 25) {
      setCode(ba::kActionFlight);
      end = PlansEnd::kFled;
      return Step::Done;
    }
    flightTried = true;
    return Step::SpellGates;
  }

  // The value is cleared because later steps compare breath and melee with it, and a figure from
  // an earlier plan or member would distort them.
  Step noSpell() const {
    v().spellValue = 0;
    return Step::AttackWeight;
  }

  Step spellGates() {
    const TacticsValues& val = v();
    if (!hasSpellCapacity(phase, g, m) || val.spellWeight == 0) return noSpell();
    // Spell weight 2 against a higher attack weight drops the spells when r exceeds 0.4, so 6
    // times in 10. The next gate stops intelligence 3 with chance 4 in 10 and never stops 5 or
    // more.
    if (const float r = draw(); val.spellWeight < r * 5 && val.attackWeight > val.spellWeight) return noSpell();
    if (val.intelligence < draw() * 5) return noSpell();
    return Step::SpellReset;
  }

  Step spellReset() {
    v().spellValue = 0;
    const data::Tables& tb = t();
    // The surprise is still readable here because chooseActions clears it only after every group
    // has chosen.
    const bool surprised = phase.state.surprise == Surprise::kByMonsters;
    if (data::settings::surpriseBlocksSpells(tb) && surprised) return Step::AttackWeight;
    const int setting = num::whole(tb.ParameterBlock(data::pb::kSquareSetting));
    if (data::floor::eventCode(tb, phase.state.x, phase.state.y, setting) == data::floor::kAntiMagic)
      return Step::AttackWeight;
    if (member(ba::member::kSpellFailed) == 1 && v().intelligence > 6) return Step::AttackWeight;
    if (p == 2 && k(0) == ba::kActionSpell && k(1) == ba::kActionSpell && draw() * 10 > 5) return Step::AttackWeight;
    appraiseSpells(phase, g, m, p);
    return Step::SpellFinish;
  }

  Step spellFinish() {
    TacticsValues& val = v();
    // Jumps straight to the spell step, past attack weight and breath, with the value raised so
    // that melee seldom beats it.
    if (spellDriven()) {
      val.spellValue *= 30;
      return Step::Spell;
    }
    // Weight 4 multiplies the value by 24 with chance 4/6. Weight 1 below cuts it to a third,
    // rounded down: 20 becomes 6.
    if (val.spellWeight > 2 && draw() * 6 < val.spellWeight)
      val.spellValue *= static_cast<float>(val.spellWeight * 6);
    if (val.spellWeight == 1) val.spellValue = static_cast<float>(num::intFloor(val.spellValue / 3.0));
    return Step::AttackWeight;
  }

  Step breath() {
    const TacticsValues& val = v();
    const int bv = val.breathValue;
    if (spellDriven() || val.breathWeight == 0 || bv < 1) return Step::Spell;
    // Whole-number division: breath value 35 gives j = 5, so breath passes the first draw half the
    // time. A monster without a gaze breathes whatever the draw says, and one that fails both
    // draws goes on to the comparison below.
    int j = 8 - bv / 10;
    if (val.lowestPartyHp > 20 * bv && val.intelligence > 7) j = 9;
    if (p == 0 && val.breathWeight == 6) {
      if (draw() * 10 > j || !monster.gaze) return settle(ba::kActionBreath, Step::Record);
      if (draw() * 10 < j) return settle(ba::kActionGaze, Step::Target);
    }
    const bool unhurt = member(ba::member::kHitPoints) == member(ba::member::kMaxHitPoints);
    const float sv = val.spellValue;
    // With breath value 40, an attack value of 60 or more rules breath out. A spell value below 40
    // then lets it win outright; from 40 to 79 it also needs a draw of 3 in 5 and either full hit
    // points or tactics level 1.
    if (open(ba::kActionBreath) && 3 * bv / 2.0 > val.attackValue &&
        (static_cast<float>(bv) > sv ||
         (static_cast<float>(2 * bv) > sv && draw() * 5 > 2 && (unhurt || tactics() == 1))))
      return settle(ba::kActionBreath, Step::Record);
    return Step::Spell;
  }

  bool meleeWins() {
    const float av = static_cast<float>(v().attackValue);
    const float sv = v().spellValue;
    const int tl = tactics();
    // Attack 30 against spell 50 loses the plain comparison, but 60 > 50 gives melee a chance of 1
    // in 5, or certainty at tactics level 1. Above level 1 two further draws, 3 in 20 when three
    // times the attack exceeds the spell and 1 in 15 regardless, can still tip it.
    return av > sv || (2 * av > sv && (tl == 1 || draw() * 5 < 1)) || (tl > 1 && draw() * 20 < 3 && 3 * av > sv) ||
           (tl > 1 && draw() * 15 < 1);
  }

  Step spell() {
    const int spell = s(p);
    if (spell == 0) return Step::Melee;
    if (open(ba::kActionMelee) && meleeWins()) return Step::Melee;
    // Spells in earlier plans push later plans towards melee: 2 times in 10 for plan 1 after a
    // spell, 8 times in 10 for plan 2 after two.
    if (p == 1 && k(0) == ba::kActionSpell && draw() * 10 > 8) return Step::Melee;
    if (p == 2 && k(0) == ba::kActionSpell && k(1) == ba::kActionSpell && draw() * 10 > 2) return Step::Melee;
    setCode(ba::kActionSpell);
    ba::setMemberState(t(), g, m, ba::member::kSpell, spell);
    const int range = sp::parameter(t(), spell, 1);
    const int kind = sp::effectKind(t(), spell);
    // The count runs over the whole monster phase, since chooseActions zeroes it only once. It
    // rises when the plan is drawn, even if another plan is chosen later.
    if (range > 1 && spell <= kLastHolySpell && (kind == sp::holy::kSilence || kind == sp::holy::kDrainSpells))
      ++v().antiMagicCount;
    return range > 1 ? Step::Record : Step::Target;
  }

  Step target() {
    const TacticsValues& val = v();
    if (ba::actionKind(code()) == ba::kActionGaze) {
      // Gazes go to the back target 7 times in 10, while one-target spells use the front target.
      const int slot = draw() * 10 > 3 ? val.backTarget : val.frontTarget;
      return settle(ba::actionCode(ba::kActionGaze, slot), Step::Record);
    }
    return settle(ba::actionCode(ba::kActionSpell, val.frontTarget), Step::Record);
  }

  Step melee() {
    const TacticsValues& val = v();
    if (val.attackWeight > 0 && withinMeleeReach(t(), monster, g)) return Step::MeleeTarget;
    if (val.breathWeight == 0 && val.spellWeight == 0) return settle(ba::kActionNothing, Step::Record);
    if (tactics() > 1 && draw() * 10 > 5 && canCall()) return settle(ba::kActionCallForHelp, Step::Record);
    // A breath value below 50 lets a gazing monster gaze every time; at 75 it does so half the
    // time.
    if (val.breathValue < 50 + draw() * 50 && monster.gaze) return settle(ba::kActionGaze, Step::Target);
    if (monster.breath) return settle(ba::kActionBreath, Step::Record);
    if (canCall()) return settle(ba::kActionCallForHelp, Step::Record);
    // The spells lost to melee earlier but melee turned out to be impossible, so they get one more
    // appraisal. It starts behind the gates, which are drawn once per plan.
    if (val.spellWeight > 0 && val.spellValue > 0 && !secondPass) {
      secondPass = true;
      return Step::SpellReset;
    }
    return settle(ba::kActionNothing, Step::Record);
  }

  Step meleeTarget() {
    const data::Tables& tb = t();
    const int size = partySize(tb);
    const int front = frontRank(tb);
    if (g >= data::settings::shortRangeReach(tb) || !monster.large || weaponRange(tb) == 0) {
      setCode(ba::actionCode(ba::kActionMelee, v().rotatingSlot));
    } else {
      // A large monster within reach under the weapon-range rule may strike the back rank.
      for (;;) {
        const int back = size - front;
        int slot = 0;
        // With 6 members and 3 front slots, back is 3: half the time slots 4-6 are drawn directly,
        // otherwise any of 1-6, so the back rank is hit about 3 times in 4.
        if (back > 0 && draw() * 10 > 8 - back)
          slot = num::intFloor(draw() * back) + front + 1;
        else
          slot = num::intFloor(draw() * size + 1);
        setCode(ba::actionCode(ba::kActionMelee, slot));
        // A fallen target is redrawn, but one time in 20 it stands. That exception lets the loop
        // end even when the whole party has fallen.
        if (!(slotCondition(tb, slot) > condition::kFallenAbove && draw() * 20 > 1)) break;
      }
    }
    // Until an intelligence-9 search has found somebody the drawn target stands.
    if (v().intelligence > 8 && v().weakestMember > 0) setCode(ba::actionCode(ba::kActionMelee, v().weakestMember));
    return Step::Record;
  }

  Step record() {
    MemberPlans& entry = plans();
    entry.code[static_cast<std::size_t>(p)] = code();
    // Melee and the like do not clear the spell field, so a spell from an earlier plan can be
    // stored here. Check the plan's kind before using its spell.
    entry.spell[static_cast<std::size_t>(p)] = num::whole(member(ba::member::kSpell));
    // Plans 1 and 2 are not drawn in this case; keepPlan0 and keepPlan0Again must therefore take
    // plan 0 before any step looks at the others.
    if (singleMinded() || tactics() < 3) return Step::KeepPlan0;
    if (p == 2) return Step::AllDrawn;
    ++p;
    return Step::PlanStart;
  }

  // --- the choice among the plans -----------------------------------------------

  Step take(int q) {
    setCode(plans().code[static_cast<std::size_t>(q)]);
    ba::setMemberState(t(), g, m, ba::member::kSpell, s(q));
    return Step::Done;
  }

  /// Whether spell s deals no damage: neither holy damage nor magic fire, cold or blast.
  bool noDamage(int spell) const {
    const int kind = sp::effectKind(t(), spell);
    return (kind > 3 && spell > kLastHolySpell) || (kind != sp::holy::kDamage && spell <= kLastHolySpell);
  }
  // A figure for ranking only: parameters 8 and 3 on one target give 24 and lose to 6 and 2 on
  // four targets, 48.
  int damageScore(int spell) const {
    return sp::parameter(t(), spell, 2) * sp::parameter(t(), spell, 3) * targetCount(t(), spell);
  }
  /// Whether plans a and b both cast damage spells, unless the one draw in ten skips the comparison.
  bool bothDamage(int a, int b) {
    return k(b) == ba::kActionSpell && k(a) == ba::kActionSpell && !(draw() * 10 > 9) && !noDamage(s(b)) &&
           !noDamage(s(a));
  }

  Step allDrawn() {
    const int nothing = ba::kActionNothing;
    // Three plans of nothing must end here, because lastPlan would send them back to keepPlan0
    // without end.
    return k(0) == nothing && k(1) == nothing && k(2) == nothing ? take(0) : Step::KeepPlan0;
  }
  Step keepPlan0() {
    if ((k(0) != ba::kActionNothing && draw() * 100 > 66 && tactics() > 3) || singleMinded()) return take(0);
    return Step::KeepPlan0Again;
  }
  Step keepPlan0Again() {
    // The bar rises with the group's place: plan 0 is kept with chance 65 in 100 in group 0 and 56
    // in group 3.
    if (k(0) != ba::kActionNothing && draw() * 100 > 35 + 3 * g) return take(0);
    if (draw() * 20 > 3 && k(0) == ba::kActionMelee && v().attackWeight == 5) return take(0);
    if (tactics() < 3) return take(0);
    return Step::Plan0Against1;
  }
  Step plan0Against1() {
    if (!bothDamage(0, 1)) return Step::KeepPlan1;
    // A tie goes to plan 1. A win for plan 0 does not take it at once but gives it new draws.
    return damageScore(s(0)) > damageScore(s(1)) ? Step::KeepPlan0 : Step::KeepPlan1;
  }
  Step keepPlan1() {
    if (k(1) != ba::kActionNothing && draw() * 100 > 50 && tactics() > 3) return take(1);
    return Step::KeepPlan1Again;
  }
  Step keepPlan1Again() {
    if (k(1) != ba::kActionNothing && draw() * 100 > 24 + g) return take(1);
    return Step::Plan0Against2;
  }
  Step plan0Against2() {
    if (!bothDamage(0, 2)) return Step::LastPlan;
    return damageScore(s(0)) > damageScore(s(2)) ? Step::KeepPlan0 : Step::Plan1Against2;
  }
  Step plan1Against2() {
    // Reached only after bothDamage(0, 2) held, so plan 2 is known to cast a damage spell and only
    // plan 1 needs testing.
    if (k(1) != ba::kActionSpell || draw() * 10 > 9 || noDamage(s(1))) return Step::LastPlan;
    return damageScore(s(1)) > damageScore(s(2)) ? Step::KeepPlan1 : Step::LastPlan;
  }
  // Going back is sure to find something to keep, as allDrawn has established that at least one
  // plan is not nothing.
  Step lastPlan() { return k(2) == ba::kActionNothing ? Step::KeepPlan0 : take(2); }

  Step run(Step step) {
    switch (step) {
      case Step::PlanStart: return planStart();
      case Step::SpecialPass: return specialPass();
      case Step::Flight: return flight();
      case Step::SpellGates: return spellGates();
      case Step::SpellReset: return spellReset();
      case Step::SpellFinish: return spellFinish();
      case Step::AttackWeight: return v().attackWeight == 6 ? Step::Melee : Step::Breath;
      case Step::Breath: return breath();
      case Step::Spell: return spell();
      case Step::Target: return target();
      case Step::Melee: return melee();
      case Step::MeleeTarget: return meleeTarget();
      case Step::Record: return record();
      case Step::AllDrawn: return allDrawn();
      case Step::KeepPlan0: return keepPlan0();
      case Step::KeepPlan0Again: return keepPlan0Again();
      case Step::Plan0Against1: return plan0Against1();
      case Step::KeepPlan1: return keepPlan1();
      case Step::KeepPlan1Again: return keepPlan1Again();
      case Step::Plan0Against2: return plan0Against2();
      case Step::Plan1Against2: return plan1Against2();
      case Step::LastPlan: return lastPlan();
      case Step::Done: break;
    }
    return Step::Done;
  }
};

}  // namespace

PlansEnd drawUpPlans(Phase& phase, int g, int m) {
  Planner planner{phase, g, m, monsterOf(phase.t(), g)};
  drive(Step::PlanStart, Step::Done, [&planner](Step step) { return planner.run(step); });
  return planner.end;
}

// Enters at the choice with a new planner, so the member's three plans must already stand in the
// phase's plan table.
void chooseAmongPlans(Phase& phase, int g, int m) {
  Planner planner{phase, g, m, monsterOf(phase.t(), g)};
  drive(Step::AllDrawn, Step::Done, [&planner](Step step) { return planner.run(step); });
}

}  // namespace tarno::battle::tactics

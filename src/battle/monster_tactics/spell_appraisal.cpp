/*
 * Scores the spells a monster could cast and leaves the best in the plan and its worth in the
 * shared battle values. The scan in run passes each number through appraised, which draws nothing,
 * then worthByKind, which may draw, and then adds noise for erratic or dull monsters. Target HP,
 * intelligence, castable members and the anti-magic count are read from TacticsValues, so the
 * group's and member's steps must have filled them first. Plans have to be drawn up in ascending
 * order, because a later plan skips the spells that earlier ones hold.
 */
#include "battle/monster_tactics/spell_appraisal.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"
#include "data/parameter_block.hpp"

namespace tarno::battle::tactics {
namespace {

namespace ba = data::battle;
namespace mon = data::monsters;
namespace sp = data::spells;

// Spells 1-40 are holy and 41-80 magic; the number alone decides which level limit, capacity and
// kind list apply.
constexpr int kLastHolySpell = 40;
constexpr int kLastAppraisedSpell = 80;
constexpr int kFixedMonsterFight = 4;
constexpr int kLeaveRolledHp = 99;  // holy damage's form that leaves the target a rolled HP
constexpr int kRange = 1, kFirst = 2, kSecond = 3;  // the spell's parameters: range, then its two numbers

/// The use flag as the monsters read it: any units digit but 0.
bool inUse(const data::Tables& t, int s) { return data::digits::digit(t.SpellTable(s, sp::field::kUseAndLearning), 0) != 0; }

/// Whether the monsters of this fight may appraise a spell of restriction `casters`.
bool restrictionAllows(int casters, int encounterKind) {
  // Encounter kinds from 4 up count as forced fights, so at kind 4 a forced-fight spell passes and
  // an other-monsters spell fails; at kind 3 it is the reverse.
  switch (casters) {
    case sp::kAdventurersOnly: return false;
    case sp::kForcedFightMonstersOnly:
    case sp::kAdventurersAndForcedFightMonsters: return encounterKind >= kFixedMonsterFight;
    case sp::kOtherMonstersOnly:
    case sp::kAdventurersAndOtherMonsters: return encounterKind < kFixedMonsterFight;
    default: return true;
  }
}

// These lists only admit a kind to the scan; one that worthByKind has no case for still gets worth
// 0 there.
bool holyKindAppraised(int kind) { return kind == 3 || (kind >= 6 && kind <= 11); }
bool magicKindAppraised(int kind) { return !(kind == 4 || kind == 5 || kind == 6 || kind == 8 || kind > 9); }

struct Scan {
  Phase& phase;
  int g, m, p;
  const data::Tables& t() const { return phase.t(); }
  const TacticsValues& v() const { return phase.v(); }

  // Keeps the plans of one member from offering the same spell twice. The kind is tested too,
  // since a spell number counts only where that plan really is a cast. Plan 0 has no earlier plan
  // and skips nothing.
  bool heldByEarlierPlan(int s) {
    const MemberPlans& plans = phase.plans.at(g, m);
    for (int earlier = 0; earlier < p; ++earlier)
      if (plans.kind(earlier) == ba::kActionSpell && plans.spell[static_cast<std::size_t>(earlier)] == s) return true;
    return false;
  }

  // Under spell points the pool must cover the spell's cost, an exact match being enough;
  // otherwise one remaining cast at the spell's level will do.
  bool canPay(int s, bool holy) {
    const int first = holy ? ba::member::kHolyCapacity : ba::member::kMagicCapacity;
    if (data::settings::spellSystem(t()) == data::settings::kSpellPoints)
      return ba::memberState(t(), g, m, first) >= sp::pointCost(t(), s);
    return capacityAtLevel(t(), g, m, first, sp::level(t(), s)) != 0;
  }

  bool appraised(int s, int monsterRow, int encounterKind) {
    const int casters = sp::casters(t(), s);
    if (casters == sp::kAdventurersOnly || !inUse(t(), s)) return false;
    const bool holy = s <= kLastHolySpell;
    const int level = sp::level(t(), s);
    const int kind = sp::effectKind(t(), s);
    if (holy && (level > mon::holySpellLevel(t(), monsterRow) || !holyKindAppraised(kind))) return false;
    if (!holy && (level > mon::magicSpellLevel(t(), monsterRow) || !magicKindAppraised(kind))) return false;
    if (!restrictionAllows(casters, encounterKind)) return false;
    if (heldByEarlierPlan(s)) return false;
    return canPay(s, holy);
  }

  /// A damage spell's worth: its mean dice times its targets, but 1 for a
  /// sharp monster whose target has more than thirty times the mean.
  float damageWorth(int mean, int targets) {
    // With mean 7 and 4 targets the worth is 28, but a target above 210 HP drops it to 1 for
    // intelligence 8 or 9. It stays above 0 so the spell can still win when nothing better turns
    // up.
    if (v().targetHp > 30 * mean && v().intelligence > 7) return 1;
    return static_cast<float>(mean * targets);
  }

  /// The worth of spell s by its kind; marks the member's spell found where it counts.
  float worthByKind(int s) {
    const data::Tables& tb = t();
    const int kind = sp::effectKind(tb, s);
    const int range = sp::parameter(tb, s, kRange);
    const int first = sp::parameter(tb, s, kFirst);
    const int second = sp::parameter(tb, s, kSecond);
    const int targets = targetCount(tb, s);
    const int casters = range == 1 ? 1 : v().castableMembers;
    // The first number is the die's size and the second the count of dice: 8 and 3 give 4.5 * 3 =
    // 13.5, floored to 13.
    const int mean = num::intFloor((first + 1) / 2.0 * second);
    const int intelligence = v().intelligence;
    const int tactics = phase.state.tactics;
    const bool sharp = intelligence > 5 && tactics > 2;
    // Only ever set here, not cleared, so one valued spell keeps the mark through the rest of the
    // scan.
    bool& found = phase.v().spellFound;
    if (s <= kLastHolySpell) {
      switch (kind) {
        case sp::holy::kLowerPartyAc:
          // Leaves before the mark is set, so such a spell does not count as a battle spell found.
          if (second > 1) return 0;
          found = true;
          return static_cast<float>((num::intFloor(phase.draw() * first / 2.0) + 3) * range);
        case sp::holy::kDamage:
          found = true;
          // The marker 99 is no die size, so the mean computed from it is bypassed for a flat 50
          // per target.
          return first == kLeaveRolledHp ? static_cast<float>(50 * targets) : damageWorth(mean, targets);
        case sp::holy::kDrainHitPoints: return static_cast<float>(mean * targets + 1);
        case sp::holy::kParalyse: found = true; return static_cast<float>(13 * targets);
        case sp::holy::kKill: found = true; return static_cast<float>(14 * targets);
        case sp::holy::kSilence:
          found = true;
          if (!sharp) return static_cast<float>(15 * targets);
          // With no such spell chosen yet this round the comparison can't hold; with one it drops
          // the worth to 0 about one time in three, which keeps sharp groups from piling up
          // silences. Sharp monsters count members who can still cast instead of expected targets.
          return v().antiMagicCount > phase.draw() * 3 ? 0.0f : static_cast<float>(16 * casters);
        case sp::holy::kDrainSpells:
          found = true;
          if (!sharp) return static_cast<float>(16 * targets);
          // The wider factor 4 makes a sharp monster give up draining less readily than silencing:
          // about one time in four after one earlier spell.
          return v().antiMagicCount > phase.draw() * 4 ? 0.0f : static_cast<float>(17 * casters);
        default: return 0;
      }
    }
    switch (kind) {
      case sp::magic::kFire:
      case sp::magic::kCold:
      case sp::magic::kBlast: found = true; return damageWorth(mean, targets);
      case sp::magic::kChangeCondition:
        found = true;
        // A sleeper who never wakes is worth more to a sharp monster.
        if (data::settings::sleepRecovery(tb) == 0 && first == 1 && intelligence > 7)
          return static_cast<float>(20 * targets);
        // A first number of 1 gives 12.5 per target and 3 gives 14.5, close to the 13 and 14 of
        // paralysing and killing.
        return (11.5f + static_cast<float>(first)) * static_cast<float>(targets);
      case sp::magic::kRaiseEnemyAc:
        // Tactics 1 rejects without a draw; otherwise about four times in five the spell is
        // dropped.
        if (tactics == 1 || phase.draw() * 10 > 2) return 0;
        found = true;
        return static_cast<float>(std::min(first, second) * targets);
      default: return 0;
    }
  }

  void run() {
    const int monsterRow = ba::groupMonster(t(), g);
    const int encounterKind = num::whole(t().ParameterBlock(data::pb::kBattleKind));
    TacticsValues& values = phase.v();
    for (int s = 1; s <= kLastAppraisedSpell; ++s) {
      if (!appraised(s, monsterRow, encounterKind)) continue;
      float worth = worthByKind(s);
      // The noise, 0 to 19 here, is added per spell and also to a worth of 0, so a poor spell may
      // beat a good one.
      if (phase.state.tactics == 5) worth += static_cast<float>(num::intFloor(phase.draw() * 20));
      if (values.intelligence < 5)
        worth += static_cast<float>(num::intFloor(phase.draw() * (5 - values.intelligence) * 10));
      // Strictly greater, so on a tie the lower spell number stays, and a spell worth 0 can't
      // displace the starting 0. Spell and value must change together, as the value is later
      // weighed for that spell.
      if (worth > values.spellValue) {
        phase.plans.at(g, m).spell[static_cast<std::size_t>(p)] = s;
        values.spellValue = worth;
      }
    }
    // Applied once after the scan, this shift of -1 to 1 alters how the spell compares with melee
    // and breath, not which spell was picked.
    if (values.intelligence == 5) values.spellValue += static_cast<float>(num::intFloor(phase.draw() * 3) - 1);
  }
};

}  // namespace

int targetCount(const data::Tables& t, int spell) {
  // Two thirds of the party rounded down: 6 members give 4, 5 give 3, and a lone member's 0 is
  // raised to 1.
  if (sp::parameter(t, spell, kRange) == 1) return 1;
  return std::max(1, num::intFloor(partySize(t) * 2 / 3.0));
}

void appraiseSpells(Phase& phase, int g, int m, int p) { Scan{phase, g, m, p}.run(); }

}  // namespace tarno::battle::tactics

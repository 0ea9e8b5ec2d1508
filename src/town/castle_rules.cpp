/*
 * Works out the castle's results from the tables and one random source, without touching the
 * screen. The hit points and the bonus points are only returned, for the caller to show and then
 * store or allot, while the delivery and the drift write to the records themselves. All rolls draw
 * from the caller's Random, so adding, dropping or moving a draw changes every result after it.
 * The age bands of the bonus points and the falls of the drift share ageSpan, which counts in days
 * from age 15.
 */
#include "town/castle_rules.hpp"

#include <algorithm>
#include <cmath>

#include "core/numbers.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/parameter_block.hpp"
#include "party/carrying.hpp"
#include "party/slots.hpp"

namespace tarno::town::castle {
namespace {

namespace adv = data::adventurers;
namespace classes = data::classes;
namespace modifiers = data::modifiers;
namespace rules = data::settings;

constexpr int kHitPointsCap = 9999;
constexpr int kRewardUnit = 10000;
constexpr int kAbilities = 8;
constexpr int kYearDays = 365;
/// The life span of every adventurer in a scenario without races.
constexpr double kSpanWithoutRaces = 65 * kYearDays;
constexpr int kAvoidanceAbility = 7;

int questItem(const data::Tables& t) {
  const int item = rules::endItem(t);
  // An end item outside the item numbers becomes 0, which the callers test for before they match
  // any slot.
  return item >= 1 && item <= data::kItemCount ? item : 0;
}

int slotValue(const data::Tables& t, int row, int slot) {
  return num::whole(t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1));
}

/// The degree of change (0-9) that scales the points and the drift.
int degree(const data::Tables& t) { return rules::levelUpAbilityChange(t) - 1; }

/// A roll of a die of `faces`: 1 to faces, and 1 for a die of 0.
int roll(Random& random, int faces) { return static_cast<int>(std::floor(random.next() * faces + 1)); }

/// The sex modifier that counts toward ability `a`'s counting maximum.
int sexModifier(const data::Tables& t, int row, int a) {
  if (!rules::sexesUsed(t)) return 0;
  return rules::sexAbilityModifier(t, static_cast<int>(adv::sex(t, row)), a);
}

/// Ability `first`, or `second` while `first` is not in use: the one a skill
/// names.
bool names(const data::Tables& t, int a, int first, int second) {
  return a == first || (!rules::abilityUsed(t, first) && a == second);
}

}  // namespace

bool questItemCarried(const data::Tables& t) {
  const int item = questItem(t);
  // Without this return a cell of 0 would match item 0 under true names.
  if (item == 0) return false;
  for (int slot = 1; slot <= party::memberCount(t); ++slot) {
    const int row = party::memberRow(t, slot);
    for (int s = 1; s <= party::itemSlotCount(t); ++s) {
      const int v = slotValue(t, row, s);
      // The last three digits are the item number, and a cell above 9999 counts as identified. For
      // item 42 a cell of 10042 matches in any case, one of 42 only where items show true names.
      if (v % 1000 == item && (v > 9999 || rules::itemsShowTrueNames(t))) return true;
    }
  }
  return false;
}

void deliverQuestItem(data::Tables& t) {
  const int item = questItem(t);
  // A setting of 5 gives 50,000. The product and the sum are formed in `long long`, so they cannot
  // overflow before the cap is applied.
  const long long experience = static_cast<long long>(rules::completionExperience(t)) * kRewardUnit;
  const long long gold = static_cast<long long>(rules::completionGold(t)) * kRewardUnit;
  for (int slot = 1; slot <= party::memberCount(t); ++slot) {
    const int row = party::memberRow(t, slot);
    // Downward, so that every copy goes and the rest keep their order.
    for (int s = party::itemSlotCount(t); s >= 1 && item != 0; --s) {
      // Copies not identified go too; only the test on arrival asks for that. With no valid quest
      // item the loop takes nothing, but the rewards are still paid.
      if (slotValue(t, row, s) % 1000 == item) party::takeOutItem(t, row, s);
    }
    const auto raise = [&](int counter, long long by) {
      const long long now = num::whole(t.CharacterCounters(row, counter));
      t.CharacterCounters(row, counter) = std::min<long long>(now + by, adv::kGoldCap);
    };
    raise(adv::counter::kExperience, experience);
    raise(adv::counter::kGold, gold);
  }
}

HitPoints newHitPoints(const data::Tables& t, Random& random, int row, int newLevel) {
  const int cls = adv::classRow(t, row);
  const int h0 = num::whole(t.CharacterTable(row, adv::field::kMaxHitPoints));
  const int m = modifiers::modifier(t, modifiers::kAbility2HpPerLevel, adv::ability(t, row, 2));
  const int d = classes::hpIncreaseDie(t, cls);
  int h1 = 0;
  if (!rules::rerollHitPoints(t)) {
    // An old maximum of 40, a roll of 5 and a modifier of 2 give 47. A negative modifier can bring
    // the sum to the old maximum or below, which the minimum gain further down mends.
    h1 = h0 + roll(random, d) + m;
  } else {
    const int start = classes::hpStartDie(t, cls);
    const double score = adv::ability(t, row, 2);
    const double scale = t.ParameterBlock(data::pb::kAbilityScale);
    // Rolls the whole maximum afresh, from the starting die through every level up to the new one.
    // The first roll and ten more make eleven at most.
    for (int attempt = 0;; ++attempt) {
      // Unlike `roll`, this gives 0 to `start`: a draw of 0 floors 0.999 to 0, and a draw of 0.5
      // on a die of 8 floors 4.999 to 4.
      h1 = classes::hpBaseConstant(t, cls) +
           static_cast<int>(std::floor(static_cast<float>(start) * random.next() + 0.999f));
      for (int level = 2; level <= newLevel; ++level) h1 += roll(random, d) + m;
      // The test's draw is made every time, whatever the other two give.
      const double u = random.next();
      const bool again = m == 0 && score > u * scale * 5 && h1 <= h0;
      if (!again || attempt == kMostRerolls) break;
    }
  }
  // The least gain is 1 and comes before the cap: 9999 becomes 10000 and is then reported as
  // unchanged, while 9995 raised to 10004 is stored as 9999.
  if (h1 <= h0) h1 = h0 + 1;
  if (h1 > kHitPointsCap) {
    h1 = kHitPointsCap;
    if (h0 >= kHitPointsCap) return {h0, h0, false};
  }
  return {h0, h1, true};
}

void storeHitPoints(data::Tables& t, int row, const HitPoints& hp) {
  if (!hp.changed) return;
  t.CharacterTable(row, adv::field::kMaxHitPoints) = hp.newMaximum;
  const double now = t.CharacterTable(row, adv::field::kHitPoints);
  // The damage taken stays the same: 12 of 40 becomes 19 of 47, with 28 missing before and after.
  t.CharacterTable(row, adv::field::kHitPoints) = now - hp.oldMaximum + hp.newMaximum;
}

AbilityStep abilityStepAt(const data::Tables& t, int newLevel) {
  // An interval of 2 lets the change through at new levels 4, 7 and 10, where `newLevel` - 1
  // divides by 3; an interval of 0 lets it through at every level.
  const int every = rules::abilityChangeInterval(t);
  if (every == rules::kAbilitiesNeverChange) return AbilityStep::None;
  // The rules' MOD: a damaged interval of -1 divides by zero, error 11.
  if (every != 0 && num::mod(newLevel - 1, every + 1) != 0) return AbilityStep::None;
  return rules::levelUpAbilityRule(t) < rules::kAbilitiesChosen ? AbilityStep::Drift : AbilityStep::BonusPoints;
}

AgeSpan ageSpan(const data::Tables& t, int row) {
  const double age = adv::ageDays(t, row);
  if (rules::noRaces(t)) return {age, kSpanWithoutRaces};
  // A life span of 80 years gives 65 * 365 = 23725 days, the same as the fixed span without races.
  return {age, static_cast<double>(data::races::lifeSpan(t, adv::race(t, row)) - 15) * kYearDays};
}

int raiseLimit(const data::Tables& t, int row, int a) {
  return rules::abilityMaximum(rules::normalAbilityMaximum(t), data::races::baseAbility(t, adv::race(t, row), a));
}

Points bonusPoints(const data::Tables& t, Random& random, int row) {
  Points p{0, 0, 0};
  const int race = adv::race(t, row);
  for (int a = 1; a <= kAbilities; ++a) {
    if (!rules::abilityUsed(t, a)) continue;
    ++p.inUse;
    const int counting =
        rules::abilityMaximum(rules::normalAbilityMaximum(t), data::races::baseAbility(t, race, a) + sexModifier(t, row, a));
    if (counting > adv::ability(t, row, a)) ++p.belowMaximum;
  }
  const double n = p.inUse;
  const double u = random.next();
  double drawn = u * n;  // the young band, and every member where ages are not used
  if (!rules::ageNotUsed(t)) {
    const AgeSpan as = ageSpan(t, row);
    // With 8 abilities in use, the draw runs from 0 up to 8 below a third of the span, -2.7 to 5.3
    // up to half, 4 down to -4 beyond half, and 4 down to -6.4 beyond two thirds. The two-thirds
    // test must come before the half test, which would otherwise catch those ages as well.
    if (as.age < as.span / 3) {
      drawn = u * n;
    } else if (as.age > as.span * 2 / 3) {
      drawn = n / 2 - u * n * 1.3;
    } else if (as.age > as.span / 2) {
      drawn = n / 2 - u * n;
    } else {
      drawn = u * n - n / 3;
    }
  }
  int points = num::intFloor(drawn);
  points = std::max(points, -(p.inUse / 2));
  // Rounds down, also below zero: at degree 4 the factor is 6 / 12, so 6 points become 3 and -3
  // become -2.
  points = num::intFloor(points * (degree(t) + 2) / 12.0);
  // No more points than abilities with room for them. The count is never negative, so points to
  // take off pass unchanged.
  points = std::min(points, p.belowMaximum);
  p.points = std::max(points, -4);
  return p;
}

int classInfluence(const data::Tables& t, int cls, int a) {
  using classes::Skill;
  struct Sway {
    Skill skill;
    int favoured, favouredElse, disfavoured, disfavouredElse;
  };
  // Examined in this order; the first skill the class has that names the
  // ability decides.
  constexpr std::array<Sway, 4> kSways{{{Skill::Thief, 6, 5, 4, 3},
                                        {Skill::MagicSpells, 4, 3, 6, 5},
                                        {Skill::HolySpells, 3, 4, 1, 2},
                                        {Skill::Fighting, 1, 2, 3, 4}}};
  for (const Sway& s : kSways) {
    if (!classes::hasSkill(t, cls, s.skill)) continue;
    // -10 helps the ability, as a lower roll in driftAbility is less often left unchanged and less
    // often a fall; +10 does the opposite. A skill that names the ability in neither way passes it
    // on to the next skill.
    if (names(t, a, s.favoured, s.favouredElse)) return -10;
    if (names(t, a, s.disfavoured, s.disfavouredElse)) return 10;
  }
  return 0;
}

Drift driftAbility(data::Tables& t, Random& random, int row, int a) {
  if (!rules::abilityUsed(t, a)) return Drift::Skipped;
  const int m = degree(t);
  // The degree is the chance in ten: 0 never changes anything, 9 lets nine abilities in ten
  // through.
  if (!(random.next() * 10 < m)) return Drift::Skipped;
  int rolled = static_cast<int>(std::floor(random.next() * 100)) + 1;
  if (rules::levelUpAbilityRule(t) == rules::kAbilitiesByClass) rolled += classInfluence(t, adv::classRow(t, row), a);
  const AgeSpan as = ageSpan(t, row);
  if (rolled > 80 - m) return Drift::Unchanged;
  const int v = adv::ability(t, row, a);
  // Age and a high roll make a fall likelier. With a span of 23725, degree 4, an age of 14600 days
  // and a roll of 50, 43435 * draw must be below 7300, about 17 times in 100.
  if ((as.span + m * kYearDays + 18250) * random.next() < as.age / 100 * rolled) {
    // The first save holds in one fall out of seven; the second, drawn only if the first fails,
    // takes the modifier of ability 7 as a percentage.
    if (random.next() * 70 < 10) return Drift::Unchanged;
    const int avoidance = modifiers::modifier(t, modifiers::kAbility7DangerAvoidance, adv::ability(t, row, kAvoidanceAbility));
    if (avoidance > random.next() * 100) return Drift::Unchanged;
    adv::setAbility(t, row, a, std::max(0, v - 1));
    return Drift::Fell;
  }
  if (v >= raiseLimit(t, row, a)) return Drift::Unchanged;
  adv::setAbility(t, row, a, v + 1);
  return Drift::Rose;
}

}  // namespace tarno::town::castle

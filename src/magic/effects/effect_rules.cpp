/*
 * The arithmetic behind the spell effects: damage is passed through a target's protections, and
 * levels, gaps and modifiers become chances. Nothing here draws a random number or writes to the
 * tables; callers supply the draw or compare the result with their own. For item protection the
 * order is countsAgainstElement on the raw cell, then elementProtectionWorks, then
 * afterItemProtection on the carried item.
 */
#include "magic/effects/effect_rules.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/spells.hpp"
#include "magic/resistance.hpp"

namespace tarno::magic::effects {
namespace {

namespace items = data::items;
namespace mon = data::monsters;
namespace arcane = data::spells::magic;
namespace holy = data::spells::holy;

// Every kind but fire reads as cold, so callers must filter out other kinds first.
items::SpellElement element(int kind) { return kind == arcane::kFire ? items::SpellElement::fire : items::SpellElement::cold; }

}  // namespace

// The cut comes before the raise, and each step rounds to a whole number: 50 damage with a cut of
// 25 gives 38, and a raise of 10 then gives 41. Blast has a cut but no raise; any other kind
// passes unchanged.
int afterMonsterProtection(const data::Tables& t, int monsterRow, int kind, int damage) {
  bool cut = false;
  int percent = 0;
  if (kind == arcane::kFire) cut = mon::fireResistanceInForce(t, monsterRow), percent = mon::fireDamageCut(t, monsterRow);
  if (kind == arcane::kCold) cut = mon::coldResistanceInForce(t, monsterRow), percent = mon::coldDamageCut(t, monsterRow);
  if (kind == arcane::kBlast)
    cut = mon::lightningResistanceInForce(t, monsterRow), percent = mon::lightningDamageCut(t, monsterRow);
  // A cut rounds up from a fraction of 0.4.
  if (cut) damage = (damage * (100 - percent) + 60) / 100;
  if (kind == arcane::kFire) damage = damage * (100 + mon::fireDamageRaise(t, monsterRow)) / 100;
  if (kind == arcane::kCold) damage = damage * (100 + mon::coldDamageRaise(t, monsterRow)) / 100;
  return damage;
}

bool countsAgainstElement(const data::Tables& t, double cell, int kind) {
  return protects(t, cell, kind == arcane::kFire ? items::kFireProtection : items::kColdProtection);
}

bool elementProtectionWorks(const data::Tables& t, int item, int kind, float draw) {
  const bool has = kind == arcane::kFire ? items::fireProtection(t, item) : items::coldProtection(t, item);
  return has && draw * 100 <= items::spellDamageChangeChance(t, item, element(kind));
}

int afterItemProtection(const data::Tables& t, int item, int kind, int damage) {
  const int degree = items::spellDamageChange(t, item, element(kind));
  return items::spellDamageIncreases(t, item, element(kind)) ? damage * (100 + degree) / 100
                                                             : damage * (100 - degree) / 100;
}

int radiation(int level, int ability, int percent) {
  // Multiplying before dividing keeps the fraction: level 3, ability 15 and 50 percent give 22.
  return std::min(level * ability * percent / 100, 9999);
}


// Silence ignores the rate, and a larger gap raises its result while lowering that of the other
// kinds.
int holdOnMonster(int kind, int rate, int gap, int faithModifier) {
  if (kind == holy::kSilence) return 59 + 3 * std::clamp(gap, -5, 5) - faithModifier;
  const int bound = kind == holy::kParalyse ? 7 : 5;
  return 30 + 5 * rate - 2 * std::clamp(gap, -bound, bound) + faithModifier;
}

int holdOnMember(int kind, int rate, int gap, int avoidanceModifier) {
  const int g = std::clamp(gap, -5, 5);
  if (kind == holy::kSilence) return 25 + 5 * rate + 3 * g + avoidanceModifier;
  return 49 - 3 * g - avoidanceModifier;
}

// The result is in thousandths. Sleep resistance adds its 50 after the cap of 9, so it outweighs
// any gap: strength 0 and gap 12 give 560 without it, 60 with it.
int conditionOnMonster(Condition c, int strength, int gap, bool resistsSleep, int knowledgeModifier) {
  int g = std::min(gap, 9);
  if (c == Condition::kSleep) {
    if (resistsSleep) g += 50;
    g = std::max(g, -9);
  }
  if (c == Condition::kParalysis) g = std::max(g, -7);
  if (c == Condition::kStone) g = std::max(g, -5);
  const int s = strength == 0 ? 50 : strength;
  return std::min(5 * s - 10 * g + 5 * knowledgeModifier + 400, 950);
}

int sealSpecials(int seals, int choice) {
  constexpr int kBlows = 10, kBreath = 100, kGaze = 1000;
  constexpr int kSealed[] = {0, kBlows, kBreath, kGaze, kBlows + kBreath, kBlows + kGaze, kBreath + kGaze,
                             kBlows + kBreath + kGaze};
  if (choice < 1 || choice > 7) return seals;
  // Each decimal place is a separate flag, so seals add up without carrying: 1000 with choice 4
  // becomes 1110.
  int result = seals;
  for (int digit : {kBlows, kBreath, kGaze})
    if (kSealed[choice] / digit % 10 == 1 && result / digit % 10 != 1) result += (1 - result / digit % 10) * digit;
  return result;
}

int nullificationRange(int v) {
  if (v == 0) return 0;
  // From 2 on, each step takes off 25: 2 gives 175, 5 gives 100.
  return v == 1 ? 100 : 225 - 25 * v;
}

int magicDeathChance(int strength, int gap, int knowledgeModifier) {
  const int s = strength == 0 ? 5 : strength;
  return std::min(5 * s - 2 * std::clamp(gap, -10, 10) + knowledgeModifier + 30, 95);
}

int removeSpecialsChance(int grade, int gap, int knowledgeModifier) {
  const int s = grade == 0 ? 5 : grade;
  return std::min(5 * s - 2 * std::clamp(gap, -10, 10) + knowledgeModifier + 40, 95);
}

// The gap has no upper bound, so a large one can push the threshold below zero; changeParty's
// second draw can still let the spell through.
int conditionOnMember(int gap, int avoidanceModifier) { return 49 - 5 * std::max(gap, -5) - avoidanceModifier; }

}  // namespace tarno::magic::effects

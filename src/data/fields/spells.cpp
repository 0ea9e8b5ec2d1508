/*
 * Unpacks and repacks the decimal digit groups that hold a spell's rules in its table row. Getters
 * and setters reach a number through the two `cell` helpers, then pick out or replace a group with
 * the `digits` functions. The use and caster tests are built on those getters, so they keep no
 * state of their own. Parameter 2 is read in several forms, and nothing here checks the effect
 * kind, so the caller must know which form applies.
 */
#include "data/fields/spells.hpp"

#include "core/error.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"

namespace tarno::data::spells {
namespace {

using namespace digits;  // NOLINT: the group positions and writers read best unqualified here

constexpr int kParameterCount = 3;
// The learning rate is INT(value / 10) MOD 1000: the three digits from the tens.
constexpr int kRateDigit = 1;
constexpr int kRateDigits = 1000;
constexpr int kLowThree = 3;

// Parameters 1 to 3 map to fields 3 to 5. The check matters because n = 0 would otherwise address
// the effect kind in field 2.
int parameterField(int n) {
  if (n < 1 || n > kParameterCount) raise(error::kSubscript);
  return field::kFirstParameter + n - 1;
}

Single& cell(Tables& t, int spell, int f) { return t.SpellTable(spell, f); }
double cell(const Tables& t, int spell, int f) { return t.SpellTable(spell, f); }

constexpr int kShieldParameterField = field::kFirstParameter + 1;
constexpr int kLightParameterField = field::kFirstParameter + 1;

}  // namespace

bool isHoly(int spell) { return (spell >= 1 && spell <= 40) || (spell >= 81 && spell <= 100); }

void setName(Tables& t, int spell, std::string_view name) { t.SpellNames(spell) = Text(sjis::cutToBytes(name, kNameBytes)); }

bool useFlag(const Tables& t, int spell) { return digits::digit(cell(t, spell, 0), kUnitsDigit) == 1; }
int useDigit(const Tables& t, int spell) { return digits::digit(cell(t, spell, 0), kUnitsDigit); }
void setUseFlag(Tables& t, int spell, bool on) { setDigit(cell(t, spell, 0), kUnitsDigit, on ? 1 : 0); }
// Dropping the use digit first leaves the rate in the low three digits: 20751 gives 2075, then 75.
int learningRate(const Tables& t, int spell) {
  return digits::below(digits::from(cell(t, spell, 0), kRateDigit), kLowThree);
}
// `setFrom` replaces everything from the tens up, so the cost code is read first and put back
// above the rate. Setting 50 in 20751 writes 2 * 1000 + 50 = 2050 over the units digit, giving
// 20501. A percent of 1000 or more would carry into the cost code.
void setLearningRate(Tables& t, int spell, int percent) {
  Single& c = cell(t, spell, 0);
  setFrom(c, kRateDigit, digits::from(c, kAbove10000) * kRateDigits + percent);
}
int costCode(const Tables& t, int spell) { return digits::from(cell(t, spell, 0), kAbove10000); }
void setCostCode(Tables& t, int spell, int v) { setFrom(cell(t, spell, 0), kAbove10000, v); }

// Field 1 packs four values: 12314 is level 4, casters 1, school 3 and point cost 12.
int level(const Tables& t, int spell) { return digits::digit(cell(t, spell, 1), kUnitsDigit); }
void setLevel(Tables& t, int spell, int v) { setDigit(cell(t, spell, 1), kUnitsDigit, v); }
int casters(const Tables& t, int spell) { return digits::digit(cell(t, spell, 1), kTensDigit); }
void setCasters(Tables& t, int spell, int v) { setDigit(cell(t, spell, 1), kTensDigit, v); }
int school(const Tables& t, int spell) { return digits::digit(cell(t, spell, 1), kHundredsDigit); }
void setSchool(Tables& t, int spell, int v) { setDigit(cell(t, spell, 1), kHundredsDigit, v); }
int pointCost(const Tables& t, int spell) { return digits::from(cell(t, spell, 1), kAbove1000); }
void setPointCost(Tables& t, int spell, int v) { setFrom(cell(t, spell, 1), kAbove1000, v); }

bool isInUse(const Tables& t, int spell) { return useFlag(t, spell) && learningRate(t, spell) > 0; }
// The use flag is not consulted, so a spell can pass here while `isInUse` is false.
bool adventurersMayUse(const Tables& t, int spell) {
  const int c = casters(t, spell);
  const bool forAdventurers = c == kEveryone || c == kAdventurersOnly || c == kAdventurersAndForcedFightMonsters ||
                              c == kAdventurersAndOtherMonsters;
  return forAdventurers && learningRate(t, spell) > 0;
}
bool monstersMayCast(const Tables& t, int spell, bool forcedFight) {
  if (!isInUse(t, spell)) return false;
  switch (casters(t, spell)) {
    case kEveryone:
    case kMonstersOnly:
      return true;
    case kForcedFightMonstersOnly:
    case kAdventurersAndForcedFightMonsters:
      return forcedFight;
    case kOtherMonstersOnly:
    case kAdventurersAndOtherMonsters:
      return !forcedFight;
    // Adventurers-only spells and undefined caster digits 7-9 end here.
    default:
      return false;
  }
}

int effectKind(const Tables& t, int spell) { return digits::from(cell(t, spell, field::kEffectKind), 0); }
void setEffectKind(Tables& t, int spell, int kind) { cell(t, spell, field::kEffectKind) = kind; }
int parameter(const Tables& t, int spell, int n) { return digits::from(cell(t, spell, parameterField(n)), 0); }
// Overwrites the whole cell, including both light duration groups when n is 2.
void setParameter(Tables& t, int spell, int n, int v) { cell(t, spell, parameterField(n)) = v; }

int lightDurationBase(const Tables& t, int spell) {
  return digits::below(cell(t, spell, kLightParameterField), kLowThree);
}
void setLightDurationBase(Tables& t, int spell, int steps) {
  setBelow(cell(t, spell, kLightParameterField), kLowThree, steps);
}
int lightDurationRange(const Tables& t, int spell) {
  return digits::from(cell(t, spell, kLightParameterField), kAbove1000);
}
void setLightDurationRange(Tables& t, int spell, int steps) {
  setFrom(cell(t, spell, kLightParameterField), kAbove1000, steps);
}

// Stored 81-99 mean 1-19. The limit is 80, not 79 as in `readRotation20`, because a stored 80 must
// read as 100 here, not 0.
int spellShield(const Tables& t, int spell) {
  const int s = digits::from(cell(t, spell, kShieldParameterField), 0);
  return s > 80 ? s - 80 : s + 20;
}
void setSpellShield(Tables& t, int spell, int v) { cell(t, spell, kShieldParameterField) = v >= 20 ? v - 20 : v + 80; }

}  // namespace tarno::data::spells

/*
 * Packs an item's protections, nullification chances and critical-hit settings into decimal digits
 * of shared table fields, and unpacks them again. One `ItemTable` field often carries a units
 * pair, a hundreds pair and a flag or scope above them, so unrelated properties sit in the same
 * number. Getters cut out their own digits and, for percentages, decode them through `forms`; the
 * matching setters encode with the paired `forms` function and write to the same position. The
 * nullified spell and the corrosion escape chance are kept in `MonsterTable` instead, in row item
 * − 1. Getter and setter of a property must agree on field, position and encoding, since nothing
 * in the stored number tells them apart.
 */
#include "data/fields/item_protections.hpp"

#include <array>

#include "core/error.hpp"
#include "data/digits.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/stored_forms.hpp"

namespace tarno::data::items {
namespace {

using namespace digits;  // NOLINT: the group positions and writers read best unqualified here

// Any element other than fire lands in field 24. The two fields have the same layout: chance in
// the units pair, amount in the hundreds pair, direction in the flag.
int elementField(SpellElement e) { return e == SpellElement::fire ? 23 : 24; }

// The stored pair is an encoded form, not the percentage, so it has to pass through
// `readComplement` here and `storeComplement` in the writer below. Properties that use the
// rotation forms must not go through these two helpers.
int readComplementPair(const Tables& t, int item, int f, int n) {
  return forms::readComplement(digits::pair(t.ItemTable(item, f), n));
}
void storeComplementPair(Tables& t, int item, int f, int n, int percent) {
  setPair(t.ItemTable(item, f), n, forms::storeComplement(percent));
}

/// The critical-hit choices 1-4: their two bits and the battle's level.
struct CriticalCode {
  // Kept in the flag of field 17, above the fire breath and spell nullification chances.
  bool bitA;
  // Kept in the flag of field 18, above the poison and cold breath chances.
  bool bitB;
  // Does not rise with the choice: choices 1, 2, 3, 4 have levels 3, 2, 4, 1.
  int level;
};
// Entry i belongs to choice i + 1. `criticalFrequency` spells out the inverse of the bit columns
// by hand, so a change to the bits here needs the same change there.
constexpr std::array<CriticalCode, 4> kCriticalCodes{
    {{false, true, 3}, {false, false, 2}, {true, false, 4}, {true, true, 1}}};
constexpr int kCriticalBitAField = 17;
constexpr int kCriticalBitBField = 18;

}  // namespace

// Fire is a flag in a field of its own, while cold, poison and spell nullification are single
// digits of field 7.
bool fireProtection(const Tables& t, int item) { return forms::flag(t.ItemTable(item, 15)); }
void setFireProtection(Tables& t, int item, bool on) { forms::setFlag(t.ItemTable(item, 15), on); }
// Only the digit 1 counts as protected; 0 and 2-9 read as false. The setter replaces whatever
// digit was there with 0 or 1.
bool coldProtection(const Tables& t, int item) { return digits::digit(t.ItemTable(item, 7), kTensDigit) == 1; }
void setColdProtection(Tables& t, int item, bool on) { setDigit(t.ItemTable(item, 7), kTensDigit, on ? 1 : 0); }
bool poisonProtection(const Tables& t, int item) { return digits::digit(t.ItemTable(item, 7), kHundredsDigit) == 1; }
void setPoisonProtection(Tables& t, int item, bool on) { setDigit(t.ItemTable(item, 7), kHundredsDigit, on ? 1 : 0); }
bool spellNullification(const Tables& t, int item) { return digits::digit(t.ItemTable(item, 7), kThousandsDigit) == 1; }
void setSpellNullification(Tables& t, int item, bool on) {
  setDigit(t.ItemTable(item, 7), kThousandsDigit, on ? 1 : 0);
}
// Shares field 7 with the three digit protections above, so a write to any of them must leave the
// others' digits alone.
bool drainProtection(const Tables& t, int item) { return forms::flag(t.ItemTable(item, 7)); }
void setDrainProtection(Tables& t, int item, bool on) { forms::setFlag(t.ItemTable(item, 7), on); }
bool petrificationProtection(const Tables& t, int item) { return forms::flag(t.ItemTable(item, 8)); }
void setPetrificationProtection(Tables& t, int item, bool on) { forms::setFlag(t.ItemTable(item, 8), on); }
bool paralysisProtection(const Tables& t, int item) { return forms::flag(t.ItemTable(item, 21)); }
void setParalysisProtection(Tables& t, int item, bool on) { forms::setFlag(t.ItemTable(item, 21), on); }
bool criticalHitProtection(const Tables& t, int item) { return forms::flag(t.ItemTable(item, 22)); }
void setCriticalHitProtection(Tables& t, int item, bool on) { forms::setFlag(t.ItemTable(item, 22), on); }
bool corrosionProtection(const Tables& t, int item) { return forms::flag(t.ItemTable(item, 19)); }
void setCorrosionProtection(Tables& t, int item, bool on) { forms::setFlag(t.ItemTable(item, 19), on); }
// Inverts the flag that `criticalHitProtection` reads, with no need for the caller to know its
// current state.
void flipCriticalHitProtection(Tables& t, int item) { forms::flipFlag(t.ItemTable(item, 22)); }
void flipCorrosionProtection(Tables& t, int item) { forms::flipFlag(t.ItemTable(item, 19)); }

// The digit readers return the stored digit itself, so values that the bool getters fold into
// false stay visible. For a field 7 of 11020 the cold digit is 2 although `coldProtection` is
// false, poison is 0, spell nullification 1 and drain 1.
int coldProtectionDigit(const Tables& t, int item) { return digits::digit(t.ItemTable(item, 7), kTensDigit); }
int poisonProtectionDigit(const Tables& t, int item) { return digits::digit(t.ItemTable(item, 7), kHundredsDigit); }
int spellNullificationDigit(const Tables& t, int item) { return digits::digit(t.ItemTable(item, 7), kThousandsDigit); }
int drainProtectionDigit(const Tables& t, int item) { return digits::digit(t.ItemTable(item, 7), kTenThousandsDigit); }
int petrificationProtectionDigit(const Tables& t, int item) {
  return digits::digit(t.ItemTable(item, 8), kTenThousandsDigit);
}

// The breath chances fill the pairs of fields 17 to 19, but the hundreds pair of field 17 belongs
// to the spell nullification chance.
int fireBreathChance(const Tables& t, int item) { return readComplementPair(t, item, 17, kUnitsPair); }
void setFireBreathChance(Tables& t, int item, int percent) { storeComplementPair(t, item, 17, kUnitsPair, percent); }
int poisonBreathChance(const Tables& t, int item) { return readComplementPair(t, item, 18, kUnitsPair); }
void setPoisonBreathChance(Tables& t, int item, int percent) { storeComplementPair(t, item, 18, kUnitsPair, percent); }
int coldBreathChance(const Tables& t, int item) { return readComplementPair(t, item, 18, kHundredsPair); }
void setColdBreathChance(Tables& t, int item, int percent) { storeComplementPair(t, item, 18, kHundredsPair, percent); }
int drainBreathChance(const Tables& t, int item) { return readComplementPair(t, item, 19, kUnitsPair); }
void setDrainBreathChance(Tables& t, int item, int percent) { storeComplementPair(t, item, 19, kUnitsPair, percent); }
int petrificationBreathChance(const Tables& t, int item) { return readComplementPair(t, item, 19, kHundredsPair); }
void setPetrificationBreathChance(Tables& t, int item, int percent) {
  storeComplementPair(t, item, 19, kHundredsPair, percent);
}
// Uses the rotation-50 form, unlike the breath chances above. Its neighbours in field 20 are the
// poison attack chance in the units pair and the petrification scope on top.
int breathReduction(const Tables& t, int item) {
  return forms::readRotation50(digits::pair(t.ItemTable(item, 20), kHundredsPair));
}
void setBreathReduction(Tables& t, int item, int percent) {
  setPair(t.ItemTable(item, 20), kHundredsPair, forms::storeRotation50(percent));
}

// The attack chances continue through fields 20 to 22 in complement form. In fields 21 and 22 the
// flag above the pairs is the paralysis and the critical-hit protection.
int poisonAttackNullifyChance(const Tables& t, int item) { return readComplementPair(t, item, 20, kUnitsPair); }
void setPoisonAttackNullifyChance(Tables& t, int item, int percent) {
  storeComplementPair(t, item, 20, kUnitsPair, percent);
}
int drainAttackNullifyChance(const Tables& t, int item) { return readComplementPair(t, item, 21, kUnitsPair); }
void setDrainAttackNullifyChance(Tables& t, int item, int percent) {
  storeComplementPair(t, item, 21, kUnitsPair, percent);
}
int petrificationAttackNullifyChance(const Tables& t, int item) {
  return readComplementPair(t, item, 21, kHundredsPair);
}
void setPetrificationAttackNullifyChance(Tables& t, int item, int percent) {
  storeComplementPair(t, item, 21, kHundredsPair, percent);
}
int criticalHitNullifyChance(const Tables& t, int item) { return readComplementPair(t, item, 22, kUnitsPair); }
void setCriticalHitNullifyChance(Tables& t, int item, int percent) {
  storeComplementPair(t, item, 22, kUnitsPair, percent);
}
int paralysisAttackNullifyChance(const Tables& t, int item) { return readComplementPair(t, item, 22, kHundredsPair); }
void setParalysisAttackNullifyChance(Tables& t, int item, int percent) {
  storeComplementPair(t, item, 22, kHundredsPair, percent);
}

// Rotation-50 form in the hundreds pair of field 17, beside the complement-coded fire breath
// chance: two encodings within one number.
int spellNullificationChance(const Tables& t, int item) {
  return forms::readRotation50(digits::pair(t.ItemTable(item, 17), kHundredsPair));
}
void setSpellNullificationChance(Tables& t, int item, int percent) {
  setPair(t.ItemTable(item, 17), kHundredsPair, forms::storeRotation50(percent));
}
// `MonsterTable` rows run one behind the item number: item 1 uses row 0, so an item of 0 would ask
// for row −1. The spell number is stored plainly, with no `forms` conversion.
int nullifiedSpell(const Tables& t, int item) {
  return digits::pair(t.MonsterTable(item - 1, monsters::field::kItemNullifiedSpell), kHundredsPair);
}
void setNullifiedSpell(Tables& t, int item, int spell) {
  setPair(t.MonsterTable(item - 1, monsters::field::kItemNullifiedSpell), kHundredsPair, spell);
}

int spellDamageChangeChance(const Tables& t, int item, SpellElement e) {
  return readComplementPair(t, item, elementField(e), kUnitsPair);
}
void setSpellDamageChangeChance(Tables& t, int item, SpellElement e, int percent) {
  storeComplementPair(t, item, elementField(e), kUnitsPair, percent);
}
// The amount is in rotation-40 form while its chance, in the same field, is in complement form.
// Whether it raises or lowers the damage is told only by `spellDamageIncreases`.
int spellDamageChange(const Tables& t, int item, SpellElement e) {
  return forms::readRotation40(digits::pair(t.ItemTable(item, elementField(e)), kHundredsPair));
}
void setSpellDamageChange(Tables& t, int item, SpellElement e, int percent) {
  setPair(t.ItemTable(item, elementField(e)), kHundredsPair, forms::storeRotation40(percent));
}
bool spellDamageIncreases(const Tables& t, int item, SpellElement e) {
  return forms::flag(t.ItemTable(item, elementField(e)));
}
void setSpellDamageIncreases(Tables& t, int item, SpellElement e, bool on) {
  forms::setFlag(t.ItemTable(item, elementField(e)), on);
}

// Distinct from `paralysisAttackNullifyChance`: that one is the hundreds pair of field 22 in
// complement form, this one the units pair of field 25 in rotation-40 form.
int paralysisNullifyChance(const Tables& t, int item) {
  return forms::readRotation40(digits::pair(t.ItemTable(item, 25), kUnitsPair));
}
void setParalysisNullifyChance(Tables& t, int item, int percent) {
  setPair(t.ItemTable(item, 25), kUnitsPair, forms::storeRotation40(percent));
}
int petrificationNullifyChance(const Tables& t, int item) {
  return forms::readRotation40(digits::pair(t.ItemTable(item, 25), kHundredsPair));
}
void setPetrificationNullifyChance(Tables& t, int item, int percent) {
  setPair(t.ItemTable(item, 25), kHundredsPair, forms::storeRotation40(percent));
}
// Takes the part of field 25 above both pairs as a number rather than a flag. The petrification
// scope is not beside its chance in field 25 but in field 20.
int paralysisScope(const Tables& t, int item) { return digits::from(t.ItemTable(item, 25), kAbove10000); }
void setParalysisScope(Tables& t, int item, int scope) { setFrom(t.ItemTable(item, 25), kAbove10000, scope); }
int petrificationScope(const Tables& t, int item) { return digits::from(t.ItemTable(item, 20), kAbove10000); }
void setPetrificationScope(Tables& t, int item, int scope) { setFrom(t.ItemTable(item, 20), kAbove10000, scope); }

// Row item − 1 again, as for the nullified spell, but here in the units pair and complement form.
int corrosionEscapeChance(const Tables& t, int item) {
  return forms::readComplement(digits::pair(t.MonsterTable(item - 1, monsters::field::kItemCorrosion), kUnitsPair));
}
void setCorrosionEscapeChance(Tables& t, int item, int percent) {
  setPair(t.MonsterTable(item - 1, monsters::field::kItemCorrosion), kUnitsPair, forms::storeComplement(percent));
}

bool givesCriticalHits(const Tables& t, int item) { return forms::flag(t.ItemTable(item, 6)); }
void setGivesCriticalHits(Tables& t, int item, bool on) { forms::setFlag(t.ItemTable(item, 6), on); }
// Rebuilds the choice from two flags in different fields. With bit A set and B clear the result is
// 3; both clear give 2, so an item whose flags were never set reads as choice 2. The result is
// always 1-4.
int criticalFrequency(const Tables& t, int item) {
  const bool a = forms::flag(t.ItemTable(item, kCriticalBitAField));
  const bool b = forms::flag(t.ItemTable(item, kCriticalBitBField));
  if (a) return b ? 4 : 3;
  return b ? 1 : 2;
}
// The range is checked before either flag is written, so a bad choice leaves the item unchanged.
// Both flags have to be written, because one alone would select a different choice: going from 2
// to 4 with only bit A set would read as 3.
void setCriticalFrequency(Tables& t, int item, int choice) {
  if (choice < 1 || choice > static_cast<int>(kCriticalCodes.size())) raise(error::kSubscript);
  const CriticalCode& c = kCriticalCodes[choice - 1];
  forms::setFlag(t.ItemTable(item, kCriticalBitAField), c.bitA);
  forms::setFlag(t.ItemTable(item, kCriticalBitBField), c.bitB);
}
// Needs no range check, since `criticalFrequency` cannot leave 1-4. With bit A set and B clear the
// choice is 3, entry 2 of the table, and the level 4.
int criticalLevel(const Tables& t, int item) { return kCriticalCodes[criticalFrequency(t, item) - 1].level; }

}  // namespace tarno::data::items

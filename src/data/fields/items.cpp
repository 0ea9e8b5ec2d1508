/*
 * Reads and writes an item's rules, which are packed as groups of decimal digits, several
 * unrelated values to a cell. A getter takes its group out with a `digits` function and, for
 * offset values and flags, interprets it with a `forms` function; the setter goes the other way
 * and replaces only that group. Flags chosen by an index first pass through `classPlace`,
 * `typePlace` or `carryBit`, which raise `kSubscript` for an index out of range. Values to be
 * stored get no such test here. No state is kept outside the `Tables` passed in.
 */
#include "data/fields/items.hpp"

#include "core/error.hpp"
#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/stored_forms.hpp"
#include "data/fields/terms.hpp"

namespace tarno::data::items {
namespace {

using namespace digits;  // NOLINT: the group positions and writers read best unqualified here

constexpr int kClassCount = 15;
constexpr int kClassesPerField = 5;
constexpr int kMonsterTypes = 15;
constexpr int kPricePart = 10000;
constexpr int kCarryBitCount = 13;

/// Where a digit flag lives: the field and the digit.
struct Place {
  int field;
  // Power of ten within the cell, except for monster types 13 and 14, where it is `kAbove10000`
  // and stands for the whole upper part. Those two must be read and written as a part, not as a
  // digit.
  int digit;
};

// Five classes share a field, the first at the ten-thousands digit. Class 7 gives field 1 + 7 / 5
// = 2 and digit 4 - 2 = 2, the hundreds.
Place classPlace(int cls) {
  if (cls < 0 || cls >= kClassCount) raise(error::kSubscript);
  return {1 + cls / kClassesPerField, 4 - cls % kClassesPerField};
}

/// Types 0-12; 13 and 14 are flags above 10000 of their own fields.
Place typePlace(int type) {
  if (type < 0 || type >= kMonsterTypes) raise(error::kSubscript);
  if (type == 13) return {4, kAbove10000};
  if (type == 14) return {14, kAbove10000};
  // The + 2 puts only types 0-2 in field 8, whose upper digits hold rarity and the petrification
  // switch. Type 2 lands on field 8 digit 0, type 3 on field 9 digit 4 and type 12 on field 10
  // digit 0.
  return {8 + (type + 2) / 5, (12 - type) % 5};
}

// The range test comes before the callers shift by the result. Thirteen bits reach at most 8191,
// so a full set still fits below the 10000 where the encounter frequency starts.
int carryBit(int effect) {
  if (effect < 0 || effect >= kCarryBitCount) raise(error::kSubscript);
  return effect;
}
/// Bits whose set state means "only while equipped".
bool carryBitTurned(int effect) { return effect == kSpellNullification || effect == kHpPerStep; }

}  // namespace

void setName(Tables& t, int item, int column, std::string_view name) {
  t.ItemNames(item, column) = std::string(sjis::cutToBytes(name, kNameBytes));
}

void takeBootsWord(Tables& t) {
  constexpr int kMarkDigits = 1000;
  // Only the last three digits count, so the thousands digit of the price and the monster-type
  // flag above 10000 do not matter: 5120 and 15120 both match.
  if (num::mod(t.ItemTable(kBootsWordItem, field::kPriceLow), kMarkDigits) == kBootsWordItem) {
    t.TermTable(terms::kBoots) = t.ItemNames(kBootsWordItem, kUnidentifiedName);
  }
}

int kind(const Tables& t, int item) { return digits::digit(t.ItemTable(item, 0), kUnitsDigit); }
void setKind(Tables& t, int item, int v) { setDigit(t.ItemTable(item, 0), kUnitsDigit, v); }
bool isWeapon(const Tables& t, int item) {
  const int k = kind(t, item);
  return k == kWeapon || k == kLargeWeapon;
}
bool isShield(const Tables& t, int item) {
  const int k = kind(t, item);
  return k == kShield || k == kLargeShield;
}
bool isLarge(const Tables& t, int item) {
  const int k = kind(t, item);
  return k == kLargeWeapon || k == kLargeShield;
}
bool isBelonging(const Tables& t, int item) { return kind(t, item) == kBelonging; }
int alignmentRule(const Tables& t, int item) { return digits::digit(t.ItemTable(item, 0), kTensDigit); }
void setAlignmentRule(Tables& t, int item, int rule) { setDigit(t.ItemTable(item, 0), kTensDigit, rule); }
int armourClassChange(const Tables& t, int item) {
  return forms::readOffset(digits::pair(t.ItemTable(item, 0), kHundredsPair));
}
void setArmourClassChange(Tables& t, int item, int v) {
  setPair(t.ItemTable(item, 0), kHundredsPair, forms::storeOffset(v));
}
bool isCursed(const Tables& t, int item) { return forms::flag(t.ItemTable(item, 0)); }
void setCursed(Tables& t, int item, bool on) { forms::setFlag(t.ItemTable(item, 0), on); }

// Only a digit of exactly 1 bars the class. The item sheet goes by `classBarDigit` instead and
// shows any digit but 0 as barred.
bool classBarred(const Tables& t, int item, int cls) {
  const Place p = classPlace(cls);
  return digits::digit(t.ItemTable(item, p.field), p.digit) == 1;
}
int classBarDigit(const Tables& t, int item, int cls) {
  const Place p = classPlace(cls);
  return digits::digit(t.ItemTable(item, p.field), p.digit);
}
void setClassBarred(Tables& t, int item, int cls, bool barred) {
  const Place p = classPlace(cls);
  setDigit(t.ItemTable(item, p.field), p.digit, barred ? 1 : 0);
}
void flipClassBarred(Tables& t, int item, int cls) {
  const Place p = classPlace(cls);
  digits::flipDigitFlag(t.ItemTable(item, p.field), p.digit);
}

// `limit` must be a single penalty bit. With bits 3 (alignment and sex), alignment prevents
// equipping while sex curses; with bits 0, alignment curses and the other two prevent equipping.
bool penaltyCurses(int bits, int limit) {
  const bool set = (bits & limit) != 0;
  return limit == kAlignmentPenalty ? !set : set;
}
// Inverse of `penaltyCurses`, with the same reversal for alignment: bits 5 with alignment set to
// curse become 4, and the race bit stays.
int withPenalty(int bits, int limit, bool curses) {
  const bool set = limit == kAlignmentPenalty ? !curses : curses;
  return set ? bits | limit : bits & ~limit;
}

int sexRule(const Tables& t, int item) { return digits::digit(t.ItemTable(item, 16), kUnitsDigit); }
void setSexRule(Tables& t, int item, int v) { setDigit(t.ItemTable(item, 16), kUnitsDigit, v); }
int penaltyBits(const Tables& t, int item) { return digits::digit(t.ItemTable(item, 16), kTensDigit); }
void setPenaltyBits(Tables& t, int item, int bits) { setDigit(t.ItemTable(item, 16), kTensDigit, bits); }
// The mask takes everything from the hundreds up, as 255 needs three digits. A cell of 521 is mask
// 5 (races 0 and 2), penalty bits 2 and sex rule 1.
int raceMask(const Tables& t, int item) { return digits::from(t.ItemTable(item, 16), kAbove100); }
void setRaceMask(Tables& t, int item, int mask) { setFrom(t.ItemTable(item, 16), kAbove100, mask); }

int damageDice(const Tables& t, int item) { return digits::pair(t.ItemTable(item, 4), kUnitsPair); }
void setDamageDice(Tables& t, int item, int v) { setPair(t.ItemTable(item, 4), kUnitsPair, v); }
int damageFaces(const Tables& t, int item) { return digits::pair(t.ItemTable(item, 4), kHundredsPair); }
void setDamageFaces(Tables& t, int item, int v) { setPair(t.ItemTable(item, 4), kHundredsPair, v); }
int damageConstant(const Tables& t, int item) { return digits::pair(t.ItemTable(item, 5), kHundredsPair); }
void setDamageConstant(Tables& t, int item, int v) { setPair(t.ItemTable(item, 5), kHundredsPair, v); }
bool hasLongReach(const Tables& t, int item) { return forms::flag(t.ItemTable(item, 5)); }
void setLongReach(Tables& t, int item, bool on) { forms::setFlag(t.ItemTable(item, 5), on); }

int hpPerStep(const Tables& t, int item) { return forms::readOffset(digits::pair(t.ItemTable(item, 5), kUnitsPair)); }
void setHpPerStep(Tables& t, int item, int v) { setPair(t.ItemTable(item, 5), kUnitsPair, forms::storeOffset(v)); }
int abilityChange(const Tables& t, int item) {
  return forms::readOffset(digits::pair(t.ItemTable(item, 6), kUnitsPair));
}
void setAbilityChange(Tables& t, int item, int v) { setPair(t.ItemTable(item, 6), kUnitsPair, forms::storeOffset(v)); }
// Stored one lower than the ability number, so a zero digit names ability 1. The setter therefore
// needs 1-8; a 0 would ask for a digit of -1.
int changedAbility(const Tables& t, int item) { return digits::digit(t.ItemTable(item, 7), kUnitsDigit) + 1; }
void setChangedAbility(Tables& t, int item, int ability) { setDigit(t.ItemTable(item, 7), kUnitsDigit, ability - 1); }
int attacksPerRound(const Tables& t, int item) {
  return forms::readOffset(digits::pair(t.ItemTable(item, 6), kHundredsPair));
}
void setAttacksPerRound(Tables& t, int item, int v) {
  setPair(t.ItemTable(item, 6), kHundredsPair, forms::storeOffset(v));
}

int rarity(const Tables& t, int item) { return digits::digit(t.ItemTable(item, 8), kThousandsDigit); }
void setRarity(Tables& t, int item, int v) { setDigit(t.ItemTable(item, 8), kThousandsDigit, v); }

bool monsterTypeFlag(const Tables& t, int item, int type) {
  const Place p = typePlace(type);
  const double cell = t.ItemTable(item, p.field);
  // Types 13 and 14 are the whole part above 10000, set when it is exactly 1.
  return type >= 13 ? digits::from(cell, kAbove10000) == 1 : digits::digit(cell, p.digit) == 1;
}
void setMonsterTypeFlag(Tables& t, int item, int type, bool on) {
  const Place p = typePlace(type);
  Single& cell = t.ItemTable(item, p.field);
  // Types 13 and 14 lie above the damage dice and faces and above the low part of the price, so
  // they are set as a flag on the upper part; the other types are single digits.
  if (type >= 13) {
    forms::setFlag(cell, on);
  } else {
    setDigit(cell, p.digit, on ? 1 : 0);
  }
}

int useSpell(const Tables& t, int item) { return digits::pair(t.ItemTable(item, 11), kUnitsPair); }
void setUseSpell(Tables& t, int item, int spell) { setPair(t.ItemTable(item, 11), kUnitsPair, spell); }
// Read as the whole part above 100, not as a pair, because a chance can be 100: spell 12 with
// chance 100 is stored as 10012, with chance 30 as 3012.
int useBreakChance(const Tables& t, int item) { return digits::from(t.ItemTable(item, 11), kAbove100); }
void setUseBreakChance(Tables& t, int item, int v) { setFrom(t.ItemTable(item, 11), kAbove100, v); }
int miracle(const Tables& t, int item) { return digits::pair(t.ItemTable(item, 12), kUnitsPair); }
void setMiracle(Tables& t, int item, int v) { setPair(t.ItemTable(item, 12), kUnitsPair, v); }
int powerBreakChance(const Tables& t, int item) { return digits::from(t.ItemTable(item, 12), kAbove100); }
void setPowerBreakChance(Tables& t, int item, int v) { setFrom(t.ItemTable(item, 12), kAbove100, v); }

int weight(const Tables& t, int item) { return digits::pair(t.ItemTable(item, 13), kUnitsPair); }
void setWeight(Tables& t, int item, int v) { setPair(t.ItemTable(item, 13), kUnitsPair, v); }
// Item numbers go past 99, so this too is the whole part above 100: item 360 with weight 5 is
// 36005.
int followOnItem(const Tables& t, int item) { return digits::from(t.ItemTable(item, 13), kAbove100); }
void setFollowOnItem(Tables& t, int item, int v) { setFrom(t.ItemTable(item, 13), kAbove100, v); }

int price(const Tables& t, int item) {
  return digits::below(t.ItemTable(item, field::kPriceHigh), kAbove10000) * kPricePart +
         digits::below(t.ItemTable(item, field::kPriceLow), kAbove10000);
}
// A price of 1,234,567 is stored as 123 in the high field and 4567 in the low one. Both must be
// written together, and each keeps its flag above 10000, fire protection in the high field and
// monster type 14 in the low.
void setPrice(Tables& t, int item, int v) {
  setBelow(t.ItemTable(item, field::kPriceHigh), kAbove10000, v / kPricePart);
  setBelow(t.ItemTable(item, field::kPriceLow), kAbove10000, v % kPricePart);
}

bool worksWhenCarried(const Tables& t, int item, int effect) {
  const int bits = digits::below(t.ItemTable(item, field::kCarryBits), kAbove10000);
  const bool set = (bits >> carryBit(effect) & 1) != 0;
  // The inequality reverses the answer for the two turned bits. With all bits 0, as in a cleared
  // item, only spell nullification and HP per step work while carried.
  return set != carryBitTurned(effect);
}
void setWorksWhenCarried(Tables& t, int item, int effect, bool on) {
  Single& cell = t.ItemTable(item, field::kCarryBits);
  const int mask = 1 << carryBit(effect);
  const int bits = digits::below(cell, kAbove10000);
  // The same inequality undoes the reversal: turning HP per step on clears bit 11, while turning
  // fire protection on sets bit 3.
  const bool set = on != carryBitTurned(effect);
  setBelow(cell, kAbove10000, set ? bits | mask : bits & ~mask);
}

int initialStock(const Tables& t, int item) { return digits::from(t.ShopStockInitial(item), 0); }
// Needs an item number of 1 or more: element 0 holds the map mode in `ShopStockInitial` and the
// saved message time in `ShopStock`, and both would be overwritten.
void setInitialStock(Tables& t, int item, int v) {
  t.ShopStockInitial(item) = v;
  t.ShopStock(item) = v;
}

int mapDisplayLevel(const Tables& t) {
  const int mode = digits::from(t.ShopStockInitial(kMapModeElement), 0);
  if (mode == 0) return 0;
  // Mode 5 is level 1, and modes 1-4 are levels 2-5.
  return mode == kCoordinatesOnlyMode ? 1 : mode + 1;
}
void setMapDisplayLevel(Tables& t, int level) {
  // The subtraction is right only for levels 2-5. It gives -1 for level 0 and 0 for level 1, which
  // would read back as no map, so the next two lines replace both.
  int mode = level - 1;
  if (level == 0) mode = 0;
  if (level == 1) mode = kCoordinatesOnlyMode;
  t.ShopStockInitial(kMapModeElement) = mode;
}

}  // namespace tarno::data::items

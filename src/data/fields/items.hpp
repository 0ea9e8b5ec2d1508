/// The items: named access to the digit groups of `ItemTable` fields 0-16 and
/// 26 (kind, equipping rules, what the item changes, its price, use and
/// follow-on item, carry bits) and to the map display mode kept in
/// `ShopStockInitial` element 0. Every function takes the ITEM
/// NUMBER, 1-360, which is also its row (0 is no item; its row is stored and
/// kept like the others). Every setter replaces its own digits and keeps all
/// the others of the cell; rotated groups are read as the value the rules use
/// and stored by their formula. The protections: item_protections.hpp.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "data/tables.hpp"

namespace tarno::data::items {

/// Fields of an `ItemTable` row that other parts of the program name.
namespace field {
inline constexpr int kKindAndRules = 0;
inline constexpr int kFirstClassBars = 1;                ///< fields 1-3: the classes barred, five to a field
inline constexpr int kDamageDiceAndFaces = 4;            ///< above 10000: monster type 13
inline constexpr int kHpAndDamageConstant = 5;           ///< above 10000: long reach
inline constexpr int kAbilityAndAttacks = 6;             ///< above 10000: gives critical hits
inline constexpr int kChangedAbilityAndProtections = 7;  ///< the changed ability and four protection switches
inline constexpr int kRarityAndTypes = 8;                ///< rarity, monster types 0-2, petrification switch
inline constexpr int kTypes3To7 = 9;                     ///< monster types 3-7
inline constexpr int kTypes8To12 = 10;                   ///< monster types 8-12
inline constexpr int kUseSpell = 11;                     ///< the spell cast on use and its break chance
inline constexpr int kWeightAndFollowOn = 13;
inline constexpr int kPriceLow = 14;   ///< part below 10000: the last four digits
inline constexpr int kPriceHigh = 15;  ///< part below 10000: the ten-thousands and above
inline constexpr int kCarryBits = 26;  ///< above 10000: monster row's encounter frequency
}  // namespace field

/// `ItemNames` columns.
inline constexpr int kTrueName = 0;
inline constexpr int kUnidentifiedName = 1;
inline constexpr std::size_t kNameBytes = 16;

/// Stores name `column` of the item, cut to 16 bytes without splitting a
/// two-byte character.
void setName(Tables& t, int item, int column, std::string_view name);
/// Item 120 carries the word of item kind 7 when the last three digits of
/// its price's low field are 120: its unidentified name then becomes that
/// word. Does nothing otherwise.
void takeBootsWord(Tables& t);
/// A field of an `ItemTable` row and the value it takes.
struct FieldValue {
  int field;
  int value;
};
/// What a new item holds besides zeros: a large weapon (kind 8) with no AC
/// change, HP change 0 and no ability or attack change (both offset forms
/// at 50), weight 0 and item 1 as what it becomes when broken.
inline constexpr std::array<FieldValue, 4> kBlankItem{{{0, 5008}, {5, 50}, {6, 5050}, {13, 100}}};

/// Row 0 is no item: it is stored and kept like the others.
inline constexpr int kNoItem = 0;
/// Item 1 is the broken item, what an item becomes when it breaks or corrodes.
/// Item 120 may carry the word of item kind 7: when the last three digits of
/// its price's low field are 120, the load takes its unidentified name as
/// that kind's term.
inline constexpr int kBootsWordItem = 120;
inline constexpr int kBrokenItem = 1;

// --- field 0: kind (units), alignment rule (tens, 0-6; alignment_rule.hpp),
// change of the wearer's AC (hundreds pair, offset form, −30 to 30), cursed
// (above 10000) ----------------------------------------------------------------

enum Kind : int {
  kWeapon = 0,
  kArmour = 1,
  kHelmet = 2,
  kShield = 3,
  kGauntlets = 4,
  kAccessory = 5,
  kBelonging = 6,  ///< never equipped; the equipping rules do not apply to it
  kBoots = 7,
  kLargeWeapon = 8,  ///< takes two units of holding power
  kLargeShield = 9,  ///< takes two units of holding power
};

int kind(const Tables& t, int item);
void setKind(Tables& t, int item, int v);
bool isWeapon(const Tables& t, int item);  ///< kind 0 or 8
bool isShield(const Tables& t, int item);  ///< kind 3 or 9
bool isLarge(const Tables& t, int item);   ///< kind 8 or 9
bool isBelonging(const Tables& t, int item);
int alignmentRule(const Tables& t, int item);
void setAlignmentRule(Tables& t, int item, int rule);
int armourClassChange(const Tables& t, int item);
void setArmourClassChange(Tables& t, int item, int v);
bool isCursed(const Tables& t, int item);
void setCursed(Tables& t, int item, bool on);

// --- fields 1-3: class c (0-14) may not equip the item when the digit of
// field 1 + INT(c / 5) at 10^(4 − c MOD 5) is 1 ------------------------------

bool classBarred(const Tables& t, int item, int cls);
void setClassBarred(Tables& t, int item, int cls, bool barred);
/// Switches the class's use as the sheet shows it: a digit shown barred
/// (any but 0) becomes 0, a 0 becomes 1; the other classes' digits stay.
void flipClassBarred(Tables& t, int item, int cls);
/// The class's digit as stored, for the item sheet, which shows any digit
/// but 0 as barred.
int classBarDigit(const Tables& t, int item, int cls);

// --- field 16: sex rule (units: 0 none, 1 men only, 2 women only), penalty
// bits (tens), race mask (hundreds and above: bit r set = race r is under
// the race rule, 0-255) ---------------------------------------------------------

enum SexRule : int { kAnySex = 0, kMenOnly = 1, kWomenOnly = 2 };
/// Penalty bits. Alignment: set = cannot equip, clear = equipping curses.
/// Sex and race: set = equipping curses, clear = cannot equip.
inline constexpr int kAlignmentPenalty = 1;
inline constexpr int kSexPenalty = 2;
inline constexpr int kRacePenalty = 4;

/// Whether equipping outside limit `limit` (one of the penalty bits) curses
/// the wearer, by the bits `bits`: the alignment bit curses when clear, the
/// sex and race bits when set.
bool penaltyCurses(int bits, int limit);
/// `bits` with limit `limit`'s consequence: cursing or not equippable; the
/// other bits kept.
int withPenalty(int bits, int limit, bool curses);

int sexRule(const Tables& t, int item);
void setSexRule(Tables& t, int item, int v);
int penaltyBits(const Tables& t, int item);
void setPenaltyBits(Tables& t, int item, int bits);
int raceMask(const Tables& t, int item);
void setRaceMask(Tables& t, int item, int mask);

// --- damage (weapons): dice (field 4 units pair) with faces (field 4
// hundreds pair) plus a constant (field 5 hundreds pair), 0-90 each; reach
// (field 5 above 10000: long when set) ------------------------------------------

int damageDice(const Tables& t, int item);
void setDamageDice(Tables& t, int item, int v);
int damageFaces(const Tables& t, int item);
void setDamageFaces(Tables& t, int item, int v);
int damageConstant(const Tables& t, int item);
void setDamageConstant(Tables& t, int item, int v);
bool hasLongReach(const Tables& t, int item);
void setLongReach(Tables& t, int item, bool on);

// --- changes, offset form: the carrier's HP at every step (field 5 units
// pair, −30 to 30), one ability while equipped (field 6 units pair, −20 to
// 20; the ability 1-8 is field 7's units digit, stored minus 1), attacks per
// round (field 6 hundreds pair, −10 to 30) --------------------------------------

int hpPerStep(const Tables& t, int item);
void setHpPerStep(Tables& t, int item, int v);
int abilityChange(const Tables& t, int item);
void setAbilityChange(Tables& t, int item, int v);
int changedAbility(const Tables& t, int item);
void setChangedAbility(Tables& t, int item, int ability);
int attacksPerRound(const Tables& t, int item);
void setAttacksPerRound(Tables& t, int item, int v);

// --- field 8 thousands: rarity of a chest item, 0-9 ---------------------------

int rarity(const Tables& t, int item);
void setRarity(Tables& t, int item, int v);

// --- monster-type flags: type t 0-12 in field 8 + INT((t + 2) / 5) at digit
// 10^((12 − t) MOD 5); type 13 field 4 above 10000; type 14 field 14 above
// 10000 ------------------------------------------------------------------------

bool monsterTypeFlag(const Tables& t, int item, int type);
void setMonsterTypeFlag(Tables& t, int item, int type, bool on);

// --- use: spell cast (field 11 units pair, a `SpellTable` row 0-80) and the
// chance % that the item then breaks (field 11 part above 100); miracle of
// the special power (field 12 units pair, 0-38) and its break chance (field
// 12 part above 100) --------------------------------------------------------------

int useSpell(const Tables& t, int item);
void setUseSpell(Tables& t, int item, int spell);
int useBreakChance(const Tables& t, int item);
void setUseBreakChance(Tables& t, int item, int v);
int miracle(const Tables& t, int item);
void setMiracle(Tables& t, int item, int v);
int powerBreakChance(const Tables& t, int item);
void setPowerBreakChance(Tables& t, int item, int v);

// --- field 13: weight (units pair, 0-99) and follow-on item, what the item
// becomes when it breaks (part above 100, 1-360) ---------------------------------

int weight(const Tables& t, int item);
void setWeight(Tables& t, int item, int v);
int followOnItem(const Tables& t, int item);
void setFollowOnItem(Tables& t, int item, int v);

// --- price, 0-50,000,000: (field 15 MOD 10000) × 10000 + (field 14 MOD
// 10000); the parts above 10000 hold flags and are kept ---------------------------

int price(const Tables& t, int item);
void setPrice(Tables& t, int item, int v);

// --- field 26, part below 10000: carry bits 0-12. Each says whether one
// effect works while the item is merely carried or only while it is
// equipped; bits 2 and 11 are stored the other way round ----------------------

enum CarryEffect : int {
  kSpellOnUse = 0,
  kMiracleOnUse = 1,
  kSpellNullification = 2,
  kFireProtection = 3,
  kColdProtection = 4,
  kPoisonProtection = 5,
  kPetrificationProtection = 6,
  kDrainProtection = 7,
  kParalysisProtection = 8,
  kCriticalHitProtection = 9,
  kCriticalHits = 10,
  kHpPerStep = 11,
  kMonsterTypeFlags = 12,
};

bool worksWhenCarried(const Tables& t, int item, int effect);
void setWorksWhenCarried(Tables& t, int item, int effect, bool on);

/// `ShopStock` element 0: the player's message time, kept there while the
/// game is saved.
inline constexpr int kSavedMessageTimeElement = 0;

// --- the shop's stock of an item: `ShopStockInitial` and `ShopStock` elements
// 1-360, plain numbers, 0-999 or kUnlimitedStock ---------------------------------

inline constexpr int kUnlimitedStock = 9999;
/// Any stock from this one up counts as unlimited.
inline constexpr int kUnlimitedFrom = 9000;

int initialStock(const Tables& t, int item);
/// The stock a game starts with, and the running stock of the game in
/// progress with it, so that the shop starts again from the new value.
void setInitialStock(Tables& t, int item, int v);

// --- `ShopStockInitial` element 0: the dungeon map shown while walking. The
// level is in display order (0 none, 1 coordinates only, 2 walked part, 3
// whole floor, 4 detailed, 5 complete); the stored mode is 0 for 0, 5 for
// level 1 and level − 1 otherwise ----------------------------------------------------

inline constexpr int kMapModeElement = 0;
inline constexpr int kCoordinatesOnlyMode = 5;  ///< the stored mode of level 1

int mapDisplayLevel(const Tables& t);
void setMapDisplayLevel(Tables& t, int level);

}  // namespace tarno::data::items

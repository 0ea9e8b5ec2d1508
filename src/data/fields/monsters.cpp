/*
 * Translates between the packed cells of a monster's row and the plain values the rules use. A
 * getter takes its digit group out of the cell and undoes any offset, rotation or special code;
 * the matching setter applies the reverse and rewrites that group alone, so setters of different
 * groups can run in any order. Names and experience are the exceptions, as they fill their whole
 * cell. Attack numbers are range-checked here, while other values go on to the digit helpers
 * without a check in this code.
 */
#include "data/fields/monsters.hpp"

#include <cstdio>
#include <string>
#include <utility>

#include "core/error.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/items.hpp"
#include "data/fields/stored_forms.hpp"

namespace tarno::data::monsters {
namespace {

using namespace digits;  // NOLINT: the group positions and writers read best unqualified here

constexpr int kExperienceOffset = 30000;
// Lets a pair of digits, which has no sign, hold negative classes: −60 is kept as 10 and 20 as 90,
// which leaves pair 0 free to mean that attacks fail.
constexpr int kArmourClassOffset = 70;
// Lies just past 90, the highest real constant, so the code for −1 cannot be mistaken for one.
constexpr int kConstantMinusOne = 91;
constexpr int kFrequencyAlways = 10;

/// Attack k's faces are in field 3k − 2, its dice in 3k − 1, its constant in 3k.
int attackField(int attack, int fromLast) {
  // Without this check attack 7 would reach fields 19 to 21, whose units pairs hold a picture, the
  // action pattern and the lightning cut.
  if (attack < 1 || attack > kMaxAttacks) raise(error::kSubscript);
  return 3 * attack - fromLast;
}
// These three are distances back from field 3k: attack 2 has its faces in 6 − 2 = 4, its dice in 6
// − 1 = 5 and its constant in 6.
constexpr int kFaces = 2;
constexpr int kDice = 1;
constexpr int kConstant = 0;

/// A corrosion rate of 100 % is stored as 0.
int readRate(int s) { return s == 0 ? 100 : s; }
// A rate of 0 % has no form of its own: it would be written as 0 and read back as 100. Corrosion
// is switched off through `setCorrodesArmour`, not through a rate.
int storeRate(int p) { return p == 100 ? 0 : p; }

}  // namespace

void setName(Tables& t, int row, int column, std::string_view name) {
  std::string stored(sjis::cutToBytes(name, kNameBytes));
  // Only ever lengthens, since the cut leaves at most 16 bytes. If a two-byte character would
  // straddle the limit, 15 bytes remain and one blank is added; an empty name becomes 16 blanks.
  stored.resize(kNameBytes, ' ');
  t.MonsterNames(row, column) = std::move(stored);
}

// The whole cell is one number here, with no other group beside it: a stored −29999 reads as 1.
int experience(const Tables& t, int row) { return digits::from(t.MonsterTable(row, 0), 0) + kExperienceOffset; }
void setExperience(Tables& t, int row, int v) { t.MonsterTable(row, 0) = v - kExperienceOffset; }

// Shares its cell with the attack count and attack 1's faces: 2304 is type 2, 3 attacks and 4
// faces.
int type(const Tables& t, int row) { return digits::from(t.MonsterTable(row, 1), kAbove1000); }
void setType(Tables& t, int row, int v) { setFrom(t.MonsterTable(row, 1), kAbove1000, v); }
int attackCount(const Tables& t, int row) { return digits::digit(t.MonsterTable(row, 1), kHundredsDigit); }
void setAttackCount(Tables& t, int row, int v) { setDigit(t.MonsterTable(row, 1), kHundredsDigit, v); }

int attackFaces(const Tables& t, int row, int attack) {
  return digits::pair(t.MonsterTable(row, attackField(attack, kFaces)), kUnitsPair);
}
void setAttackFaces(Tables& t, int row, int attack, int v) {
  setPair(t.MonsterTable(row, attackField(attack, kFaces)), kUnitsPair, v);
}
int attackDice(const Tables& t, int row, int attack) {
  return digits::pair(t.MonsterTable(row, attackField(attack, kDice)), kUnitsPair);
}
void setAttackDice(Tables& t, int row, int attack, int v) {
  setPair(t.MonsterTable(row, attackField(attack, kDice)), kUnitsPair, v);
}
int attackConstant(const Tables& t, int row, int attack) {
  const int s = digits::pair(t.MonsterTable(row, attackField(attack, kConstant)), kUnitsPair);
  // A pair cannot carry a sign, so 91 stands for −1. The setter does the reverse, and a constant
  // of 91 passed to it would therefore read back as −1.
  return s == kConstantMinusOne ? -1 : s;
}
void setAttackConstant(Tables& t, int row, int attack, int v) {
  setPair(t.MonsterTable(row, attackField(attack, kConstant)), kUnitsPair, v == -1 ? kConstantMinusOne : v);
}

// Takes everything from the hundreds up instead of a pair, so levels past 99 fit: 15003 is level
// 150 with 3 dice for attack 1.
int level(const Tables& t, int row) { return digits::from(t.MonsterTable(row, 2), kAbove100); }
void setLevel(Tables& t, int row, int v) { setFrom(t.MonsterTable(row, 2), kAbove100, v); }

bool isLarge(const Tables& t, int row) { return forms::flag(t.MonsterTable(row, 3)); }
void setLarge(Tables& t, int row, bool on) { forms::setFlag(t.MonsterTable(row, 3), on); }
// When the pair is 0 this returns −70, which is a mark and not a class on the scale; ask
// `attacksAlwaysFail` to tell the two apart.
int armourClass(const Tables& t, int row) {
  return digits::pair(t.MonsterTable(row, 3), kHundredsPair) - kArmourClassOffset;
}
void setArmourClass(Tables& t, int row, int v) {
  setPair(t.MonsterTable(row, 3), kHundredsPair, v + kArmourClassOffset);
}
bool attacksAlwaysFail(const Tables& t, int row) { return digits::pair(t.MonsterTable(row, 3), kHundredsPair) == 0; }
// Overwrites the armour class, since both live in the same pair. There is no setter to take the
// mark back: storing a class of −60 to 20 with `setArmourClass` removes it.
void setAttacksAlwaysFail(Tables& t, int row) { setPair(t.MonsterTable(row, 3), kHundredsPair, 0); }

// The hit point constant and faces are pairs and stop at 99, while the number of dice is the top
// group of its cell and can go higher.
int hitPointConstant(const Tables& t, int row) { return digits::pair(t.MonsterTable(row, 4), kHundredsPair); }
void setHitPointConstant(Tables& t, int row, int v) { setPair(t.MonsterTable(row, 4), kHundredsPair, v); }
int hitPointFaces(const Tables& t, int row) { return digits::pair(t.MonsterTable(row, 5), kHundredsPair); }
void setHitPointFaces(Tables& t, int row, int v) { setPair(t.MonsterTable(row, 5), kHundredsPair, v); }
int hitPointDice(const Tables& t, int row) { return digits::from(t.MonsterTable(row, 6), kAbove100); }
void setHitPointDice(Tables& t, int row, int v) { setFrom(t.MonsterTable(row, 6), kAbove100, v); }

// The three parts of the group size are single digits in three neighbouring cells, so each has to
// be set by its own call and none can exceed 9.
int groupSizeFaces(const Tables& t, int row) { return digits::digit(t.MonsterTable(row, 7), kHundredsDigit); }
void setGroupSizeFaces(Tables& t, int row, int v) { setDigit(t.MonsterTable(row, 7), kHundredsDigit, v); }
int groupSizeDice(const Tables& t, int row) { return digits::digit(t.MonsterTable(row, 8), kHundredsDigit); }
void setGroupSizeDice(Tables& t, int row, int v) { setDigit(t.MonsterTable(row, 8), kHundredsDigit, v); }
int groupSizeConstant(const Tables& t, int row) { return digits::digit(t.MonsterTable(row, 9), kHundredsDigit); }
void setGroupSizeConstant(Tables& t, int row, int v) { setDigit(t.MonsterTable(row, 9), kHundredsDigit, v); }

// Faces and dice sit side by side in field 12: 1100 there means one die of one face, with the
// constant kept apart in field 13.
int agilityFaces(const Tables& t, int row) { return digits::digit(t.MonsterTable(row, 12), kThousandsDigit); }
void setAgilityFaces(Tables& t, int row, int v) { setDigit(t.MonsterTable(row, 12), kThousandsDigit, v); }
int agilityDice(const Tables& t, int row) { return digits::digit(t.MonsterTable(row, 12), kHundredsDigit); }
void setAgilityDice(Tables& t, int row, int v) { setDigit(t.MonsterTable(row, 12), kHundredsDigit, v); }
int agilityConstant(const Tables& t, int row) { return digits::pair(t.MonsterTable(row, 13), kHundredsPair); }
void setAgilityConstant(Tables& t, int row, int v) { setPair(t.MonsterTable(row, 13), kHundredsPair, v); }

// The gaze is a number and not a flag, so it is read as the whole part above 10000: 20504 is gaze
// 2, a hit point constant of 5 and 4 faces for attack 2.
int gaze(const Tables& t, int row) { return digits::from(t.MonsterTable(row, 4), kAbove10000); }
void setGaze(Tables& t, int row, int v) { setFrom(t.MonsterTable(row, 4), kAbove10000, v); }
int breath(const Tables& t, int row) { return digits::digit(t.MonsterTable(row, 9), kThousandsDigit); }
void setBreath(Tables& t, int row, int v) { setDigit(t.MonsterTable(row, 9), kThousandsDigit, v); }
bool poisons(const Tables& t, int row) { return forms::flag(t.MonsterTable(row, 5)); }
void setPoisons(Tables& t, int row, bool on) { forms::setFlag(t.MonsterTable(row, 5), on); }
bool petrifies(const Tables& t, int row) { return forms::flag(t.MonsterTable(row, 7)); }
void setPetrifies(Tables& t, int row, bool on) { forms::setFlag(t.MonsterTable(row, 7), on); }
bool hitsCritically(const Tables& t, int row) { return forms::flag(t.MonsterTable(row, 8)); }
void setHitsCritically(Tables& t, int row, bool on) { forms::setFlag(t.MonsterTable(row, 8), on); }
// Uses a digit because the flag place of field 10 is taken by the cold resistance: 11204 has that
// flag set, paralyses, drains 2 levels and gives attack 4 four faces. Any digit but 0 counts as
// paralysing, and the setter writes 1.
bool paralyses(const Tables& t, int row) { return digits::digit(t.MonsterTable(row, 10), kThousandsDigit) != 0; }
void setParalyses(Tables& t, int row, bool on) { setDigit(t.MonsterTable(row, 10), kThousandsDigit, on ? 1 : 0); }
int levelsDrained(const Tables& t, int row) { return digits::digit(t.MonsterTable(row, 10), kHundredsDigit); }
void setLevelsDrained(Tables& t, int row, int v) { setDigit(t.MonsterTable(row, 10), kHundredsDigit, v); }

// The spell levels sit between a flag and the group size digit in fields 7 and 8, so they are
// single digits.
int holySpellLevel(const Tables& t, int row) { return digits::digit(t.MonsterTable(row, 7), kThousandsDigit); }
void setHolySpellLevel(Tables& t, int row, int v) { setDigit(t.MonsterTable(row, 7), kThousandsDigit, v); }
int magicSpellLevel(const Tables& t, int row) { return digits::digit(t.MonsterTable(row, 8), kThousandsDigit); }
void setMagicSpellLevel(Tables& t, int row, int v) { setDigit(t.MonsterTable(row, 8), kThousandsDigit, v); }

bool resistsSleep(const Tables& t, int row) { return forms::flag(t.MonsterTable(row, 11)); }
void setResistsSleep(Tables& t, int row, bool on) { forms::setFlag(t.MonsterTable(row, 11), on); }
// Field 21 also holds a pair of the next item, so change this flag through the setter and never by
// writing the whole cell.
bool resistsParalysis(const Tables& t, int row) { return forms::flag(t.MonsterTable(row, 21)); }
void setResistsParalysis(Tables& t, int row, bool on) { forms::setFlag(t.MonsterTable(row, 21), on); }
bool resistsPetrification(const Tables& t, int row) { return forms::flag(t.MonsterTable(row, 22)); }
void setResistsPetrification(Tables& t, int row, bool on) { forms::setFlag(t.MonsterTable(row, 22), on); }
bool resistsCriticalHits(const Tables& t, int row) { return forms::flag(t.MonsterTable(row, 23)); }
void setResistsCriticalHits(Tables& t, int row, bool on) { forms::setFlag(t.MonsterTable(row, 23), on); }

// The three flags are stored apart from their percentages, so setting a cut does not bring it into
// force, and clearing a flag keeps the percentage for later.
bool fireResistanceInForce(const Tables& t, int row) { return forms::flag(t.MonsterTable(row, 9)); }
void setFireResistanceInForce(Tables& t, int row, bool on) { forms::setFlag(t.MonsterTable(row, 9), on); }
bool coldResistanceInForce(const Tables& t, int row) { return forms::flag(t.MonsterTable(row, 10)); }
void setColdResistanceInForce(Tables& t, int row, bool on) { forms::setFlag(t.MonsterTable(row, 10), on); }
bool lightningResistanceInForce(const Tables& t, int row) { return forms::flag(t.MonsterTable(row, 20)); }
void setLightningResistanceInForce(Tables& t, int row, bool on) { forms::setFlag(t.MonsterTable(row, 20), on); }
int fireDamageCut(const Tables& t, int row) {
  return forms::readRotation50(digits::pair(t.MonsterTable(row, 22), kUnitsPair));
}
void setFireDamageCut(Tables& t, int row, int percent) {
  setPair(t.MonsterTable(row, 22), kUnitsPair, forms::storeRotation50(percent));
}
int coldDamageCut(const Tables& t, int row) {
  return forms::readRotation50(digits::pair(t.MonsterTable(row, 23), kUnitsPair));
}
void setColdDamageCut(Tables& t, int row, int percent) {
  setPair(t.MonsterTable(row, 23), kUnitsPair, forms::storeRotation50(percent));
}
// Lightning has a cut but no raise: the hundreds pair of field 21, where fields 22 and 23 keep
// theirs, belongs to an item.
int lightningDamageCut(const Tables& t, int row) {
  return forms::readRotation50(digits::pair(t.MonsterTable(row, 21), kUnitsPair));
}
void setLightningDamageCut(Tables& t, int row, int percent) {
  setPair(t.MonsterTable(row, 21), kUnitsPair, forms::storeRotation50(percent));
}
// The raises are crossed with the cuts: field 22 holds the fire cut and the cold raise, field 23
// the cold cut and the fire raise. Cuts and raises also use different rotations, so their
// conversions cannot be exchanged.
int fireDamageRaise(const Tables& t, int row) {
  return forms::readRotation20(digits::pair(t.MonsterTable(row, 23), kHundredsPair));
}
void setFireDamageRaise(Tables& t, int row, int percent) {
  setPair(t.MonsterTable(row, 23), kHundredsPair, forms::storeRotation20(percent));
}
int coldDamageRaise(const Tables& t, int row) {
  return forms::readRotation20(digits::pair(t.MonsterTable(row, 22), kHundredsPair));
}
void setColdDamageRaise(Tables& t, int row, int percent) {
  setPair(t.MonsterTable(row, 22), kHundredsPair, forms::storeRotation20(percent));
}

int hitPointsRegained(const Tables& t, int row) { return digits::pair(t.MonsterTable(row, 11), kHundredsPair); }
void setHitPointsRegained(Tables& t, int row, int v) { setPair(t.MonsterTable(row, 11), kHundredsPair, v); }
// Running away and calling for help are levels, not flags, although they fill the same place above
// 10000 that holds a flag in the fields around them.
int runsAway(const Tables& t, int row) { return forms::readLevel5(digits::from(t.MonsterTable(row, 12), kAbove10000)); }
void setRunsAway(Tables& t, int row, int level) {
  setFrom(t.MonsterTable(row, 12), kAbove10000, forms::storeLevel5(level));
}
int callsForHelp(const Tables& t, int row) {
  return forms::readLevel5(digits::from(t.MonsterTable(row, 13), kAbove10000));
}
void setCallsForHelp(Tables& t, int row, int level) {
  setFrom(t.MonsterTable(row, 13), kAbove10000, forms::storeLevel5(level));
}
bool neverNegotiates(const Tables& t, int row) { return forms::flag(t.MonsterTable(row, 14)); }
void setNeverNegotiates(Tables& t, int row, bool on) { forms::setFlag(t.MonsterTable(row, 14), on); }
bool partyCannotFlee(const Tables& t, int row) { return forms::flag(t.MonsterTable(row, 15)); }
void setPartyCannotFlee(Tables& t, int row, bool on) { forms::setFlag(t.MonsterTable(row, 15), on); }

// This is a row counted from 0, while treasure ranks count from 1: a blank monster's 0 here is
// rank 1, and its 1500 in field 15 is row 15, rank 16.
int wanderingTreasureRow(const Tables& t, int row) { return digits::pair(t.MonsterTable(row, 14), kHundredsPair); }
void setWanderingTreasureRow(Tables& t, int row, int v) { setPair(t.MonsterTable(row, 14), kHundredsPair, v); }
int roomTreasureRow(const Tables& t, int row) { return digits::pair(t.MonsterTable(row, 15), kHundredsPair); }
void setRoomTreasureRow(Tables& t, int row, int v) { setPair(t.MonsterTable(row, 15), kHundredsPair, v); }

int spellFailChance(const Tables& t, int row) { return digits::from(t.MonsterTable(row, 16), kAbove100); }
void setSpellFailChance(Tables& t, int row, int v) { setFrom(t.MonsterTable(row, 16), kAbove100, v); }
// Holds a row and not a monster number. Row 0 is a monster like the others, so a stored 0 names it
// and the field has no value for having no companion.
int companion(const Tables& t, int row) { return digits::from(t.MonsterTable(row, 17), kAbove100); }
void setCompanion(Tables& t, int row, int companionRow) { setFrom(t.MonsterTable(row, 17), kAbove100, companionRow); }
int companionChance(const Tables& t, int row) { return digits::from(t.MonsterTable(row, 18), kAbove100); }
void setCompanionChance(Tables& t, int row, int v) { setFrom(t.MonsterTable(row, 18), kAbove100, v); }

std::string pictureFile(int number) {
  char name[16];
  // Eight hexadecimal digits, the five characters after them and the closing zero make 14 bytes,
  // so 16 hold any 32-bit number. Picture 460 gives "1CCM.BMP"; 0, which means no picture, would
  // still give a name, so callers must test for it first.
  std::snprintf(name, sizeof name, "%XM.BMP", static_cast<unsigned>(number));
  return name;
}
// The two pictures share field 19: 2605 is picture 26 under the true name and 5 under the
// unidentified one. Only the upper part has room for numbers past 99.
int truePicture(const Tables& t, int row) { return digits::from(t.MonsterTable(row, 19), kAbove100); }
void setTruePicture(Tables& t, int row, int v) { setFrom(t.MonsterTable(row, 19), kAbove100, v); }
int unidentifiedPicture(const Tables& t, int row) { return digits::pair(t.MonsterTable(row, 19), kUnitsPair); }
void setUnidentifiedPicture(Tables& t, int row, int v) { setPair(t.MonsterTable(row, 19), kUnitsPair, v); }

int waking(const Tables& t, int row) {
  const int s = digits::digit(t.MonsterTable(row, 20), kThousandsDigit);
  // Stored 0 to 5 read as 4 to 9, and stored 6 to 9 as 0 to 3, so all ten digits are used and a
  // zeroed cell means 4.
  return s <= 5 ? s + 4 : s - 6;
}
void setWaking(Tables& t, int row, int v) {
  // Reverses the reading for 0 to 9: 9 is stored as 5, 0 as 6 and 3 as 9.
  setDigit(t.MonsterTable(row, 20), kThousandsDigit, v >= 4 ? v - 4 : v + 6);
}
int intelligence(const Tables& t, int row) {
  const int s = digits::digit(t.MonsterTable(row, 20), kHundredsDigit);
  // Stored 0 to 4 read as 5 to 9, and 5 to 8 as 1 to 4. A stored 9 comes out as 9 − 4 = 5, the
  // same as a stored 0, which is why `intelligenceOffScale` looks at the digit itself.
  return s < 5 ? s + 5 : s - 4;
}
void setIntelligence(Tables& t, int row, int v) {
  // Expects 1 to 9: 4 is stored as 8 and 9 as 4. A 0 would also be stored as 4 and so read back as
  // 9.
  setDigit(t.MonsterTable(row, 20), kHundredsDigit, v >= 5 ? v - 5 : v + 4);
}
bool intelligenceOffScale(const Tables& t, int row) {
  return digits::digit(t.MonsterTable(row, 20), kHundredsDigit) == 9;
}
int actionPattern(const Tables& t, int row) { return digits::pair(t.MonsterTable(row, 20), kUnitsPair); }
void setActionPattern(Tables& t, int row, int v) { setPair(t.MonsterTable(row, 20), kUnitsPair, v); }

// One cell holds the kind of corrosion and both rates: 12050 corrodes on a hit only, at 20 %, with
// a miss rate of 50. A cell of 10000 gives 100 % for both rates.
int corrodesArmour(const Tables& t, int row) { return digits::from(t.MonsterTable(row, 24), kAbove10000); }
void setCorrodesArmour(Tables& t, int row, int v) { setFrom(t.MonsterTable(row, 24), kAbove10000, v); }
int corrosionRateOnHit(const Tables& t, int row) {
  return readRate(digits::pair(t.MonsterTable(row, 24), kHundredsPair));
}
// The rate is kept whatever the kind of corrosion is, so `corrodesArmour` has to be read as well
// to know whether it applies.
void setCorrosionRateOnHit(Tables& t, int row, int percent) {
  setPair(t.MonsterTable(row, 24), kHundredsPair, storeRate(percent));
}
int corrosionRateOnMiss(const Tables& t, int row) {
  return readRate(digits::pair(t.MonsterTable(row, 24), kUnitsPair));
}
void setCorrosionRateOnMiss(Tables& t, int row, int percent) {
  setPair(t.MonsterTable(row, 24), kUnitsPair, storeRate(percent));
}
// Up to 100 %, so it needs the open-ended part above the units pair; that pair is an item's and
// must survive the setter.
int weaponCorrosionChance(const Tables& t, int row) { return digits::from(t.MonsterTable(row, 25), kAbove100); }
void setWeaponCorrosionChance(Tables& t, int row, int v) { setFrom(t.MonsterTable(row, 25), kAbove100, v); }

// A 0 is handed back as it is, so the caller has to put the scenario's value in its place.
int breathStrength(const Tables& t, int row) { return digits::from(t.MonsterTable(row, 31), kAbove100); }
void setBreathStrength(Tables& t, int row, int v) { setFrom(t.MonsterTable(row, 31), kAbove100, v); }
int negotiationChance(const Tables& t, int row) {
  return forms::readRotation50(digits::pair(t.MonsterTable(row, 31), kUnitsPair));
}
void setNegotiationChance(Tables& t, int row, int percent) {
  setPair(t.MonsterTable(row, 31), kUnitsPair, forms::storeRotation50(percent));
}

int encounterFrequency(const Tables& t, int row) {
  // The row in `ItemTable` is the monster's own row number, but the lower four digits of this cell
  // describe the item kept there. That is why only the part above 10000 is read and written.
  const int s = digits::from(t.ItemTable(row, items::field::kCarryBits), kAbove10000);
  // The group takes the values 0 to 9 for frequencies 1 to 10, so a cell with nothing above 10000
  // means the highest one.
  return s == 0 ? kFrequencyAlways : s;
}
void setEncounterFrequency(Tables& t, int row, int v) {
  // Both 10 and 0 end up stored as 0 and read back as 10, so a frequency of never cannot be
  // expressed here.
  setFrom(t.ItemTable(row, items::field::kCarryBits), kAbove10000, v == kFrequencyAlways ? 0 : v);
}

}  // namespace tarno::data::monsters

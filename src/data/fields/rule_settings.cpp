/*
 * Translates between the values the game's rules use and the form in which SystemSettings cells
 * hold them. Plain rules take a whole cell through value or flag; packed cells are split by digit,
 * pair, below and from, with a setter at the same digit position for each group. Rotated groups
 * are decoded on reading and encoded on writing, so the two formulas of a pair must change
 * together, and tables already stored depend on them. Room, cure, ability and sex numbers are
 * added to a first cell without a range check, so callers must keep to the ranges in the header.
 */
#include "data/fields/rule_settings.hpp"

#include <algorithm>

#include "data/fields/settings_cells.hpp"
#include "data/fields/stored_forms.hpp"

namespace tarno::data::settings {
namespace {

using namespace cells;

// The fee has digits 0 to 3 and the chance everything above: a poison cell of 300250 is a fee of
// 250 and a stored chance of 30, which means 100 %.
constexpr int kCureChanceDigit = 4;

int cureCell(int cure) { return kFirstCureCell + cure; }

}  // namespace

void setFileKey(Tables& t, int key) { setValue(t, kFileKeyCell, key); }

int wanderingMonsters(const Tables& t) { return value(t, kWanderingMonstersCell); }
void setWanderingMonsters(Tables& t, int v) { setValue(t, kWanderingMonstersCell, v); }

bool noRaces(const Tables& t) { return flag(t, kNoRacesCell); }
void setNoRaces(Tables& t, bool on) { setFlag(t, kNoRacesCell, on); }

bool alignmentUsed(const Tables& t) { return flag(t, kAlignmentCell); }
void setAlignmentUsed(Tables& t, bool on) { setFlag(t, kAlignmentCell, on); }

// Abilities count from 1, hence the - 1: ability 1 is cell 4 and ability 8 cell 11. Ability 0
// would reach the alignment flag and 9 the class change rule.
bool abilityUsed(const Tables& t, int ability) { return flag(t, kFirstAbilityUsedCell + ability - 1); }
void setAbilityUsed(Tables& t, int ability, bool on) { setFlag(t, kFirstAbilityUsedCell + ability - 1, on); }

bool resetAbilitiesOnClassChange(const Tables& t) { return flag(t, kResetAbilitiesCell); }
void setResetAbilitiesOnClassChange(Tables& t, bool on) { setFlag(t, kResetAbilitiesCell, on); }

int normalAbilityMaximum(const Tables& t) { return value(t, kNormalAbilityMaximumCell); }
void setNormalAbilityMaximum(Tables& t, int v) { setValue(t, kNormalAbilityMaximumCell, v); }
int specialAbilityMaximum(const Tables& t) { return value(t, kSpecialAbilityMaximumCell); }
void setSpecialAbilityMaximum(Tables& t, int v) { setValue(t, kSpecialAbilityMaximumCell, v); }

// Settings up to 40 are limits in themselves, and larger ones are distances from 50: with a race
// base of 10, 18 gives 18, 55 gives 15 and 45 gives 5.
int abilityMaximum(int setting, int raceBase) {
  constexpr int kLargestAbsolute = 40;
  constexpr int kRelativeZero = 50;
  return setting > kLargestAbsolute ? raceBase + (setting - kRelativeZero) : setting;
}

int innPrice(const Tables& t, int room) { return value(t, kFirstInnPriceCell + room); }
void setInnPrice(Tables& t, int room, int price) { setValue(t, kFirstInnPriceCell + room, price); }

int cureFee(const Tables& t, int cure) { return below(t, cureCell(cure), kCureChanceDigit); }
void setCureFee(Tables& t, int cure, int fee) { setBelow(t, cureCell(cure), kCureChanceDigit, fee); }

int cureChance(const Tables& t, int cure) {
  const int s = from(t, cureCell(cure), kCureChanceDigit);
  // Values above 130 are stored unrotated and must be caught first, or the formulas below would
  // turn them into other chances.
  if (s > 130) return s;
  if (cure < kCureDeath) return 130 - s;
  // For death and soul, 0 to 40 stand for 90 to 130 % and 41 to 130 for 0 to 89 %, so the two
  // ranges meet without overlapping.
  return s <= 40 ? s + 90 : s - 41;
}

// The chance stays rotated in this number, so a larger cell need not mean a better chance: with no
// fee, death at 90 % is 0 and at 89 % is 1300000.
double storedCure(const Tables& t, int cure) { return double(t.SystemSettings(cureCell(cure))); }

// The exact inverse of cureChance for chances of 0 or more. A negative one does not survive: for
// poison, -5 would be stored as 135 and read back as 135.
void setCureChance(Tables& t, int cure, int r) {
  int s = r;
  if (r <= 130) {
    if (cure < kCureDeath) {
      s = 130 - r;
    } else {
      // A chance of 90 goes to 0 and 130 to 40; 0 goes to 41 and 89 to 130.
      s = r >= 90 ? r - 90 : r + 41;
    }
  }
  setFrom(t, cureCell(cure), kCureChanceDigit, s);
}

// The whole cell is 0 only when the fee is 0 and the chance is 130 %, which is stored as 0. With
// no fee but a chance of 129 % the cell is 10000, and the return to town cures nothing.
bool curedOnReturnToTown(const Tables& t, int cure) {
  return (cure == kCurePoison || cure == kCureParalysis) && double(t.SystemSettings(cureCell(cure))) == 0;
}

bool surpriseBlocksSpells(const Tables& t) { return flag(t, kSurpriseSpellsCell); }
void setSurpriseBlocksSpells(Tables& t, bool on) { setFlag(t, kSurpriseSpellsCell, on); }
bool surpriseBlocksBreath(const Tables& t) { return flag(t, kSurpriseBreathCell); }
void setSurpriseBlocksBreath(Tables& t, bool on) { setFlag(t, kSurpriseBreathCell, on); }
bool surpriseBlocksItems(const Tables& t) { return flag(t, kSurpriseItemsCell); }
void setSurpriseBlocksItems(Tables& t, bool on) { setFlag(t, kSurpriseItemsCell, on); }

int dungeonDepth(const Tables& t) { return value(t, kDungeonDepthCell); }
void setDungeonDepth(Tables& t, int floors) { setValue(t, kDungeonDepthCell, floors); }
// Use this rather than dungeonDepth to bound a loop over the floor tables: a cell of 35 counts as
// 30 and one of -2 as 0, so the loop does not run.
int editableFloors(const Tables& t) { return std::clamp(dungeonDepth(t), 0, kMostFloors); }

int spellsAfterClassChange(const Tables& t) { return value(t, kSpellsAfterClassChangeCell); }
void setSpellsAfterClassChange(Tables& t, int choice) { setValue(t, kSpellsAfterClassChangeCell, choice); }

int maxPartySize(const Tables& t) { return value(t, kMaxPartySizeCell); }
void setMaxPartySize(Tables& t, int v) { setValue(t, kMaxPartySizeCell, v); }

int directAttackers(const Tables& t) { return value(t, kDirectAttackersCell); }
void setDirectAttackers(Tables& t, int v) { setValue(t, kDirectAttackersCell, v); }

bool mixedAlignments(const Tables& t) { return flag(t, kMixedAlignmentsCell); }
void setMixedAlignments(Tables& t, bool on) { setFlag(t, kMixedAlignmentsCell, on); }

int endItem(const Tables& t) { return value(t, kEndItemCell); }
void setEndItem(Tables& t, int item) { setValue(t, kEndItemCell, item); }

bool sexesUsed(const Tables& t) { return flag(t, kSexesCell); }
void setSexesUsed(Tables& t, bool on) { setFlag(t, kSexesCell, on); }

bool thievesSteal(const Tables& t) { return flag(t, kThievesStealCell); }
void setThievesSteal(Tables& t, bool on) { setFlag(t, kThievesStealCell, on); }

bool noClassChange(const Tables& t) { return flag(t, kNoClassChangeCell); }
void setNoClassChange(Tables& t, bool on) { setFlag(t, kNoClassChangeCell, on); }

int itemSlots(const Tables& t) { return value(t, kItemSlotsCell); }
void setItemSlots(Tables& t, int slots) { setValue(t, kItemSlotsCell, slots); }

int armourClassRule(const Tables& t) { return value(t, kArmourClassRuleCell); }
void setArmourClassRule(Tables& t, int choice) { setValue(t, kArmourClassRuleCell, choice); }

int spellSystem(const Tables& t) { return value(t, kSpellSystemCell); }
void setSpellSystem(Tables& t, int choice) { setValue(t, kSpellSystemCell, choice); }

bool weaponRangeUsed(const Tables& t) { return flag(t, kWeaponRangeCell); }
int weaponRangeSetting(const Tables& t) { return value(t, kWeaponRangeCell); }
void setWeaponRangeUsed(Tables& t, bool on) { setFlag(t, kWeaponRangeCell, on); }

// The lobby and the large room have no cell, so their healing is fixed here and the cells start at
// the two-person room: room 3 reads cell 42.
int innHealing(const Tables& t, int room) {
  if (room < kTwoPersonRoom) return room == kLargeRoom ? 1 : 0;
  return value(t, kFirstInnHealingCell + room - kTwoPersonRoom);
}
// The room must be 2 to 4. Rooms 0 and 1 would land on cells 39 and 40, which hold the spell
// system and the weapon range.
void setInnHealing(Tables& t, int room, int hp) { setValue(t, kFirstInnHealingCell + room - kTwoPersonRoom, hp); }

int highestHolySpellLevel(const Tables& t) { return value(t, kHighestHolySpellLevelCell); }
void setHighestHolySpellLevel(Tables& t, int level) { setValue(t, kHighestHolySpellLevelCell, level); }
int highestMagicSpellLevel(const Tables& t) { return value(t, kHighestMagicSpellLevelCell); }
void setHighestMagicSpellLevel(Tables& t, int level) { setValue(t, kHighestMagicSpellLevelCell, level); }

int shopBuyPercent(const Tables& t) { return value(t, kShopBuyPercentCell); }
void setShopBuyPercent(Tables& t, int percent) { setValue(t, kShopBuyPercentCell, percent); }

namespace {
// Storing 5 for no modifier keeps -3 to +3 as the digits 2 to 8, with no sign needed. A digit of 0
// therefore reads as -5, not as no modifier.
constexpr int kSexModifierZero = 5;
constexpr int kAbilitiesPerSexCell = 4;
// Each sex has two cells of four abilities: sex 1 with ability 6 is cell 47 + 2 + 1 = 50, digit 1.
int sexModifierCell(int sex, int ability) {
  return kFirstSexModifierCell + 2 * sex + (ability - 1) / kAbilitiesPerSexCell;
}
int sexModifierDigit(int ability) { return (ability - 1) % kAbilitiesPerSexCell; }
}  // namespace

int sexAbilityModifier(const Tables& t, int sex, int ability) {
  return digit(t, sexModifierCell(sex, ability), sexModifierDigit(ability)) - kSexModifierZero;
}
void setSexAbilityModifier(Tables& t, int sex, int ability, int modifier) {
  setDigit(t, sexModifierCell(sex, ability), sexModifierDigit(ability), modifier + kSexModifierZero);
}
void setSexAbilityModifierAsEdited(Tables& t, int sex, int ability, int modifier) {
  const int n = sexModifierDigit(ability);
  // Digit 3 is the top one in use, so setFrom may replace everything from there up, clearing stray
  // higher digits. The plain setter would keep them and turn 12345 into 15345.
  if (n == kAbilitiesPerSexCell - 1) {
    setFrom(t, sexModifierCell(sex, ability), n, modifier + kSexModifierZero);
  } else {
    setSexAbilityModifier(t, sex, ability, modifier);
  }
}

int appraisalFeePercent(const Tables& t) { return value(t, kAppraisalFeeCell); }
void setAppraisalFeePercent(Tables& t, int percent) { setValue(t, kAppraisalFeeCell, percent); }
int uncurseFeePercent(const Tables& t) { return value(t, kUncurseFeeCell); }
void setUncurseFeePercent(Tables& t, int percent) { setValue(t, kUncurseFeeCell, percent); }

bool monstersShowTrueNames(const Tables& t) { return flag(t, kMonsterTrueNamesCell); }
void setMonstersShowTrueNames(Tables& t, bool on) { setFlag(t, kMonsterTrueNamesCell, on); }
bool itemsShowTrueNames(const Tables& t) { return flag(t, kItemTrueNamesCell); }
void setItemsShowTrueNames(Tables& t, bool on) { setFlag(t, kItemTrueNamesCell, on); }

int itemWeightRule(const Tables& t) { return digit(t, kItemWeightCell, 0); }
// Can differ from itemWeightRule in a damaged cell: 10 gives the rule 0 but a setting that is not
// 0.
int itemWeightSetting(const Tables& t) { return value(t, kItemWeightCell); }
void setItemWeightRule(Tables& t, int choice) { setDigit(t, kItemWeightCell, 0, choice); }

int weightLimitRule(const Tables& t) { return digit(t, kWeightSurpriseEscapeCell, 0); }
void setWeightLimitRule(Tables& t, int choice) { setDigit(t, kWeightSurpriseEscapeCell, 0, choice); }
// Cell 56 holds three groups: 5621 is limit rule 1, a stored share of 2, which means 7, and a
// stored escape of 56, which means 50 %. A stored share of 0 means 5, an even split of the
// surprises.
int partySurpriseShare(const Tables& t) {
  return forms::unrotate(digit(t, kWeightSurpriseEscapeCell, 1), 5, 10);
}
void setPartySurpriseShare(Tables& t, int v) { setDigit(t, kWeightSurpriseEscapeCell, 1, forms::rotate(v, 5, 10)); }
int escapeChance(const Tables& t) { return forms::unrotate(from(t, kWeightSurpriseEscapeCell, 2), 6, 101); }
// The modulus is 101 because 0 to 100 are 101 different chances: 100 is stored as 5 and 0 as 6.
void setEscapeChance(Tables& t, int r) { setFrom(t, kWeightSurpriseEscapeCell, 2, forms::rotate(r, 6, 101)); }

int levelUpAbilityRule(const Tables& t) { return digit(t, kLevelUpAbilitiesCell, 0); }
void setLevelUpAbilityRule(Tables& t, int choice) { setDigit(t, kLevelUpAbilitiesCell, 0, choice); }
// Stored 0 to 15 mean a drop of 15 to 30, and 16 to 30 mean 0 to 14; larger values stand for
// themselves.
int spellCureDrop(const Tables& t) {
  const int s = pair(t, kLevelUpAbilitiesCell, 1);
  if (s <= 15) return s + 15;
  return s <= 30 ? s - 16 : s;
}
// Must mirror spellCureDrop at the borders: 14 is stored as 30, 15 as 0, 30 as 15 and 31 as 31.
void setSpellCureDrop(Tables& t, int d) {
  int s = d;
  if (d < 15) {
    s = d + 16;
  } else if (d <= 30) {
    s = d - 15;
  }
  setPair(t, kLevelUpAbilitiesCell, 1, s);
}

// No cut to kHighestExperienceGrowthLimit happens here, neither on reading nor on writing.
int experienceGrowthLimit(const Tables& t) { return value(t, kExperienceGrowthCell); }
void setExperienceGrowthLimit(Tables& t, int v) { setValue(t, kExperienceGrowthCell, v); }

namespace {
// Weight 16 stays outside the rotation, because (16 + 10) MOD 16 is 10, the stored form of weight
// 0, and the two could not be told apart.
constexpr int kPureChanceInitiative = 16;
}  // namespace

int negotiationChance(const Tables& t) { return below(t, kNegotiationInitiativeCell, 3); }
void setNegotiationChance(Tables& t, int percent) { setBelow(t, kNegotiationInitiativeCell, 3, percent); }
// A stored 0 means weight 6, so a cell of 40 is a negotiation chance of 40 % with weight 6, and
// 16040 is the same chance with weight 16.
int initiativeChanceWeight(const Tables& t) {
  const int s = from(t, kNegotiationInitiativeCell, 3);
  return s == kPureChanceInitiative ? s : forms::unrotate(s, 10, 16);
}
void setInitiativeChanceWeight(Tables& t, int v) {
  setFrom(t, kNegotiationInitiativeCell, 3, v == kPureChanceInitiative ? v : forms::rotate(v, 10, 16));
}

bool monsterPicturesShown(const Tables& t) { return flag(t, kMonsterPicturesCell); }
void setMonsterPicturesShown(Tables& t, bool on) { setFlag(t, kMonsterPicturesCell, on); }

}  // namespace tarno::data::settings

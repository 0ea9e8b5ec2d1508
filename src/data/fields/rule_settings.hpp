/// The scenario's rules in `SystemSettings`, cells 0-60: the file key, the
/// optional rules, the abilities in use, the town's prices and cures, the
/// party's limits and the rules of weight, surprise, escape, level-up and
/// negotiation. Each accessor reads or writes one digit group of its cell and
/// keeps the other digits. Rotated groups are read as the value the rules use
/// and stored by their formula. Cells 61-99: rule_settings_extended.hpp.
#pragma once

#include "data/tables.hpp"

namespace tarno::data::settings {

// Cells whose number other parts of the program need.
inline constexpr int kFileKeyCell = 0;
inline constexpr int kWanderingMonstersCell = 1;
inline constexpr int kNoRacesCell = 2;
inline constexpr int kAlignmentCell = 3;
inline constexpr int kFirstAbilityUsedCell = 4;  ///< abilities 1-8 in cells 4-11
inline constexpr int kResetAbilitiesCell = 12;
inline constexpr int kNormalAbilityMaximumCell = 13;
inline constexpr int kSpecialAbilityMaximumCell = 14;
inline constexpr int kFirstInnPriceCell = 15;  ///< rooms 0-4 in cells 15-19
inline constexpr int kFirstCureCell = 20;      ///< cures 0-4 in cells 20-24
inline constexpr int kSurpriseSpellsCell = 25;
inline constexpr int kSurpriseBreathCell = 26;
inline constexpr int kSurpriseItemsCell = 27;
inline constexpr int kDungeonDepthCell = 28;
inline constexpr int kSpellsAfterClassChangeCell = 29;
inline constexpr int kMaxPartySizeCell = 30;
inline constexpr int kDirectAttackersCell = 31;
inline constexpr int kMixedAlignmentsCell = 32;
inline constexpr int kEndItemCell = 33;
inline constexpr int kSexesCell = 34;
inline constexpr int kThievesStealCell = 35;
inline constexpr int kNoClassChangeCell = 36;
inline constexpr int kItemSlotsCell = 37;
inline constexpr int kArmourClassRuleCell = 38;
inline constexpr int kSpellSystemCell = 39;
inline constexpr int kWeaponRangeCell = 40;
inline constexpr int kFirstInnHealingCell = 41;  ///< rooms 2-4 in cells 41-43
inline constexpr int kHighestHolySpellLevelCell = 44;
inline constexpr int kHighestMagicSpellLevelCell = 45;
inline constexpr int kShopBuyPercentCell = 46;
inline constexpr int kFirstSexModifierCell = 47;  ///< cells 47-50
inline constexpr int kAppraisalFeeCell = 51;
inline constexpr int kUncurseFeeCell = 52;
inline constexpr int kMonsterTrueNamesCell = 53;
inline constexpr int kItemTrueNamesCell = 54;
inline constexpr int kItemWeightCell = 55;
inline constexpr int kWeightSurpriseEscapeCell = 56;
inline constexpr int kLevelUpAbilitiesCell = 57;
inline constexpr int kExperienceGrowthCell = 58;
inline constexpr int kNegotiationInitiativeCell = 59;
inline constexpr int kMonsterPicturesCell = 60;

/// Cell 0: the system file's key, stored unscrambled; not a rule. Its
/// readers take the cell as it stands, a Single.
void setFileKey(Tables& t, int key);

/// Cell 1, the whole value: 1-100 the frequency of random encounters, or one
/// of the special values below.
inline constexpr int kNoWanderingMonsters = 0;
inline constexpr int kOnlyMapMonsters = -1;     ///< and no fights from layer-3 marks
inline constexpr int kNoMonstersOnTheWay = -2;  ///< search and fight squares passed over too
int wanderingMonsters(const Tables& t);
void setWanderingMonsters(Tables& t, int v);

/// Cell 2, flag: the scenario has no races (1) or has them (0).
bool noRaces(const Tables& t);
void setNoRaces(Tables& t, bool on);

/// Cell 3, flag: alignment (good, neutral, evil) is used.
bool alignmentUsed(const Tables& t);
void setAlignmentUsed(Tables& t, bool on);

/// Cells 4-11, flags: ability 1-8 is in use.
bool abilityUsed(const Tables& t, int ability);
void setAbilityUsed(Tables& t, int ability, bool on);

/// Cell 12, flag: a class change returns the abilities to the race's base
/// values. With no races (cell 2) the rule counts as off.
bool resetAbilitiesOnClassChange(const Tables& t);
void setResetAbilitiesOnClassChange(Tables& t, bool on);

/// Cells 13 and 14, whole values: the limit up to which level-ups raise an
/// ability (normal) and the limit including what items add (special). 10-30
/// is absolute; above 40 it is relative to the race, see abilityMaximum.
int normalAbilityMaximum(const Tables& t);
void setNormalAbilityMaximum(Tables& t, int v);
int specialAbilityMaximum(const Tables& t);
void setSpecialAbilityMaximum(Tables& t, int v);
/// The limit that a maximum setting gives for an ability whose race base
/// value is `raceBase`: the setting itself, or raceBase + (setting - 50)
/// for a setting above 40.
int abilityMaximum(int setting, int raceBase);

/// The inn's rooms, as they index cells 15-19 and 41-43.
inline constexpr int kLobby = 0;
inline constexpr int kLargeRoom = 1;
inline constexpr int kTwoPersonRoom = 2;
inline constexpr int kPrivateRoom = 3;
inline constexpr int kSpecialRoom = 4;

/// Cells 15-19, whole values: the inn's price per week of room 0-4, 0-5000.
int innPrice(const Tables& t, int room);
void setInnPrice(Tables& t, int room, int price);

/// The temple's cures, as they index cells 20-24.
inline constexpr int kCurePoison = 0;
inline constexpr int kCureParalysis = 1;
inline constexpr int kCureStone = 2;
inline constexpr int kCureDeath = 3;
inline constexpr int kCureSoul = 4;

/// Cells 20-24, digits 0-3: the fee per level of the patient, 0-5000.
int cureFee(const Tables& t, int cure);
void setCureFee(Tables& t, int cure, int fee);
/// Cells 20-24 from digit 4, rotated: the base chance of success r, 0-160 %.
/// Poison, paralysis, stone: s = 130 - r for r 0-130, s = r above (stored 0
/// is 130 %). Death, soul: s = r - 90 for r 90-130, s = r + 41 for r 0-89,
/// s = r above 130 (stored 0 is 90 %).
int cureChance(const Tables& t, int cure);
void setCureChance(Tables& t, int cure, int chance);
/// Cells 20-24 whole, fee and chance together, as stored: the raising of a
/// soul compares the two raisings' cells so.
double storedCure(const Tables& t, int cure);
/// A whole value of 0 in cell 20 (poison) or 21 (paralysis and sleep): the
/// party's return to the town cures it. False for the other cures.
bool curedOnReturnToTown(const Tables& t, int cure);

/// Cells 25-27, flags: a battle that starts with a surprise keeps both sides
/// from casting spells (25), the monsters from breathing (26), the party
/// from using items (27).
bool surpriseBlocksSpells(const Tables& t);
void setSurpriseBlocksSpells(Tables& t, bool on);
bool surpriseBlocksBreath(const Tables& t);
void setSurpriseBlocksBreath(Tables& t, bool on);
bool surpriseBlocksItems(const Tables& t);
void setSurpriseBlocksItems(Tables& t, bool on);

/// Cell 28: the depth of the dungeon, 1-30 floors.
int dungeonDepth(const Tables& t);
void setDungeonDepth(Tables& t, int floors);
/// The most floors the editors count, whatever the depth cell says.
inline constexpr int kMostFloors = 30;
/// The depth as the editors count it: at most 30, and below 1 no floor at
/// all, so that a hand-edited cell never reaches past the floor tables.
int editableFloors(const Tables& t);

/// Cell 29, choice: what happens to spells learnt before a class change.
inline constexpr int kSpellsLost = 0;
inline constexpr int kSpellsFewerUses = 1;
inline constexpr int kSpellsUnchanged = 2;
int spellsAfterClassChange(const Tables& t);
void setSpellsAfterClassChange(Tables& t, int choice);

/// Cell 30: the largest party, 1-8 adventurers.
int maxPartySize(const Tables& t);
void setMaxPartySize(Tables& t, int v);

/// Cell 31: how many adventurers from the front of the marching order may
/// attack directly, 1 up to the largest party.
int directAttackers(const Tables& t);
void setDirectAttackers(Tables& t, int v);

/// Cell 32, flag: adventurers of different alignments may share a party.
bool mixedAlignments(const Tables& t);
void setMixedAlignments(Tables& t, bool on);

/// Cell 33: the end item, an item number 2-360.
int endItem(const Tables& t);
void setEndItem(Tables& t, int item);

/// Cell 34, flag: sexes are used.
bool sexesUsed(const Tables& t);
void setSexesUsed(Tables& t, bool on);

/// Cell 35, flag: thief-type monsters steal the party's items.
bool thievesSteal(const Tables& t);
void setThievesSteal(Tables& t, bool on);

/// Cell 36, flag: class change is not possible (1) or is (0).
bool noClassChange(const Tables& t);
void setNoClassChange(Tables& t, bool on);

/// Cell 37: item slots per adventurer, 6, 8 or 10.
int itemSlots(const Tables& t);
void setItemSlots(Tables& t, int slots);

/// Cell 38, choice: what armour class lowers.
inline constexpr int kArmourLowersHitRate = 1;
inline constexpr int kArmourLowersDamage = 2;
int armourClassRule(const Tables& t);
void setArmourClassRule(Tables& t, int choice);

/// Cell 39, choice: spells counted per spell level, or paid with points.
inline constexpr int kSpellCounts = 1;
inline constexpr int kSpellPoints = 2;
int spellSystem(const Tables& t);
void setSpellSystem(Tables& t, int choice);

/// Cell 40, flag: weapon range is used.
bool weaponRangeUsed(const Tables& t);
/// The cell as stored, for the item sheet, which shows the range row as in
/// force only for exactly 1.
int weaponRangeSetting(const Tables& t);
void setWeaponRangeUsed(Tables& t, bool on);

/// Hit points restored per week in inn room 0-4: 0 in the lobby, 1 in the
/// large room, cells 41-43 for the others (1-20, 1-30, 1-50). The setter
/// takes the rooms with a cell, 2-4.
int innHealing(const Tables& t, int room);
void setInnHealing(Tables& t, int room, int hp);

/// Cells 44 and 45: the highest spell level, 1-9, of the holy and of the
/// magic spells.
int highestHolySpellLevel(const Tables& t);
void setHighestHolySpellLevel(Tables& t, int level);
int highestMagicSpellLevel(const Tables& t);
void setHighestMagicSpellLevel(Tables& t, int level);

/// Cell 46: the price at which the shop buys an item, % of its price.
int shopBuyPercent(const Tables& t);
void setShopBuyPercent(Tables& t, int percent);

/// Cells 47-50: the modifier, -3 to +3, of ability 1-8 for sex 0 or 1. Cell
/// 47 + 2 * sex holds abilities 1-4 and the next cell 5-8, digit n for the
/// n-th of them, stored as modifier + 5.
int sexAbilityModifier(const Tables& t, int sex, int ability);
void setSexAbilityModifier(Tables& t, int sex, int ability, int modifier);
/// The sexes' page stores a modifier this way: as `setSexAbilityModifier`,
/// but the fourth ability of a cell, its highest digit, drops whatever a
/// damaged cell holds above it (12345 with 0 there becomes 5345).
void setSexAbilityModifierAsEdited(Tables& t, int sex, int ability, int modifier);

/// Cells 51 and 52: the shop's fee for appraising and the temple's fee for
/// lifting a curse, % of the item's price.
int appraisalFeePercent(const Tables& t);
void setAppraisalFeePercent(Tables& t, int percent);
int uncurseFeePercent(const Tables& t);
void setUncurseFeePercent(Tables& t, int percent);

/// Cells 53 and 54, flags: monsters and items always show their true name
/// (1), or an unidentified name until identified (0).
bool monstersShowTrueNames(const Tables& t);
void setMonstersShowTrueNames(Tables& t, bool on);
bool itemsShowTrueNames(const Tables& t);
void setItemsShowTrueNames(Tables& t, bool on);

/// Cell 55 digit 0, choice: which items count for weight.
inline constexpr int kWeightUnused = 0;
inline constexpr int kWeightOfEquipped = 1;
inline constexpr int kWeightOfEverything = 2;
int itemWeightRule(const Tables& t);
void setItemWeightRule(Tables& t, int choice);
/// The whole cell, for the item editor, which refuses the weight row only
/// when it is 0.
int itemWeightSetting(const Tables& t);

/// Cell 56 digit 0, choice: what happens at the weight limit.
inline constexpr int kWeightLimitFixed = 1;
inline constexpr int kWeightLimitLowersAbility5 = 2;
int weightLimitRule(const Tables& t);
void setWeightLimitRule(Tables& t, int choice);
/// Cell 56 digit 1, rotated: the party's share v (0-9) of the surprises,
/// s = (v + 5) MOD 10; the party surprises in 25 + 5v % of them.
int partySurpriseShare(const Tables& t);
void setPartySurpriseShare(Tables& t, int v);
/// Cell 56 from digit 2, rotated: the base chance of escape r, 0-100 %,
/// s = (r + 6) MOD 101 (stored 0 is 95 %; 0 % means no escape).
int escapeChance(const Tables& t);
void setEscapeChance(Tables& t, int r);

/// Cell 57 digit 0, choice: how abilities change at a level-up.
inline constexpr int kAbilitiesByClass = 0;
inline constexpr int kAbilitiesAtRandom = 1;
inline constexpr int kAbilitiesChosen = 2;
int levelUpAbilityRule(const Tables& t);
void setLevelUpAbilityRule(Tables& t, int choice);
/// Cell 57 pair 1, rotated: the drop d (0-60) of a cure's chance when a spell
/// cures: d 15-30 stored as d - 15, d 0-14 as d + 16, d 31-60 as d.
int spellCureDrop(const Tables& t);
void setSpellCureDrop(Tables& t, int d);

/// Cell 58: experience needs grow with each level up to level value + 1;
/// 4-19. The loaders cut a larger stored value to the highest.
inline constexpr int kHighestExperienceGrowthLimit = 19;
int experienceGrowthLimit(const Tables& t);
void setExperienceGrowthLimit(Tables& t, int v);

/// Cell 59 digits 0-2: the chance of a successful negotiation, 0-100 %.
int negotiationChance(const Tables& t);
void setNegotiationChance(Tables& t, int percent);
/// Cell 59 from digit 3, rotated: the weight of chance in the party's
/// initiative v, 0-16: s = (v + 10) MOD 16 for v 0-15, s = 16 for v = 16.
int initiativeChanceWeight(const Tables& t);
void setInitiativeChanceWeight(Tables& t, int v);

/// Cell 60, flag: monster pictures are shown.
bool monsterPicturesShown(const Tables& t);
void setMonsterPicturesShown(Tables& t, bool on);

}  // namespace tarno::data::settings

/// The scenario's rules in `SystemSettings`, cells 61-99: weapon reach and
/// rear attackers, starting gold, class change, rewards, sleep and surprise,
/// breath, level-up, the inn's lobby, pits and critical hits, and (cells
/// 74-99, kept by format-2 scenarios only) targets, hit rates, bonus points,
/// escape and danger avoidance, chest traps, initiative and the series. Each
/// accessor reads or writes one digit group and keeps the other digits.
/// Rotated groups are read as the value the rules use and stored by their
/// formula.
#pragma once

#include "data/tables.hpp"

namespace tarno::data::settings {

inline constexpr int kWeaponReachCell = 61;
inline constexpr int kStartingGoldCell = 62;
inline constexpr int kClassChangeDispelDisarmCell = 63;
inline constexpr int kCompletionExperienceCell = 64;
inline constexpr int kCompletionGoldCell = 65;
inline constexpr int kDispelSleepSurpriseCell = 66;
inline constexpr int kBreathDamageIdentifyCell = 67;
inline constexpr int kClassChangeExperienceCell = 68;
inline constexpr int kLevelUpAttacksCell = 69;
inline constexpr int kCarryWeightAttacksCell = 70;
inline constexpr int kHpAgeLobbyCell = 71;
inline constexpr int kSpellSchoolsCell = 72;
inline constexpr int kPitCriticalCell = 73;
inline constexpr int kFirstFormat2Cell = 74;  ///< cells 74-99 are in format-2 files only
inline constexpr int kTargetsPoisonCell = 74;
inline constexpr int kHitRateRulesCell = 75;
inline constexpr int kFirstCellWithoutDefault = 75;  ///< cells 75-99 get no default value: a new scenario clears them
inline constexpr int kLevelDamageCell = 77;
inline constexpr int kMonsterHitAlignmentCell = 78;
inline constexpr int kHitRateBoundsCell = 79;
inline constexpr int kBonusPointsCell = 80;
inline constexpr int kFleeAvoidanceEscapeCell = 81;
inline constexpr int kAbilityChangeAvoidanceGuardCell = 82;
inline constexpr int kChestTrapSkillCell = 83;
inline constexpr int kChestTrapKindsCell = 84;
inline constexpr int kMonsterBehaviourCell = 85;
inline constexpr int kFirstSexAvoidanceCell = 86;  ///< cells 86 and 87
inline constexpr int kTargetLevelTrapKindsCell = 88;
inline constexpr int kMonsterHitShopSeriesCell = 89;
inline constexpr int kAttackCountOverweightCell = 90;

/// Cell 61 digit 0: how many monster groups short-range weapons reach, 1-4.
int shortRangeReach(const Tables& t);
void setShortRangeReach(Tables& t, int groups);
/// Cell 61 digit 1, choice: who may attack directly from the rear ranks.
inline constexpr int kRearNobody = 0;
inline constexpr int kRearClassRow3 = 1;
inline constexpr int kRearThiefFighters = 2;
inline constexpr int kRearRow3OrThiefFighters = 3;
inline constexpr int kRearEveryThief = 4;
int rearAttackers(const Tables& t);
void setRearAttackers(Tables& t, int choice);
/// Cell 61 from digit 2, rotated: the difficulty v (0-99) of identifying a
/// chest's trap, s = (v + 50) MOD 100.
int trapIdentifyDifficulty(const Tables& t);
void setTrapIdentifyDifficulty(Tables& t, int v);

/// Cell 62: a new adventurer receives least + INT(RND * spread) gold; pair 0
/// the spread (0-99), from digit 2 the least amount (0-250).
int startingGoldSpread(const Tables& t);
void setStartingGoldSpread(Tables& t, int v);
int startingGoldLeast(const Tables& t);
void setStartingGoldLeast(Tables& t, int v);

/// Cell 63 digit 0: years added to the age at a class change, 0-9; the last
/// two digits 10 read as ten years.
int classChangeYears(const Tables& t);
void setClassChangeYears(Tables& t, int years);
/// Cell 63 digit 1, choice: who may dispel undead monsters.
inline constexpr int kDispelHolyClasses = 0;
inline constexpr int kDispelHolySpellPoints = 1;
inline constexpr int kDispelNobody = 2;
int undeadDispellers(const Tables& t);
void setUndeadDispellers(Tables& t, int choice);
/// Cell 63 from digit 2, rotated: the difficulty v (0-99) of disarming a
/// chest's trap, s = (v + 50) MOD 100.
int trapDisarmDifficulty(const Tables& t);
void setTrapDisarmDifficulty(Tables& t, int v);

/// Cells 64 and 65: the experience and the gold, in units of 10000 (0-100),
/// that each party member gains when the scenario is completed.
int completionExperience(const Tables& t);
void setCompletionExperience(Tables& t, int units);
int completionGold(const Tables& t);
void setCompletionGold(Tables& t, int units);

/// Cell 66 digit 0, flag: dispelling a monster gives experience.
bool dispelGivesExperience(const Tables& t);
void setDispelGivesExperience(Tables& t, bool on);
/// Cell 66 digit 1, rotated: the chance v (0-9) of waking in battle, 10v %
/// (9 always), s = (v + 6) MOD 10.
int sleepRecovery(const Tables& t);
void setSleepRecovery(Tables& t, int v);
/// Cell 66 from digit 2, rotated: the base chance r (0-100 %) of a surprise,
/// s = (r + 91) MOD 101.
int surpriseChance(const Tables& t);
void setSurpriseChance(Tables& t, int r);

/// Cell 67 digits 0-2: the power of a monster's breath, % of its hit points.
int breathPower(const Tables& t);
void setBreathPower(Tables& t, int percent);
/// Cell 67 digit 3, choice: which abilities add to the adventurers' damage:
/// 0 ability 1, 1 ability 6, 2 ability 7, 3 abilities 1 and 6, 4 1 and 7,
/// 5 6 and 7, 6 all three, 7 none, 8 the ability modifier tables.
inline constexpr int kDamageByModifierTables = 8;
int damageAbilities(const Tables& t);
void setDamageAbilities(Tables& t, int choice);
/// Cell 67 from digit 4, choice: who may identify items.
inline constexpr int kIdentifyBothSpellClasses = 0;
inline constexpr int kIdentifyPureSpellClasses = 1;
inline constexpr int kIdentifyOnlyShop = 2;
int itemIdentifiers(const Tables& t);
void setItemIdentifiers(Tables& t, int choice);

/// Cell 68: the experience kept after a class change, 0-100 %.
int classChangeExperiencePercent(const Tables& t);
void setClassChangeExperiencePercent(Tables& t, int percent);

/// Cell 69 pair 0: how much abilities change at a level-up, v 1 (hard) to
/// 10 (easy), stored v - 1.
int levelUpAbilityChange(const Tables& t);
void setLevelUpAbilityChange(Tables& t, int v);
/// Cell 69 from digit 2: classes with the fighting skill gain an attack
/// every value levels (1-10); 0 lets the class table set the attacks.
int levelsPerAttack(const Tables& t);
void setLevelsPerAttack(Tables& t, int levels);

/// Cell 70 pair 0: the weight an adventurer may carry, in units of ability 1
/// (1-20).
int carryWeightFactor(const Tables& t);
void setCarryWeightFactor(Tables& t, int v);
/// Cell 70 from digit 2: the most attacks level-ups can give, 1-30; a stored
/// 0 reads as 10.
int maxAttacks(const Tables& t);
void setMaxAttacks(Tables& t, int attacks);

/// Cell 71 digit 0, flag: at a level-up every HP die is rolled again (1)
/// rather than one roll per level (0).
bool rerollHitPoints(const Tables& t);
void setRerollHitPoints(Tables& t, bool on);
/// Cell 71 digit 1, flag: age is not used (1).
bool ageNotUsed(const Tables& t);
void setAgeNotUsed(Tables& t, bool on);
/// Cell 71 digits 2 and 3: years added by a resurrection at the temple and
/// by spell, 0-9.
int templeResurrectionYears(const Tables& t);
void setTempleResurrectionYears(Tables& t, int years);
int spellResurrectionYears(const Tables& t);
void setSpellResurrectionYears(Tables& t, int years);
/// Cell 71 from digit 4, choice: time that passes when the party rests in
/// the inn's lobby.
inline constexpr int kLobbyOneDay = 0;
inline constexpr int kLobbyNoTime = 1;
inline constexpr int kLobbyOneWeek = 2;
inline constexpr int kLobbyWeekOneInSeven = 3;
int lobbyRestTime(const Tables& t);
void setLobbyRestTime(Tables& t, int choice);

/// Cell 72, flag: the holy and the magic spells are divided into schools.
bool spellSchoolsUsed(const Tables& t);
void setSpellSchoolsUsed(Tables& t, bool on);

/// Cell 73 digits 0-2: the damage of a pit, % of the hit points, 1-100.
int pitDamage(const Tables& t);
void setPitDamage(Tables& t, int percent);
/// Cell 73 digit 3: an unarmoured thief-fighter gets armour class
/// 8 - INT(level / value), 1-9; 0 turns the rule off.
int unarmouredLevelsPerAc(const Tables& t);
void setUnarmouredLevelsPerAc(Tables& t, int levels);
/// Cell 73 from digit 4, rotated: the critical-hit degree v (0-5) of those
/// classes, s = (v + 4) MOD 6.
int criticalHitDegree(const Tables& t);
void setCriticalHitDegree(Tables& t, int v);

/// Cell 74 digit 0, choice: how monsters choose their targets.
inline constexpr int kTargetFrontInOrder = 0;
inline constexpr int kTargetRandomInOrder = 1;
inline constexpr int kTargetAtRandom = 2;
int monsterTargeting(const Tables& t);
void setMonsterTargeting(Tables& t, int choice);
/// Cell 74 pair 1, rotated: the poison damage per step v, 1-100 % of the hit
/// points, s = (v + 90) MOD 100.
int poisonDamage(const Tables& t);
void setPoisonDamage(Tables& t, int v);
/// Cell 74 digit 3: the chance of escape drops by digit / 2 % per floor.
int escapeDropHalfPercents(const Tables& t);
void setEscapeDropHalfPercents(Tables& t, int d);
/// Cell 74 digit 4, flag: a failed identification of a chest's trap does not
/// set it off (1).
bool failedIdentifySparesTrap(const Tables& t);
void setFailedIdentifySparesTrap(Tables& t, bool on);
/// The system editor's store of the same flag: the whole part from digit 4
/// becomes it, so the digits above 4 become 0.
void setFailedIdentifySparesTrapFromDigit4(Tables& t, bool on);

/// Cell 75 digit 0, choice 0-4: how the target's armour class changes the
/// hit rate (5 %, 3 %, 1 % per point, 1 % per 2, 1 % per 5 points).
int armourHitRateStep(const Tables& t);
void setArmourHitRateStep(Tables& t, int choice);
/// Cell 75 digit 1, choice 0-9: how the attacker's level raises the party's
/// hit rate (0 as the class table sets).
int partyLevelHitRule(const Tables& t);
void setPartyLevelHitRule(Tables& t, int choice);

/// Cell 77 pair 0, choice 0-99: how the attacker's level raises the damage
/// an adventurer deals (0 not at all, 1 by the square root, 10-99 by steps).
int levelDamageRule(const Tables& t);
void setLevelDamageRule(Tables& t, int code);

/// Cell 78 digit 1, choice 0-9: how a monster's level raises its hit rate.
int monsterLevelHitRule(const Tables& t);
void setMonsterLevelHitRule(Tables& t, int choice);
/// Cell 78 digits 2 and 3, rotated: how readily attacking friendly monsters
/// turns a good adventurer evil, and negotiating turns an evil one good,
/// v 0-9, s = (v + 8) MOD 10.
int turnEvilReadiness(const Tables& t);
void setTurnEvilReadiness(Tables& t, int v);
int turnGoodReadiness(const Tables& t);
void setTurnGoodReadiness(Tables& t, int v);
/// Cell 78 from digit 4, 0-6: the chance that a failed disarm with the wrong
/// trap named still gets a test to avoid it, 0 % or 2^(value - 1) %.
int wrongTrapAvoidanceCode(const Tables& t);
void setWrongTrapAvoidanceCode(Tables& t, int code);

/// Cell 79 pair 0, rotated: the lowest hit rate v, 0-99 %,
/// s = (v + 95) MOD 100.
int lowestHitRate(const Tables& t);
void setLowestHitRate(Tables& t, int v);
/// Cell 79 pair 2, rotated: the highest hit rate v, 1-100 %,
/// s = (v + 5) MOD 100.
int highestHitRate(const Tables& t);
void setHighestHitRate(Tables& t, int v);
/// Cell 79 from digit 4, choice 0-7: which abilities raised by equipped
/// items count in the hit rate (as cell 67 digit 3 with abilities 1, 5, 7).
int itemHitAbilities(const Tables& t);
void setItemHitAbilities(Tables& t, int choice);

/// Cell 80 pair 0, rotated: the most bonus points a new adventurer may get,
/// v 10-99: v 40-99 stored as v - 40, v 10-39 as v + 50.
int mostBonusPoints(const Tables& t);
void setMostBonusPoints(Tables& t, int v);
/// Cell 80 pair 2: the fewest bonus points, 0 up to the most.
int fewestBonusPoints(const Tables& t);
void setFewestBonusPoints(Tables& t, int v);
/// Cell 80 from digit 4, rotated: how easily bonus points come, v 1 (hard)
/// to 9 (easy), s = (v + 4) MOD 9.
int bonusPointEase(const Tables& t);
void setBonusPointEase(Tables& t, int v);
/// The value the training grounds put in place of a whole cell 80 of 0
/// before they use it: most 30, fewest 3, ease 5.
inline constexpr int kBonusPointsWhenUnset = 380;
void fillUnsetBonusPoints(Tables& t);

/// Cell 81 digits 0, 1 and 3, flags: a fleeing party moves at random (1)
/// rather than back to its square; the battle's low-level rule is off (1);
/// the danger-avoidance targets use the scenario's own factors (1).
bool fleeMovesAtRandom(const Tables& t);
void setFleeMovesAtRandom(Tables& t, bool on);
bool lowLevelRuleOff(const Tables& t);
void setLowLevelRuleOff(Tables& t, bool on);
bool ownAvoidanceFactors(const Tables& t);
void setOwnAvoidanceFactors(Tables& t, bool on);
/// Cell 81 from digit 4: the escape modifiers, 4 * level effect + size
/// effect. Level effect 0-2: none, +10 %, +20 %. Size effect 0-3: none, or
/// 1-3 times +5, 10, 15 % with 3, 2, 1 members.
int escapeLevelEffect(const Tables& t);
void setEscapeLevelEffect(Tables& t, int effect);
int escapeSizeEffect(const Tables& t);
void setEscapeSizeEffect(Tables& t, int effect);

/// Cell 82 digit 0: abilities change at every (value + 1)-th level-up, 0-7;
/// kAbilitiesNeverChange stops them.
inline constexpr int kAbilitiesNeverChange = 8;
int abilityChangeInterval(const Tables& t);
void setAbilityChangeInterval(Tables& t, int v);
/// Cell 82 digit 1, rotated: the level's weight w in the scenario's own
/// danger-avoidance targets (the target drops by INT(level / w)), 1-9, or 0
/// to leave the level out: w = 5 - s for s 0-4, 15 - s for s 6-9, s 5 none.
int avoidanceLevelWeight(const Tables& t);
void setAvoidanceLevelWeight(Tables& t, int w);
/// Cell 82 digit 2, rotated: ability 7's weight w in those targets, 2-9, 0
/// to leave it out, or kWeightFromModifierTable: w = s + 6 for s 0-3, s - 4
/// for s 6-9, s 4 none, s 5 the ability modifier table (the system editor
/// writes 5 for "set per ability" and 9 for the weight 5, so no digit is
/// left for a weight of 1).
inline constexpr int kWeightFromModifierTable = -1;
int avoidanceAbility7Weight(const Tables& t);
void setAvoidanceAbility7Weight(Tables& t, int w);
/// Cell 82 digit 3, flag: an item's attack count is added to the level's
/// (1) rather than the larger of the two taken (0).
bool itemAttacksAdd(const Tables& t);
void setItemAttacksAdd(Tables& t, bool on);
/// Cell 82 from digit 4, rotated: guarding lowers the enemies' hit rate by
/// 5v %, v 0-5, s = (v + 4) MOD 6.
int guardStrength(const Tables& t);
void setGuardStrength(Tables& t, int v);

/// Cell 83 digit 0: the level's weight in identifying a chest's trap, 0-9.
int trapIdentifyLevelWeight(const Tables& t);
void setTrapIdentifyLevelWeight(Tables& t, int v);
/// Cell 83 digit 1, rotated: the level's weight in disarming, v 0-9,
/// s = (v + 1) MOD 10.
int trapDisarmLevelWeight(const Tables& t);
void setTrapDisarmLevelWeight(Tables& t, int v);
/// Cell 83 digits 2 and 3: identifying and disarming get harder by digit / 2 %
/// per floor below the first.
int trapIdentifyDropHalfPercents(const Tables& t);
void setTrapIdentifyDropHalfPercents(Tables& t, int d);
int trapDisarmDropHalfPercents(const Tables& t);
void setTrapDisarmDropHalfPercents(Tables& t, int d);
/// Cell 83 digit 4: how much a wiped-out party loses, 0-9.
int wipeOutLoss(const Tables& t);
void setWipeOutLoss(Tables& t, int v);
/// The system editor's store of the same degree: the whole part from digit 4
/// becomes it, so the digits above 4 become 0.
void setWipeOutLossFromDigit4(Tables& t, int v);

/// The strength v (1-9) of chest trap kinds 1, 2, 4 (cell 84 digits 0-2) and
/// 10-13 (cell 88 digits 1-4), s = (v + 4) MOD 9; a stored 9 reads as 5.
/// Kind 13's store drops the digits above its own. Any other kind is error 9.
int chestTrapStrength(const Tables& t, int kind);
void setChestTrapStrength(Tables& t, int kind, int v);
/// The set of classes (v 1-9) that chest trap kinds 6, 7 and 8 strike: cell
/// 84 digit 3, s = (v + 6) MOD 9; digit 4, s = (v + 5) MOD 9; digit 5,
/// s = v - 1 (1 strikes only the adventurer who tried to disarm), whose store
/// drops the digits above it. Any other kind is error 9.
int chestTrapClassSet(const Tables& t, int kind);
void setChestTrapClassSet(Tables& t, int kind, int v);

/// Cell 85 digit 0, rotated: the weight of chance in the monsters'
/// initiative v, 0-9, s = (v + 1) MOD 10.
int monsterInitiativeChance(const Tables& t);
void setMonsterInitiativeChance(Tables& t, int v);
/// Cell 85 pair 1, rotated: the base chance v (0-98 %) that a monster group
/// is friendly, s = (v + 50) MOD 100; kFriendlyByMonster (stored 49) lets
/// each monster's own setting decide.
inline constexpr int kFriendlyByMonster = 99;
int friendlyChance(const Tables& t);
void setFriendlyChance(Tables& t, int v);
/// Cell 85 digit 3, choice 0-3: how a condition on the target changes an
/// attack on it.
int conditionAttackRule(const Tables& t);
void setConditionAttackRule(Tables& t, int choice);
/// Cell 85 from digit 4: monster groups change their order in battle: never
/// (0), the groups of intelligence 10 - value or more (1-8), all (9).
int groupReordering(const Tables& t);
void setGroupReordering(Tables& t, int v);

/// Cells 86 and 87, digit k: the danger-avoidance factor (0-6) of throw k
/// (0-4) for sex 0 or 1.
int sexAvoidanceFactor(const Tables& t, int sex, int dangerKind);
void setSexAvoidanceFactor(Tables& t, int sex, int dangerKind, int factor);

/// Cell 88 digit 0, choice 0-8: with armour class on damage, how the
/// target's level lowers the hit rate.
int targetLevelHitRule(const Tables& t);
void setTargetLevelHitRule(Tables& t, int choice);

/// Cell 89 pair 0, rotated: the base hit value v (-45 to 45) of a monster's
/// direct attack: s = v for v >= 0, s = v + 91 for v < 0.
int monsterBaseHit(const Tables& t);
void setMonsterBaseHit(Tables& t, int v);
/// Cell 89 digit 2, flag: the shop lists items it has run out of.
bool shopListsSoldOut(const Tables& t);
void setShopListsSoldOut(Tables& t, bool on);
/// Cell 89 digit 3: the place in a series of scenarios, 0 none, 1 the first,
/// 2-9 a later part.
int seriesPosition(const Tables& t);
void setSeriesPosition(Tables& t, int v);
/// Cell 89 from digit 4, flag: adventurers who move in keep their items.
bool movedAdventurersKeepItems(const Tables& t);
void setMovedAdventurersKeepItems(Tables& t, bool on);

/// Cell 90 digit 0, flag: the attack count set on items comes from every
/// equipped item (1) rather than the weapon only (0).
bool attacksFromEveryItem(const Tables& t);
void setAttacksFromEveryItem(Tables& t, bool on);
/// Cell 90 pair 1, rotated: above the weight limit, ability 5 drops by one
/// for each w * 5 % of the limit carried, w 1-20, s = (w + 10) MOD 20.
int overweightStep(const Tables& t);
void setOverweightStep(Tables& t, int w);

}  // namespace tarno::data::settings

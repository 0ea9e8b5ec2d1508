/*
 * Keeps a scenario's rules as decimal digit groups packed into numeric cells of the tables, so
 * several unrelated rules can share one number. A getter takes its group by position (one digit,
 * two digits, the part below a position, or all from a position up) and the matching setter stores
 * the same group. Many groups are shifted by a constant modulo their range, so the constants in a
 * getter and its setter must change together. Values are passed on without range checks here; the
 * chest trap kinds are the exception and raise an error. The cells hold all the state.
 */
#include "data/fields/rule_settings_extended.hpp"

#include "core/error.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/fields/stored_forms.hpp"

namespace tarno::data::settings {
namespace {

using namespace cells;
using forms::rotate;
using forms::unrotate;

}  // namespace

// Three rules share this cell. A cell of 231 gives reach 1 from digit 0, rear choice 3 from digit
// 1, and 2 from digit 2 up, which the difficulty getter turns into 52.
int shortRangeReach(const Tables& t) { return digit(t, kWeaponReachCell, 0); }
void setShortRangeReach(Tables& t, int groups) { setDigit(t, kWeaponReachCell, 0, groups); }
int rearAttackers(const Tables& t) { return digit(t, kWeaponReachCell, 1); }
void setRearAttackers(Tables& t, int choice) { setDigit(t, kWeaponReachCell, 1, choice); }
// The stored number is the difficulty moved by 50 within 0-99: 0 reads as 50, 50 reads as 0, and a
// difficulty of 70 is stored as 20.
int trapIdentifyDifficulty(const Tables& t) { return unrotate(from(t, kWeaponReachCell, 2), 50, 100); }
void setTrapIdentifyDifficulty(Tables& t, int v) { setFrom(t, kWeaponReachCell, 2, rotate(v, 50, 100)); }

// The spread has two digits, while the least amount takes everything above them and so can pass
// 99: a cell of 25030 is spread 30 and least 250.
int startingGoldSpread(const Tables& t) { return pair(t, kStartingGoldCell, 0); }
void setStartingGoldSpread(Tables& t, int v) { setPair(t, kStartingGoldCell, 0, v); }
int startingGoldLeast(const Tables& t) { return from(t, kStartingGoldCell, 2); }
void setStartingGoldLeast(Tables& t, int v) { setFrom(t, kStartingGoldCell, 2, v); }

int classChangeYears(const Tables& t) {
  // The last two digits read 10 are ten years; otherwise the units digit alone.
  constexpr int kTenYears = 10;
  // Digit 1 is also the choice that undeadDispellers reads, so the two rules are linked: a cell
  // ending in 10 gives ten years here and choice 1 there, while one ending in 13 gives 3 years.
  const int lastTwo = digit(t, kClassChangeDispelDisarmCell, 1) * 10 + digit(t, kClassChangeDispelDisarmCell, 0);
  return lastTwo == kTenYears ? kTenYears : digit(t, kClassChangeDispelDisarmCell, 0);
}
void setClassChangeYears(Tables& t, int years) { setDigit(t, kClassChangeDispelDisarmCell, 0, years); }
int undeadDispellers(const Tables& t) { return digit(t, kClassChangeDispelDisarmCell, 1); }
void setUndeadDispellers(Tables& t, int choice) { setDigit(t, kClassChangeDispelDisarmCell, 1, choice); }
int trapDisarmDifficulty(const Tables& t) { return unrotate(from(t, kClassChangeDispelDisarmCell, 2), 50, 100); }
void setTrapDisarmDifficulty(Tables& t, int v) { setFrom(t, kClassChangeDispelDisarmCell, 2, rotate(v, 50, 100)); }

int completionExperience(const Tables& t) { return value(t, kCompletionExperienceCell); }
void setCompletionExperience(Tables& t, int units) { setValue(t, kCompletionExperienceCell, units); }
int completionGold(const Tables& t) { return value(t, kCompletionGoldCell); }
void setCompletionGold(Tables& t, int units) { setValue(t, kCompletionGoldCell, units); }

bool dispelGivesExperience(const Tables& t) { return digitFlag(t, kDispelSleepSurpriseCell, 0); }
void setDispelGivesExperience(Tables& t, bool on) { setDigitFlag(t, kDispelSleepSurpriseCell, 0, on); }
// A stored 0 reads as 4, and 9, the value for certain waking, is stored as (9 + 6) MOD 10 = 5.
int sleepRecovery(const Tables& t) { return unrotate(digit(t, kDispelSleepSurpriseCell, 1), 6, 10); }
void setSleepRecovery(Tables& t, int v) { setDigit(t, kDispelSleepSurpriseCell, 1, rotate(v, 6, 10)); }
// The modulus is 101, not 100, because 0 and 100 are both valid chances and need separate codes: 0
// is stored as 91, 10 as 0 and 100 as 90.
int surpriseChance(const Tables& t) { return unrotate(from(t, kDispelSleepSurpriseCell, 2), 91, 101); }
void setSurpriseChance(Tables& t, int r) { setFrom(t, kDispelSleepSurpriseCell, 2, rotate(r, 91, 101)); }

// Takes the three digits under position 3, which leaves room for 100 percent; two digits would
// stop at 99. Digit 3 already belongs to damageAbilities.
int breathPower(const Tables& t) { return below(t, kBreathDamageIdentifyCell, 3); }
void setBreathPower(Tables& t, int percent) { setBelow(t, kBreathDamageIdentifyCell, 3, percent); }
int damageAbilities(const Tables& t) { return digit(t, kBreathDamageIdentifyCell, 3); }
void setDamageAbilities(Tables& t, int choice) { setDigit(t, kBreathDamageIdentifyCell, 3, choice); }
int itemIdentifiers(const Tables& t) { return from(t, kBreathDamageIdentifyCell, 4); }
void setItemIdentifiers(Tables& t, int choice) { setFrom(t, kBreathDamageIdentifyCell, 4, choice); }

int classChangeExperiencePercent(const Tables& t) { return value(t, kClassChangeExperienceCell); }
void setClassChangeExperiencePercent(Tables& t, int percent) { setValue(t, kClassChangeExperienceCell, percent); }

// The group holds one less than the value, so a cleared cell reads as 1 and the top value 10 is
// stored as 9. The setter needs v of at least 1, or it would pass a negative number to the store.
int levelUpAbilityChange(const Tables& t) { return pair(t, kLevelUpAttacksCell, 0) + 1; }
void setLevelUpAbilityChange(Tables& t, int v) { setPair(t, kLevelUpAttacksCell, 0, v - 1); }
int levelsPerAttack(const Tables& t) { return from(t, kLevelUpAttacksCell, 2); }
void setLevelsPerAttack(Tables& t, int levels) { setFrom(t, kLevelUpAttacksCell, 2, levels); }

int carryWeightFactor(const Tables& t) { return pair(t, kCarryWeightAttacksCell, 0); }
void setCarryWeightFactor(Tables& t, int v) { setPair(t, kCarryWeightAttacksCell, 0, v); }
int maxAttacks(const Tables& t) {
  // Stands in for a stored 0, so a cleared cell still allows attacks. The setter writes its
  // argument as it is, which means that storing 0 reads back as 10. In levelsPerAttack, by
  // contrast, 0 is returned unchanged because it has a meaning of its own.
  constexpr int kWhenUnset = 10;
  const int attacks = from(t, kCarryWeightAttacksCell, 2);
  return attacks == 0 ? kWhenUnset : attacks;
}
void setMaxAttacks(Tables& t, int attacks) { setFrom(t, kCarryWeightAttacksCell, 2, attacks); }

bool rerollHitPoints(const Tables& t) { return digitFlag(t, kHpAgeLobbyCell, 0); }
void setRerollHitPoints(Tables& t, bool on) { setDigitFlag(t, kHpAgeLobbyCell, 0, on); }
bool ageNotUsed(const Tables& t) { return digitFlag(t, kHpAgeLobbyCell, 1); }
void setAgeNotUsed(Tables& t, bool on) { setDigitFlag(t, kHpAgeLobbyCell, 1, on); }
int templeResurrectionYears(const Tables& t) { return digit(t, kHpAgeLobbyCell, 2); }
void setTempleResurrectionYears(Tables& t, int years) { setDigit(t, kHpAgeLobbyCell, 2, years); }
int spellResurrectionYears(const Tables& t) { return digit(t, kHpAgeLobbyCell, 3); }
void setSpellResurrectionYears(Tables& t, int years) { setDigit(t, kHpAgeLobbyCell, 3, years); }
int lobbyRestTime(const Tables& t) { return from(t, kHpAgeLobbyCell, 4); }
void setLobbyRestTime(Tables& t, int choice) { setFrom(t, kHpAgeLobbyCell, 4, choice); }

bool spellSchoolsUsed(const Tables& t) { return flag(t, kSpellSchoolsCell); }
void setSpellSchoolsUsed(Tables& t, bool on) { setFlag(t, kSpellSchoolsCell, on); }

// Three digits are needed here as the range reaches 100; the armour rule starts at digit 3 and the
// critical-hit degree at digit 4.
int pitDamage(const Tables& t) { return below(t, kPitCriticalCell, 3); }
void setPitDamage(Tables& t, int percent) { setBelow(t, kPitCriticalCell, 3, percent); }
int unarmouredLevelsPerAc(const Tables& t) { return digit(t, kPitCriticalCell, 3); }
void setUnarmouredLevelsPerAc(Tables& t, int levels) { setDigit(t, kPitCriticalCell, 3, levels); }
// Six degrees wrap at 6: a stored 0 reads as 2, degree 1 is stored as 5 and degree 5 as (5 + 4)
// MOD 6 = 3.
int criticalHitDegree(const Tables& t) { return unrotate(from(t, kPitCriticalCell, 4), 4, 6); }
void setCriticalHitDegree(Tables& t, int v) { setFrom(t, kPitCriticalCell, 4, rotate(v, 4, 6)); }

int monsterTargeting(const Tables& t) { return digit(t, kTargetsPoisonCell, 0); }
void setMonsterTargeting(Tables& t, int choice) { setDigit(t, kTargetsPoisonCell, 0, choice); }
// The last argument makes the range start at 1 instead of 0. It decides the one ambiguous code: a
// stored 90 must read as 100 percent, not 0. A stored 0 reads as 10.
int poisonDamage(const Tables& t) { return unrotate(pair(t, kTargetsPoisonCell, 1), 90, 100, 1); }
void setPoisonDamage(Tables& t, int v) { setPair(t, kTargetsPoisonCell, 1, rotate(v, 90, 100)); }
int escapeDropHalfPercents(const Tables& t) { return digit(t, kTargetsPoisonCell, 3); }
void setEscapeDropHalfPercents(Tables& t, int d) { setDigit(t, kTargetsPoisonCell, 3, d); }
// Looks at digit 4 alone, so it gives the same answer after either of the two stores below; they
// differ in what becomes of the digits above.
bool failedIdentifySparesTrap(const Tables& t) { return digitFlag(t, kTargetsPoisonCell, 4); }
void setFailedIdentifySparesTrap(Tables& t, bool on) { setDigitFlag(t, kTargetsPoisonCell, 4, on); }
void setFailedIdentifySparesTrapFromDigit4(Tables& t, bool on) { setFrom(t, kTargetsPoisonCell, 4, on ? 1 : 0); }

int armourHitRateStep(const Tables& t) { return digit(t, kHitRateRulesCell, 0); }
void setArmourHitRateStep(Tables& t, int choice) { setDigit(t, kHitRateRulesCell, 0, choice); }
int partyLevelHitRule(const Tables& t) { return digit(t, kHitRateRulesCell, 1); }
void setPartyLevelHitRule(Tables& t, int choice) { setDigit(t, kHitRateRulesCell, 1, choice); }

int levelDamageRule(const Tables& t) { return pair(t, kLevelDamageCell, 0); }
void setLevelDamageRule(Tables& t, int code) { setPair(t, kLevelDamageCell, 0, code); }

int monsterLevelHitRule(const Tables& t) { return digit(t, kMonsterHitAlignmentCell, 1); }
void setMonsterLevelHitRule(Tables& t, int choice) { setDigit(t, kMonsterHitAlignmentCell, 1, choice); }
// This rule and turnGoodReadiness use the same shift on neighbouring digits: a stored 0 reads as
// 2, and 9 is stored as (9 + 8) MOD 10 = 7.
int turnEvilReadiness(const Tables& t) { return unrotate(digit(t, kMonsterHitAlignmentCell, 2), 8, 10); }
void setTurnEvilReadiness(Tables& t, int v) { setDigit(t, kMonsterHitAlignmentCell, 2, rotate(v, 8, 10)); }
int turnGoodReadiness(const Tables& t) { return unrotate(digit(t, kMonsterHitAlignmentCell, 3), 8, 10); }
void setTurnGoodReadiness(Tables& t, int v) { setDigit(t, kMonsterHitAlignmentCell, 3, rotate(v, 8, 10)); }
int wrongTrapAvoidanceCode(const Tables& t) { return from(t, kMonsterHitAlignmentCell, 4); }
void setWrongTrapAvoidanceCode(Tables& t, int code) { setFrom(t, kMonsterHitAlignmentCell, 4, code); }

// A stored 0 reads as a lowest rate of 5 percent, and a rate of 0 is stored as 95.
int lowestHitRate(const Tables& t) { return unrotate(pair(t, kHitRateBoundsCell, 0), 95, 100); }
void setLowestHitRate(Tables& t, int v) { setPair(t, kHitRateBoundsCell, 0, rotate(v, 95, 100)); }
// The range is 1-100, so the lower bound of 1 is passed to make a stored 5 read as 100 and not as
// 0. A stored 0 reads as 95. Neither this setter nor the one for the lowest rate compares the two
// bounds.
int highestHitRate(const Tables& t) { return unrotate(pair(t, kHitRateBoundsCell, 2), 5, 100, 1); }
void setHighestHitRate(Tables& t, int v) { setPair(t, kHitRateBoundsCell, 2, rotate(v, 5, 100)); }
int itemHitAbilities(const Tables& t) { return from(t, kHitRateBoundsCell, 4); }
void setItemHitAbilities(Tables& t, int choice) { setFrom(t, kHitRateBoundsCell, 4, choice); }

int mostBonusPoints(const Tables& t) {
  const int s = pair(t, kBonusPointsCell, 0);
  // Two runs of codes share the pair: 0-59 give 40-99, and 60-89 give 10-39. A stored 0 is
  // therefore 40, and a stored 80 is 30. The split at 60 here must agree with the split at 40 in
  // the setter.
  return s < 60 ? s + 40 : s - 50;
}
void setMostBonusPoints(Tables& t, int v) { setPair(t, kBonusPointsCell, 0, v >= 40 ? v - 40 : v + 50); }
// Stored without a shift and without a look at the most points in the same cell, so keeping the
// fewest at or below the most is up to the caller.
int fewestBonusPoints(const Tables& t) { return pair(t, kBonusPointsCell, 2); }
void setFewestBonusPoints(Tables& t, int v) { setPair(t, kBonusPointsCell, 2, v); }
// Nine values from 1 to 9 wrap at 9: a stored 0 reads as 5, and a stored 4 reads as 9, since the
// range has no 0.
int bonusPointEase(const Tables& t) { return unrotate(from(t, kBonusPointsCell, 4), 4, 9, 1); }
void setBonusPointEase(Tables& t, int v) { setFrom(t, kBonusPointsCell, 4, rotate(v, 4, 9)); }
void fillUnsetBonusPoints(Tables& t) {
  // Tests the whole cell, so a single nonzero digit keeps it as it is and a second call changes
  // nothing. Without this step a 0 would read as most 40, fewest 0 and ease 5; those three values
  // also encode to 0, so they are replaced too. The fill value 380 splits into pair 80 (80 - 50 =
  // 30), pair 3, and 0 from digit 4, which reads as 5.
  if (double(t.SystemSettings(kBonusPointsCell)) == 0) setValue(t, kBonusPointsCell, kBonusPointsWhenUnset);
}

bool fleeMovesAtRandom(const Tables& t) { return digitFlag(t, kFleeAvoidanceEscapeCell, 0); }
void setFleeMovesAtRandom(Tables& t, bool on) { setDigitFlag(t, kFleeAvoidanceEscapeCell, 0, on); }
bool lowLevelRuleOff(const Tables& t) { return digitFlag(t, kFleeAvoidanceEscapeCell, 1); }
void setLowLevelRuleOff(Tables& t, bool on) { setDigitFlag(t, kFleeAvoidanceEscapeCell, 1, on); }
bool ownAvoidanceFactors(const Tables& t) { return digitFlag(t, kFleeAvoidanceEscapeCell, 3); }
void setOwnAvoidanceFactors(Tables& t, bool on) { setDigitFlag(t, kFleeAvoidanceEscapeCell, 3, on); }

namespace {
// Serves as the number base that packs the two escape effects into one value. Size effects must
// stay within 0-3, since a 4 would carry into the level effect.
constexpr int kSizeEffects = 4;
int escapeModifiers(const Tables& t) { return from(t, kFleeAvoidanceEscapeCell, 4); }
// Writes both effects at once, because they do not fall on separate decimal digits: level 2 with
// size 3 is stored as 4 * 2 + 3 = 11, and 11 / 4 and 11 % 4 give 2 and 3 back.
void setEscapeModifiers(Tables& t, int level, int size) {
  setFrom(t, kFleeAvoidanceEscapeCell, 4, kSizeEffects * level + size);
}
}  // namespace

int escapeLevelEffect(const Tables& t) { return escapeModifiers(t) / kSizeEffects; }
// Reads the current size effect before the store, so that changing the level leaves it intact;
// setEscapeSizeEffect does the same the other way round.
void setEscapeLevelEffect(Tables& t, int effect) { setEscapeModifiers(t, effect, escapeSizeEffect(t)); }
int escapeSizeEffect(const Tables& t) { return escapeModifiers(t) % kSizeEffects; }
void setEscapeSizeEffect(Tables& t, int effect) { setEscapeModifiers(t, escapeLevelEffect(t), effect); }

int abilityChangeInterval(const Tables& t) { return digit(t, kAbilityChangeAvoidanceGuardCell, 0); }
void setAbilityChangeInterval(Tables& t, int v) { setDigit(t, kAbilityChangeAvoidanceGuardCell, 0, v); }

int avoidanceLevelWeight(const Tables& t) {
  const int s = digit(t, kAbilityChangeAvoidanceGuardCell, 1);
  // The codes run downwards from the middle: 0 gives weight 5, 4 gives 1, 5 gives 0 (level left
  // out), then 6 gives 9 and 9 gives 6. A caller that divides by the weight has to handle 0 first.
  return s <= 5 ? 5 - s : 15 - s;
}
void setAvoidanceLevelWeight(Tables& t, int w) {
  // The same formula as in the getter, because the mapping is its own inverse: weight 9 becomes
  // digit 6, and digit 6 becomes weight 9.
  setDigit(t, kAbilityChangeAvoidanceGuardCell, 1, w <= 5 ? 5 - w : 15 - w);
}

namespace {
// These two are stored digits, not weights. They sit between the two runs of ordinary codes, 0-3
// and 6-9, and so must be tested before the arithmetic.
constexpr int kAbility7LeftOut = 4;
constexpr int kAbility7FromTable = 5;
}  // namespace

int avoidanceAbility7Weight(const Tables& t) {
  const int s = digit(t, kAbilityChangeAvoidanceGuardCell, 2);
  if (s == kAbility7FromTable) return kWeightFromModifierTable;
  if (s == kAbility7LeftOut) return 0;
  // Digits 0-3 give weights 6-9 and digits 6-9 give 2-5, so a cleared digit means weight 6.
  return s < kAbility7LeftOut ? s + 6 : s - 4;
}
void setAvoidanceAbility7Weight(Tables& t, int w) {
  // Starting from the left-out code means that 0, and negative values other than the table marker,
  // leave ability 7 out.
  int s = kAbility7LeftOut;
  if (w == kWeightFromModifierTable) {
    s = kAbility7FromTable;
  } else if (w >= 6) {
    s = w - 6;
  } else if (w > 0) {
    // Meant for weights 2-5, which become digits 6-9. Callers must not pass 1: it would land on 5,
    // the digit for the modifier table.
    s = w + 4;
  }
  setDigit(t, kAbilityChangeAvoidanceGuardCell, 2, s);
}
bool itemAttacksAdd(const Tables& t) { return digitFlag(t, kAbilityChangeAvoidanceGuardCell, 3); }
void setItemAttacksAdd(Tables& t, bool on) { setDigitFlag(t, kAbilityChangeAvoidanceGuardCell, 3, on); }
// The same wrap as criticalHitDegree: a cleared group reads as strength 2, and strength 0 is
// stored as 4.
int guardStrength(const Tables& t) { return unrotate(from(t, kAbilityChangeAvoidanceGuardCell, 4), 4, 6); }
void setGuardStrength(Tables& t, int v) { setFrom(t, kAbilityChangeAvoidanceGuardCell, 4, rotate(v, 4, 6)); }

int trapIdentifyLevelWeight(const Tables& t) { return digit(t, kChestTrapSkillCell, 0); }
void setTrapIdentifyLevelWeight(Tables& t, int v) { setDigit(t, kChestTrapSkillCell, 0, v); }
// Shifted by one, unlike the identification weight in digit 0: a cleared digit reads as 9 here but
// as 0 there.
int trapDisarmLevelWeight(const Tables& t) { return unrotate(digit(t, kChestTrapSkillCell, 1), 1, 10); }
void setTrapDisarmLevelWeight(Tables& t, int v) { setDigit(t, kChestTrapSkillCell, 1, rotate(v, 1, 10)); }
int trapIdentifyDropHalfPercents(const Tables& t) { return digit(t, kChestTrapSkillCell, 2); }
void setTrapIdentifyDropHalfPercents(Tables& t, int d) { setDigit(t, kChestTrapSkillCell, 2, d); }
int trapDisarmDropHalfPercents(const Tables& t) { return digit(t, kChestTrapSkillCell, 3); }
void setTrapDisarmDropHalfPercents(Tables& t, int d) { setDigit(t, kChestTrapSkillCell, 3, d); }
int wipeOutLoss(const Tables& t) { return digit(t, kChestTrapSkillCell, 4); }
void setWipeOutLoss(Tables& t, int v) { setDigit(t, kChestTrapSkillCell, 4, v); }
// Differs from setWipeOutLoss just in clearing what lies above digit 4; wipeOutLoss reads that one
// digit and returns the same after either store.
void setWipeOutLossFromDigit4(Tables& t, int v) { setFrom(t, kChestTrapSkillCell, 4, v); }

namespace {

// Says where a trap kind's strength is kept, so that the getter and the setter share one lookup
// and cannot disagree about the cell.
struct DigitPlace {
  int cell;
  int digit;
};

// Kinds 10-13 go to digits 1-4 of the other cell, since its digit 0 holds targetLevelHitRule; kind
// 12, for example, is digit 3. Kinds 6-8 have a class set instead of a strength and raise the
// error here, like any unknown kind.
DigitPlace strengthPlace(int kind) {
  switch (kind) {
    case 1: return {kChestTrapKindsCell, 0};
    case 2: return {kChestTrapKindsCell, 1};
    case 4: return {kChestTrapKindsCell, 2};
    case 10: case 11: case 12: case 13: return {kTargetLevelTrapKindsCell, kind - 9};
    default: raise(error::kSubscript);
  }
}

constexpr int kParalysisSetKind = 6;
constexpr int kPetrifySetKind = 7;
constexpr int kDisarmParalysisSetKind = 8;
constexpr int kDisarmParalysisDigit = 5;
constexpr int kHighestStrengthKind = 13;

// Gives the shift for the two class sets that are stored rotated. Kind 8 must be handled before
// calling this, as it is stored as v - 1 and would raise the error here.
int classSetOffset(int kind) {
  if (kind == kParalysisSetKind) return 6;
  if (kind == kPetrifySetKind) return 5;
  raise(error::kSubscript);
}

}  // namespace

int chestTrapStrength(const Tables& t, int kind) {
  const DigitPlace p = strengthPlace(kind);
  // Strengths 1-9 wrap at 9, so a stored 0 reads as 5 and a stored 4 as 9; strength 9 goes back to
  // (9 + 4) MOD 9 = 4.
  return unrotate(digit(t, p.cell, p.digit), 4, 9, 1);
}
void setChestTrapStrength(Tables& t, int kind, int v) {
  const DigitPlace p = strengthPlace(kind);
  // The highest strength digit of cell 88 is the top of the cell: its store
  // drops whatever a damaged cell holds above it.
  if (kind == kHighestStrengthKind) {
    setFrom(t, p.cell, p.digit, rotate(v, 4, 9));
  } else {
    setDigit(t, p.cell, p.digit, rotate(v, 4, 9));
  }
}

int chestTrapClassSet(const Tables& t, int kind) {
  if (kind == kDisarmParalysisSetKind) return digit(t, kChestTrapKindsCell, kDisarmParalysisDigit) + 1;
  // Kind minus 3 is the digit: kind 6 uses digit 3 and kind 7 digit 4. The shifts differ, so a
  // cleared digit reads as 3 for kind 6 and as 4 for kind 7.
  return unrotate(digit(t, kChestTrapKindsCell, kind - 3), classSetOffset(kind), 9, 1);
}
void setChestTrapClassSet(Tables& t, int kind, int v) {
  if (kind == kDisarmParalysisSetKind) {
    // Kind 8 owns the top of this cell, so its store replaces everything from digit 5 up. The
    // value must be at least 1, because one less is stored.
    setFrom(t, kChestTrapKindsCell, kDisarmParalysisDigit, v - 1);
  } else {
    // The shift is worked out before the store is entered, so an unknown kind raises its error
    // with the cell unchanged.
    setDigit(t, kChestTrapKindsCell, kind - 3, rotate(v, classSetOffset(kind), 9));
  }
}

// A cleared digit reads as 9, the greatest weight, and 9 is stored as (9 + 1) MOD 10 = 0.
int monsterInitiativeChance(const Tables& t) { return unrotate(digit(t, kMonsterBehaviourCell, 0), 1, 10); }
void setMonsterInitiativeChance(Tables& t, int v) { setDigit(t, kMonsterBehaviourCell, 0, rotate(v, 1, 10)); }
// A stored 0 reads as 50. kFriendlyByMonster needs no branch, as 99 goes through the same formula
// to (99 + 50) MOD 100 = 49; callers must compare with it before using the result as a percentage.
int friendlyChance(const Tables& t) { return unrotate(pair(t, kMonsterBehaviourCell, 1), 50, 100); }
void setFriendlyChance(Tables& t, int v) { setPair(t, kMonsterBehaviourCell, 1, rotate(v, 50, 100)); }
int conditionAttackRule(const Tables& t) { return digit(t, kMonsterBehaviourCell, 3); }
void setConditionAttackRule(Tables& t, int choice) { setDigit(t, kMonsterBehaviourCell, 3, choice); }
int groupReordering(const Tables& t) { return from(t, kMonsterBehaviourCell, 4); }
void setGroupReordering(Tables& t, int v) { setFrom(t, kMonsterBehaviourCell, 4, v); }

int sexAvoidanceFactor(const Tables& t, int sex, int dangerKind) {
  // The sex picks the cell and the danger kind picks the digit: sex 1 with kind 3 is digit 3 of
  // cell 87. Sex must be 0 or 1, because 2 would reach cell 88, which holds other rules.
  return digit(t, kFirstSexAvoidanceCell + sex, dangerKind);
}
void setSexAvoidanceFactor(Tables& t, int sex, int dangerKind, int factor) {
  setDigit(t, kFirstSexAvoidanceCell + sex, dangerKind, factor);
}

int targetLevelHitRule(const Tables& t) { return digit(t, kTargetLevelTrapKindsCell, 0); }
void setTargetLevelHitRule(Tables& t, int choice) { setDigit(t, kTargetLevelTrapKindsCell, 0, choice); }

int monsterBaseHit(const Tables& t) {
  const int s = pair(t, kMonsterHitShopSeriesCell, 0);
  // Codes 0-45 stand for themselves and 46-90 for -45 to -1. The shift is 91, the number of values
  // from -45 to 45, so -1 is stored as 90 and -45 as 46.
  return s <= 45 ? s : s - 91;
}
void setMonsterBaseHit(Tables& t, int v) { setPair(t, kMonsterHitShopSeriesCell, 0, v >= 0 ? v : v + 91); }
bool shopListsSoldOut(const Tables& t) { return digitFlag(t, kMonsterHitShopSeriesCell, 2); }
void setShopListsSoldOut(Tables& t, bool on) { setDigitFlag(t, kMonsterHitShopSeriesCell, 2, on); }
int seriesPosition(const Tables& t) { return digit(t, kMonsterHitShopSeriesCell, 3); }
void setSeriesPosition(Tables& t, int v) { setDigit(t, kMonsterHitShopSeriesCell, 3, v); }
// Anything other than 0 from digit 4 up counts as on, while the setter leaves exactly 1 or 0
// there.
bool movedAdventurersKeepItems(const Tables& t) { return from(t, kMonsterHitShopSeriesCell, 4) != 0; }
void setMovedAdventurersKeepItems(Tables& t, bool on) { setFrom(t, kMonsterHitShopSeriesCell, 4, on ? 1 : 0); }

bool attacksFromEveryItem(const Tables& t) { return digitFlag(t, kAttackCountOverweightCell, 0); }
void setAttacksFromEveryItem(Tables& t, bool on) { setDigitFlag(t, kAttackCountOverweightCell, 0, on); }
// Twenty steps wrap at 20 with a range from 1: a stored 0 reads as 10, and a stored 10 reads as
// 20, not 0, which keeps the step usable as a divisor.
int overweightStep(const Tables& t) { return unrotate(pair(t, kAttackCountOverweightCell, 1), 10, 20, 1); }
void setOverweightStep(Tables& t, int w) { setPair(t, kAttackCountOverweightCell, 1, rotate(w, 10, 20)); }

}  // namespace tarno::data::settings

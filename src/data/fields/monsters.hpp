/// The monsters: named access to the digit groups of `MonsterTable` and to a
/// monster's encounter frequency, kept in `ItemTable` field 26. Every function
/// takes the monster's ROW, 0-359 (monster number − 1), the number by which
/// the other tables name a monster. Every setter replaces its own digits and
/// keeps all the others of the cell; rotated groups are read as the value the
/// rules use and stored by their formula.
///
/// Not every cell of a row is the monster's: field 21's hundreds pair and
/// field 25's units pair belong to item row + 1 (item_protections.hpp), and
/// fields 29 and 30 hold ability modifier tables (ability_modifiers.hpp).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "data/tables.hpp"

namespace tarno::data::monsters {

/// Fields of a `MonsterTable` row that other parts of the program name. Most
/// pack several groups, named here highest first; attack k's faces, dice and
/// constant are the units pairs of fields 3k − 2, 3k − 1 and 3k.
namespace field {
inline constexpr int kExperience = 0;                   ///< experience − 30000
inline constexpr int kTypeCountFaces1 = 1;              ///< type, attack count, attack 1's faces
inline constexpr int kLevelDice1 = 2;                   ///< level, attack 1's dice
inline constexpr int kLargeArmourConstant1 = 3;         ///< large, armour class, attack 1's constant
inline constexpr int kGazeHpConstantFaces2 = 4;         ///< gaze, HP constant, attack 2's faces
inline constexpr int kPoisonHpFacesDice2 = 5;           ///< poisons, HP faces, attack 2's dice
inline constexpr int kHpDiceConstant2 = 6;              ///< HP dice, attack 2's constant
inline constexpr int kPetrifyHolyGroupFaces3 = 7;       ///< petrifies, holy spell level, group faces, attack 3's faces
inline constexpr int kCriticalMagicGroupDice3 = 8;      ///< critical hits, magic spell level, group dice, attack 3's dice
inline constexpr int kFireBreathGroupConstant3 = 9;     ///< fire cut in force, breath, group constant, attack 3's constant
inline constexpr int kColdParalyseDrainFaces4 = 10;     ///< cold cut in force, paralyses, levels drained, attack 4's faces
inline constexpr int kSleepRegainDice4 = 11;            ///< resists sleep, HP regained, attack 4's dice
inline constexpr int kFleeAgilityConstant4 = 12;        ///< runs away, agility faces and dice, attack 4's constant
inline constexpr int kHelpAgilityFaces5 = 13;           ///< calls for help, agility constant, attack 5's faces
inline constexpr int kNegotiateWanderingDice5 = 14;     ///< never negotiates, wandering treasure row, attack 5's dice
inline constexpr int kNoEscapeRoomConstant5 = 15;       ///< party cannot flee, room treasure row, attack 5's constant
inline constexpr int kSpellFailFaces6 = 16;             ///< chance a spell at it fails, attack 6's faces
inline constexpr int kCompanionDice6 = 17;              ///< companion row, attack 6's dice
inline constexpr int kCompanionChanceConstant6 = 18;    ///< companion's chance, attack 6's constant
inline constexpr int kTactics = 20;  ///< waking, intelligence and action pattern; below 100 none of the last two is set
inline constexpr int kItemNullifiedSpell = 21;  ///< hundreds pair: item row + 1's
inline constexpr int kItemCorrosion = 25;       ///< units pair: item row + 1's
}  // namespace field

/// `AttackPatternTable` columns: how strongly an action pattern leans to each
/// kind of action.
namespace pattern {
inline constexpr int kAttackWeight = 0;
inline constexpr int kSpellWeight = 1;
inline constexpr int kBreathWeight = 2;
}  // namespace pattern

/// `MonsterNames` columns.
inline constexpr int kTrueName = 0;
inline constexpr int kUnidentifiedName = 1;
inline constexpr std::size_t kNameBytes = 16;
inline constexpr int kMaxAttacks = 6;

/// Stores `name` (CP932) in `MonsterNames` column `column` as exactly
/// `kNameBytes` bytes: cut without splitting a two-byte character, then
/// filled out with blanks.
void setName(Tables& t, int row, int column, std::string_view name);

// --- field 0: experience for killing it, 0-60000, stored minus 30000 --------

int experience(const Tables& t, int row);
void setExperience(Tables& t, int row, int v);

// --- field 1: type (part above 1000, a `MonsterTypeNames` index 0-14) and
// the number of attacks (hundreds digit, 0-6) ---------------------------------

int type(const Tables& t, int row);
void setType(Tables& t, int row, int v);
int attackCount(const Tables& t, int row);
void setAttackCount(Tables& t, int row, int v);

// --- attacks 1-6: attack k does the dice of field 3k − 1, each with the faces
// of field 3k − 2, plus the constant of field 3k, all in the units pair
// (0-90; a stored constant of 91 is −1) -------------------------------------

int attackFaces(const Tables& t, int row, int attack);
void setAttackFaces(Tables& t, int row, int attack, int v);
int attackDice(const Tables& t, int row, int attack);
void setAttackDice(Tables& t, int row, int attack, int v);
int attackConstant(const Tables& t, int row, int attack);
void setAttackConstant(Tables& t, int row, int attack, int v);

// --- field 2: level (part above 100, 1-200) ---------------------------------

int level(const Tables& t, int row);
void setLevel(Tables& t, int row, int v);

// --- field 3: large (above 10000) and armour class (hundreds pair, stored
// plus 70: −60 to 20; −70, a stored 0, means every attack on it fails) ------

bool isLarge(const Tables& t, int row);
void setLarge(Tables& t, int row, bool on);
int armourClass(const Tables& t, int row);
void setArmourClass(Tables& t, int row, int v);
bool attacksAlwaysFail(const Tables& t, int row);
/// Makes every attack on it fail (the armour class's pair 0).
void setAttacksAlwaysFail(Tables& t, int row);

// --- hit points: constant (field 4 hundreds pair, 0-99), faces of each die
// (field 5 hundreds pair, 0-99), number of dice (field 6 part above 100) ----

int hitPointConstant(const Tables& t, int row);
void setHitPointConstant(Tables& t, int row, int v);
int hitPointFaces(const Tables& t, int row);
void setHitPointFaces(Tables& t, int row, int v);
int hitPointDice(const Tables& t, int row);
void setHitPointDice(Tables& t, int row, int v);

// --- group size: faces (field 7 hundreds digit), dice (field 8 hundreds
// digit), constant (field 9 hundreds digit), 0-9 each ----------------------

int groupSizeFaces(const Tables& t, int row);
void setGroupSizeFaces(Tables& t, int row, int v);
int groupSizeDice(const Tables& t, int row);
void setGroupSizeDice(Tables& t, int row, int v);
int groupSizeConstant(const Tables& t, int row);
void setGroupSizeConstant(Tables& t, int row, int v);

// --- agility: faces (field 12 thousands digit) and dice (field 12 hundreds
// digit), 0-9; constant (field 13 hundreds pair, 0-30) ---------------------

int agilityFaces(const Tables& t, int row);
void setAgilityFaces(Tables& t, int row, int v);
int agilityDice(const Tables& t, int row);
void setAgilityDice(Tables& t, int row, int v);
int agilityConstant(const Tables& t, int row);
void setAgilityConstant(Tables& t, int row, int v);

// --- special attacks: gaze (field 4 above 10000), breath (field 9 thousands
// digit), flags above 10000 of fields 5 (poisoning), 7 (petrifying) and 8
// (critical hit), paralysing attack (field 10 thousands digit), levels
// drained (field 10 hundreds digit, 0-9) ----------------------------------

enum Gaze : int { kNoGaze = 0, kSleepGaze = 1, kPetrifyingGaze = 2, kParalysingGaze = 3 };
enum Breath : int {
  kNoBreath = 0,
  kFireBreath = 1,
  kColdBreath = 2,
  kPoisonBreath = 3,
  kPetrifyingBreath = 4,
  kDrainBreath = 5,
};

int gaze(const Tables& t, int row);
void setGaze(Tables& t, int row, int v);
int breath(const Tables& t, int row);
void setBreath(Tables& t, int row, int v);
bool poisons(const Tables& t, int row);
void setPoisons(Tables& t, int row, bool on);
bool petrifies(const Tables& t, int row);
void setPetrifies(Tables& t, int row, bool on);
bool hitsCritically(const Tables& t, int row);
void setHitsCritically(Tables& t, int row, bool on);
bool paralyses(const Tables& t, int row);
void setParalyses(Tables& t, int row, bool on);
int levelsDrained(const Tables& t, int row);
void setLevelsDrained(Tables& t, int row, int v);

// --- spells it casts: level of holy spells (field 7 thousands digit) and of
// magic spells (field 8 thousands digit) -----------------------------------

int holySpellLevel(const Tables& t, int row);
void setHolySpellLevel(Tables& t, int row, int v);
int magicSpellLevel(const Tables& t, int row);
void setMagicSpellLevel(Tables& t, int row, int v);

// --- resistances, flags above 10000: sleep (field 11), paralysis (21),
// petrification (22), critical hits (23) ------------------------------------

bool resistsSleep(const Tables& t, int row);
void setResistsSleep(Tables& t, int row, bool on);
bool resistsParalysis(const Tables& t, int row);
void setResistsParalysis(Tables& t, int row, bool on);
bool resistsPetrification(const Tables& t, int row);
void setResistsPetrification(Tables& t, int row, bool on);
bool resistsCriticalHits(const Tables& t, int row);
void setResistsCriticalHits(Tables& t, int row, bool on);

// --- element damage. Cut, % of the damage taken, in force when the flag
// above 10000 is set: fire (field 22 units pair, flag field 9), cold (field
// 23 units pair, flag field 10), lightning (field 21 units pair, flag field
// 20); rotation-50 form, 1-100. Raise, %: cold (field 22 hundreds pair) and
// fire (field 23 hundreds pair); rotation-20 form, 0-50 ----------------------

bool fireResistanceInForce(const Tables& t, int row);
void setFireResistanceInForce(Tables& t, int row, bool on);
bool coldResistanceInForce(const Tables& t, int row);
void setColdResistanceInForce(Tables& t, int row, bool on);
bool lightningResistanceInForce(const Tables& t, int row);
void setLightningResistanceInForce(Tables& t, int row, bool on);
int fireDamageCut(const Tables& t, int row);
void setFireDamageCut(Tables& t, int row, int percent);
int coldDamageCut(const Tables& t, int row);
void setColdDamageCut(Tables& t, int row, int percent);
int lightningDamageCut(const Tables& t, int row);
void setLightningDamageCut(Tables& t, int row, int percent);
int fireDamageRaise(const Tables& t, int row);
void setFireDamageRaise(Tables& t, int row, int percent);
int coldDamageRaise(const Tables& t, int row);
void setColdDamageRaise(Tables& t, int row, int percent);

// --- behaviour: hit points regained each battle turn (field 11 hundreds
// pair, 0-99); runs away (field 12 above 10000) and calls for help (field
// 13 above 10000), level-5 form, 0 never; never asks to negotiate (field 14
// above 10000); the party cannot run away from it (field 15 above 10000) --

int hitPointsRegained(const Tables& t, int row);
void setHitPointsRegained(Tables& t, int row, int v);
int runsAway(const Tables& t, int row);
void setRunsAway(Tables& t, int row, int level);
int callsForHelp(const Tables& t, int row);
void setCallsForHelp(Tables& t, int row, int level);
bool neverNegotiates(const Tables& t, int row);
void setNeverNegotiates(Tables& t, int row, bool on);
bool partyCannotFlee(const Tables& t, int row);
void setPartyCannotFlee(Tables& t, int row, bool on);

// --- treasure: the `TreasureRankTable` row (0-29) when met wandering (field
// 14 hundreds pair) and when guarding a room (field 15 hundreds pair) -------

int wanderingTreasureRow(const Tables& t, int row);
void setWanderingTreasureRow(Tables& t, int row, int v);
int roomTreasureRow(const Tables& t, int row);
void setRoomTreasureRow(Tables& t, int row, int v);

// --- parts above 100: chance % that a spell cast at it fails (field 16),
// companion row 0-359 (field 17), chance % that the companion comes (18) --

int spellFailChance(const Tables& t, int row);
void setSpellFailChance(Tables& t, int row, int v);
int companion(const Tables& t, int row);
void setCompanion(Tables& t, int row, int companionRow);
int companionChance(const Tables& t, int row);
void setCompanionChance(Tables& t, int row, int v);

// --- field 19: picture under the true name (part above 100, 0 none or 1-460)
// and under the unidentified name (units pair, 0 none or 1-99) -------------

/// The file of picture `number`: the number in upper-case hexadecimal, then
/// "M.BMP" (26 is "1AM.BMP"); the battle and the monster editor show the
/// same files for the same numbers.
std::string pictureFile(int number);
int truePicture(const Tables& t, int row);
void setTruePicture(Tables& t, int row, int v);
int unidentifiedPicture(const Tables& t, int row);
void setUnidentifiedPicture(Tables& t, int row, int v);

// --- field 20: waking from sleep (thousands digit; 0 never by itself to 9
// always; stored v − 4 from 4 up and v + 6 below 4, so a stored 0 is 4),
// intelligence (hundreds digit; 1-9; stored v − 5 from 5 up and v + 4 below
// 5, so a stored 0 is 5), action pattern (units pair, an
// `AttackPatternTable` row 0-27) ---------------------------------------------

int waking(const Tables& t, int row);
void setWaking(Tables& t, int row, int v);
int intelligence(const Tables& t, int row);
void setIntelligence(Tables& t, int row, int v);
/// A stored intelligence digit of 9, which no setter writes: `intelligence`
/// reads it as level 5, yet the monster sheet shows it as no level at all.
bool intelligenceOffScale(const Tables& t, int row);
int actionPattern(const Tables& t, int row);
void setActionPattern(Tables& t, int row, int v);

// --- field 24: its attacks corrode the target's armour (above 10000) at the
// rate % on a hit (hundreds pair) and on a miss (units pair), 1-100, a
// stored 0 being 100. Field 25 part above 100: chance % that the weapon of an
// adventurer who hits it corrodes, 0-100 --------------------------------------

enum Corrosion : int { kNoCorrosion = 0, kCorrodesOnHit = 1, kCorrodesOnHitOrMiss = 2 };

int corrodesArmour(const Tables& t, int row);
void setCorrodesArmour(Tables& t, int row, int v);
int corrosionRateOnHit(const Tables& t, int row);
void setCorrosionRateOnHit(Tables& t, int row, int percent);
int corrosionRateOnMiss(const Tables& t, int row);
void setCorrosionRateOnMiss(Tables& t, int row, int percent);
int weaponCorrosionChance(const Tables& t, int row);
void setWeaponCorrosionChance(Tables& t, int row, int v);

// --- field 31: strength of its breath, % of its hit points (part above 100,
// 1-500; 0 the scenario's value), and the chance % that its group asks to
// negotiate (units pair, rotation-50 form, 1-100) ---------------------------

int breathStrength(const Tables& t, int row);
void setBreathStrength(Tables& t, int row, int v);
int negotiationChance(const Tables& t, int row);
void setNegotiationChance(Tables& t, int row, int percent);

// --- encounter frequency, out of 10 (`ItemTable` row `row`, field 26 above
// 10000: 1-9, a stored 0 being 10) -------------------------------------------

int encounterFrequency(const Tables& t, int row);
void setEncounterFrequency(Tables& t, int row, int v);

}  // namespace tarno::data::monsters

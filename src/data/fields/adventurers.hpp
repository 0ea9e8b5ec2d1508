/// The roster of adventurers: named access to the digit groups of
/// `CharacterTable`, to `CharacterNames` and to `CharacterCounters`, and the
/// series cells that link the scenarios of a series. Rows are roster rows
/// 0-19; other tables refer to an adventurer by row + 1 (0 = none). Every
/// setter replaces its own digits and keeps all the others of the cell.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "data/scramble.hpp"
#include "data/tables.hpp"

namespace tarno::data::adventurers {

/// Fields of a `CharacterTable` row.
namespace field {
inline constexpr int kCondition = 0;
inline constexpr int kIdentity = 1;
inline constexpr int kPlaceAndLevel = 2;
inline constexpr int kRestingSquare = 3;
inline constexpr int kHitPoints = 4;
inline constexpr int kMaxHitPoints = 5;
inline constexpr int kAge = 6;
inline constexpr int kKills = 7;
inline constexpr int kAcBonus = 8;
inline constexpr int kSpellSchools = 9;
inline constexpr int kFirstAbilities = 10;   ///< fields 10-13, two abilities each
inline constexpr int kParkedSetting = 13;    ///< rows 18 and 19: above 10000 a parked user setting (see parkedMusicOff)
inline constexpr int kFirstItemSlot = 14;    ///< slot n (1-10) is field 13 + n
inline constexpr int kFirstKnownSpells = 24; ///< fields 24-39, five spells each
inline constexpr int kFirstExtension = 40;   ///< 40-50 and 52-54 carry no meaning
inline constexpr int kLastExtension = 50;    ///< cleared when adventurers move in from another scenario
inline constexpr int kSeries = 51;
}  // namespace field

/// Fields of a `CharacterCounters` row (32-bit whole numbers).
namespace counter {
inline constexpr int kExperience = 0;
inline constexpr int kGold = 1;
inline constexpr int kHolyPointsLeft = 2;
inline constexpr int kHolyPointsMax = 3;
inline constexpr int kMagicPointsLeft = 4;
inline constexpr int kMagicPointsMax = 5;
}  // namespace counter

/// The largest value a counter keeps through a save and a load: the file's
/// 32-bit number less the highest term the scramble adds to it. No sum the
/// program stores in a counter goes above it, the writers hold every counter
/// to it before adding the terms, and the readers hold a larger value read
/// from a hand-edited file to it.
inline constexpr std::int32_t kLargestCounter = std::numeric_limits<std::int32_t>::max() - scramble::kHighestTerm;
inline constexpr int kExperienceCap = 1999999999;
inline constexpr int kGoldCap = 1000000000;
static_assert(kExperienceCap <= kLargestCounter && kGoldCap <= kLargestCounter);
inline constexpr int kKillsCap = 30001;  ///< shown as "GREAT"
inline constexpr std::size_t kNameBytes = 12;
inline constexpr int kItemSlotCount = 10;
inline constexpr int kLeastAbility = 0;
inline constexpr int kMostAbility = 99;
inline constexpr int kKnownSpellCount = 80;  ///< 1-40 holy, 41-80 magic

// --- name: empty marks a free row --------------------------------------------

const Text& name(const Tables& t, int row);
/// Stores at most kNameBytes bytes, never splitting a two-byte character.
void setName(Tables& t, int row, std::string_view name);

// --- condition (field 0): flag digits on top of the fit value 1 ---------------

/// Whole condition values and the flag digits: each flag is its digit at 1,
/// set on top of kFit (11 asleep, 101 paralysed, 1001 poisoned, 1011 asleep
/// and poisoned), and stoning keeps them under the stone (11001).
namespace condition {
inline constexpr int kFree = 0;
inline constexpr int kFit = 1;
/// The tens digit: asleep.
inline constexpr int kAsleepFlag = 10;
/// The hundreds digit: paralysed.
inline constexpr int kParalysedFlag = 100;
/// The thousands digit: poisoned, losing hit points at every step.
inline constexpr int kPoisonedFlag = 1000;
inline constexpr int kAsleep = kFit + kAsleepFlag;
inline constexpr int kParalysed = kFit + kParalysedFlag;
/// Poisoned and otherwise fit: with kFit the only conditions in which a member acts.
inline constexpr int kFitAndPoisoned = kFit + kPoisonedFlag;
inline constexpr int kAsleepAndPoisoned = kFitAndPoisoned + kAsleepFlag;
/// No mix of the fit digit and the flags reaches this (1111 at most): the
/// chest's paralysis and the free cures of the return to the town stop here.
inline constexpr int kAboveTheFlags = 2000;
static_assert(kFit + kAsleepFlag + kParalysedFlag + kPoisonedFlag < kAboveTheFlags);
inline constexpr int kDead = 20000;
inline constexpr int kBeyondDeath = 25000;
inline constexpr int kLost = 30000;
/// The least stoned value: stoning adds it to the condition taken modulo
/// 10000, so the state under the stone stays in the lower digits.
inline constexpr int kStoned = 10000;
/// Up to this a member is among the living, the stoned included: the living
/// cures, the change of condition, the miracles' choice of members, the
/// breath, the monsters' search and the dead moving behind reach it.
inline constexpr int kLivingAtMost = 12000;
/// Below this a member's lesser states wear off: the temple and the
/// miracles' healing cure back to fit, a battle's end wakes the sleepers;
/// from it up the temple raises instead.
inline constexpr int kCurableBelow = 12000;
/// The monsters choose their targets among the members below this with hit points left.
inline constexpr int kTargetableBelow = 13000;
/// The monsters' plans draw again, mostly, a target above this.
inline constexpr int kFallenAbove = 15000;
/// The spell effects and the party's upkeep still treat a member up to this
/// as stoned; above it, dead or worse.
inline constexpr int kStoneCeiling = 18000;
/// The walk's panel and the health bars mark a condition above this dead or worse.
inline constexpr int kMarkedDead = 19000;
/// The highest stoned value the condition words count: 20000 is death.
inline constexpr int kLastStoned = 19999;
/// The miracles raise the dead and the spirits, up to this; never the lost.
inline constexpr int kRevivableAtMost = 29000;

/// Fit or poisoned and otherwise fit: the conditions in which a member acts.
constexpr bool canAct(double c) { return c == kFit || c == kFitAndPoisoned; }
/// No flag from paralysis up: free, fit or asleep, below kParalysedFlag.
constexpr bool isAtWorstAsleep(double c) { return c < kParalysedFlag; }
/// The flag digits of c, each read as digit n of c: 1 when set.
bool isAsleep(double c);
bool isParalysed(double c);
bool isPoisoned(double c);
/// A whole condition with one flag set or cleared; the digits below the flag
/// and the stone above the flags stay.
int withPoison(int c);
int withoutPoison(int c);
int withParalysis(int c);
int withoutParalysis(int c);
/// Fallen asleep: the sleep flag and the fit digit under c's paralysis,
/// poison and stone.
int fallenAsleep(int c);
/// Woken: the sleep flag cleared and the fit digit set under the flags above.
int awake(int c);
/// What lies under the stone: the fit digit and the flags, c's lower four digits.
int underTheStone(int c);

/// Stoned and no worse: kStoned to kLastStoned, as the condition words read it.
constexpr bool isStoned(double c) { return c >= kStoned && c <= kLastStoned; }
/// Stoned, dead, a spirit or lost: from kStoned up.
constexpr bool isStonedOrWorse(double c) { return c >= kStoned; }
/// Fit to stoned: up to kLivingAtMost.
constexpr bool isAmongTheLiving(double c) { return c <= kLivingAtMost; }
/// Cured to fit rather than raised: below kCurableBelow.
constexpr bool isCurable(double c) { return c < kCurableBelow; }
/// Past the stone for the spell effects and the upkeep: above kStoneCeiling.
constexpr bool isBeyondStone(double c) { return c > kStoneCeiling; }
/// Dead, a spirit or lost: from kDead up.
constexpr bool isDeadOrWorse(double c) { return c >= kDead; }
/// Dead or a spirit, whom a miracle can raise.
constexpr bool canBeRevived(double c) { return c >= kDead && c <= kRevivableAtMost; }
/// The condition a stoning leaves of c: kStoned over c's lower four digits.
int stonedCondition(double c);
}  // namespace condition

bool isFree(const Tables& t, int row);
/// Claims the row for a new adventurer: fields 1-39 and the counters 0, the
/// age 15 years and 0 days, a floor mark above fields 10 and 11 kept as
/// exactly 10000, the condition fit. Fields 40-54 and the name stay.
void resetForCreation(Tables& t, int row);
/// Frees the row: the name empty and the condition 0; the rest stays.
void freeRow(Tables& t, int row);
/// Only a fit adventurer, poisoned or not (1 or 1001), can act and earns
/// battle experience.
bool canAct(const Tables& t, int row);
/// The walk's redraw goes on while one member is fit or asleep, poisoned or
/// not (the condition codes 1, 10, 1001 and 1011): wider than `canAct`,
/// which the sleepers fail.
bool keepsTheWalkGoing(const Tables& t, int row);
/// Digit 1 asleep, digit 2 paralysed, digit 3 poisoned; stoned is the part
/// from digit 4 up being 1 (the same part holds 2, 2.5 and 3 for dead,
/// beyond death and lost). The setters are for conditions below 20000: the
/// whole values are stored whole.
bool isAsleep(const Tables& t, int row);
bool isParalysed(const Tables& t, int row);
bool isPoisoned(const Tables& t, int row);
bool isStoned(const Tables& t, int row);
void setAsleep(Tables& t, int row, bool on);
void setParalysed(Tables& t, int row, bool on);
void setPoisoned(Tables& t, int row, bool on);
void setStoned(Tables& t, int row, bool on);

// --- identity (field 1): sex × 10000 + race × 1000 + alignment × 100 + class --

enum class Sex { kMale = 0, kFemale = 1 };
/// Alignments 1-3 index `AlignmentNames`.
enum Alignment : int { kGood = 1, kNeutral = 2, kEvil = 3 };

Sex sex(const Tables& t, int row);
int race(const Tables& t, int row);       ///< a `RaceTable` row 0-7
int alignment(const Tables& t, int row);  ///< 1-3
int classRow(const Tables& t, int row);   ///< a `ClassTable` row 0-14
void setSex(Tables& t, int row, Sex v);
void setRace(Tables& t, int row, int v);
void setAlignment(Tables& t, int row, int v);
void setClassRow(Tables& t, int row, int v);
/// Gives the row the neutral alignment when it has none (the digit 0), as
/// switching alignments on does, free rows included (0 becomes 200); an
/// alignment already held stays.
void giveNeutralWhereNone(Tables& t, int row);

// --- place and level (field 2): floor × 1000 + level --------------------------

/// The floor where the adventurer stays in the dungeon, 0 in the town.
int stayFloor(const Tables& t, int row);
/// True from 1000 up: such an adventurer cannot join a party in the town.
bool inDungeon(const Tables& t, int row);
int level(const Tables& t, int row);  ///< 1-999, the last three digits
void setStayFloor(Tables& t, int row, int floor);
void setLevel(Tables& t, int row, int level);

// --- resting square (field 3): facing × 10000 + x × 100 + y -------------------

int restingFacing(const Tables& t, int row);
int restingX(const Tables& t, int row);
int restingY(const Tables& t, int row);
void setRestingFacing(Tables& t, int row, int facing);
void setRestingX(Tables& t, int row, int x);
void setRestingY(Tables& t, int row, int y);
/// Writes the whole field, as where a member is left: facing × 10000 + x × 100 + y.
void setRestingSquare(Tables& t, int row, int facing, int x, int y);

// --- age (field 6): stored as days lived since the age of 15, minus 32000 -----

inline constexpr int kAgeOffset = 32000;
/// Days lived since the age of 15: stored value + 32000.
int ageDays(const Tables& t, int row);
/// Stores days − 32000.
void setAgeDays(Tables& t, int row, int days);
/// INT((stored + 32000) ÷ 365) + 15.
int ageYears(const Tables& t, int row);

// --- spell schools (field 9) ---------------------------------------------------
// Digit 4 the magic school 0-2; digit 3 the holy school 0-2, or 3 for every
// holy school, plus 4 when every magic school is open; digits 2-0 are 0.

inline constexpr int kEveryHolySchool = 3;
int magicSchool(const Tables& t, int row);
int holySchool(const Tables& t, int row);  ///< 0-2, or kEveryHolySchool
bool everyMagicSchoolOpen(const Tables& t, int row);
void setMagicSchool(Tables& t, int row, int school);
void setHolySchool(Tables& t, int row, int school);
void setEveryMagicSchoolOpen(Tables& t, int row, bool open);

// --- abilities (fields 10-13) --------------------------------------------------
// Field 10 + k holds ability 2k + 1 in digits 3-2 and ability 2k + 2 in digits
// 1-0; the part from digit 4 up is no ability (one-time marks, parked settings).

/// The numbers of the abilities (1-8) that rules single out; the scenario
/// gives every ability its shown name.
namespace abilities {
inline constexpr int kHealth = 2;     ///< hit points per level, recovery at the round's end, the drains
inline constexpr int kIdentify = 3;   ///< identifying the monsters
inline constexpr int kAgility = 5;    ///< the action order, the escape, the flight; traps where dexterity is unused
inline constexpr int kDexterity = 6;  ///< the chest's traps, where the scenario uses it
inline constexpr int kLuck = 7;       ///< trap avoidance, the danger targets, the drains
inline constexpr int kBefriend = 8;   ///< the negotiation
}  // namespace abilities

/// Ability a (1-8), 0-99. The setter holds the value to 0-99: a value
/// outside would spill into the other ability of the field or the part above.
int ability(const Tables& t, int row, int a);
void setAbility(Tables& t, int row, int a, int v);

/// The one-time mark of floor f (1-30): the part above 10000 of field 10 of
/// row f − 1 (floors 1-20) or of field 11 of row f − 21 (floors 21-30) is set
/// to 1 once the floor's guarded treasure has been taken, and a cell of 10000
/// or more reads as taken. Indexed by row, not by the adventurer in it.
bool guardedTreasureTaken(const Tables& t, int floor);
void setGuardedTreasureTaken(Tables& t, int floor, bool taken);

/// The user's settings parked while the user file is on disk: the part above
/// 10000 of field 13 of row 18 (music off, 1 = no music) and of row 19 (sound
/// format 0 MIDI, 1 WAVE, 2 MP3).
inline constexpr int kParkedMusicRow = 18;
inline constexpr int kParkedSoundRow = 19;
int parkedMusicOff(const Tables& t);
int parkedSoundFormat(const Tables& t);
void setParkedMusicOff(Tables& t, int v);
void setParkedSoundFormat(Tables& t, int v);

// --- item slots (fields 14-23): identified × 10000 + state × 1000 + item ------

enum class ItemState { kCarried = 0, kEquipped = 1, kCursed = 2 };  ///< kCursed: equipped and cursed
/// Added to a slot value when the adventurer knows the item's true name.
inline constexpr int kIdentifiedMark = 10000;
/// A whole slot value: identified × 10000 + state × 1000 + item.
constexpr int wholeSlotValue(int item, ItemState state, bool identified) {
  return (identified ? kIdentifiedMark : 0) + static_cast<int>(state) * 1000 + item;
}
/// A stored slot value from kIdentifiedMark up names its item truly.
constexpr bool slotValueIdentified(double v) { return v >= kIdentifiedMark; }
/// Slot 1-10; item number 1-360, 0 for an empty slot.
int itemNumber(const Tables& t, int row, int slot);
/// True when the slot's field is 0 altogether: no item and no marks.
bool itemSlotEmpty(const Tables& t, int row, int slot);
ItemState itemState(const Tables& t, int row, int slot);
bool itemIdentified(const Tables& t, int row, int slot);
void setItemNumber(Tables& t, int row, int slot, int item);
void setItemState(Tables& t, int row, int slot, ItemState state);
void setItemIdentified(Tables& t, int row, int slot, bool identified);

// --- known spells (fields 24-39) -----------------------------------------------

/// Spell s (1-80) is digit (s − 1) MOD 5 of field 24 + INT((s − 1) ÷ 5).
bool knowsSpell(const Tables& t, int row, int spell);
void setKnowsSpell(Tables& t, int row, int spell, bool known);
/// Clears fields 24-39 whole: the adventurer knows no spell.
void forgetAllSpells(Tables& t, int row);

// --- spell points (`CharacterCounters` fields 2-5) -----------------------------

/// True under the point system (rule cell 39 = 2): the counters hold plain
/// totals; otherwise one digit per spell level.
bool spellPointsAreTotals(const Tables& t);
/// Per-level form: digit level − 1 of the counter is the count of level 1-9.
/// `pool` is one of counter::kHolyPointsLeft ... counter::kMagicPointsMax.
int spellLevelPoints(const Tables& t, int row, int pool, int level);
void setSpellLevelPoints(Tables& t, int row, int pool, int level, int count);
/// Total form: the counter itself.
int spellPointTotal(const Tables& t, int row, int pool);
void setSpellPointTotal(Tables& t, int row, int pool, int total);

/// Holds every counter of the roster to kLargestCounter at most.
void capCounters(Tables& t);

// --- series cells (field 51, rows 0-10) ----------------------------------------
// Rows 0-5 hold the six digits of the series code in an order of our own,
// row 7 the scenario's position 1-9, rows 6, 8 and 9 fixed marks; all of rows
// 0-9 are 0 outside a series. Row 10 is the transfer mark.

/// The series code 1-999999, or 0 outside a series.
int seriesCode(const Tables& t);
int seriesPosition(const Tables& t);
/// Writes the code, the position and the fixed marks together.
void setSeries(Tables& t, int code, int position);
/// Makes the scenario no part of a series (rows 0-9 to 0).
void clearSeries(Tables& t);
/// True once adventurers have been moved in from the previous scenario.
bool adventurersMovedIn(const Tables& t);
void setAdventurersMovedIn(Tables& t, bool movedIn);

}  // namespace tarno::data::adventurers

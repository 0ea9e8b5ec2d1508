/*
 * Reads and writes the roster's packed number cells, mostly by naming a field and a digit or pair
 * and letting the digit helpers replace that group alone. Some cells also carry data that has
 * nothing to do with the adventurer of their row: floor marks sit above two of the ability fields,
 * parked settings above another field, and the series column holds one code spread over several
 * rows. A whole cell may therefore be overwritten only where nothing else shares it. The
 * `condition` functions compute on a bare code, while the functions taking a row work on the
 * stored cell.
 */
#include "data/fields/adventurers.hpp"

#include <algorithm>
#include <array>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/rule_settings.hpp"

namespace tarno::data::adventurers {
namespace {

double get(const Tables& t, int row, int f) { return t.CharacterTable(row, f); }
void put(Tables& t, int row, int f, double v) { t.CharacterTable(row, f) = v; }

int getDigit(const Tables& t, int row, int f, int n) { return digits::digit(get(t, row, f), n); }
void putDigit(Tables& t, int row, int f, int n, int d) { put(t, row, f, digits::withDigit(get(t, row, f), n, d)); }
int getPair(const Tables& t, int row, int f, int n) { return digits::pair(get(t, row, f), n); }
void putPair(Tables& t, int row, int f, int n, int p) { put(t, row, f, digits::withPair(get(t, row, f), n, p)); }

// Field 9: digit 3 is the holy school plus this when every magic school is open.
constexpr int kEveryMagicSchoolOpen = 4;

// Two abilities share a field, the odd one in the hundreds pair and the even one in the units
// pair: abilities 5 and 6 both lie in the third field, and 1215 there reads 12 and 15.
int abilityField(int a) { return field::kFirstAbilities + (a - 1) / 2; }
int abilityPair(int a) { return a % 2 == 1 ? 2 : 0; }

int itemField(int slot) { return field::kFirstItemSlot - 1 + slot; }

// Five spells share a field, one digit each, counted from spell 1: spell 7 is digit 1 of the
// second field.
int spellField(int spell) { return field::kFirstKnownSpells + (spell - 1) / 5; }
int spellDigit(int spell) { return (spell - 1) % 5; }

// The one-time mark of a floor: (row, field) of the cell that carries it.
struct MarkCell {
  int row;
  int f;
};
constexpr int kFloorsMarkedInFirstField = 20;
// The row here stands for a floor, not an adventurer: floor 20 is row 19 of the first ability
// field, floor 23 is row 2 of the second.
MarkCell markCell(int floor) {
  return floor <= kFloorsMarkedInFirstField
             ? MarkCell{floor - 1, field::kFirstAbilities}
             : MarkCell{floor - 1 - kFloorsMarkedInFirstField, field::kFirstAbilities + 1};
}

// Series cells: row r of 0-5 holds this digit of the series code.
constexpr std::array<int, 6> kSeriesCodeDigit{3, 0, 4, 1, 5, 2};
constexpr int kSeriesPositionRow = 7;
constexpr int kTransferRow = 10;
struct SeriesMark {
  int row;
  int value;
};
// Fixed values that `setSeries` writes in rows 6, 8 and 9; with the code in rows 0-5 and the
// position in row 7 they fill every row before the transfer row.
constexpr std::array<SeriesMark, 3> kSeriesMarks{{{6, 4}, {8, 7}, {9, 1}}};

double series(const Tables& t, int row) { return t.CharacterTable(row, field::kSeries); }
void setSeriesCell(Tables& t, int row, double v) { t.CharacterTable(row, field::kSeries) = v; }

}  // namespace

const Text& name(const Tables& t, int row) { return t.CharacterNames(row); }

// The limit counts bytes, so a name in two-byte characters holds half as many of them.
void setName(Tables& t, int row, std::string_view name) {
  t.CharacterNames(row) = Text(sjis::cutToBytes(name, kNameBytes));
}

bool isFree(const Tables& t, int row) { return get(t, row, field::kCondition) == condition::kFree; }

// Prepares a row for a new adventurer but leaves the name and the extension fields as they are.
void resetForCreation(Tables& t, int row) {
  constexpr int kLastCleared = field::kFirstExtension - 1;
  constexpr double kFloorMark = 10000;
  for (int f = field::kIdentity; f <= kLastCleared; ++f) {
    // The first two ability fields may carry a floor's mark, which must outlive the adventurer:
    // 11512 becomes 10000, while 1512 becomes 0.
    const bool marked = (f == field::kFirstAbilities || f == field::kFirstAbilities + 1) && get(t, row, f) >= kFloorMark;
    put(t, row, f, marked ? kFloorMark : 0);
  }
  // Age is stored less an offset, so this is an age of 0 days; a plain 0 would read as
  // `kAgeOffset` days.
  put(t, row, field::kAge, -kAgeOffset);
  for (int c = counter::kExperience; c <= counter::kMagicPointsMax; ++c) t.CharacterCounters(row, c) = 0;
  put(t, row, field::kCondition, condition::kFit);
}

// Cuts from above only, in the counters of every row; smaller and negative values stay.
void capCounters(Tables& t) {
  for (Long& counter : t.CharacterCounters) counter = std::min<double>(counter, kLargestCounter);
}

// The other fields keep their values, among them any floor mark in the ability fields, so a free
// row is not a blank one.
void freeRow(Tables& t, int row) {
  t.CharacterNames(row) = Text();
  put(t, row, field::kCondition, condition::kFree);
}

bool canAct(const Tables& t, int row) { return condition::canAct(get(t, row, field::kCondition)); }

// Compares the whole code, not its digits, so a listed state combined with any further flag, such
// as paralysis, no longer matches.
bool keepsTheWalkGoing(const Tables& t, int row) {
  namespace cond = condition;
  const int v = num::whole(get(t, row, field::kCondition));
  constexpr std::array<int, 4> kCodes{cond::kFit, cond::kAsleepFlag, cond::kFitAndPoisoned, cond::kAsleepAndPoisoned};
  return std::find(kCodes.begin(), kCodes.end(), v) != kCodes.end();
}

// Only a digit of exactly 1 counts as set; 2-9 read as not asleep, and the two tests below work
// alike.
bool condition::isAsleep(double c) { return digits::digit(c, digits::kTensDigit) == 1; }
bool condition::isParalysed(double c) { return digits::digit(c, digits::kHundredsDigit) == 1; }
bool condition::isPoisoned(double c) { return digits::digit(c, digits::kThousandsDigit) == 1; }
// The integer division keeps the stone part and the remainder keeps everything under the poison
// flag, so the old poison digit drops out and poisoning twice gives the same code as once.
int condition::withPoison(int c) { return c / kStoned * kStoned + kPoisonedFlag + c % kPoisonedFlag; }
int condition::withoutPoison(int c) { return c / kStoned * kStoned + c % kPoisonedFlag; }
int condition::withParalysis(int c) { return c / kPoisonedFlag * kPoisonedFlag + kParalysedFlag + c % kParalysedFlag; }
int condition::withoutParalysis(int c) { return c / kPoisonedFlag * kPoisonedFlag + c % kParalysedFlag; }
// Replaces everything below the paralysis flag, units digit included; paralysis, poison and stone
// stay.
int condition::fallenAsleep(int c) { return c / kParalysedFlag * kParalysedFlag + kAsleep; }
int condition::awake(int c) { return c / kParalysedFlag * kParalysedFlag + kFit; }
// The condition that remains once the stone is taken away.
int condition::underTheStone(int c) { return c % kStoned; }

bool isAsleep(const Tables& t, int row) { return condition::isAsleep(get(t, row, field::kCondition)); }
bool isParalysed(const Tables& t, int row) { return condition::isParalysed(get(t, row, field::kCondition)); }
bool isPoisoned(const Tables& t, int row) { return condition::isPoisoned(get(t, row, field::kCondition)); }
// Takes the whole part from digit 4 up, so 20000 reads 2 and is not stoned.
bool isStoned(const Tables& t, int row) { return digits::from(get(t, row, field::kCondition), digits::kTenThousandsDigit) == 1; }
void setAsleep(Tables& t, int row, bool on) { putDigit(t, row, field::kCondition, digits::kTensDigit, on); }
void setParalysed(Tables& t, int row, bool on) { putDigit(t, row, field::kCondition, digits::kHundredsDigit, on); }
void setPoisoned(Tables& t, int row, bool on) { putDigit(t, row, field::kCondition, digits::kThousandsDigit, on); }
// Takes the remainder first, so a code that is already stoned does not gain a second stone part.
int condition::stonedCondition(double c) { return kStoned + num::mod(c, kStoned); }

void setStoned(Tables& t, int row, bool on) {
  // `on` becomes 1 or 0 in place of all that stands above the thousands; the flags below survive
  // both ways.
  put(t, row, field::kCondition, digits::withFrom(get(t, row, field::kCondition), 4, on));
}

// The identity cell reads, from the top, sex, race, alignment and a pair for the class row: 12305
// is sex 1, race 2, alignment 3, class row 5.
Sex sex(const Tables& t, int row) { return Sex(getDigit(t, row, field::kIdentity, 4)); }
int race(const Tables& t, int row) { return getDigit(t, row, field::kIdentity, 3); }
int alignment(const Tables& t, int row) { return getDigit(t, row, field::kIdentity, 2); }
int classRow(const Tables& t, int row) { return getPair(t, row, field::kIdentity, 0); }
void setSex(Tables& t, int row, Sex v) { putDigit(t, row, field::kIdentity, 4, int(v)); }
void setRace(Tables& t, int row, int v) { putDigit(t, row, field::kIdentity, 3, v); }
void setAlignment(Tables& t, int row, int v) { putDigit(t, row, field::kIdentity, 2, v); }
void setClassRow(Tables& t, int row, int v) { putPair(t, row, field::kIdentity, 0, v); }
void giveNeutralWhereNone(Tables& t, int row) {
  if (alignment(t, row) == 0) setAlignment(t, row, kNeutral);
}

// Floor and level share a cell as floor * 1000 + level: 12034 is floor 12, level 34. A cell below
// 1000 means floor 0, which is outside the dungeon.
int stayFloor(const Tables& t, int row) { return digits::from(get(t, row, field::kPlaceAndLevel), 3); }
bool inDungeon(const Tables& t, int row) { return get(t, row, field::kPlaceAndLevel) >= 1000; }
int level(const Tables& t, int row) { return digits::below(get(t, row, field::kPlaceAndLevel), 3); }
void setStayFloor(Tables& t, int row, int floor) {
  put(t, row, field::kPlaceAndLevel, digits::withFrom(get(t, row, field::kPlaceAndLevel), 3, floor));
}
// The level must stay below 1000, or the excess carries into the floor.
void setLevel(Tables& t, int row, int level) {
  put(t, row, field::kPlaceAndLevel, digits::withBelow(get(t, row, field::kPlaceAndLevel), 3, level));
}

int restingFacing(const Tables& t, int row) { return getDigit(t, row, field::kRestingSquare, 4); }
int restingX(const Tables& t, int row) { return getPair(t, row, field::kRestingSquare, 2); }
int restingY(const Tables& t, int row) { return getPair(t, row, field::kRestingSquare, 0); }
void setRestingFacing(Tables& t, int row, int facing) { putDigit(t, row, field::kRestingSquare, 4, facing); }
void setRestingX(Tables& t, int row, int x) { putPair(t, row, field::kRestingSquare, 2, x); }
void setRestingY(Tables& t, int row, int y) { putPair(t, row, field::kRestingSquare, 0, y); }
// Writes the whole cell at once, so x and y must each be 0-99: facing 3, x 12, y 7 gives 31207.
void setRestingSquare(Tables& t, int row, int facing, int x, int y) {
  put(t, row, field::kRestingSquare, facing * 10000 + x * 100 + y);
}

int ageDays(const Tables& t, int row) { return num::whole(get(t, row, field::kAge) + kAgeOffset); }
void setAgeDays(Tables& t, int row, int days) { put(t, row, field::kAge, double(days) - kAgeOffset); }
// Counts whole years of 365 days from 15: 0 days is 15 years old, 730 days is 17.
int ageYears(const Tables& t, int row) { return num::intFloor((get(t, row, field::kAge) + kAgeOffset) / 365) + 15; }

int magicSchool(const Tables& t, int row) { return getDigit(t, row, field::kSpellSchools, 4); }
// Digit 3 holds two things, the school 0-3 and 4 more when every magic school is open: a 6 is holy
// school 2 with all of them open.
int holySchool(const Tables& t, int row) {
  return getDigit(t, row, field::kSpellSchools, 3) % kEveryMagicSchoolOpen;
}
bool everyMagicSchoolOpen(const Tables& t, int row) {
  return getDigit(t, row, field::kSpellSchools, 3) >= kEveryMagicSchoolOpen;
}
void setMagicSchool(Tables& t, int row, int school) { putDigit(t, row, field::kSpellSchools, 4, school); }
// Adds the open mark back, since replacing the digit with the bare school would clear it; the
// setter below keeps the school in the same way.
void setHolySchool(Tables& t, int row, int school) {
  putDigit(t, row, field::kSpellSchools, 3, school + (everyMagicSchoolOpen(t, row) ? kEveryMagicSchoolOpen : 0));
}
void setEveryMagicSchoolOpen(Tables& t, int row, bool open) {
  putDigit(t, row, field::kSpellSchools, 3, holySchool(t, row) + (open ? kEveryMagicSchoolOpen : 0));
}

int ability(const Tables& t, int row, int a) { return getPair(t, row, abilityField(a), abilityPair(a)); }
// The clamp also keeps the value inside its pair, away from the other ability and the floor mark
// above.
void setAbility(Tables& t, int row, int a, int v) {
  putPair(t, row, abilityField(a), abilityPair(a), std::clamp(v, kLeastAbility, kMostAbility));
}

bool guardedTreasureTaken(const Tables& t, int floor) {
  const MarkCell c = markCell(floor);
  return digits::from(get(t, c.row, c.f), 4) >= 1;
}
// Changes only what lies above the four ability digits: marking 1512 gives 11512.
void setGuardedTreasureTaken(Tables& t, int floor, bool taken) {
  const MarkCell c = markCell(floor);
  put(t, c.row, c.f, digits::withFrom(get(t, c.row, c.f), 4, taken));
}

// Both parked settings lie from digit 4 up in a fixed row's cell, and their setters keep the four
// digits below.
int parkedMusicOff(const Tables& t) { return digits::from(get(t, kParkedMusicRow, field::kParkedSetting), 4); }
int parkedSoundFormat(const Tables& t) { return digits::from(get(t, kParkedSoundRow, field::kParkedSetting), 4); }
void setParkedMusicOff(Tables& t, int v) {
  put(t, kParkedMusicRow, field::kParkedSetting, digits::withFrom(get(t, kParkedMusicRow, field::kParkedSetting), 4, v));
}
void setParkedSoundFormat(Tables& t, int v) {
  put(t, kParkedSoundRow, field::kParkedSetting, digits::withFrom(get(t, kParkedSoundRow, field::kParkedSetting), 4, v));
}

// A slot holds the item number in three digits, the state in digit 3 and the identified mark in
// digit 4: 12045 is item 45, state 2, identified.
int itemNumber(const Tables& t, int row, int slot) { return digits::below(get(t, row, itemField(slot)), 3); }
// Tests the whole cell, so a slot with number 0 but a state or mark left over does not count as
// empty.
bool itemSlotEmpty(const Tables& t, int row, int slot) { return get(t, row, itemField(slot)) == 0; }
ItemState itemState(const Tables& t, int row, int slot) { return ItemState(getDigit(t, row, itemField(slot), 3)); }
bool itemIdentified(const Tables& t, int row, int slot) { return getDigit(t, row, itemField(slot), 4) == 1; }
// State and identified mark carry over to the new number; a caller putting in a different item has
// to set them too.
void setItemNumber(Tables& t, int row, int slot, int item) {
  put(t, row, itemField(slot), digits::withBelow(get(t, row, itemField(slot)), 3, item));
}
void setItemState(Tables& t, int row, int slot, ItemState state) { putDigit(t, row, itemField(slot), 3, int(state)); }
void setItemIdentified(Tables& t, int row, int slot, bool identified) {
  putDigit(t, row, itemField(slot), 4, identified);
}

bool knowsSpell(const Tables& t, int row, int spell) {
  return getDigit(t, row, spellField(spell), spellDigit(spell)) == 1;
}
void setKnowsSpell(Tables& t, int row, int spell, bool known) {
  putDigit(t, row, spellField(spell), spellDigit(spell), known);
}
// Runs through the field of the last spell and zeroes whole cells.
void forgetAllSpells(Tables& t, int row) {
  for (int f = field::kFirstKnownSpells; f <= spellField(kKnownSpellCount); ++f) put(t, row, f, 0);
}

// Tells which reading of a pool's counter applies: one total, or one digit per spell level.
bool spellPointsAreTotals(const Tables& t) { return settings::spellSystem(t) == settings::kSpellPoints; }

// Level 1 is the units digit: 4321 gives 1 point at level 1 and 3 at level 3, so a level holds
// 0-9.
int spellLevelPoints(const Tables& t, int row, int pool, int level) {
  return digits::digit(t.CharacterCounters(row, pool), level - 1);
}
void setSpellLevelPoints(Tables& t, int row, int pool, int level, int count) {
  t.CharacterCounters(row, pool) = digits::withDigit(t.CharacterCounters(row, pool), level - 1, count);
}
// Uses the same counter as the per-level digits, so storing a total overwrites them all.
int spellPointTotal(const Tables& t, int row, int pool) { return t.CharacterCounters(row, pool).value(); }
void setSpellPointTotal(Tables& t, int row, int pool, int total) { t.CharacterCounters(row, pool) = total; }

// Puts the scattered digits back in place: rows 0-5 holding 3, 6, 2, 5, 1, 4 give 123456.
int seriesCode(const Tables& t) {
  double code = 0;
  for (int row = 0; row < int(kSeriesCodeDigit.size()); ++row)
    code = digits::withDigit(code, kSeriesCodeDigit[row], num::whole(series(t, row)));
  return num::whole(code);
}

int seriesPosition(const Tables& t) { return num::whole(series(t, kSeriesPositionRow)); }

void setSeries(Tables& t, int code, int position) {
  for (int row = 0; row < int(kSeriesCodeDigit.size()); ++row)
    setSeriesCell(t, row, digits::digit(code, kSeriesCodeDigit[row]));
  setSeriesCell(t, kSeriesPositionRow, position);
  for (const SeriesMark& m : kSeriesMarks) setSeriesCell(t, m.row, m.value);
}

// Stops before the transfer row, so the moved-in mark survives.
void clearSeries(Tables& t) {
  for (int row = 0; row < kTransferRow; ++row) setSeriesCell(t, row, 0);
}

bool adventurersMovedIn(const Tables& t) { return series(t, kTransferRow) == 1; }
void setAdventurersMovedIn(Tables& t, bool movedIn) { setSeriesCell(t, kTransferRow, movedIn); }

}  // namespace tarno::data::adventurers

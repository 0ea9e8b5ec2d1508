/*
 * Reads and writes the per-floor encounter settings and entry rules, turning floor numbers that
 * start at 1 into table rows that start at 0. Accessors that take a category check it first, then
 * use its digit in field 0 or its pair of monster fields. The two attack patterns form one base-5
 * number, so setting either reads the other and writes both. Entry rules live in a separate table
 * with its own `copyFloor`, so copying both tables takes both calls.
 */
#include "data/fields/encounters.hpp"

#include "core/error.hpp"
#include "data/digits.hpp"
#include "data/fields/alignment_rule.hpp"

namespace tarno::data::encounters {
namespace {

using namespace digits;  // NOLINT: the group positions and writers read best unqualified here

constexpr int kPatterns = 5;

int row(int floor) { return floor - 1; }

// Without this check category 4 would read the lowest digit of the attack patterns as a group
// count and use fields 7 and 8 as its monster range.
int checkedCategory(int category) {
  if (category < 1 || category > kCategoryCount) raise(error::kSubscript);
  return category;
}

/// The fields of category c's first and last monster row: 2c − 1 and 2c.
int firstMonsterField(int category) { return kFirstMonsterField + 2 * (checkedCategory(category) - 1); }
int lastMonsterField(int category) { return firstMonsterField(category) + 1; }

// Codes 0 to 4 read as choices 3, 4, 5, 1, 2, and `storeChoice` is the inverse: choice 1 gives
// code 3, which reads as (3 + 2) MOD 5 + 1 = 1.
int readChoice(int code) { return (code + 2) % kPatterns + 1; }
int storeChoice(int choice) { return (choice + 2) % kPatterns; }

int patternCode(const Tables& t, int floor) {
  return digits::from(t.FloorEncounterTable(row(floor), kGroupsField), kAbove1000);
}
// Ordinary 1 and placed 4 store 3 * 5 + 1 = 16; reading takes 16 / 5 = 3 and 16 MOD 5 = 1 back to
// 1 and 4. The group counts below 1000 are kept.
void setPatterns(Tables& t, int floor, int ordinary, int placed) {
  setFrom(t.FloorEncounterTable(row(floor), kGroupsField), kAbove1000,
          storeChoice(ordinary) * kPatterns + storeChoice(placed));
}

}  // namespace

int mostGroups(const Tables& t, int floor, int category) {
  const double cell = t.FloorEncounterTable(row(floor), kGroupsField);
  const int v = digits::digit(cell, checkedCategory(category) - 1);
  // If the low three digits are 042, category 3 reads 0 and falls back to category 1's 2. A 0 for
  // category 1 itself is returned as 0.
  return v == 0 && category > 1 ? digits::digit(cell, 0) : v;
}
void setMostGroups(Tables& t, int floor, int category, int v) {
  setDigit(t.FloorEncounterTable(row(floor), kGroupsField), checkedCategory(category) - 1, v);
}

int ordinaryAttackPattern(const Tables& t, int floor) { return readChoice(patternCode(t, floor) / kPatterns); }
void setOrdinaryAttackPattern(Tables& t, int floor, int choice) {
  setPatterns(t, floor, choice, placedAttackPattern(t, floor));
}
int placedAttackPattern(const Tables& t, int floor) { return readChoice(patternCode(t, floor) % kPatterns); }
void setPlacedAttackPattern(Tables& t, int floor, int choice) {
  setPatterns(t, floor, ordinaryAttackPattern(t, floor), choice);
}

int firstMonster(const Tables& t, int floor, int category) {
  return digits::from(t.FloorEncounterTable(row(floor), firstMonsterField(category)), 0);
}
// The parameter cannot be called `row` here, since it would hide the `row()` helper used in the
// body.
void setFirstMonster(Tables& t, int floor, int category, int monsterRow) {
  t.FloorEncounterTable(row(floor), firstMonsterField(category)) = monsterRow;
}
int lastMonster(const Tables& t, int floor, int category) {
  return digits::from(t.FloorEncounterTable(row(floor), lastMonsterField(category)), 0);
}
void setLastMonster(Tables& t, int floor, int category, int monsterRow) {
  t.FloorEncounterTable(row(floor), lastMonsterField(category)) = monsterRow;
}

void copyFloor(Tables& t, int from, int to) {
  // The field count comes from the table's type, so a field added to the table is copied without a
  // change here.
  constexpr int kFields = decltype(t.FloorEncounterTable)::extent(1);
  for (int f = 0; f < kFields; ++f) t.FloorEncounterTable(row(to), f) = t.FloorEncounterTable(row(from), f);
}

}  // namespace tarno::data::encounters

namespace tarno::data::floor_entry {
namespace {

int row(int floor) { return floor - 1; }

}  // namespace

// Exactly 1 bars teleport; another stored number reads as not barred.
bool teleportBarred(const Tables& t, int floor) {
  return digits::from(t.FloorEntryRules(row(floor), kTeleportField), 0) == 1;
}
void setTeleportBarred(Tables& t, int floor, bool on) { t.FloorEntryRules(row(floor), kTeleportField) = on ? 1 : 0; }
int alignmentRule(const Tables& t, int floor) {
  return digits::from(t.FloorEntryRules(row(floor), kAlignmentField), 0);
}
void setAlignmentRule(Tables& t, int floor, int rule) { t.FloorEntryRules(row(floor), kAlignmentField) = rule; }
bool admits(const Tables& t, int floor, int alignment) { return alignment::admits(alignmentRule(t, floor), alignment); }

void copyFloor(Tables& t, int from, int to) {
  constexpr int kFields = decltype(t.FloorEntryRules)::extent(1);
  for (int f = 0; f < kFields; ++f) t.FloorEntryRules(row(to), f) = t.FloorEntryRules(row(from), f);
}

}  // namespace tarno::data::floor_entry

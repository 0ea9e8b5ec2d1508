/*
 * Packs and unpacks the reward numbers of a battle, several of which share one decimal cell. The
 * getter and the setter of a value use the same cell and the same group of digits, so a change of
 * layout must reach both. The chances of items 2-4 go through `chanceSpot`, which can lead to
 * another row or to `ChestTrapTable`. The trap functions at the end work on the units digits of
 * cells that also hold such chances.
 */
#include "data/fields/treasure.hpp"

#include "core/error.hpp"
#include "data/digits.hpp"

namespace tarno::data::treasure {
namespace {

using namespace digits;  // NOLINT: the group positions and writers read best unqualified here

constexpr int kTrapsPerField = 5;
constexpr int kFirstOwnChancesRow = 30;  // rank 31: items 2 and 3 in its own field 15
constexpr int kLowThree = 3;
constexpr int kMultiplierCountDigit = 1;

// Gold 1, 2 and 3 give fields 0, 2 and 4, and `goldChanceField` the field after each. Without the
// check gold 4 would reach field 6, the multiplier.
int goldDiceField(int gold) {
  if (gold < 1 || gold > kGoldCount) raise(error::kSubscript);
  return kGold1DiceField + 2 * (gold - 1);
}
int goldChanceField(int gold) { return goldDiceField(gold) + 1; }

// Guards the field arithmetic: item 5 would otherwise give field 12 + 5 - 2 = 15, where the extra
// chances are kept.
int checkedItem(int item) {
  if (item < 1 || item > kItemCount) raise(error::kSubscript);
  return item;
}
/// Items 2-4: lowest × 100 + range in fields 12-14.
int itemField(int item) { return kFirstOtherItemField + item - 2; }

/// Where the chance of item 2, 3 or 4 of a row is kept: a cell of one of
/// the two tables, and in it the part from digit `from` up, or the low three
/// digits.
struct ChanceSpot {
  bool inTrapTable;
  int row;
  int field;
  int from;
  bool lowThree;
};
ChanceSpot chanceSpot(int row, int item) {
  // Without this check row 45 with item 4 would turn into row 30 of field 15, which holds rank
  // 31's chance of item 2.
  if (row < 0 || row >= kRankCount) raise(error::kSubscript);
  const int trapRow = row - kFirstChestRow;  // rank − 16
  // Item 4 of rows 15-44 lies in rows 0-29 of field 15, so it never meets the chances of items 2
  // and 3, which use that field in rows 30-44. The test comes first because it holds for both
  // groups of ranks.
  if (item == 4) return {false, trapRow, kExtraChancesField, 0, true};
  if (row >= kFirstOwnChancesRow) {
    return item == 2 ? ChanceSpot{false, row, kExtraChancesField, 0, true}
                     : ChanceSpot{false, row, kExtraChancesField, kAbove1000, false};
  }
  // Rows 15-29 map to trap kinds 0-14: row 20 with item 3 is `ChestTrapTable` (5, 1) from the tens
  // digit up. A row below 15 leaves a negative row in the spot, as it does for item 4.
  return {true, trapRow, item == 2 ? chest_traps::kInUseField : chest_traps::kLevelField, kTensDigit, false};
}
// `T` is deduced as const or not from the caller's tables, so one function serves the getter and
// the setter, which needs a reference into the table to write through.
template <class T>
auto& chanceCell(T& t, const ChanceSpot& s) {
  return s.inTrapTable ? t.ChestTrapTable(s.row, s.field) : t.TreasureRankTable(s.row, s.field);
}

struct TrapDigit {
  int field;
  int digit;
};
// Kind 7 gives field 9 + 1 = 10 and digit 4 - 2 = 2, the hundreds; a cell of 10100 there allows
// kinds 5 and 7.
TrapDigit trapDigit(int kind) {
  if (kind < 0 || kind >= chest_traps::kKindCount) raise(error::kSubscript);
  return {kFirstTrapField + kind / kTrapsPerField, 4 - kind % kTrapsPerField};
}

// Age on entering: the tens digit of field 8 in row r (0-3) is digit r of v.
constexpr int kAgeRows = 4;
constexpr int kAgeField = kItem1LowestField;
// Ordinary values run from 0 (2 days) to 7298 (7300 days), so both codes lie above them and cannot
// be mistaken for a number of days.
constexpr int kNoDaysCode = 7300;
constexpr int kOneDayCode = 7400;
constexpr int kDaysOffset = 2;

}  // namespace

// A dice cell of 1205 means 12 faces and a count of 5; the chance cell beside it is split at the
// same digit into chance and constant.
int goldFaces(const Tables& t, int row, int gold) {
  return digits::from(t.TreasureRankTable(row, goldDiceField(gold)), kAbove100);
}
void setGoldFaces(Tables& t, int row, int gold, int v) {
  setFrom(t.TreasureRankTable(row, goldDiceField(gold)), kAbove100, v);
}
int goldCount(const Tables& t, int row, int gold) {
  return digits::pair(t.TreasureRankTable(row, goldDiceField(gold)), kUnitsPair);
}
void setGoldCount(Tables& t, int row, int gold, int v) {
  setPair(t.TreasureRankTable(row, goldDiceField(gold)), kUnitsPair, v);
}
int goldChance(const Tables& t, int row, int gold) {
  return digits::from(t.TreasureRankTable(row, goldChanceField(gold)), kAbove100);
}
void setGoldChance(Tables& t, int row, int gold, int percent) {
  setFrom(t.TreasureRankTable(row, goldChanceField(gold)), kAbove100, percent);
}
int goldConstant(const Tables& t, int row, int gold) {
  return digits::pair(t.TreasureRankTable(row, goldChanceField(gold)), kUnitsPair);
}
void setGoldConstant(Tables& t, int row, int gold, int v) {
  setPair(t.TreasureRankTable(row, goldChanceField(gold)), kUnitsPair, v);
}

// A cell of 3105 means 3 faces, a count of 10 and a base of 5. The count takes the tens and
// hundreds digits because it can reach 10.
int multiplierFaces(const Tables& t, int row) {
  return digits::from(t.TreasureRankTable(row, kMultiplierField), kAbove1000);
}
void setMultiplierFaces(Tables& t, int row, int v) {
  setFrom(t.TreasureRankTable(row, kMultiplierField), kAbove1000, v);
}
int multiplierCount(const Tables& t, int row) {
  return digits::pair(t.TreasureRankTable(row, kMultiplierField), kMultiplierCountDigit);
}
void setMultiplierCount(Tables& t, int row, int v) {
  setPair(t.TreasureRankTable(row, kMultiplierField), kMultiplierCountDigit, v);
}
int multiplierBase(const Tables& t, int row) {
  return digits::digit(t.TreasureRankTable(row, kMultiplierField), kUnitsDigit);
}
void setMultiplierBase(Tables& t, int row, int v) {
  setDigit(t.TreasureRankTable(row, kMultiplierField), kUnitsDigit, v);
}

// Item 1 is split over two fields, its lowest number here in field 8 and its range in field 7 next
// to its chance; items 2-4 keep both numbers in one field.
int itemLowest(const Tables& t, int row, int item) {
  const int f = checkedItem(item) == 1 ? kItem1LowestField : itemField(item);
  return digits::from(t.TreasureRankTable(row, f), kAbove100);
}
void setItemLowest(Tables& t, int row, int item, int number) {
  const int f = checkedItem(item) == 1 ? kItem1LowestField : itemField(item);
  setFrom(t.TreasureRankTable(row, f), kAbove100, number);
}
int itemRange(const Tables& t, int row, int item) {
  const int f = checkedItem(item) == 1 ? kItem1ChanceField : itemField(item);
  return digits::pair(t.TreasureRankTable(row, f), kUnitsPair);
}
void setItemRange(Tables& t, int row, int item, int count) {
  const int f = checkedItem(item) == 1 ? kItem1ChanceField : itemField(item);
  setPair(t.TreasureRankTable(row, f), kUnitsPair, count);
}

int itemChance(const Tables& t, int row, int item) {
  // Item 1 must be dealt with before `chanceSpot`, which tells apart only items 2-4 and would take
  // item 1 for item 3.
  if (checkedItem(item) == 1) return digits::from(t.TreasureRankTable(row, kItem1ChanceField), kAbove100);
  const ChanceSpot s = chanceSpot(row, item);
  const double cell = chanceCell(t, s);
  // For rank 31, a field 15 of 25040 gives 40 for item 2 from the low three digits and 25 for item
  // 3 from the part above. Three digits are needed to hold 100.
  return s.lowThree ? digits::below(cell, kLowThree) : digits::from(cell, s.from);
}
void setItemChance(Tables& t, int row, int item, int percent) {
  if (checkedItem(item) == 1) {
    setFrom(t.TreasureRankTable(row, kItem1ChanceField), kAbove100, percent);
    return;
  }
  const ChanceSpot s = chanceSpot(row, item);
  Single& cell = chanceCell(t, s);
  if (s.lowThree) {
    setBelow(cell, kLowThree, percent);
  } else {
    setFrom(cell, s.from, percent);
  }
}

// Field 8 holds three things: 12031 in rows 0-3 is a lowest number of 120, an ageing digit of 3
// and a 1 for the untrapped choice. A units digit other than 1 counts as no.
bool noTrapAllowed(const Tables& t, int row) {
  return digits::digit(t.TreasureRankTable(row, kItem1LowestField), kUnitsDigit) == 1;
}
void setNoTrapAllowed(Tables& t, int row, bool on) {
  setDigit(t.TreasureRankTable(row, kItem1LowestField), kUnitsDigit, on ? 1 : 0);
}
bool trapAllowed(const Tables& t, int row, int kind) {
  const TrapDigit d = trapDigit(kind);
  return digits::digit(t.TreasureRankTable(row, d.field), d.digit) == 1;
}
void setTrapAllowed(Tables& t, int row, int kind, bool on) {
  const TrapDigit d = trapDigit(kind);
  setDigit(t.TreasureRankTable(row, d.field), d.digit, on ? 1 : 0);
}

// Reads from row 3 down so that row 3 becomes the thousands. Digits 0, 0, 2, 8 in rows 3 to 0 make
// 28, which is 30 days; four zeros mean 2 days, not none.
int daysAddedOnEntry(const Tables& t) {
  int v = 0;
  for (int row = kAgeRows - 1; row >= 0; --row) {
    v = v * 10 + digits::digit(t.TreasureRankTable(row, kAgeField), kTensDigit);
  }
  if (v == kNoDaysCode) return 0;
  if (v == kOneDayCode) return 1;
  return v + kDaysOffset;
}
void setDaysAddedOnEntry(Tables& t, int days) {
  // This is negative for 0 and 1 days, so the codes must replace it before the loop takes the
  // digits off. The loop starts with the units, in row 0.
  int v = days - kDaysOffset;
  if (days == 0) v = kNoDaysCode;
  if (days == 1) v = kOneDayCode;
  for (int row = 0; row < kAgeRows; ++row, v /= 10) {
    setDigit(t.TreasureRankTable(row, kAgeField), kTensDigit, v % 10);
  }
}

}  // namespace tarno::data::treasure

namespace tarno::data::chest_traps {

// The cell is shared with the chance of item 2 for rank kind + 16: 351 means a chance of 35 and a
// kind in use. Compare the units digit, never the whole cell.
bool inUse(const Tables& t, int kind) {
  return digits::digit(t.ChestTrapTable(kind, kInUseField), digits::kUnitsDigit) == 1;
}
void setInUse(Tables& t, int kind, bool on) {
  digits::setDigit(t.ChestTrapTable(kind, kInUseField), digits::kUnitsDigit, on ? 1 : 0);
}
int level(const Tables& t, int kind) { return digits::digit(t.ChestTrapTable(kind, kLevelField), digits::kUnitsDigit); }
void setLevel(Tables& t, int kind, int v) {
  digits::setDigit(t.ChestTrapTable(kind, kLevelField), digits::kUnitsDigit, v);
}

}  // namespace tarno::data::chest_traps

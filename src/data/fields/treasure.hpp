/// What a won battle yields: named access to the digit groups of
/// `TreasureRankTable` (functions take the ROW, 0-44, rank − 1, as the
/// monsters name it) and `ChestTrapTable` (functions take the trap KIND,
/// 0-14, which is its row), and to the days added to the party's age on
/// entering the dungeon, kept in the rank table. Ranks 1-15 (rows 0-14) give
/// gold only; ranks 16-45 also give a chest of up to four items. Every setter
/// replaces its own digits and keeps all the others of the cell.
#pragma once

#include <cstddef>

#include "data/tables.hpp"

namespace tarno::data::treasure {

inline constexpr int kRankCount = 45;
inline constexpr int kFirstChestRow = 15;  ///< rank 16
inline constexpr int kGoldCount = 3;
inline constexpr int kItemCount = 4;

// Fields of a `TreasureRankTable` row.
inline constexpr int kGold1DiceField = 0;        ///< gold k (1-3) in fields 2k − 2 and 2k − 1
inline constexpr int kGold1ChanceField = 1;      ///< gold 1's chance and constant
inline constexpr int kGold2DiceField = 2;
inline constexpr int kGold2ChanceField = 3;
inline constexpr int kMultiplierField = 6;       ///< the gold multiplier
inline constexpr int kItem1ChanceField = 7;      ///< item 1's chance and range
inline constexpr int kItem1LowestField = 8;      ///< item 1's lowest number, the ageing code, the untrapped choice
inline constexpr int kFirstTrapField = 9;        ///< fields 9-11: the trap kinds allowed, five to a field
inline constexpr int kFirstOtherItemField = 12;  ///< fields 12-14: items 2-4, lowest and range
inline constexpr int kExtraChancesField = 15;    ///< item chances kept apart (below)

// --- gold k (1-3): dice in field 2k − 2 (faces × 100 + count, 0-90 each),
// chance % and constant in field 2k − 1 (chance × 100 + constant, 0-90) -----

int goldFaces(const Tables& t, int row, int gold);
void setGoldFaces(Tables& t, int row, int gold, int v);
int goldCount(const Tables& t, int row, int gold);
void setGoldCount(Tables& t, int row, int gold, int v);
int goldChance(const Tables& t, int row, int gold);
void setGoldChance(Tables& t, int row, int gold, int percent);
int goldConstant(const Tables& t, int row, int gold);
void setGoldConstant(Tables& t, int row, int gold, int v);

// --- the gold multiplier, field 6: faces × 1000 + count × 10 + base; faces
// and count 0-10, base 0-9 ---------------------------------------------------------

int multiplierFaces(const Tables& t, int row);
void setMultiplierFaces(Tables& t, int row, int v);
int multiplierCount(const Tables& t, int row);
void setMultiplierCount(Tables& t, int row, int v);
int multiplierBase(const Tables& t, int row);
void setMultiplierBase(Tables& t, int row, int v);

// --- chest item k (1-4): its lowest item number (2-360) and range (how many
// consecutive numbers, 1-90), item 1 in fields 8 (lowest × 100) and 7 (units
// pair), items 2-4 in fields 12-14 (lowest × 100 + range) ----------------------

int itemLowest(const Tables& t, int row, int item);
void setItemLowest(Tables& t, int row, int item, int number);
int itemRange(const Tables& t, int row, int item);
void setItemRange(Tables& t, int row, int item, int count);

// --- the chance % (0-100) of chest item k. Item 1: field 7 part above 100.
// Ranks 16-30: item 2 and item 3 are `ChestTrapTable` (rank − 16) fields 0
// and 1 above the units digit. Ranks 31-45: item 2 is field 15's low three
// digits, item 3 its part above 1000. Item 4: field 15 of row rank − 16, low
// three digits. Rows 0-14 have only item 1's (error 9 for the others) -------

int itemChance(const Tables& t, int row, int item);
void setItemChance(Tables& t, int row, int item, int percent);

// --- chest traps: the chest may carry no trap (field 8 units digit); trap
// kind k (0-14) is allowed when the digit of field 9 + INT(k / 5) at
// 10^(4 − k MOD 5) is 1 ---------------------------------------------------------------

bool noTrapAllowed(const Tables& t, int row);
void setNoTrapAllowed(Tables& t, int row, bool on);
bool trapAllowed(const Tables& t, int row, int kind);
void setTrapAllowed(Tables& t, int row, int kind, bool on);

// --- days added to every member's age when the party enters the dungeon
// from the town, 0-7300: the tens digits of field 8 in rows 3, 2, 1 and 0
// form v (row 3 the thousands); v is 7300 for 0 days, 7400 for 1, else the
// days − 2 --------------------------------------------------------------------------------

int daysAddedOnEntry(const Tables& t);
void setDaysAddedOnEntry(Tables& t, int days);

}  // namespace tarno::data::treasure

namespace tarno::data::chest_traps {

inline constexpr int kKindCount = 15;
inline constexpr std::size_t kNameBytes = 16;

// Fields of a `ChestTrapTable` row; the digits above their units carry
// treasure ranks 16-30's chances of items 2 and 3.
inline constexpr int kInUseField = 0;  ///< units: the kind is in use
inline constexpr int kLevelField = 1;  ///< units: the kind's level

// --- field 0 units: the kind is in use; field 1 units: its level, 1-5. The
// digits above carry treasure item chances (treasure::itemChance) ------------

bool inUse(const Tables& t, int kind);
void setInUse(Tables& t, int kind, bool on);
int level(const Tables& t, int kind);
void setLevel(Tables& t, int kind, int v);

}  // namespace tarno::data::chest_traps

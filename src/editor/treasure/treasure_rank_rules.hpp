/// The rules of the treasure-rank screens as pure functions: where a rank's
/// button stands on the rank list, what the rank sheet's keys and click
/// areas choose and which entries a rank offers, the item pages' numbering,
/// the range view's bounds and the typed answers' whole numbers.
#pragma once

#include <optional>
#include <string_view>

#include "data/tables.hpp"
#include "platform/geometry.hpp"

namespace tarno::editor::treasure {

inline constexpr int kRanks = 45;
/// The first rank with a chest: ranks 16-45 have item lines and traps.
inline constexpr int kFirstChestRank = 16;
inline constexpr int kItemLines = 4;
inline constexpr int kGoldEntries = 3;
inline constexpr int kLastItem = 360;
/// The most items a line draws among.
inline constexpr int kMostRange = 90;

bool hasChest(int rank);

// --- the rank list (click form) ---

/// Rank r's place on the grid of buttons: r − 1 for ranks 1-15, r for 16-45
/// (place 15 stays empty, the chest ranks start a row of their own); column
/// place MOD 8, row INT(place / 8).
int rankPlace(int rank);
/// The outline of rank r's button.
platform::Rect rankButton(int rank);
/// The rank whose button holds (x, y), edges included.
std::optional<int> rankAt(int x, int y);

// --- the rank sheet's menu ---

struct SheetEntry {
  enum Kind { Back, Trap, NoTrap, Gold, Multiplier, ItemChance, ItemRange } kind;
  int index = 0;  ///< Trap: the kind 0-14; Gold: 1-3; item entries: the line 1-4
  bool operator==(const SheetEntry&) const = default;
};

/// The entry of a key: "0" back, "1"-"9" and "A"-"F" the trap kinds, "G"
/// the no-trap flag, "H"-"J" gold 1-3, "K" the multiplier, "L"-"O" the item
/// chances and "P"-"S" the item ranges, letters in either case.
std::optional<SheetEntry> sheetEntryOfKey(std::string_view key);
/// The entry under a click, the areas tested in order: the back area (x
/// 432-592, y from 350); the gap x 185-417; x above 568 or y below 36; the
/// trap column x 418-568; the left column x 0-184 by its bands.
std::optional<SheetEntry> sheetEntryOfClick(int x, int y);
/// Whether rank r offers the entry: the item lines and the traps only with a
/// chest, a trap kind only while it is adopted.
bool offers(const data::Tables& t, int rank, const SheetEntry& entry);

// --- the item pages and the range view ---

/// The list page (0-2) on which item i stands.
int itemPageOf(int item);
/// M: the highest item the range view allows from lowest L.
int highestAllowed(int lowest);
/// H: the highest item the range view shows as current, from lowest L and
/// the range S the cell holds.
int highestShown(int lowest, int range);
/// Whether the range view has the next-page button: the items L to L + 89
/// run onto the next page.
bool rangeViewTurns(int lowest);
/// Whether the range view boxes item i's cell.
bool boxedInRange(int lowest, int item);
/// Whether a picked highest item h is refused for lowest L.
bool highestRefused(int lowest, int highest);

// --- typed answers ---

/// The whole number (INT) of a typed value when it lies in [lowest,
/// highest]; tested as a real number first, so a huge value is refused
/// rather than converted.
std::optional<int> wholeWithin(double typed, int lowest, int highest);

}  // namespace tarno::editor::treasure

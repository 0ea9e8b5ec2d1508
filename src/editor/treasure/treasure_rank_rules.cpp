/*
 * Holds the arithmetic and the tables of areas behind the treasure-rank screens, without drawing
 * or changing anything. A key or click first becomes a SheetEntry, whatever the rank; offers then
 * decides whether that rank has it, so callers need both steps. The range functions share one
 * convention: a range counts its lowest item, so the highest is lowest + range - 1.
 */
#include "editor/treasure/treasure_rank_rules.hpp"

#include <algorithm>
#include <cmath>

#include "data/fields/treasure.hpp"
#include "editor/list_pages.hpp"
#include "editor/treasure/chest_trap_rules.hpp"

namespace tarno::editor::treasure {
namespace {

constexpr int kPlacesPerRow = 8;

// The sheet's click areas.
constexpr int kBackLeft = 432;
constexpr int kBackRight = 592;
constexpr int kBackTop = 350;
constexpr int kGapLeft = 185;
constexpr int kGapRight = 417;
constexpr int kTrapLeft = 418;
constexpr int kTrapRight = 568;
// Fifteen trap rows of 18 pixels from y 36 end just before 306, where the no-trap row starts.
constexpr int kFirstTrapTop = 36;
constexpr int kTrapRowHeight = 18;
constexpr int kNoTrapTop = 306;
constexpr int kNoTrapBottom = 323;
constexpr int kLeftRight = 184;

/// The bands of the left column, top to bottom, with their entries.
struct Band {
  // Both edges belong to the band.
  int top, bottom;
  SheetEntry entry;
};
// The bands match the buttons drawn on the sheet and must move with them. No band covers y
// 162-179, so a click there chooses nothing.
constexpr Band kBands[] = {
    {36, 71, {SheetEntry::Gold, 1}},        {72, 107, {SheetEntry::Gold, 2}},
    {108, 143, {SheetEntry::Gold, 3}},      {144, 161, {SheetEntry::Multiplier}},
    {180, 197, {SheetEntry::ItemChance, 1}}, {198, 215, {SheetEntry::ItemChance, 2}},
    {216, 233, {SheetEntry::ItemChance, 3}}, {234, 251, {SheetEntry::ItemChance, 4}},
    {252, 287, {SheetEntry::ItemRange, 1}},  {288, 323, {SheetEntry::ItemRange, 2}},
    {324, 359, {SheetEntry::ItemRange, 3}},  {360, 395, {SheetEntry::ItemRange, 4}},
};

// Where the range view's boxes run onto the next page.
constexpr int kTurnsFrom1 = 32;
// From lowest 31 the last box is 31 + 89 = 120, still on the first page of 120 items; from 32 it
// is 121. The second pair is the same one page on, and the last page has no next.
constexpr int kTurnsTo1 = 120;
constexpr int kTurnsFrom2 = 152;
constexpr int kTurnsTo2 = 240;

}  // namespace

bool hasChest(int rank) { return rank >= kFirstChestRank; }

int rankPlace(int rank) { return hasChest(rank) ? rank : rank - 1; }

platform::Rect rankButton(int rank) {
  const int p = rankPlace(rank);
  const int c = p % kPlacesPerRow;
  const int q = p / kPlacesPerRow;
  // Rank 15 has place 14, in the second row; rank 16 has place 16, so it opens the third row at
  // (84, 192).
  return {64 * c + 84, 36 * q + 120, 64 * c + 132, 36 * q + 150};
}

std::optional<int> rankAt(int x, int y) {
  for (int r = 1; r <= kRanks; ++r) {
    if (rankButton(r).contains(x, y)) return r;
  }
  return std::nullopt;
}

std::optional<SheetEntry> sheetEntryOfKey(std::string_view key) {
  if (key == "0") return SheetEntry{SheetEntry::Back};
  if (const std::optional<int> kind = kindOfKey(key)) return SheetEntry{SheetEntry::Trap, *kind};
  if (key.size() != 1) return std::nullopt;
  char c = key[0];
  if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  if (c == 'G') return SheetEntry{SheetEntry::NoTrap};
  if (c >= 'H' && c <= 'J') return SheetEntry{SheetEntry::Gold, c - 'H' + 1};
  if (c == 'K') return SheetEntry{SheetEntry::Multiplier};
  if (c >= 'L' && c <= 'O') return SheetEntry{SheetEntry::ItemChance, c - 'L' + 1};
  if (c >= 'P' && c <= 'S') return SheetEntry{SheetEntry::ItemRange, c - 'P' + 1};
  return std::nullopt;
}

std::optional<SheetEntry> sheetEntryOfClick(int x, int y) {
  // Must come first: the back area shares x 432-568 with the trap column and reaches past x 568,
  // where the later tests give nothing.
  if (x >= kBackLeft && x <= kBackRight && y >= kBackTop) return SheetEntry{SheetEntry::Back};
  if (x >= kGapLeft && x <= kGapRight) return std::nullopt;
  if (x > kTrapRight || y < kFirstTrapTop) return std::nullopt;
  if (x >= kTrapLeft) {
    if (y >= kNoTrapTop && y <= kNoTrapBottom) return SheetEntry{SheetEntry::NoTrap};
    // A click at y 100 gives (100 - 36) / 18 = 3, trap kind 3.
    if (y < kNoTrapTop) return SheetEntry{SheetEntry::Trap, (y - kFirstTrapTop) / kTrapRowHeight};
    return std::nullopt;
  }
  if (x > kLeftRight) return std::nullopt;
  for (const Band& b : kBands) {
    if (y >= b.top && y <= b.bottom) return b.entry;
  }
  return std::nullopt;
}

bool offers(const data::Tables& t, int rank, const SheetEntry& entry) {
  switch (entry.kind) {
    case SheetEntry::Back:
    case SheetEntry::Gold:
    case SheetEntry::Multiplier: return true;
    case SheetEntry::Trap: return hasChest(rank) && data::chest_traps::inUse(t, entry.index);
    case SheetEntry::NoTrap:
    case SheetEntry::ItemChance:
    case SheetEntry::ItemRange: return hasChest(rank);
  }
  return false;
}

// Items count from 1: item 120 is on page 0, item 121 on page 1.
int itemPageOf(int item) { return (item - 1) / kCellsPerPage; }

// Lowest 10 allows up to 99; lowest 300 would allow 389 and is cut to 360.
int highestAllowed(int lowest) { return std::min(lowest + kMostRange - 1, kLastItem); }

int highestShown(int lowest, int range) { return std::min(lowest + range - 1, kLastItem); }

bool rangeViewTurns(int lowest) {
  return (lowest >= kTurnsFrom1 && lowest <= kTurnsTo1) || (lowest >= kTurnsFrom2 && lowest <= kTurnsTo2);
}

bool boxedInRange(int lowest, int item) { return item >= lowest && item <= lowest + kMostRange - 1; }

// With lowest 10, item 99 makes exactly 90 items and passes, while 100 is refused, as is 9.
bool highestRefused(int lowest, int highest) { return highest < lowest || highest - lowest + 1 > kMostRange; }

std::optional<int> wholeWithin(double typed, int lowest, int highest) {
  const double whole = std::floor(typed);
  // Rounding down comes first, so 100.7 passes as 100 and -0.5 becomes -1 and fails a lowest of 0.
  // Written as a negation so that a NaN, for which both comparisons are false, is refused too.
  if (!(whole >= lowest && whole <= highest)) return std::nullopt;
  return static_cast<int>(whole);
}

}  // namespace tarno::editor::treasure

/*
 * Rewrites roster rows in the tables while keeping two things in step: the flags that stay with a
 * row and the party that points at rows. closeGap and swapRows first move the rows, then give
 * renumberParty a function from old row to new row. clearRoster needs no such function, as it
 * wipes the party too. None of the changing functions checks whether the change is allowed or asks
 * the player, so callers do that first.
 */
#include "training/roster_rules.hpp"

#include <optional>
#include <utility>

#include "data/fields/adventurers.hpp"
#include "data/fields/party.hpp"

namespace tarno::training {
namespace {

namespace adv = data::adventurers;
namespace party = data::party;

constexpr int kRosterRows = 20;
constexpr int kLastRow = kRosterRows - 1;
constexpr int kLastOwnField = adv::field::kLastExtension;  // 0-50 belong to the adventurer
constexpr int kCounterCount = 6;
// A flagged field is a multiple of this plus the abilities: 10012 is the flag 10000 and the
// ability part 12. Ability parts must therefore stay below 10000.
constexpr int kFlagUnit = 10000;
constexpr int kPartyElements = 31;
constexpr int kExploredGroups = 6;

bool holdsFlag(int field) { return field == adv::field::kFirstAbilities || field == adv::field::kFirstAbilities + 1; }
double flagPart(double v) { return static_cast<int>(v / kFlagUnit) * kFlagUnit; }
double abilityPart(double v) { return static_cast<int>(v) % kFlagUnit; }

/// Row `to` takes the adventurer of row `from`, keeping its own flags.
void copyAdventurer(data::Tables& t, int to, int from) {
  t.CharacterNames(to) = t.CharacterNames(from);
  for (int f = 0; f <= kLastOwnField; ++f) {
    // With 10015 in row `to` and 12 in row `from`, the result is 10012.
    t.CharacterTable(to, f) = holdsFlag(f) ? flagPart(t.CharacterTable(to, f)) + abilityPart(t.CharacterTable(from, f))
                                           : double(t.CharacterTable(from, f));
  }
  for (int c = 0; c < kCounterCount; ++c) t.CharacterCounters(to, c) = t.CharacterCounters(from, c);
}

/// Renumbers the party's members by `newRow` (a roster row's new row, or
/// nothing for a member that leaves), keeping the marching order of those
/// who stay.
template <class NewRow>
void renumberParty(data::Tables& t, NewRow newRow) {
  // Packs the members in place; `kept` never passes `i`, so no slot is overwritten before it is
  // read. When closeGap deletes row 2, the stored members 3, 5, 2 become 4, 2 and the count 2.
  const int count = static_cast<int>(t.PartyState(party::element::kMemberCount));
  int kept = 0;
  for (int i = 1; i <= count; ++i) {
    const int stored = static_cast<int>(t.PartyState(i));
    if (stored < 1) {
      t.PartyState(++kept) = stored;  // no row: nothing to follow
    } else if (const std::optional<int> row = newRow(stored - 1)) {
      t.PartyState(++kept) = *row + 1;
    }
  }
  // Runs to the old count, so the slots of members who left do not keep a stale row.
  for (int i = kept + 1; i <= count; ++i) t.PartyState(i) = 0;
  t.PartyState(party::element::kMemberCount) = kept;
}

}  // namespace

int registeredCount(const data::Tables& t) {
  int n = 0;
  while (n < kRosterRows && !adv::isFree(t, n)) ++n;
  return n;
}

bool deletable(const data::Tables& t, int row) {
  return t.CharacterTable(row, adv::field::kCondition) == adv::condition::kLost && !adv::inDungeon(t, row);
}

void closeGap(data::Tables& t, int row) {
  // Must run upwards: each row is read before it is overwritten. Downwards, row 19 would be copied
  // into every row from `row` on.
  for (int r = row; r < kLastRow; ++r) copyAdventurer(t, r, r + 1);
  t.CharacterNames(kLastRow) = "";
  for (int f = 0; f <= kLastOwnField; ++f) {
    // Row 19 was only copied from, so it still holds its last adventurer; of 10012 just 10000
    // stays.
    t.CharacterTable(kLastRow, f) = holdsFlag(f) ? flagPart(t.CharacterTable(kLastRow, f)) : 0;
  }
  for (int c = 0; c < kCounterCount; ++c) t.CharacterCounters(kLastRow, c) = 0;
  // Takes the row numbers from before the move: with row 2 deleted, old row 4 is now 3.
  renumberParty(t, [row](int r) -> std::optional<int> {
    if (r == row) return std::nullopt;
    return r > row ? r - 1 : r;
  });
}

void swapRows(data::Tables& t, int a, int b) {
  std::swap(t.CharacterNames(a), t.CharacterNames(b));
  for (int f = 0; f <= kLastOwnField; ++f) {
    // Both values are read before either is written, as each new value needs parts of both.
    const Single va = t.CharacterTable(a, f);
    const Single vb = t.CharacterTable(b, f);
    if (holdsFlag(f)) {
      // With 10012 in `a` and 15 in `b`, `a` becomes 10015 and `b` 12.
      t.CharacterTable(a, f) = abilityPart(vb) + (va >= kFlagUnit ? kFlagUnit : 0);
      t.CharacterTable(b, f) = abilityPart(va) + (vb >= kFlagUnit ? kFlagUnit : 0);
    } else {
      t.CharacterTable(a, f) = vb;
      t.CharacterTable(b, f) = va;
    }
  }
  for (int c = 0; c < kCounterCount; ++c) std::swap(t.CharacterCounters(a, c), t.CharacterCounters(b, c));
  renumberParty(t, [a, b](int r) -> std::optional<int> { return r == a ? b : r == b ? a : r; });
}

void clearRoster(data::Tables& t) {
  for (int r = 0; r < kRosterRows; ++r) {
    t.CharacterNames(r) = "";
    for (int f = 0; f <= kLastOwnField; ++f) {
      // Anything from 10000 up becomes exactly 10000, the rest 0.
      t.CharacterTable(r, f) = holdsFlag(f) && t.CharacterTable(r, f) > kFlagUnit - 1 ? kFlagUnit : 0;
    }
    // Stands after the field loop so that its zeros cannot replace the age.
    t.CharacterTable(r, adv::field::kAge) = -adv::kAgeOffset;
    for (int c = 0; c < kCounterCount; ++c) t.CharacterCounters(r, c) = 0;
  }
  for (int e = 0; e < kPartyElements; ++e) t.PartyState(e) = 0;
}

void resetForStartAnew(data::Tables& t) {
  // Every group of floors, not only those a format-1 user file holds: the
  // squares of the game given up must not show as walked on any floor.
  for (int x = 0; x < data::kFloorSide; ++x) {
    for (int y = 0; y < data::kFloorSide; ++y) {
      for (int g = 0; g < kExploredGroups; ++g) t.ExploredMarks(x, y, g) = 0;
    }
  }
  for (int r = 0; r < kRosterRows; ++r) {
    // Clears the whole field, abilities included, so a roster that is to be kept must not go
    // through this.
    t.CharacterTable(r, adv::field::kFirstAbilities) = 0;
    t.CharacterTable(r, adv::field::kFirstAbilities + 1) = 0;
  }
  for (int i = 1; i <= data::kItemCount; ++i) t.ShopStock(i) = t.ShopStockInitial(i);
}

}  // namespace tarno::training

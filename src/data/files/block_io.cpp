/*
 * Resets, writes, reads and pads the items of a file layout. These operations walk the blocks with
 * `forEachRun` and get a pointer and a stride from `Target::run`, so they visit the items in one
 * order, and reading relies on that order being the one used for writing. `locate` turns a kind of
 * data and its subscripts into an array element, and `placeIn` works out the spacing. After a read
 * that ends early, the count kept by `readBlocks` tells `padUnread` where to begin.
 */
#include "data/files/block_io.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <type_traits>

#include "core/error.hpp"

namespace tarno::data::files {

namespace {

/// How many elements of its array lie between one value of each of an
/// item's subscripts and the next, and how far each subscript goes.
struct Spacing {
  // Aligned to the right: an item with two subscripts uses places 1 and 2 and leaves place 0 at
  // zero.
  std::array<std::ptrdiff_t, 3> strides{};
  std::array<int, 3> extents{};
};

/// An item's place and its array's spacing.
struct Place {
  CellRef ref;
  Spacing spacing;
};

// Sets the one pointer that fits the element's type; the loops below choose their branch by
// testing which pointer is set.
template <class T>
CellRef refTo(T& element) {
  if constexpr (std::is_same_v<T, Text>) {
    return {.text = &element};
  } else if constexpr (std::is_same_v<T, Long>) {
    return {.integer = &element};
  } else {
    return {.single = &element};
  }
}

/// The element of `array` at `index`, whose last subscripts are the item's
/// (a store's first subscript, the floor, is not).
template <class T, std::size_t... Extents, class... I>
Place placeIn(CheckedArray<T, Extents...>& array, I... index) {
  using Array = CheckedArray<T, Extents...>;
  constexpr std::size_t kRank = Array::kRank;
  Place place{refTo(array(index...)), {}};
  std::ptrdiff_t stride = 1;
  // Goes from the last subscript, whose neighbours are one element apart, to the first,
  // multiplying the stride by each extent passed. An array of 4 by 10 gets strides 10 and 1.
  for (std::size_t d = kRank; d-- > 0;) {
    const std::size_t item = d + 3 - kRank;  // the item's subscripts end at place 2
    // Drops the floor of a store. With four subscripts, d = 0 gives 0 + 3 - 4, which wraps round
    // to a huge unsigned number and fails this test.
    if (item < 3) {
      place.spacing.strides[item] = stride;
      place.spacing.extents[item] = static_cast<int>(Array::kExtents[d]);
    }
    stride *= static_cast<std::ptrdiff_t>(Array::kExtents[d]);
  }
  return place;
}

/// A value of the file that no table keeps: a list of `extent` of them.
Place placeAmong(Single& value, int extent) { return {refTo(value), {{0, 0, 1}, {0, 0, extent}}}; }

/// The place of the item with subscripts `s` (as many as its data takes),
/// its spacing aligned so that the last subscript is at place 2.
Place locate(Tables& t, FileValues& values, int storeFloor, Data d, std::span<const int> s) {
  switch (d) {
    case Data::TermTable: return placeIn(t.TermTable, s[0]);
    case Data::SpellNames: return placeIn(t.SpellNames, s[0]);
    case Data::RaceNames: return placeIn(t.RaceNames, s[0]);
    case Data::ClassNames: return placeIn(t.ClassNames, s[0]);
    case Data::ChestTrapNames: return placeIn(t.ChestTrapNames, s[0]);
    case Data::ItemNames: return placeIn(t.ItemNames, s[0], s[1]);
    case Data::MonsterNames: return placeIn(t.MonsterNames, s[0], s[1]);
    case Data::AbilityNames: return placeIn(t.AbilityNames, s[0]);
    case Data::CharacterNames: return placeIn(t.CharacterNames, s[0]);
    case Data::ClassTable: return placeIn(t.ClassTable, s[0], s[1]);
    case Data::ClassCoefficientParts: return placeIn(t.ClassCoefficientParts, s[0], s[1]);
    case Data::RaceTable: return placeIn(t.RaceTable, s[0], s[1]);
    case Data::SystemSettings: return placeIn(t.SystemSettings, s[0]);
    case Data::FloorEncounterTable: return placeIn(t.FloorEncounterTable, s[0], s[1]);
    case Data::ChestTrapTable: return placeIn(t.ChestTrapTable, s[0], s[1]);
    case Data::SpellTable: return placeIn(t.SpellTable, s[0], s[1]);
    case Data::ScenarioStamp: return placeIn(t.ScenarioStamp, s[0]);
    case Data::SystemStampCheck: return placeAmong(values.storedIdentity, 1);
    case Data::TreasureRankTable: return placeIn(t.TreasureRankTable, s[0], s[1]);
    case Data::FloorEntryRules: return placeIn(t.FloorEntryRules, s[0], s[1]);
    case Data::ItemTable: return placeIn(t.ItemTable, s[0], s[1]);
    case Data::MonsterTable: return placeIn(t.MonsterTable, s[0], s[1]);
    case Data::ShopStockInitial: return placeIn(t.ShopStockInitial, s[0]);
    case Data::CharacterTable: return placeIn(t.CharacterTable, s[0], s[1]);
    case Data::CharacterCounters: return placeIn(t.CharacterCounters, s[0], s[1]);
    // Only a floor of the store has a table for its key and check values. For the current floor
    // they go to `values.header`, just as a user file's do.
    case Data::FloorHeader:
      if (storeFloor >= 0) return placeIn(t.FloorFileKeys, storeFloor, s[0]);
      [[fallthrough]];
    case Data::UserHeader:
      return placeAmong(values.header.at(static_cast<std::size_t>(s[0])), static_cast<int>(values.header.size()));
    case Data::ExploredMarks: return placeIn(t.ExploredMarks, s[0], s[1], s[2]);
    case Data::PartyState: return placeIn(t.PartyState, s[0]);
    case Data::ShopStock: return placeIn(t.ShopStock, s[0]);
    // The same subscripts serve both homes; the store takes the floor in front of them, and
    // `placeIn` leaves it out of the spacing.
    case Data::FloorLayer:
      if (storeFloor >= 0) return placeIn(t.AllFloorsStore, storeFloor, s[0], s[1], s[2]);
      return placeIn(t.FloorMap, s[0], s[1], s[2]);
    case Data::FloorTexts:
      if (storeFloor >= 0) return placeIn(t.StoredFloorTexts, storeFloor, s[0], s[1]);
      return placeIn(t.FloorTexts, s[0], s[1]);
    case Data::FloorSettings:
      if (storeFloor >= 0) return placeIn(t.StoredFloorSettings, storeFloor, s[0]);
      return placeIn(t.FloorSettings, s[0]);
  }
  // Reached only when `d` matches no case, since each one returns or falls into one that does.
  raise(error::kInvalidArgument);
}

}  // namespace

CellRef Target::run(Data d, std::span<const int> subscripts, std::size_t varying, int count, int step) const {
  const Place first = locate(tables_, values_, storeFloor_, d, subscripts);
  CellRef ref = first.ref;
  if (count > 1) {
    // The first item was checked on the way; every other lies between it
    // and the last, which is checked as the first was.
    const std::size_t place = varying + 3 - subscripts.size();
    // Worked out in 64 bits so that a large count or step cannot overflow before the test. A
    // falling run can end below 0, hence both bounds. The error comes before the caller touches an
    // item of the run.
    const std::int64_t last = subscripts[varying] + std::int64_t{count - 1} * step;
    if (last < 0 || last >= first.spacing.extents[place]) raise(error::kSubscript);
    // Negative for a falling loop, so the caller's index steps backwards from the first item. A
    // run of one item keeps stride 0, which is enough because only index 0 is used.
    ref.stride = first.spacing.strides[place] * step;
  }
  return ref;
}

void clearBlocks(const Target& target, std::span<const Block> blocks, const StartupTerms& startupTerms) {
  forEachRun(blocks, [&](Data d, std::span<const int> s, std::size_t varying, int count, int step) {
    const CellRef c = target.run(d, s, varying, count, step);
    for (int i = 0; i < count; ++i) {
      if (c.text) {
        // The start-up word is chosen by the item's own subscript, not by its place in the run: in
        // a run from 13 by 1, i = 2 takes word 15.
        c.text[i * c.stride] = d == Data::TermTable ? startupTerms(s[varying] + i * step) : Text();
      } else if (c.integer) {
        c.integer[i * c.stride] = 0;
      } else {
        c.single[i * c.stride] = 0;
      }
    }
  });
}

// Texts go out one by one, while numbers are handed over as a whole run with its stride.
void writeBlocks(LineWriter& out, const Target& target, std::span<const Block> blocks) {
  forEachRun(blocks, [&](Data d, std::span<const int> s, std::size_t varying, int count, int step) {
    const CellRef c = target.run(d, s, varying, count, step);
    if (c.text) {
      for (int i = 0; i < count; ++i) out.text(c.text[i * c.stride]);
    } else if (c.integer) {
      out.integers(c.integer, c.stride, count);
    } else {
      out.singles(c.single, c.stride, count);
    }
  });
}

// Adds to `read` without resetting it, so the caller must start it at 0 if it is to be passed on
// to `padUnread` for the same blocks.
void readBlocks(ItemReader& in, const Target& target, std::span<const Block> blocks, std::size_t& read) {
  forEachRun(blocks, [&](Data d, std::span<const int> s, std::size_t varying, int count, int step) {
    const CellRef c = target.run(d, s, varying, count, step);
    if (c.text) {
      // The count goes up only after the value is stored, so when the reader raises an error
      // `read` covers just the items that arrived.
      for (int i = 0; i < count; ++i, ++read) c.text[i * c.stride] = in.readText();
    } else if (c.integer) {
      for (int i = 0; i < count; ++i, ++read) c.integer[i * c.stride] = in.readLong();
    } else {
      for (int i = 0; i < count; ++i, ++read) c.single[i * c.stride] = in.readSingle();
    }
  });
}

// For callers that do not pad: the count is lost if the read fails.
void readBlocks(ItemReader& in, const Target& target, std::span<const Block> blocks) {
  std::size_t read = 0;
  readBlocks(in, target, blocks, read);
}

// `read` must have been counted over these same blocks, because `item` numbers them from 0 in the
// same walk. Cells are overwritten with the term, not added to.
void padUnread(const Target& target, std::span<const Block> blocks, std::size_t read, double key) {
  std::size_t item = 0;
  forEachRun(blocks, [&](Data d, std::span<const int> s, std::size_t varying, int count, int step) {
    // Skips a run that was read in full but still counts it. With runs of 10 and `read` at 25, two
    // runs are skipped; in the third, items 20-24 are passed over below and 25-29 get their terms.
    if (item + static_cast<std::size_t>(count) <= read) {
      item += static_cast<std::size_t>(count);
      return;
    }
    const CellRef c = target.run(d, s, varying, count, step);
    // A copy is needed because `s` is read-only and the term depends on each item's own
    // subscripts; only the varying one changes within the run.
    std::array<int, 3> subscripts{};
    std::copy(s.begin(), s.end(), subscripts.begin());
    for (int i = 0; i < count; ++i, ++item) {
      subscripts[varying] = s[varying] + i * step;
      const std::optional<std::int32_t> term = termOf(d, key, std::span<const int>(subscripts.data(), s.size()));
      // Data without a term stay as they are. `item` still advances, as the loop header does that.
      // Text data must have no term, since the number pointers are null for them.
      if (item < read || !term) continue;
      if (c.integer) {
        c.integer[i * c.stride] = static_cast<double>(*term);
      } else {
        c.single[i * c.stride] = static_cast<double>(*term);
      }
    }
  });
}

}  // namespace tarno::data::files

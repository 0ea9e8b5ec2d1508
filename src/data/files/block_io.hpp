/// The engine that moves the items of a file layout between a file and the
/// tables: one walk over the blocks, in their loop orders, shared by every
/// writer and reader. Where each kind of data lives is the `Target`'s
/// business: the current floor or one floor of the store of all floors, and
/// the few values a file holds outside the tables (its key, check values and
/// the system file's stored identity number).
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "data/files/layout.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"

namespace tarno::data::files {

/// The values of a file that no table keeps.
struct FileValues {
  Single storedIdentity;          ///< system block 14, first item
  std::array<Single, 3> header;   ///< user or floor file: key, check value 1, check value 2
};

/// One item's place: exactly one of the pointers is set. In a run of items
/// the others follow it in its array, `stride` elements apart.
struct CellRef {
  Text* text = nullptr;
  Single* single = nullptr;
  Long* integer = nullptr;
  std::ptrdiff_t stride = 0;
};

class Target {
 public:
  /// Floor data go to the current floor, or with `storeFloor` 0-29 to that
  /// floor of the store of all floors (its key and check values to
  /// `FloorFileKeys`).
  Target(Tables& tables, FileValues& values, int storeFloor = -1)
      : tables_(tables), values_(values), storeFloor_(storeFloor) {}

  /// The first of a run of `count` items whose subscript number `varying`
  /// goes from that of `subscripts` by `step`, the others staying. A
  /// subscript of either end outside its table is error 9.
  CellRef run(Data d, std::span<const int> subscripts, std::size_t varying, int count, int step) const;

 private:
  Tables& tables_;
  FileValues& values_;
  int storeFloor_;
};

/// Calls fn(data, subscripts, varying, count, step) for every run of items
/// of `blocks`, in file order: `count` items, `subscripts` (those the data
/// takes) the first one's, subscript number `varying` going by `step` from
/// one to the next. A run is one segment's inner loop within one pass of the
/// outer loops, or, where that loop holds one item (the floor's layers), the
/// innermost outer loop.
template <class Fn>
void forEachRun(std::span<const Block> blocks, Fn&& fn) {
  for (const Block& b : blocks) {
    std::array<int, 3> s{};
    const int n = b.outerCount;
    auto inner = [&] {
      for (int g = 0; g < b.segmentCount; ++g) {
        const Segment& seg = b.segments[g];
        s[n] = seg.loop.first;
        const int rank = rankOf(seg.data);
        fn(seg.data, std::span<const int>(s.data() + n + 1 - rank, rank), static_cast<std::size_t>(rank - 1),
           seg.loop.count(), seg.loop.step());
      }
    };
    if (n == 0) {
      inner();
      continue;
    }
    const Loop outer = b.outer[0];
    for (int i = 0, x = outer.first; i < outer.count(); ++i, x += outer.step()) {
      s[0] = x;
      if (n == 1) {
        inner();
        continue;
      }
      const Loop middle = b.outer[1];
      const Segment& only = b.segments[0];
      if (b.segmentCount == 1 && only.loop.count() == 1 && rankOf(only.data) == 3) {
        s[1] = middle.first;
        s[2] = only.loop.first;
        fn(only.data, std::span<const int>(s.data(), 3), std::size_t{1}, middle.count(), middle.step());
        continue;
      }
      for (int j = 0, y = middle.first; j < middle.count(); ++j, y += middle.step()) {
        s[1] = y;
        inner();
      }
    }
  }
}

/// The start-up words of `TermTable`, which a text of that table is reset to.
using StartupTerms = CheckedArray<Text, kTermCount>;

/// Resets every item of `blocks` in the target: numbers to 0, texts to empty,
/// except `TermTable` texts, which take their start-up words.
void clearBlocks(const Target& target, std::span<const Block> blocks, const StartupTerms& startupTerms);

/// Writes every item of `blocks` as the target holds it.
void writeBlocks(LineWriter& out, const Target& target, std::span<const Block> blocks);
/// Reads every item of `blocks` into the target, as stored. Error 54 when the
/// file ends first: what was read so far stays, and `read` (which the caller
/// keeps across the error) has grown by the items read.
void readBlocks(ItemReader& in, const Target& target, std::span<const Block> blocks, std::size_t& read);
void readBlocks(ItemReader& in, const Target& target, std::span<const Block> blocks);

/// Gives every scrambled number of `blocks` after the first `read` items
/// (those a file that ended early never supplied) its term under `key`, as
/// if the file had held 0 there: taking the terms off leaves it 0.
void padUnread(const Target& target, std::span<const Block> blocks, std::size_t read, double key);

}  // namespace tarno::data::files

/// The engine that moves the items of a file layout between a file and the
/// tables: one walk over the blocks, in their loop orders, shared by every
/// writer and reader. Where each kind of data lives is the `Target`'s
/// business: the current floor or one floor of the store of all floors, and
/// the few values a file holds outside the tables (its key, check values and
/// the system file's stored identity number).
#pragma once

#include <array>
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

/// One item's place: exactly one of the pointers is set.
struct CellRef {
  Text* text = nullptr;
  Single* single = nullptr;
  Long* integer = nullptr;
};

class Target {
 public:
  /// Floor data go to the current floor, or with `storeFloor` 0-29 to that
  /// floor of the store of all floors (its key and check values to
  /// `FloorFileKeys`).
  Target(Tables& tables, FileValues& values, int storeFloor = -1)
      : tables_(tables), values_(values), storeFloor_(storeFloor) {}

  CellRef cell(Data d, std::span<const int> subscripts) const;

 private:
  Tables& tables_;
  FileValues& values_;
  int storeFloor_;
};

/// Calls fn(data, subscripts) for every item of `blocks`, in file order;
/// `subscripts` are those the data takes.
template <class Fn>
void forEachItem(std::span<const Block> blocks, Fn&& fn) {
  for (const Block& b : blocks) {
    std::array<int, 3> s{};
    const int n = b.outerCount;
    auto inner = [&] {
      for (int g = 0; g < b.segmentCount; ++g) {
        const Segment& seg = b.segments[g];
        for (int i = 0, v = seg.loop.first; i < seg.loop.count(); ++i, v += seg.loop.step()) {
          s[n] = v;
          const int rank = rankOf(seg.data);
          fn(seg.data, std::span<const int>(s.data() + n + 1 - rank, rank));
        }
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
/// file ends first: what was read so far stays.
void readBlocks(ItemReader& in, const Target& target, std::span<const Block> blocks);

}  // namespace tarno::data::files

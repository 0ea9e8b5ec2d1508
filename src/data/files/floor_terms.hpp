/// The scramble of a whole floor in memory: the terms of every number a
/// floor file holds under one key, for the writer that scrambles the current
/// floor and the readers that descramble it or a floor of the store.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "data/files/layout.hpp"
#include "data/scramble.hpp"
#include "data/tables.hpp"

namespace tarno::data::files {

/// The numbers of one floor's squares, in the order a floor map keeps them.
using FloorSquares = std::span<Single, std::size_t{kFloorSide} * kFloorSide * kFloorLayers>;

/// The squares of the current floor.
FloorSquares squaresOf(decltype(Tables::FloorMap)& map);
/// The squares of floor `storeFloor` (0-29) of the store of all floors.
FloorSquares squaresOf(decltype(Tables::AllFloorsStore)& store, int storeFloor);

class FloorTerms {
 public:
  explicit FloorTerms(double key);

  /// Adds `sign` (+1 or −1) times its term to every square's number
  /// (`FloorLayer` (x, y, layer)), zeros included: the writer's scramble
  /// and its undo.
  void shiftSquares(FloorSquares squares, int sign) const;
  /// Puts into `to` the squares' numbers of `from` with their terms taken
  /// off, a stored 0 left a plain 0 in the layers whose readers take it so.
  /// `from` and `to` may be the same.
  void takeOffSquares(FloorSquares from, FloorSquares to) const;

  /// Calls fn(data, subscripts, varying, count, terms, skipsStoredZero) for
  /// runs covering the texts and settings of a floor file (`FloorTexts`
  /// (text, position 1-28), `FloorSettings` (i)): `count` numbers,
  /// `subscripts` the first one's, subscript number `varying` going up by
  /// one from one to the next, `terms` theirs.
  template <class Fn>
  void forEachTextOrSetting(Fn&& fn) const;

 private:
  std::array<std::int32_t, FloorSquares::extent> squares_;
  std::vector<std::int32_t> texts_;
  std::vector<std::int32_t> settings_;
  std::array<bool, kFloorLayers> layersSkipZero_{};
};

template <class Fn>
void FloorTerms::forEachTextOrSetting(Fn&& fn) const {
  const bool textsSkip = scramble::skipsStoredZero(scramble::Table::FloorTexts);
  for (int text = 0; text < kFloorTextCount; ++text) {
    // Position 0 is no part of the file.
    const std::array<int, 2> s{text, 1};
    fn(Data::FloorTexts, std::span<const int>(s), std::size_t{1}, kFloorTextLength - 1,
       texts_.data() + text * kFloorTextLength + 1, textsSkip);
  }
  const std::array<int, 1> s{0};
  fn(Data::FloorSettings, std::span<const int>(s), std::size_t{0}, static_cast<int>(settings_.size()), settings_.data(),
     scramble::skipsStoredZero(scramble::Table::FloorSettings));
}

}  // namespace tarno::data::files

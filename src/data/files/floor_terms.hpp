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

class FloorTerms {
 public:
  explicit FloorTerms(double key);

  /// Adds `sign` (+1 or −1) times its term to every number of the current
  /// floor (its squares, texts and settings), zeros included: the writer's
  /// scramble and its undo.
  void shift(Tables& t, int sign) const;
  /// Puts into the current floor the numbers of floor `storeFloor` (0-29)
  /// of the store of all floors, or with -1 of the current floor itself,
  /// with their terms taken off; a stored 0 stays a plain 0 in the tables
  /// whose readers take it so.
  void takeOff(Tables& t, int storeFloor) const;

 private:
  /// The numbers of one floor's squares (`FloorLayer` (x, y, layer)), in the
  /// order a floor map keeps them.
  using Squares = std::span<Single, std::size_t{kFloorSide} * kFloorSide * kFloorLayers>;

  /// Calls fn(data, subscripts, varying, count, terms, skipsStoredZero) for
  /// runs covering the texts and settings of a floor file (`FloorTexts`
  /// (text, position 1-28), `FloorSettings` (i)): `count` numbers,
  /// `subscripts` the first one's, subscript number `varying` going up by
  /// one from one to the next, `terms` theirs.
  template <class Fn>
  void forEachTextOrSetting(Fn&& fn) const;

  std::array<std::int32_t, Squares::extent> squares_;
  std::vector<std::int32_t> texts_;
  std::vector<std::int32_t> settings_;
  std::array<bool, kFloorLayers> layersSkipZero_{};
};

}  // namespace tarno::data::files

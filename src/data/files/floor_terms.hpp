/// The scramble of a whole floor in memory: the terms of every number a
/// floor file holds under one key, worked out a layer at a time, for the
/// writer that scrambles the current floor and the readers that descramble
/// it or a floor of the store.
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

  /// Calls fn(data, subscripts, varying, count, terms, skipsStoredZero) for
  /// runs covering every number of a floor file but its header
  /// (`FloorLayer` (x, y, layer), `FloorTexts` (text, position 1-28),
  /// `FloorSettings` (i)) in no file's order: `count` numbers, `subscripts`
  /// the first one's, subscript number `varying` going up by one from one to
  /// the next, `terms` theirs. The same numbers, terms and zero rules as a
  /// walk over the file's items.
  template <class Fn>
  void forEach(Fn&& fn) const;

  /// Adds `sign` (+1 or −1) times its term to every square of `map` (every
  /// number of the current floor's layers, zeros included), in one pass in
  /// the order the map keeps them.
  void shiftSquares(decltype(Tables::FloorMap)& map, int sign) const;

 private:
  std::array<std::vector<std::int32_t>, kFloorLayers> layers_;
  std::vector<std::int32_t> texts_;
  std::vector<std::int32_t> settings_;
};

template <class Fn>
void FloorTerms::forEach(Fn&& fn) const {
  for (int layer = 0; layer < kFloorLayers; ++layer) {
    const std::int32_t* terms = layers_[static_cast<std::size_t>(layer)].data();
    const bool skips = scramble::skipsStoredZero(scramble::floorLayer(layer));
    for (int x = 0; x < kFloorSide; ++x) {
      const std::array<int, 3> s{x, 0, layer};
      fn(Data::FloorLayer, std::span<const int>(s), std::size_t{1}, kFloorSide, terms + x * kFloorSide, skips);
    }
  }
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

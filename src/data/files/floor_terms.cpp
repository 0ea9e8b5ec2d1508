#include "data/files/floor_terms.hpp"

namespace tarno::data::files {

FloorSquares squaresOf(decltype(Tables::FloorMap)& map) { return FloorSquares(map.begin(), map.end()); }

FloorSquares squaresOf(decltype(Tables::AllFloorsStore)& store, int storeFloor) {
  // A floor of the store keeps its squares as the map does, one floor after
  // the other.
  return FloorSquares(&store(storeFloor, 0, 0, 0), FloorSquares::extent);
}

FloorTerms::FloorTerms(double key) {
  // Each layer's terms come in (x, y) order; a square keeps its layers side
  // by side.
  std::vector<std::int32_t> layer;
  for (int l = 0; l < kFloorLayers; ++l) {
    layersSkipZero_[static_cast<std::size_t>(l)] = scramble::skipsStoredZero(scramble::floorLayer(l));
    scramble::fillTerms(scramble::floorLayer(l), key, layer);
    for (std::size_t square = 0; square < layer.size(); ++square) {
      squares_[square * kFloorLayers + static_cast<std::size_t>(l)] = layer[square];
    }
  }
  scramble::fillTerms(scramble::Table::FloorTexts, key, texts_);
  scramble::fillTerms(scramble::Table::FloorSettings, key, settings_);
}

void FloorTerms::shiftSquares(FloorSquares squares, int sign) const {
  for (std::size_t i = 0; i < squares.size(); ++i) squares[i] = scramble::withTerm(squares[i], sign * squares_[i]);
}

void FloorTerms::takeOffSquares(FloorSquares from, FloorSquares to) const {
  for (std::size_t i = 0; i < from.size(); ++i) {
    const bool plainZero = layersSkipZero_[i % kFloorLayers] && from[i] == Single(0);
    to[i] = plainZero ? Single(0) : scramble::withTerm(from[i], -squares_[i]);
  }
}

}  // namespace tarno::data::files

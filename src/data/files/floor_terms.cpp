#include "data/files/floor_terms.hpp"

namespace tarno::data::files {

FloorTerms::FloorTerms(double key) {
  for (int layer = 0; layer < kFloorLayers; ++layer) {
    scramble::fillTerms(scramble::floorLayer(layer), key, layers_[static_cast<std::size_t>(layer)]);
  }
  scramble::fillTerms(scramble::Table::FloorTexts, key, texts_);
  scramble::fillTerms(scramble::Table::FloorSettings, key, settings_);
}

void FloorTerms::shiftSquares(decltype(Tables::FloorMap)& map, int sign) const {
  std::array<const std::int32_t*, kFloorLayers> layers{};
  for (std::size_t layer = 0; layer < layers.size(); ++layer) layers[layer] = layers_[layer].data();
  // The map keeps each square's layers side by side, the layer fastest.
  auto cell = map.begin();
  for (std::size_t square = 0; square < std::size_t{kFloorSide} * kFloorSide; ++square) {
    for (const std::int32_t* layer : layers) {
      *cell = scramble::withTerm(*cell, sign * layer[square]);
      ++cell;
    }
  }
}

}  // namespace tarno::data::files

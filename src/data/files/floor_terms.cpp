#include "data/files/floor_terms.hpp"

namespace tarno::data::files {

FloorTerms::FloorTerms(double key) {
  for (int layer = 0; layer < kFloorLayers; ++layer) {
    scramble::fillTerms(scramble::floorLayer(layer), key, layers_[static_cast<std::size_t>(layer)]);
  }
  scramble::fillTerms(scramble::Table::FloorTexts, key, texts_);
  scramble::fillTerms(scramble::Table::FloorSettings, key, settings_);
}

}  // namespace tarno::data::files

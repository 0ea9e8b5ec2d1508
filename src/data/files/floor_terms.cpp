/*
 * Works out every term of one floor for a key in the constructor, then applies them in bulk. The
 * squares go through one flat pass over the map, while texts and settings go through
 * forEachTextOrSetting, which pairs each run of cells with its terms and its zero rule. shift
 * works in place and treats zeros like other numbers; takeOff also copies from the store and obeys
 * the zero rule. Neither changes the terms, so one object can scramble a floor and undo it again.
 */
#include "data/files/floor_terms.hpp"

#include <cstddef>

#include "core/error.hpp"
#include "data/files/block_io.hpp"

namespace tarno::data::files {

template <class Fn>
void FloorTerms::forEachTextOrSetting(Fn&& fn) const {
  const bool textsSkip = scramble::skipsStoredZero(scramble::Table::FloorTexts);
  for (int text = 0; text < kFloorTextCount; ++text) {
    // Position 0 is no part of the file.
    const std::array<int, 2> s{text, 1};
    // The terms are kept with position 0 included, so each run starts one further in: with 29
    // positions to a text, text 2 starts at 2 * 29 + 1 = 59.
    fn(Data::FloorTexts, std::span<const int>(s), std::size_t{1}, kFloorTextLength - 1,
       texts_.data() + text * kFloorTextLength + 1, textsSkip);
  }
  const std::array<int, 1> s{0};
  fn(Data::FloorSettings, std::span<const int>(s), std::size_t{0}, static_cast<int>(settings_.size()), settings_.data(),
     scramble::skipsStoredZero(scramble::Table::FloorSettings));
}

FloorTerms::FloorTerms(double key) {
  // Each layer's terms come in (x, y) order; a square keeps its layers side
  // by side.
  std::vector<std::int32_t> layer;
  for (int l = 0; l < kFloorLayers; ++l) {
    layersSkipZero_[static_cast<std::size_t>(l)] = scramble::skipsStoredZero(scramble::floorLayer(l));
    scramble::fillTerms(scramble::floorLayer(l), key, layer);
    for (std::size_t square = 0; square < layer.size(); ++square) {
      // Interleaves the layers to match the map: with eight layers, square 5 of layer 2 lands at 5
      // * 8 + 2 = 42.
      squares_[square * kFloorLayers + static_cast<std::size_t>(l)] = layer[square];
    }
  }
  scramble::fillTerms(scramble::Table::FloorTexts, key, texts_);
  scramble::fillTerms(scramble::Table::FloorSettings, key, settings_);
}

void FloorTerms::shift(Tables& t, int sign) const {
  // The squares in one pass in the map's own order; the texts and settings
  // a run at a time.
  const Squares squares(t.FloorMap.begin(), t.FloorMap.end());
  for (std::size_t i = 0; i < squares.size(); ++i) squares[i] = scramble::withTerm(squares[i], sign * squares_[i]);
  // Target wants file values, but the runs visited here are texts and settings, never a header.
  FileValues unused{};
  const Target floor(t, unused);
  forEachTextOrSetting([&](Data d, std::span<const int> s, std::size_t varying, int count, const std::int32_t* term, bool) {
    const CellRef run = floor.run(d, s, varying, count, 1);
    for (int i = 0; i < count; ++i) {
      Single& cell = run.single[i * run.stride];
      cell = scramble::withTerm(cell, sign * term[i]);
    }
  });
}

void FloorTerms::takeOff(Tables& t, int storeFloor) const {
  // A floor of the store keeps its squares as the map does, one floor after
  // the other.
  if (storeFloor >= kFloorCount) raise(error::kSubscript);
  const Squares from =
      storeFloor < 0 ? Squares(t.FloorMap.begin(), t.FloorMap.end())
                     : Squares(t.AllFloorsStore.begin() + std::ptrdiff_t{storeFloor} * Squares::extent, Squares::extent);
  const Squares to(t.FloorMap.begin(), t.FloorMap.end());
  for (std::size_t i = 0; i < from.size(); ++i) {
    // Layers lie side by side, so i % kFloorLayers is the layer. The stored value is tested before
    // its term comes off, since a 0 may also be the result of taking it off.
    const bool plainZero = layersSkipZero_[i % kFloorLayers] && from[i] == Single(0);
    to[i] = plainZero ? Single(0) : scramble::withTerm(from[i], -squares_[i]);
  }
  FileValues unused{};
  const Target stored(t, unused, storeFloor);
  const Target current(t, unused);
  forEachTextOrSetting(
      [&](Data d, std::span<const int> s, std::size_t varying, int count, const std::int32_t* term, bool skipsZero) {
        const CellRef source = stored.run(d, s, varying, count, 1);
        // For storeFloor -1 source and target are the same cells, which works because each cell is
        // read before it is written.
        const CellRef target = current.run(d, s, varying, count, 1);
        for (int i = 0; i < count; ++i) {
          const Single value = source.single[i * source.stride];
          target.single[i * target.stride] = skipsZero && value == Single(0) ? Single(0) : scramble::withTerm(value, -term[i]);
        }
      });
}

}  // namespace tarno::data::files

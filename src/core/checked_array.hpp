/// Fixed-size tables with checked subscripts. A subscript outside an
/// extent, negative ones included, raises error 9; fractional subscripts are
/// made whole first (halves away from zero), as every subscript of the
/// program is.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/error.hpp"
#include "core/numbers.hpp"

namespace tarno {

/// A table of `T` with the extents `Extents...` (each index runs 0 to
/// extent − 1). Elements start value-initialised (0, or the empty text).
template <class T, std::size_t... Extents>
class CheckedArray {
  static_assert(sizeof...(Extents) >= 1, "a table has at least one dimension");

 public:
  static constexpr std::size_t kRank = sizeof...(Extents);
  static constexpr std::array<std::size_t, kRank> kExtents{Extents...};
  static constexpr std::size_t kSize = (Extents * ...);

  template <class... I>
    requires(sizeof...(I) == kRank)
  T& at(I... index) {
    return cells_[offset(index...)];
  }
  template <class... I>
    requires(sizeof...(I) == kRank)
  const T& at(I... index) const {
    return cells_[offset(index...)];
  }
  template <class... I>
    requires(sizeof...(I) == kRank)
  T& operator()(I... index) {
    return at(index...);
  }
  template <class... I>
    requires(sizeof...(I) == kRank)
  const T& operator()(I... index) const {
    return at(index...);
  }

  static constexpr std::size_t extent(std::size_t dimension) { return kExtents[dimension]; }
  void fill(const T& value) { cells_.fill(value); }
  /// Every element in storage order (the last subscript runs fastest).
  auto begin() { return cells_.begin(); }
  auto end() { return cells_.end(); }
  auto begin() const { return cells_.begin(); }
  auto end() const { return cells_.end(); }
  bool operator==(const CheckedArray&) const = default;

 private:
  template <class I>
  static std::int64_t subscript(I index) {
    if constexpr (std::is_floating_point_v<I>) {
      return num::whole(index);
    } else {
      return static_cast<std::int64_t>(index);
    }
  }

  template <class... I>
  static std::size_t offset(I... index) {
    const std::array<std::int64_t, kRank> subscripts{subscript(index)...};
    std::size_t flat = 0;
    for (std::size_t d = 0; d < kRank; ++d) {
      if (subscripts[d] < 0 || subscripts[d] >= static_cast<std::int64_t>(kExtents[d])) raise(error::kSubscript);
      flat = flat * kExtents[d] + static_cast<std::size_t>(subscripts[d]);
    }
    return flat;
  }

  std::array<T, kSize> cells_{};
};

}  // namespace tarno

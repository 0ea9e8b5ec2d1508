/// Helpers shared by the field accessors: replacing the low digits of a
/// packed number, and the rotated stored forms in which a group keeps the
/// value v as s = (v + offset) MOD modulus, so that a stored 0 stands for a
/// middle or recommended value.
#pragma once

#include <cstdint>

#include "data/digits.hpp"

namespace tarno::data::packing {

/// v with everything below digit n (v MOD 10^n) replaced by `low`.
inline double withBelow(double v, int n, std::int32_t low) { return v + (double(low) - digits::below(v, n)); }

/// a MOD m in 0 to m - 1 whatever the sign of a.
constexpr int wrap(int a, int m) { return ((a % m) + m) % m; }

/// The stored form of v: (v + offset) MOD modulus.
constexpr int rotate(int v, int offset, int modulus) { return wrap(v + offset, modulus); }

/// The value v in lowest to lowest + modulus - 1 whose stored form is s.
constexpr int unrotate(int s, int offset, int modulus, int lowest = 0) {
  return lowest + wrap(s - offset - lowest, modulus);
}

}  // namespace tarno::data::packing

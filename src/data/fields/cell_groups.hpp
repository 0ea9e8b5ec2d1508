/// Digit groups of one number cell, for the field accessors: where each group
/// starts, and writers that replace one group of the cell in place and keep
/// all its other digits.
#pragma once

#include <cstdint>

#include "core/cells.hpp"
#include "data/digits.hpp"
#include "data/fields/packing.hpp"

namespace tarno::data::groups {

// The lowest digit of each group.
inline constexpr int kUnitsDigit = 0;
inline constexpr int kTensDigit = 1;
inline constexpr int kHundredsDigit = 2;
inline constexpr int kThousandsDigit = 3;
inline constexpr int kTenThousandsDigit = 4;
inline constexpr int kUnitsPair = 0;
inline constexpr int kHundredsPair = 2;
inline constexpr int kAbove100 = 2;
inline constexpr int kAbove1000 = 3;
inline constexpr int kAbove10000 = 4;

inline void setDigit(Single& cell, int n, int d) { cell = digits::withDigit(cell, n, d); }
inline void setPair(Single& cell, int n, int p) { cell = digits::withPair(cell, n, p); }
inline void setFrom(Single& cell, int n, std::int32_t high) { cell = digits::withFrom(cell, n, high); }
inline void setBelow(Single& cell, int n, std::int32_t low) { cell = packing::withBelow(cell, n, low); }

/// A flag above 10000: set when that part is not 0.
inline bool flag(double cell) { return digits::from(cell, kAbove10000) != 0; }
inline void setFlag(Single& cell, bool on) { setFrom(cell, kAbove10000, on ? 1 : 0); }

}  // namespace tarno::data::groups

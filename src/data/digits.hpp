/// Decimal digit groups of packed numbers. Digit n of v is INT(v / 10^n)
/// MOD 10, pair n is INT(v / 10^n) MOD 100, the part from n is INT(v / 10^n).
/// The writers replace one group and keep every other digit of the value,
/// including its sign and any part above the group; the `set...` forms do the
/// same to a number cell in place. Any whole n is taken, as the arithmetic
/// takes it: a position above the value's digits reads 0, and one whose 10^n
/// passes the single range is error 6.
#pragma once

#include <cstdint>

#include "core/cells.hpp"

namespace tarno::data::digits {

// The lowest digit of each group, for the field accessors.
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

/// Digit n (0 units, 1 tens, 2 hundreds, 3 thousands, 4 ten-thousands).
std::int32_t digit(double v, int n);
/// The two digits n and n + 1 as one number 0-99.
std::int32_t pair(double v, int n);
/// INT(v / 10^n): everything from digit n up.
std::int32_t from(double v, int n);
/// v MOD 10^n: everything below digit n.
std::int32_t below(double v, int n);

/// v with digit n replaced by d (0-9).
double withDigit(double v, int n, int d);
/// v with the pair at n replaced by p (0-99).
double withPair(double v, int n, int p);
/// v with everything from digit n up replaced by `high`.
double withFrom(double v, int n, std::int32_t high);
/// v with everything below digit n (v MOD 10^n) replaced by `low`.
double withBelow(double v, int n, std::int32_t low);

/// Replaces digit n of the cell by d.
inline void setDigit(Single& cell, int n, int d) { cell = withDigit(cell, n, d); }
/// Replaces the pair at n of the cell by p.
inline void setPair(Single& cell, int n, int p) { cell = withPair(cell, n, p); }
/// Replaces everything from digit n up of the cell by `high`.
inline void setFrom(Single& cell, int n, std::int32_t high) { cell = withFrom(cell, n, high); }
/// Replaces everything below digit n of the cell by `low`.
inline void setBelow(Single& cell, int n, std::int32_t low) { cell = withBelow(cell, n, low); }

/// Flips the switch kept in digit n of the cell by what a screen shows of
/// it (off while the digit is 0): 0 becomes 1 and any other digit 0, so that
/// a damaged digit switches off rather than spilling into its neighbours.
inline void flipDigitFlag(Single& cell, int n) { setDigit(cell, n, digit(cell, n) == 0 ? 1 : 0); }

}  // namespace tarno::data::digits

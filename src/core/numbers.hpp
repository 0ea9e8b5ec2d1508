/// The program's number rules: conversions to whole numbers, INT, MOD, and
/// storing into single-precision and 32-bit cells. Every breach raises a
/// RuntimeError (5, 6, 11) instead of undefined behaviour.
#pragma once

#include <cstdint>
#include <limits>

namespace tarno::num {

/// A value made whole where a whole number is needed (a subscript, an operand
/// of MOD, a whole-number argument): the nearest whole number, halves away
/// from zero. Error 6 outside the 32-bit range; error 5 for NaN.
std::int32_t whole(double v);

/// A value stored into a 32-bit integer cell: the nearest whole number, ties
/// to even. Error 6 outside the 32-bit range; error 5 for NaN.
std::int32_t toInt32Cell(double v);

/// `toSingle` of a value beyond ±FLT_MAX or NaN: ±FLT_MAX up to where the
/// nearest single is an infinity, error 6 from there; error 5 for NaN.
float singleOutOfRange(double v);

/// A value stored into a single-precision cell: the nearest single.
/// Error 6 when it is beyond the single range; error 5 for NaN.
inline float toSingle(double v) {
  // Every store takes this, so the usual case is the cast alone; NaN fails
  // the test and goes the long way.
  constexpr double kLargestSingle = std::numeric_limits<float>::max();
  if (v >= -kLargestSingle && v <= kLargestSingle) return static_cast<float>(v);
  return singleOutOfRange(v);
}

/// INT(x): the greatest whole number not above x. Error 6 outside the 32-bit
/// range; error 5 for NaN.
std::int32_t intFloor(double v);

/// a MOD b: both made whole first; the remainder of the division truncated
/// toward zero, with the sign of a. Error 11 when b is 0 once made whole.
std::int32_t mod(double a, double b);

/// a / b, error 11 when b is 0.
double divide(double a, double b);

/// a - b of two 32-bit whole numbers, which must itself be one: error 6 when
/// it is not, as the sum or difference of two 32-bit cells is.
std::int32_t longDifference(std::int32_t a, std::int32_t b);

}  // namespace tarno::num

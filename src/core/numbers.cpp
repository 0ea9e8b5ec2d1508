#include "core/numbers.hpp"

#include <cfloat>
#include <cmath>
#include <limits>

#include "core/error.hpp"

namespace tarno::num {
namespace {

constexpr double kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr double kInt32Max = std::numeric_limits<std::int32_t>::max();

// The smallest magnitude that rounds to infinity in single precision: FLT_MAX
// plus half its last place (a tie there goes to the even neighbour, infinity).
constexpr double kSingleOverflow = static_cast<double>(FLT_MAX) + 0x1p103;

// A value already whole (or ±infinity) as a 32-bit integer, or error 6.
std::int32_t checkedInt32(double wholeValue) {
  if (!(wholeValue >= kInt32Min && wholeValue <= kInt32Max)) raise(error::kOverflow);
  return static_cast<std::int32_t>(wholeValue);
}

void rejectNaN(double v) {
  if (std::isnan(v)) raise(error::kInvalidArgument);
}

}  // namespace

std::int32_t whole(double v) {
  rejectNaN(v);
  return checkedInt32(std::round(v));  // std::round takes halves away from zero
}

std::int32_t toInt32Cell(double v) {
  rejectNaN(v);
  // Spelled out rather than left to the current rounding mode. v - trunc(v)
  // is exact, so a tie is seen as a tie; it goes back to the even neighbour.
  double nearest = std::round(v);
  if (std::fabs(v - std::trunc(v)) == 0.5 && std::fmod(nearest, 2.0) != 0.0) nearest -= std::copysign(1.0, v);
  return checkedInt32(nearest);
}

float singleOutOfRange(double v) {
  rejectNaN(v);
  const double magnitude = std::fabs(v);
  if (magnitude >= kSingleOverflow) raise(error::kOverflow);
  // Between FLT_MAX and the overflow point the nearest single is FLT_MAX.
  if (magnitude > FLT_MAX) return v > 0 ? FLT_MAX : -FLT_MAX;
  return static_cast<float>(v);
}

std::int32_t intFloor(double v) {
  rejectNaN(v);
  return checkedInt32(std::floor(v));
}

std::int32_t mod(double a, double b) {
  const std::int32_t dividend = whole(a);
  const std::int32_t divisor = whole(b);
  if (divisor == 0) raise(error::kDivisionByZero);
  // INT32_MIN % -1 overflows in C++; every remainder by ±1 is 0.
  if (divisor == -1) return 0;
  return dividend % divisor;
}

double divide(double a, double b) {
  if (b == 0.0) raise(error::kDivisionByZero);
  return a / b;
}

std::int32_t longDifference(std::int32_t a, std::int32_t b) {
  return checkedInt32(static_cast<double>(a) - static_cast<double>(b));
}

}  // namespace tarno::num

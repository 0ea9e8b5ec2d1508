#include "data/digits.hpp"

#include <array>
#include <cmath>
#include <limits>

#include "core/error.hpp"
#include "core/numbers.hpp"

namespace tarno::data::digits {
namespace {

constexpr std::array<double, 10> kPowers{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

/// 10^n. A position a damaged setting names (a spell level of 11 reads digit
/// 10) is worked out as the single-precision power is: past the single range
/// it is error 6.
double power(int n) {
  if (n >= 0 && n < static_cast<int>(kPowers.size())) return kPowers[static_cast<std::size_t>(n)];
  if (n > std::numeric_limits<float>::max_exponent10) raise(error::kOverflow);
  return std::pow(10.0, n);
}

}  // namespace

std::int32_t from(double v, int n) { return num::intFloor(v / power(n)); }

std::int32_t digit(double v, int n) { return num::mod(from(v, n), 10); }

std::int32_t pair(double v, int n) { return num::mod(from(v, n), 100); }

std::int32_t below(double v, int n) { return num::mod(v, power(n)); }

double withDigit(double v, int n, int d) { return v + (d - digit(v, n)) * power(n); }

double withPair(double v, int n, int p) { return v + (p - pair(v, n)) * power(n); }

double withFrom(double v, int n, std::int32_t high) { return v + (double(high) - from(v, n)) * power(n); }

double withBelow(double v, int n, std::int32_t low) { return v + (double(low) - below(v, n)); }

}  // namespace tarno::data::digits

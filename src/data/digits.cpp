#include "data/digits.hpp"

#include <array>

#include "core/numbers.hpp"

namespace tarno::data::digits {
namespace {

constexpr std::array<double, 10> kPowers{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};

}  // namespace

std::int32_t from(double v, int n) { return num::intFloor(v / kPowers.at(n)); }

std::int32_t digit(double v, int n) { return num::mod(from(v, n), 10); }

std::int32_t pair(double v, int n) { return num::mod(from(v, n), 100); }

std::int32_t below(double v, int n) { return num::mod(v, kPowers.at(n)); }

double withDigit(double v, int n, int d) { return v + (d - digit(v, n)) * kPowers.at(n); }

double withPair(double v, int n, int p) { return v + (p - pair(v, n)) * kPowers.at(n); }

double withFrom(double v, int n, std::int32_t high) { return v + (double(high) - from(v, n)) * kPowers.at(n); }

double withBelow(double v, int n, std::int32_t low) { return v + (double(low) - below(v, n)); }

}  // namespace tarno::data::digits

/// Decimal digit groups of packed numbers. Digit n of v is INT(v / 10^n)
/// MOD 10, pair n is INT(v / 10^n) MOD 100, the part from n is INT(v / 10^n).
/// The writers replace one group and keep every other digit of the value,
/// including its sign and any part above the group.
#pragma once

#include <cstdint>

namespace tarno::data::digits {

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

}  // namespace tarno::data::digits

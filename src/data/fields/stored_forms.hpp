/// The stored forms that the field accessors share. Each keeps a value in a
/// digit group so that a stored 0 stands for a middle, usual or recommended
/// value; `read...` gives the value the rules use, `store...` the digits to keep.
#pragma once

#include "core/cells.hpp"
#include "data/digits.hpp"

namespace tarno::data::forms {

/// a MOD m in 0 to m - 1 whatever the sign of a.
constexpr int wrap(int a, int m) { return ((a % m) + m) % m; }

/// Rotated form: the stored form of v is (v + offset) MOD modulus.
constexpr int rotate(int v, int offset, int modulus) { return wrap(v + offset, modulus); }
/// The value v in lowest to lowest + modulus - 1 whose rotated form is s.
constexpr int unrotate(int s, int offset, int modulus, int lowest = 0) {
  return lowest + wrap(s - offset - lowest, modulus);
}

/// Offset form: a signed change v is stored as v + 50, so 50 is no change.
constexpr int readOffset(int s) { return s - 50; }
constexpr int storeOffset(int v) { return v + 50; }

/// Complement form: a percentage 1-100 is stored as 100 − p; a stored 0 is 100 %.
constexpr int readComplement(int s) { return 100 - s; }
constexpr int storeComplement(int p) { return 100 - p; }

/// Rotation-50 form: a percentage 1-100; a stored 0 is 50 %.
constexpr int readRotation50(int s) { return s > 50 ? s - 50 : s + 50; }
constexpr int storeRotation50(int p) { return p >= 50 ? p - 50 : p + 50; }

/// Rotation-40 form: a percentage 1-100; a stored 0 is 40 %.
constexpr int readRotation40(int s) { return s > 60 ? s - 60 : s + 40; }
constexpr int storeRotation40(int p) { return p >= 40 ? p - 40 : p + 60; }

/// Rotation-20 form: a percentage 0-50; a stored 0 is 20 % (a stored 80 is 0 %).
constexpr int readRotation20(int s) { return s > 79 ? s - 80 : s + 20; }
constexpr int storeRotation20(int p) { return p >= 20 ? p - 20 : p + 80; }

/// Level-5 form: a level 1-9, stored 1-9 so that a stored 1 is level 5; a
/// stored 0 (level 0) switches the behaviour off.
constexpr int readLevel5(int s) { return s == 0 ? 0 : s <= 5 ? s + 4 : s - 5; }
constexpr int storeLevel5(int v) { return v == 0 ? 0 : v >= 5 ? v - 4 : v + 5; }

/// Flag form: a yes/no kept as the part of a cell above 10000; any non-zero
/// part reads as yes, and a yes is stored as 1.
inline bool flag(double cell) { return digits::from(cell, digits::kAbove10000) != 0; }
inline void setFlag(Single& cell, bool on) { digits::setFrom(cell, digits::kAbove10000, on ? 1 : 0); }
/// Switches a flag to what it does not read as: on (any part above 10000,
/// a damaged 2 included) becomes 0, off becomes 1.
inline void flipFlag(Single& cell) { setFlag(cell, !flag(cell)); }

}  // namespace tarno::data::forms

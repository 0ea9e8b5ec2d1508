/// Reading and writing one digit group of a `SystemSettings` cell, for the
/// rule settings accessors. Every writer keeps the cell's other digits.
#pragma once

#include "data/digits.hpp"
#include "data/fields/packing.hpp"
#include "data/tables.hpp"

namespace tarno::data::settings::cells {

inline int value(const Tables& t, int cell) { return digits::from(t.SystemSettings(cell), 0); }
inline void setValue(Tables& t, int cell, int v) { t.SystemSettings(cell) = v; }

inline bool flag(const Tables& t, int cell) { return value(t, cell) != 0; }
inline void setFlag(Tables& t, int cell, bool on) { setValue(t, cell, on ? 1 : 0); }

inline int digit(const Tables& t, int cell, int n) { return digits::digit(t.SystemSettings(cell), n); }
inline void setDigit(Tables& t, int cell, int n, int d) {
  t.SystemSettings(cell) = digits::withDigit(t.SystemSettings(cell), n, d);
}

inline bool digitFlag(const Tables& t, int cell, int n) { return digit(t, cell, n) != 0; }
inline void setDigitFlag(Tables& t, int cell, int n, bool on) { setDigit(t, cell, n, on ? 1 : 0); }

inline int pair(const Tables& t, int cell, int n) { return digits::pair(t.SystemSettings(cell), n); }
inline void setPair(Tables& t, int cell, int n, int p) {
  t.SystemSettings(cell) = digits::withPair(t.SystemSettings(cell), n, p);
}

inline int from(const Tables& t, int cell, int n) { return digits::from(t.SystemSettings(cell), n); }
inline void setFrom(Tables& t, int cell, int n, int high) {
  t.SystemSettings(cell) = digits::withFrom(t.SystemSettings(cell), n, high);
}

inline int below(const Tables& t, int cell, int n) { return digits::below(t.SystemSettings(cell), n); }
inline void setBelow(Tables& t, int cell, int n, int low) {
  t.SystemSettings(cell) = packing::withBelow(t.SystemSettings(cell), n, low);
}

}  // namespace tarno::data::settings::cells

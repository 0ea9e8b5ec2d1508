/// Reading and writing one digit group of a `SystemSettings` cell, for the
/// rule settings accessors, which all address that one table by cell number.
/// Every writer keeps the cell's other digits.
#pragma once

#include "data/digits.hpp"
#include "data/tables.hpp"

namespace tarno::data::settings::cells {

/// The whole cell as a number.
inline int value(const Tables& t, int cell) { return digits::from(t.SystemSettings(cell), 0); }
inline void setValue(Tables& t, int cell, int v) { t.SystemSettings(cell) = v; }

/// The whole cell as a yes/no: any non-zero value is yes, a yes is stored as 1.
inline bool flag(const Tables& t, int cell) { return value(t, cell) != 0; }
inline void setFlag(Tables& t, int cell, bool on) { setValue(t, cell, on ? 1 : 0); }

/// Digit n of the cell.
inline int digit(const Tables& t, int cell, int n) { return digits::digit(t.SystemSettings(cell), n); }
inline void setDigit(Tables& t, int cell, int n, int d) { digits::setDigit(t.SystemSettings(cell), n, d); }

/// Digit n of the cell as a yes/no.
inline bool digitFlag(const Tables& t, int cell, int n) { return digit(t, cell, n) != 0; }
inline void setDigitFlag(Tables& t, int cell, int n, bool on) { setDigit(t, cell, n, on ? 1 : 0); }
/// Switches digit n as the screens show it: a 0 (the wording of 0) becomes
/// 1, any other digit, a damaged one too, 0; the other digits stay.
inline void flipDigitFlag(Tables& t, int cell, int n) { setDigit(t, cell, n, digit(t, cell, n) == 0 ? 1 : 0); }

/// The pair at n of the cell.
inline int pair(const Tables& t, int cell, int n) { return digits::pair(t.SystemSettings(cell), n); }
inline void setPair(Tables& t, int cell, int n, int p) { digits::setPair(t.SystemSettings(cell), n, p); }

/// Everything from digit n up.
inline int from(const Tables& t, int cell, int n) { return digits::from(t.SystemSettings(cell), n); }
inline void setFrom(Tables& t, int cell, int n, int high) { digits::setFrom(t.SystemSettings(cell), n, high); }

/// Everything below digit n.
inline int below(const Tables& t, int cell, int n) { return digits::below(t.SystemSettings(cell), n); }
inline void setBelow(Tables& t, int cell, int n, int low) { digits::setBelow(t.SystemSettings(cell), n, low); }

}  // namespace tarno::data::settings::cells

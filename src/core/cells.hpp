/// The two number cells of the program's tables. A single-precision cell
/// rounds what is stored into it to the nearest single; a 32-bit cell rounds
/// to the nearest whole number, ties to even. Both raise error 6 when the
/// value does not fit. Reading a cell gives a double, so expressions are
/// computed in double precision and rounded only when stored.
#pragma once

#include <cstdint>

#include "core/numbers.hpp"

namespace tarno {

class Single {
 public:
  constexpr Single() = default;
  Single(double value) : value_(num::toSingle(value)) {}  // NOLINT: stores convert implicitly
  operator double() const { return value_; }              // NOLINT
  float value() const { return value_; }
  /// A value that is already a finite single, stored as it is: for the
  /// callers that know no range check is due.
  static Single rounded(float value) {
    Single cell;
    cell.value_ = value;
    return cell;
  }

 private:
  float value_ = 0;
};

class Long {
 public:
  constexpr Long() = default;
  Long(double value) : value_(num::toInt32Cell(value)) {}  // NOLINT: stores convert implicitly
  operator double() const { return value_; }               // NOLINT
  std::int32_t value() const { return value_; }

 private:
  std::int32_t value_ = 0;
};

}  // namespace tarno

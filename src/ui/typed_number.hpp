/// The numeric value of a typed answer, read the one way every prompt of the
/// program reads a number.
#pragma once

#include <string_view>

namespace tarno::ui {

/// The number a typed answer begins with: single-byte blanks skipped, then a
/// sign, digits, a decimal point with its fraction and an exponent (E or D);
/// 0 when the answer begins with no number. Never fails: a value beyond
/// every range comes back as it is (an infinity for a huge exponent), so
/// that a range test refuses it.
double typedValue(std::string_view answer);

}  // namespace tarno::ui

/*
 * Formats a signed whole number with to_string between a sign position and a trailing blank, so 25
 * gives " 25 " and -25 gives "-25 ".
 */
#include "town/screen_text.hpp"

#include <cstdlib>

namespace tarno::town {

std::string plainNumber(long long v) { return std::string(v < 0 ? "-" : " ").append(std::to_string(std::llabs(v))).append(" "); }

}  // namespace tarno::town

/// How the facilities' screens print whole numbers on the text grid.
#pragma once

#include <string>

namespace tarno::town {

/// A whole number printed without a format: its sign position (a blank, or
/// "-"), the digits and one blank.
std::string plainNumber(long long v);

}  // namespace tarno::town

#include "town/screen_text.hpp"

#include <cstdlib>

namespace tarno::town {

std::string plainNumber(long long v) { return std::string(v < 0 ? "-" : " ").append(std::to_string(std::llabs(v))).append(" "); }

std::string rightAligned(long long v, int width) {
  const std::string digits = std::to_string(v);
  return std::string(digits.size() < static_cast<std::size_t>(width) ? width - digits.size() : 0, ' ') + digits;
}

}  // namespace tarno::town

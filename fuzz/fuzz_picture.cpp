// The picture decoder on any bytes as a BMP: a picture within the size the
// program takes, or nothing; never a crash nor an allocation the declared
// size alone asks for.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/picture.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr int kLargestSide = 4096;
  const auto image = tarno::platform::decodeBmp(std::string_view(reinterpret_cast<const char*>(data), size));
  if (image && (image->width() > kLargestSide || image->height() > kLargestSide)) std::abort();
  return 0;
}

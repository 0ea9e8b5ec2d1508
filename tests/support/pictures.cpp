/*
 * Builds a small BMP byte by byte in memory, lowest byte first, and writes it out in one go.
 */
#include "support/pictures.hpp"

#include <cstdint>
#include <fstream>
#include <string>

namespace tarno::test {

void writeSmallPicture(const std::filesystem::path& file) {
  std::string bmp = "BM";
  const auto put32 = [&bmp](std::uint32_t v) {
    for (int k = 0; k < 4; ++k) bmp += static_cast<char>(v >> (8 * k) & 0xFF);
  };
  const auto put16 = [&bmp](std::uint16_t v) {
    bmp += static_cast<char>(v & 0xFF);
    bmp += static_cast<char>(v >> 8);
  };
  // The file's size: 14 bytes of file header, 40 of picture header and 16 of pixels make 70,
  // stored as 46 00 00 00 in hexadecimal.
  put32(54 + 16);
  put32(0);
  put32(54);
  put32(40);
  put32(2);
  put32(2);
  put16(1);
  put16(24);
  for (int k = 0; k < 6; ++k) put32(0);
  bmp += std::string(16, '\x40');  // two rows of two pixels, padded to 8 bytes
  std::ofstream(file, std::ios::binary) << bmp;
}

}  // namespace tarno::test

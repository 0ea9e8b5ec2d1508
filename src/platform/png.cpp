#include "platform/surface.hpp"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-parameter"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

#include <cstdint>
#include <string>
#include <vector>

#include "platform/output_file.hpp"

namespace tarno::platform {

bool writePng(const std::optional<NamedFile>& file, const Image& image, std::string* inUse) {
  if (image.width() <= 0 || image.height() <= 0) return false;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(image.pixels().size() * 3);
  for (const Rgb pixel : image.pixels()) {
    bytes.push_back(static_cast<std::uint8_t>(pixel >> 16));
    bytes.push_back(static_cast<std::uint8_t>(pixel >> 8));
    bytes.push_back(static_cast<std::uint8_t>(pixel));
  }
  // Encoded in memory and written as an output file, every write and the
  // closing checked: the encoder's own file writing tells no full disk.
  std::string png;
  const auto append = [](void* into, void* data, int size) {
    static_cast<std::string*>(into)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  return stbi_write_png_to_func(append, &png, image.width(), image.height(), 3, bytes.data(), image.width() * 3) != 0 &&
         writeOutputFile(file, png, inUse);
}

}  // namespace tarno::platform

// Picture files for tests: a small valid BMP the picture reader accepts.
#pragma once

#include <filesystem>

namespace tarno::test {

/// Writes a 2 × 2 picture of 24 bits per pixel to `file`.
void writeSmallPicture(const std::filesystem::path& file);

}  // namespace tarno::test

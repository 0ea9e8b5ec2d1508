/// The smallest picture the tests load: a BMP file's bytes.
#pragma once

#include <string>

namespace tarno::test {

/// A 2 × 2 picture of 24 bits per pixel.
std::string tinyBmp();

}  // namespace tarno::test

/// Golden images: a drawn surface compared pixel for pixel with a stored PNG
/// under tests/data/golden/. With TARNO_UPDATE_GOLDEN=1 in the environment
/// the stored PNG is (re)written instead, which is how the images are
/// regenerated after an intended change of a drawing.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/surface.hpp"

namespace tarno::test {

/// The picture in a PNG file, or nothing when it is no readable PNG.
std::optional<platform::Image> readPng(const std::filesystem::path& path);

/// Adds a test failure unless `image` equals tests/data/golden/<name>.png
/// pixel for pixel. On a mismatch the failure gives the number of differing
/// pixels, and the actual picture is written to <build>/golden-actual/<name>.png.
void expectMatchesGolden(const platform::Image& image, const std::string& name);

/// The same for a picture written to `png` by a tool; a file that is no
/// readable PNG is a failure.
void expectPngMatchesGolden(const std::filesystem::path& png, const std::string& name);

/// Adds a test failure unless `text` (a screen report) equals
/// tests/data/golden/<name>.txt byte for byte; on a mismatch the actual text
/// is written to <build>/golden-actual/<name>.txt.
void expectTextMatchesGolden(const std::string& text, const std::string& name);

}  // namespace tarno::test

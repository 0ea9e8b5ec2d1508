/// Golden images: a drawn surface compared pixel for pixel with a stored PNG
/// under tests/data/golden/. With TARNO_UPDATE_GOLDEN=1 in the environment
/// the stored PNG is (re)written instead, which is how the images are
/// regenerated after an intended change of a drawing.
#pragma once

#include <string>

#include "platform/surface.hpp"

namespace tarno::test {

/// Adds a test failure unless `image` equals tests/data/golden/<name>.png
/// pixel for pixel. On a mismatch the failure gives the number of differing
/// pixels, and the actual picture is written to <build>/golden-actual/<name>.png.
void expectMatchesGolden(const platform::Image& image, const std::string& name);

}  // namespace tarno::test

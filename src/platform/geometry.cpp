/*
 * Maps colour numbers to 0x00RRGGBB values through two constant tables subscripted by the number.
 * Both functions check the range first, negative numbers included, and raise the same error
 * outside it.
 */
#include "platform/geometry.hpp"

#include <array>

#include "core/error.hpp"

namespace tarno::platform {

Rgb textColour(int colour) {
  // The number's bits pick the channels: 1 blue, 2 red, 4 green, so 6 is red with green, 0xFFFF00.
  static constexpr std::array<Rgb, 8> kText{0x000000, 0x0000FF, 0xFF0000, 0xFF00FF,
                                            0x00FF00, 0x00FFFF, 0xFFFF00, 0xFFFFFF};
  if (colour < 0 || colour >= static_cast<int>(kText.size())) raise(error::kInvalidArgument);
  return kText[colour];
}

Rgb graphicsColour(int colour) {
  static constexpr std::array<Rgb, 16> kGraphics{0x000000, 0x808080, 0x000080, 0x0000FF, 0x800000, 0xFF0000,
                                                 0x800080, 0xFF00FF, 0x008000, 0x00FF00, 0x008080, 0x00FFFF,
                                                 0x808000, 0xFFFF00, 0xC0C0C0, 0xFFFFFF};
  if (colour < 0 || colour >= static_cast<int>(kGraphics.size())) raise(error::kInvalidArgument);
  return kGraphics[colour];
}

}  // namespace tarno::platform

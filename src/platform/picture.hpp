/// The one picture object of the run: load a BMP file, draw it stretched
/// into a rectangle of the graphics plane (as often as wanted), free it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files.hpp"
#include "platform/screen.hpp"
#include "platform/surface.hpp"

namespace tarno::platform {

class Picture {
 public:
  /// Loads a BMP by its program name. Error 63 when missing, 72 for an
  /// unmapped drive, 75 when it is not a valid picture, 1003 while a picture
  /// is already held.
  void load(FileSystem& files, std::string_view name);
  /// Draws the held picture stretched into the rectangle. Error 1003 when none is held.
  void draw(Screen& screen, int left, int top, int width, int height) const;
  /// Frees the picture; what was drawn stays on the screen.
  void free();
  bool held() const { return image_.has_value(); }

 private:
  std::optional<Image> image_;
  std::string name_;
};

/// Decodes BMP bytes (1 to 32 bits per pixel, RLE4, RLE8); nothing when they are not a valid BMP.
std::optional<Image> decodeBmp(std::string_view bytes);

}  // namespace tarno::platform

/// The one picture object of the run: load a BMP file, draw it stretched into a rectangle of the graphics plane (as
/// often as wanted), free it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/files.hpp"
#include "platform/screen.hpp"
#include "platform/surface.hpp"

struct SDL_Surface;

namespace tarno::platform {

class Picture {
 public:
  /// Loads a BMP by its program name. Error 63 when missing, 72 for an unmapped drive, 75 when it is not a valid
  /// picture (a file larger than the largest picture among them, refused unread), 1003 while a picture is already held.
  void load(FileSystem& files, std::string_view name);
  /// Draws the held picture stretched into the rectangle. Error 1003 when none is held.
  void draw(Screen& screen, int left, int top, int width, int height) const;
  /// Frees the picture; what was drawn stays on the screen.
  void free() { surface_.reset(); }
  bool held() const { return surface_ != nullptr; }

  struct FreeSurface {
    void operator()(SDL_Surface* surface) const;
  };

 private:
  /// The decoded BMP, kept as its decoder made it (at the file's own depth): the picture's one decoded copy, read
  /// pixel by pixel as it is drawn.
  std::unique_ptr<SDL_Surface, FreeSurface> surface_;
  std::string name_;
};

/// Decodes BMP bytes (1 to 32 bits per pixel, RLE4, RLE8) as a 32-bit image; nothing when they are not a valid BMP,
/// declare a side beyond the largest taken (4096), or, stored without compression, lack the pixels they declare.
std::optional<Image> decodeBmp(std::string_view bytes);

/// The colour of the pixel at (x, y) of a surface's pixels, at any depth (a surface that must be locked is read while
/// locked).
Rgb surfacePixel(const SDL_Surface& surface, int x, int y);

}  // namespace tarno::platform

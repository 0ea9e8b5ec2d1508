/// An RGB picture of the whole window or of a loaded image.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/geometry.hpp"

namespace tarno::platform {

struct NamedFile;

class Image {
 public:
  Image() = default;
  Image(int width, int height) : width_(width), height_(height), pixels_(std::size_t(width) * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  Rgb at(int x, int y) const { return pixels_[std::size_t(y) * width_ + x]; }
  void set(int x, int y, Rgb colour) { pixels_[std::size_t(y) * width_ + x] = colour; }
  const std::vector<Rgb>& pixels() const { return pixels_; }
  std::vector<Rgb>& pixels() { return pixels_; }
  bool operator==(const Image&) const = default;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Rgb> pixels_;
};

/// Pixels drawn from where their decoder keeps them, in whatever form: their size and the colour at a point.
struct PixelSource {
  int width = 0;
  int height = 0;
  std::function<Rgb(int x, int y)> at;
};

/// Writes `image` as a PNG file to the file reached at `file` (named_file.hpp), as `writeOutputFile` writes one.
bool writePng(const std::optional<NamedFile>& file, const Image& image, std::string* inUse = nullptr);

}  // namespace tarno::platform

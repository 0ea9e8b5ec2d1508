#include "platform/picture.hpp"

#include <SDL.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <memory>

#include "core/error.hpp"

namespace tarno::platform {

namespace {

struct SurfaceFree {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceFree>;

/// The largest side of a picture taken: far beyond the 640 × 432 surface the
/// program draws on, yet small enough that a damaged or hostile header cannot
/// make it allocate gigabytes.
constexpr std::int64_t kLargestSide = 4096;

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  for (std::size_t i = length; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

/// Whether the size a BMP header declares is one the program takes; false
/// too when the header is cut short.
bool declaredSizeTaken(std::string_view bytes) {
  constexpr std::size_t kInfoHeader = 14;
  constexpr std::uint32_t kCoreHeaderSize = 12;
  if (bytes.size() < kInfoHeader + 4 || bytes.substr(0, 2) != "BM") return false;
  std::int64_t width = 0;
  std::int64_t height = 0;
  if (littleEndian(bytes, kInfoHeader, 4) == kCoreHeaderSize) {
    if (bytes.size() < kInfoHeader + kCoreHeaderSize) return false;
    width = littleEndian(bytes, 18, 2);
    height = littleEndian(bytes, 20, 2);
  } else {
    if (bytes.size() < kInfoHeader + 12) return false;
    width = static_cast<std::int32_t>(littleEndian(bytes, 18, 4));
    // A negative height marks rows stored top first.
    height = static_cast<std::int32_t>(littleEndian(bytes, 22, 4));
    if (height < 0) height = -height;
  }
  return width > 0 && width <= kLargestSide && height > 0 && height <= kLargestSide;
}

}  // namespace

std::optional<Image> decodeBmp(std::string_view bytes) {
  if (!declaredSizeTaken(bytes)) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return std::nullopt;
  const SurfacePtr loaded(SDL_LoadBMP_RW(stream, 1));
  if (!loaded) return std::nullopt;
  // The file's pixels are converted straight into the image's own, so that
  // one decoded copy stays. RGB888 is 0x00RRGGBB in a 32-bit word, the
  // plane's own pixel form.
  Image image(loaded->w, loaded->h);
  const SurfacePtr target(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels().data(), loaded->w, loaded->h, 32,
                                                             loaded->w * 4, SDL_PIXELFORMAT_RGB888));
  if (!target || SDL_SetSurfaceBlendMode(loaded.get(), SDL_BLENDMODE_NONE) != 0 ||
      SDL_BlitSurface(loaded.get(), nullptr, target.get(), nullptr) != 0) {
    return std::nullopt;
  }
  for (Rgb& pixel : image.pixels()) pixel &= 0xFFFFFF;
  return image;
}

void Picture::load(FileSystem& files, std::string_view name) {
  if (held()) raise(error::kNoPictureObject);
  // A picture is read whole and straight from the host, not through the
  // program's file channel, which may be in use.
  std::ifstream in(files.existing(name), std::ios::binary);
  if (!in) raise(error::kFileNotFound);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  auto image = decodeBmp(bytes);
  if (!image) raise(error::kBadPicture);
  image_ = std::move(image);
  name_ = name;
}

void Picture::draw(Screen& screen, int left, int top, int width, int height) const {
  if (!image_) raise(error::kNoPictureObject);
  screen.drawImage(*image_, left, top, width, height, name_);
}

void Picture::free() {
  image_.reset();
  name_.clear();
}

}  // namespace tarno::platform

#include "platform/picture.hpp"

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "core/error.hpp"

namespace tarno::platform {

namespace {

/// The largest side of a picture taken, and the most bytes its file holds: a picture of that size at 32 bits, with a
/// file header, the largest information header and a full palette.
constexpr int kLargestPictureSide = 4096;
constexpr std::size_t kLargestPictureFile =
    std::size_t{kLargestPictureSide} * kLargestPictureSide * 4 + 14 + 124 + 256 * 4;

/// A picture's file header: the "BM" mark, the file's size, and where the pixels start.
constexpr std::size_t kFileHeader = 14;

std::uint32_t littleEndian(std::string_view bytes, std::size_t at, std::size_t length) {
  std::uint32_t value = 0;
  for (std::size_t i = length; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

/// Whether the size a BMP header declares is one the program takes, and a file stored without compression holds the
/// pixels it declares; false too when the header is cut short. Checked before decoding, so that a damaged or hostile
/// header cannot make the decoder allocate for pixels that are not there.
bool declaredSizeTaken(std::string_view bytes) {
  constexpr std::uint32_t kCoreHeaderSize = 12;
  constexpr std::uint32_t kUncompressed = 0;
  constexpr std::uint32_t kBitFields = 3;
  if (bytes.size() < kFileHeader + 4 || bytes.substr(0, 2) != "BM") return false;
  std::int64_t width = 0, height = 0, bitsPerPixel = 0;
  std::uint32_t compression = kUncompressed;
  if (littleEndian(bytes, kFileHeader, 4) == kCoreHeaderSize) {
    if (bytes.size() < kFileHeader + kCoreHeaderSize) return false;
    width = littleEndian(bytes, 18, 2);
    height = littleEndian(bytes, 20, 2);
    bitsPerPixel = littleEndian(bytes, 24, 2);
  } else {
    if (bytes.size() < kFileHeader + 20) return false;
    width = static_cast<std::int32_t>(littleEndian(bytes, 18, 4));
    // A negative height marks rows stored top first.
    height = static_cast<std::int32_t>(littleEndian(bytes, 22, 4));
    if (height < 0) height = -height;
    bitsPerPixel = littleEndian(bytes, 28, 2);
    compression = littleEndian(bytes, 30, 4);
  }
  if (width <= 0 || width > kLargestPictureSide || height <= 0 || height > kLargestPictureSide) return false;
  if (compression != kUncompressed && compression != kBitFields) return true;
  const std::int64_t rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
  return littleEndian(bytes, 10, 4) + rowBytes * height <= static_cast<std::int64_t>(bytes.size());
}

using Surface = std::unique_ptr<SDL_Surface, Picture::FreeSurface>;

/// The surface decoded from BMP bytes (decodeBmp), or none.
Surface decoded(std::string_view bytes) {
  if (!declaredSizeTaken(bytes)) return nullptr;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return nullptr;
  Surface surface(SDL_LoadBMP_RW(stream, 1));
  if (surface && SDL_MUSTLOCK(surface.get())) surface.reset();
  return surface;
}

}  // namespace

void Picture::FreeSurface::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

Rgb surfacePixel(const SDL_Surface& s, int x, int y) {
  const auto* pixel = static_cast<const std::uint8_t*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch +
                      static_cast<std::ptrdiff_t>(x) * s.format->BytesPerPixel;
  // On a little-endian host a pixel's bytes, at any depth, are the low bytes of its value.
  Uint32 value = 0;
  std::memcpy(&value, pixel, s.format->BytesPerPixel);
  Uint8 r = 0, g = 0, b = 0;
  SDL_GetRGB(value, s.format, &r, &g, &b);
  return Rgb(r) << 16 | Rgb(g) << 8 | b;
}

std::optional<Image> decodeBmp(std::string_view bytes) {
  const Surface surface = decoded(bytes);
  if (!surface) return std::nullopt;
  Image image(surface->w, surface->h);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) image.set(x, y, surfacePixel(*surface, x, y));
  }
  return image;
}

void Picture::load(FileSystem& files, std::string_view name) {
  if (held()) raise(error::kNoPictureObject);
  // A picture is read whole and straight from the host, not through the program's file channel, which may be in use.
  // Its bytes go once it is decoded.
  std::string bytes;
  const WholeFile read = readWholeFile(files.openExisting(name).fd.get(), bytes, kLargestPictureFile);
  if (read == WholeFile::Unreadable) raise(error::kFileNotFound);
  if (read == WholeFile::Read) surface_ = decoded(bytes);
  if (!surface_) raise(error::kBadPicture);
  name_ = name;
}

void Picture::draw(Screen& screen, int left, int top, int width, int height) const {
  if (!surface_) raise(error::kNoPictureObject);
  const SDL_Surface& surface = *surface_;
  screen.drawImage({surface.w, surface.h, [&surface](int x, int y) { return surfacePixel(surface, x, y); }}, left, top,
                   width, height, name_);
}

}  // namespace tarno::platform

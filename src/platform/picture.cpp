#include "platform/picture.hpp"

#include <SDL.h>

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

Image toImage(SDL_Surface* surface) {
  Image image(surface->w, surface->h);
  const auto* base = static_cast<const std::uint8_t*>(surface->pixels);
  for (int y = 0; y < surface->h; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(base + std::size_t(y) * surface->pitch);
    for (int x = 0; x < surface->w; ++x) image.set(x, y, row[x] & 0xFFFFFF);
  }
  return image;
}

}  // namespace

std::optional<Image> decodeBmp(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (stream == nullptr) return std::nullopt;
  const SurfacePtr loaded(SDL_LoadBMP_RW(stream, 1));
  if (!loaded) return std::nullopt;
  // RGB888 is 0x00RRGGBB in a 32-bit word, the plane's own pixel form.
  const SurfacePtr rgb(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGB888, 0));
  if (!rgb || SDL_LockSurface(rgb.get()) != 0) return std::nullopt;
  Image image = toImage(rgb.get());
  SDL_UnlockSurface(rgb.get());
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

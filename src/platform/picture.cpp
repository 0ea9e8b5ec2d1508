#include "platform/picture.hpp"
#include "core/error.hpp"
namespace tarno::platform {
void Picture::load(FileSystem&, std::string_view) { raise(error::kFileNotFound); }
void Picture::draw(Screen&, int, int, int, int) const { raise(error::kNoPictureObject); }
void Picture::free() { image_.reset(); }
std::optional<Image> decodeBmp(std::string_view) { return std::nullopt; }
}  // namespace tarno::platform

#include "platform/sdl/sdl_media.hpp"
namespace tarno::platform {
struct SdlMediaPlayer::Track {};
SdlMediaPlayer::SdlMediaPlayer(const std::string&) {}
SdlMediaPlayer::~SdlMediaPlayer() = default;
bool SdlMediaPlayer::open(const std::string&, const std::filesystem::path&, MediaKind) { return false; }
void SdlMediaPlayer::play(const std::string&) {}
void SdlMediaPlayer::close(const std::string&) {}
}  // namespace tarno::platform

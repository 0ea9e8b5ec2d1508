#include "platform/headless/headless_device.hpp"
namespace tarno::platform {
bool RecordingMediaPlayer::open(const std::string&, const std::filesystem::path&, MediaKind) { return true; }
void RecordingMediaPlayer::play(const std::string&) {}
void RecordingMediaPlayer::close(const std::string&) {}
HeadlessDevice::HeadlessDevice(Script script, int localSeconds) : script_(std::move(script)), localSeconds_(localSeconds) {}
void HeadlessDevice::poll(std::vector<InputEvent>&, bool) {}
void HeadlessDevice::sleep(int ms) { virtualMs_ += ms; }
}  // namespace tarno::platform

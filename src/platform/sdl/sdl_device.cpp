#include "platform/sdl/sdl_device.hpp"
#include <stdexcept>
namespace tarno::platform {
struct SdlDevice::State {};
SdlDevice::SdlDevice(const std::string&, int) { throw std::runtime_error("SDL backend not built yet"); }
SdlDevice::~SdlDevice() = default;
void SdlDevice::setTitle(std::string_view) {}
void SdlDevice::present(const Image&) {}
void SdlDevice::poll(std::vector<InputEvent>&, bool) {}
void SdlDevice::sleep(int) {}
int SdlDevice::localSeconds() { return 0; }
MediaPlayer& SdlDevice::mediaPlayer() { throw std::runtime_error("no media"); }
void SdlDevice::setTextInputCell(int, int) {}
Image SdlDevice::readBack() { return {}; }
}  // namespace tarno::platform

#include "platform/platform.hpp"
namespace tarno::platform {
Platform::Platform(Device& device, FileSystem& files, const Font& font)
    : device_(device), files_(files), screen_(font), media_(files, device.mediaPlayer()) {}
std::string Platform::inkey() { return {}; }
std::string Platform::lineInput(std::string_view, LineKind) { return {}; }
void Platform::sleep(int) {}
void Platform::yield() {}
void Platform::present() {}
void Platform::pump(bool) {}
void Platform::presentSoon() {}
void Platform::takeEvents() {}
}  // namespace tarno::platform

#include "platform/surface.hpp"
namespace tarno::platform {
bool writePng(const std::string&, const Image&) { return false; }
}  // namespace tarno::platform

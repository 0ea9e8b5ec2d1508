#include "platform/media.hpp"
namespace tarno::platform {
std::optional<MediaCommand> parseMediaCommand(std::string_view) { return std::nullopt; }
void MediaControl::send(std::string_view command) { log_.push_back({std::string(command), "not understood"}); }
}  // namespace tarno::platform

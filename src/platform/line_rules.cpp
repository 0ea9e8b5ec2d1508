#include "platform/line_rules.hpp"
namespace tarno::platform {
std::optional<std::string> acceptLine(std::string_view typed, LineKind) { return std::string(typed); }
}  // namespace tarno::platform

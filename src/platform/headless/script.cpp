#include "platform/headless/script.hpp"
namespace tarno::platform {
ScriptError::ScriptError(std::size_t line, const std::string& message) : std::runtime_error(message), line_(line) {}
Script Script::parse(std::string_view) { return {}; }
ScriptEvent Script::take() { ScriptEvent e = events_.front(); events_.pop_front(); return e; }
}  // namespace tarno::platform

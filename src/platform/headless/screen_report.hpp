/// The screen as text, for tests and the headless tool: the 24 text rows as UTF-8 (trailing blanks trimmed), then
/// "--- graphic text" and one line per graphic text drawn since the last clear: "X Y HMAGxVMAG COLOUR TEXT".
#pragma once

#include <string>

#include "platform/screen.hpp"

namespace tarno::platform {

std::string screenReport(const Screen& screen);

}  // namespace tarno::platform

/// What the editor's screens share: the start of a screen (cleared, filled,
/// the title lines) and printing UTF-8 text.
#pragma once

#include <string_view>

namespace tarno::platform {
class Screen;
}

namespace tarno::editor {

/// Clears the screen, fills it with `colour` and draws the title lines.
void startScreen(platform::Screen& screen, int colour);

/// Prints `utf8` at (column, row) in the current colour.
void printUtf8(platform::Screen& screen, int column, int row, std::string_view utf8);

}  // namespace tarno::editor

/*
 * Gives the editor's screens a common opening and converts UTF-8 text to Shift-JIS before it is
 * printed.
 */
#include "editor/screen_kit.hpp"

#include "core/sjis.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/title.hpp"

namespace tarno::editor {

void startScreen(platform::Screen& screen, int colour) {
  screen.clear();
  // The fill spans the whole surface, so the title has to be drawn after it.
  screen.filledBox(0, 0, 639, 431, colour);
  ui::drawTitle(screen);
}

void printUtf8(platform::Screen& screen, int column, int row, std::string_view utf8) {
  ui::printAt(screen, column, row, sjis::fromUtf8(utf8));
}

}  // namespace tarno::editor

// What the character editor's questions share: the wait for a choice, the
// row of answer buttons.

#include <cctype>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/character/field_editors.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/typed_number.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::character {

// Turns keys and clicks into one choice number and draws the button rows they answer to. Each
// question passes its own readers for a click and a key; their results go through the same filter
// before the shared wait sees them.
int waitForChoice(Context& ctx, const std::function<int(Click)>& byClick, const std::function<int(char)>& byKey,
                  const std::function<bool(int)>& allowed) {
  // kNothing is ruled out before `allowed` is called, so a predicate that indexes a table does not
  // receive -1. Choice 0 is a real answer and differs from an empty optional.
  const auto meant = [&allowed](int choice) { return choice != kNothing && allowed(choice) ? std::optional(choice) : std::nullopt; };
  return ui::waitForMeaning(
      ctx,
      [&](const std::string& key) {
        if (key.size() != 1) return std::optional<int>();
        return meant(byKey(static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])))));
      },
      [&](Click c) { return meant(byClick(c)); });
}

void drawButtonRow(Context& ctx, int column, int row, std::string_view question,
                   std::initializer_list<std::pair<int, int>> edges, std::string_view labels, int labelX) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, column, row, sjis::fromUtf8(question));
  // The top edge is fixed at 398, and the click readers of these questions test for it; moving it
  // means changing them too.
  for (const auto& [left, right] : edges) ui::drawButton(screen, left, 398, right, 431);
  screen.graphicText(labelX, 406, sjis::fromUtf8(labels), 13);
}

}  // namespace tarno::editor::character

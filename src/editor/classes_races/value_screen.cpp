/*
 * Runs a full screen of value boxes from a description: it draws the boxes, prints the fixed and
 * current texts, waits for one choice and stores it. The description's functions do the reading
 * and writing, so this code knows only box numbers, counted from 0. The helpers build the usual
 * parts of such descriptions and the question line of the class editor.
 */
#include "editor/classes_races/value_screen.hpp"

#include "core/sjis.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/classes_races/class_table.hpp"
#include "editor/system/dialog_kit.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {

namespace {

constexpr int kBoxPitch = 36;
constexpr int kBoxHeight = 30;

void print(platform::Screen& screen, const std::vector<PlacedText>& texts) {
  for (const PlacedText& p : texts) {
    screen.setColour(p.colour);
    ui::printAt(screen, p.column, p.row, p.text);
  }
}

}  // namespace

// There is no way back: the function returns only after a store. A box number from byKey goes to
// the store without a check against count, so the description has to keep it in range. The screen
// is not redrawn afterwards.
void runValueScreen(Context& ctx, int cls, const ValueScreen& description) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  const std::vector<ui::MenuEntry> boxes = system::choiceBoxes(description.boxLeft, description.boxRight,
                                                              description.top, kBoxPitch, kBoxHeight, description.count);
  ui::drawMenu(screen, boxes);
  print(screen, description.texts);
  print(screen, description.now(ctx.tables, cls));
  screen.setColour(kValueColour);
  const int box = ui::waitForMeaning(ctx, description.byKey, [&](ui::Click c) -> std::optional<int> {
    const std::optional<std::size_t> at = ui::entryAt(boxes, c.x, c.y);
    if (!at) return std::nullopt;
    return static_cast<int>(*at);
  });
  description.store(ctx.tables, cls, box);
}

std::vector<PlacedText> everyOtherRow(int column, int firstRow, const std::vector<const char*>& texts, int colour) {
  std::vector<PlacedText> placed;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // With firstRow 4, three texts stand on rows 4, 6 and 8.
    placed.push_back({column, firstRow + 2 * static_cast<int>(i), sjis::fromUtf8(texts[i]), colour});
  }
  return placed;
}

std::function<std::optional<int>(const std::string&)> valueUpTo(int most) {
  // With most 4, "3" gives 3 and "7" gives none, while a letter reads as 0 and so chooses the
  // first box. The limit is captured by value, so the function can outlive this call.
  return [most](const std::string& key) -> std::optional<int> {
    const int v = ui::keyValue(key);
    if (v > most) return std::nullopt;
    return v;
  };
}

void classQuestion(platform::Screen& screen, const std::string& name, const std::string& question) {
  clearPrompt(screen);
  screen.setColour(kValueColour);
  ui::printAt(screen, 15, 20, name);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 30, 20, question);
}

}  // namespace tarno::editor::classes_races

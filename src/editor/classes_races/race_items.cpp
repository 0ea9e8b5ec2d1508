/*
 * Sets a race's life span, dark vision and carrying power. Each item asks for a value by key or
 * click, stores it, prints it in the race's row of the table already on screen, and returns to the
 * item menu. The table is not redrawn, so the columns used here must agree with those of
 * drawRaceTable.
 */
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/line_format.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/classes_races/race_rules.hpp"
#include "editor/classes_races/race_steps.hpp"
#include "editor/numbered_grid.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/typed_number.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
namespace races = data::races;
using namespace tarno::literals;

namespace {

constexpr int kLabelColour13 = 13;
constexpr int kShortest = 30;
constexpr int kLongest = 180;
constexpr int kThreeDigits = 100;

/// The life spans 30-180 in steps of 5, seventeen a line.
const NumberedGrid& lifeSpanGrid() {
  // The 31 values end at 30 + 5 * 30 = 180, which is kLongest. The first line of 17 runs from 30
  // to 110 and the second from 115 to 180; the count must change with the limits.
  static const NumberedGrid grid{.first = kShortest, .step = 5, .count = 31, .perLine = 17, .left = 18, .top = 396,
                                 .across = 36, .down = 18, .width = 30, .height = 17};
  return grid;
}

/// The values' buttons of dark vision and carrying power, twice as wide labels.
void valueButtons(platform::Screen& screen, int count) {
  for (int k = 0; k < count; ++k) {
    ui::drawButton(screen, 40 * k + 252, 399, 40 * k + 284, 429);
    screen.graphicText(40 * k + 244, 405, data::singleText(static_cast<float>(k)), kLabelColour13, 2, 1);
  }
}

std::optional<int> digitUpTo(const std::string& key, int most) {
  // Takes exactly one character, so an empty or longer key name gives nothing; with `most` 2, "3"
  // is refused.
  if (key.size() != 1 || key[0] < '0' || key[0] > '0' + most) return std::nullopt;
  return key[0] - '0';
}

/// A value printed right-aligned in `width` columns of the race's row.
void echo(Context& ctx, int column, int race, double v, int width) {
  platform::Screen& screen = ctx.io.screen();
  std::string text = data::singleDigits(static_cast<float>(v));
  // Pads on the left only: a text longer than `width` is printed whole and runs on to the right.
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  screen.setColour(kValueColour);
  ui::printAt(screen, column, 2 * race + 4, text);
}

}  // namespace

std::optional<int> visionAt(int x, int y) {
  if (x < 252 || x > 364 || y < 399 || y > 429) return std::nullopt;
  // There are no gaps between the values: x 288-328 gives 1 although its button spans 292-324, so
  // a click just beside a button still counts.
  if (x <= 287) return 0;
  return x <= 328 ? 1 : 2;
}

std::optional<int> carryingAt(int x, int y) {
  if (x < 252 || x > 444 || y < 399 || y > 429) return std::nullopt;
  if (x <= 287) return 0;
  // From x 288 on, each 40 pixels is one value more: 327 gives 1, 328 gives 2, and 444 gives 156 /
  // 40 + 1 = 4.
  return std::min((x - 288) / 40 + 1, 4);
}

RaceStep raceLifeSpan(Context& ctx, const system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  double years = 0;
  // An item chosen by click is answered on the grid, one chosen by key is typed.
  if (state.chosenByKey == 0) {
    const NumberedGrid& grid = lifeSpanGrid();
    for (int i = 0; i < grid.count; ++i) {
      const BoxPlace box = boxPlace(grid, i);
      const int v = grid.valueOf(i);
      ui::drawButton(screen, box.left, box.top, box.right, box.bottom);
      screen.graphicText(box.left + (v < kThreeDigits ? -2 : -6), box.top, gridLabel(v), kLabelColour13);
    }
    screen.setColour(kQuestionColour);
    ui::printAt(screen, 21, 21, "寿命はいくつにしますか ?"_sj);
    // All keys are turned down here, so only a click on the grid ends the wait.
    years = ui::waitForMeaning(
        ctx, [](const std::string&) -> std::optional<int> { return std::nullopt; },
        [&](ui::Click c) -> std::optional<int> {
          if (c.x < 18 || c.x > 624 || c.y < 396) return std::nullopt;
          return numberAt(grid, c.x, c.y);
        });
  } else {
    for (;;) {
      screen.setColour(kValueColour);
      ui::printAt(screen, 29, 23, "Input 30 - 180");
      screen.setColour(kQuestionColour);
      screen.locate(25, 21);
      const double v = ui::typedValue(ctx.io.lineInput("寿命はいくつにしますか ?  "_sj));
      // A typed fraction such as 42.5 is accepted, unlike on the grid with its steps of 5.
      // Anything outside 30-180 asks again.
      if (v >= kShortest && v <= kLongest) {
        years = v;
        break;
      }
    }
  }
  writeLifeSpan(ctx.tables, state.editedRace, years);
  // Printed as read back from the cell, not as answered, because storing may round the value; the
  // write has to come first.
  echo(ctx, 51, state.editedRace, lifeSpanAsStored(ctx.tables, state.editedRace), 3);
  screen.filledBox(18, 396, 624, 431, 0);
  return RaceStep::Menu;
}

RaceStep raceDarkVision(Context& ctx, const system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 21, 21, "暗視能力はいくつにしますか ?"_sj);
  valueButtons(screen, 3);
  const int v = ui::waitForMeaning(
      ctx, [](const std::string& key) { return digitUpTo(key, 2); }, [](ui::Click c) { return visionAt(c.x, c.y); });
  races::setDarkVision(ctx.tables, state.editedRace, v);
  // Column 56 with width 2 puts the digit in column 57, where the table prints it. The buttons
  // stay until raceMenu clears their band.
  echo(ctx, 56, state.editedRace, v, 2);
  return RaceStep::Menu;
}

RaceStep raceCarryingPower(Context& ctx, const system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 21, 21, "保持能力はいくつにしますか ?"_sj);
  valueButtons(screen, 5);
  const int v = ui::waitForMeaning(
      ctx, [](const std::string& key) { return digitUpTo(key, 4); }, [](ui::Click c) { return carryingAt(c.x, c.y); });
  echo(ctx, 61, state.editedRace, v, 1);
  races::replaceHoldingPower(ctx.tables, state.editedRace, v);
  return RaceStep::Menu;
}

}  // namespace tarno::editor::classes_races

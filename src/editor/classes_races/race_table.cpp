/*
 * Draws the race table: headings first, then a row per race with its abilities, life span, dark
 * vision, carrying power and avoidance modifiers. Values that do not apply are still printed, but
 * in the off colour. It only reads the tables and the state, so callers set the mark and the
 * edited race beforehand, and draw their prompts and buttons afterwards because the screen is
 * cleared here.
 */
#include <string>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/classes_races/race_rules.hpp"
#include "editor/classes_races/race_steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::classes_races {
namespace races = data::races;
namespace settings = data::settings;
using namespace tarno::literals;

namespace {

constexpr int kOffColour = 2;
constexpr int kOtherRaceColour = 1;
constexpr int kHeadingColour = 7;
constexpr int kAvoidanceKinds = 5;

/// A number right-aligned in `width` columns, as the table's formats print it.
std::string inColumns(double v, int width) {
  std::string text = data::singleDigits(static_cast<float>(v));
  // The sign goes on before the padding so that it counts in the width: -1 in 3 columns gets one
  // blank. In 1 column it takes the next one too.
  if (v < 0) text = "-" + text;
  if (static_cast<int>(text.size()) < width) text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
  return text;
}

void printValue(platform::Screen& screen, int column, int row, double v, int width, bool off) {
  screen.setColour(off ? kOffColour : kValueColour);
  ui::printAt(screen, column, row, inColumns(v, width));
}

}  // namespace

void drawRaceTable(Context& ctx, const system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  screen.clear();
  screen.setColour(kValueColour);
  ui::printAt(screen, 32, 0, "能力値"_sj);
  ui::printAt(screen, 5, 1, "名称          体力    知識    敏捷    幸運"_sj);
  ui::printAt(screen, 23, 2, "健康    信仰    器用    魅力"_sj);
  ui::printAt(screen, 66, 0, "危機回避判定"_sj);
  ui::printAt(screen, 67, 1, "魔力　烈風"_sj);
  ui::printAt(screen, 64, 2, "異常  変化  呪文"_sj);
  screen.setColour(kHeadingColour);
  ui::printAt(screen, 52, 1, "寿命    保持"_sj);
  ui::printAt(screen, 56, 2, "暗視"_sj);
  const bool noAge = settings::ageNotUsed(t);
  screen.setColour(kOffColour);
  // The heading is already there in its normal colour and is printed over at the same place; the
  // ability names below are handled the same way.
  if (noAge) ui::printAt(screen, 52, 1, "寿命"_sj);
  for (int i = 0; i < data::kAbilityCount; ++i) {
    // Headings alternate between rows 1 and 2, four columns apart: index 0 is at column 19 on row
    // 1, index 1 at column 23 on row 2. The used flag counts abilities from 1, the names from 0.
    if (!settings::abilityUsed(t, i + 1)) ui::printAt(screen, 19 + 4 * i, 1 + i % 2, t.AbilityNames(i));
  }
  for (int r = 0; r < data::kRaceCount; ++r) {
    // Every second row is used, 4 to 18 for eight races; the choice, the menu and the items'
    // echoes compute the same row.
    const int row = 4 + 2 * r;
    const bool off = !races::inUse(t, r);
    int nameColour = off ? kOffColour : kValueColour;
    // The mark outranks the off colour, but for the name only; the values keep theirs.
    if (state.chosenClassMark == 1 && r != state.editedRace) nameColour = kOtherRaceColour;
    screen.setColour(nameColour);
    ui::printAt(screen, 5, row, t.RaceNames(r));
    for (int a = 1; a <= data::kAbilityCount; ++a) {
      // An ability is off either for the whole race or because the scenario does not use it.
      // Ability 1 falls in column 19, below its heading.
      printValue(screen, 15 + 4 * a, row, races::baseAbilityAsStored(t, r, a), 2, off || !settings::abilityUsed(t, a));
    }
    printValue(screen, 51, row, lifeSpanAsStored(t, r), 3, off || noAge);
    printValue(screen, 57, row, races::darkVision(t, r), 1, off);
    printValue(screen, 61, row, races::holdingPower(t, r), 1, off);
    for (int k = 0; k < kAvoidanceKinds; ++k) {
      printValue(screen, 66 + 3 * k, row, races::avoidanceModifier(t, r, k), 1, off);
    }
  }
  // Leaves the value colour set for whatever the caller prints next.
  screen.setColour(kValueColour);
}

}  // namespace tarno::editor::classes_races

/*
 * Lets the user change the base abilities of the race `state.editedRace`, one after another until
 * the way back is chosen. An ability picked by click gets its value from a number grid, one picked
 * by key from a typed line. Both paths end in `storeBase`, which writes the value, shows it and
 * brings the dependent data into line. A typed answer that is no valid value may still count as
 * the next choice of ability.
 */
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "editor/classes_races/ability_rules.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/classes_races/class_rules.hpp"
#include "editor/classes_races/race_steps.hpp"
#include "editor/numbered_grid.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/typed_number.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
namespace races = data::races;
namespace settings = data::settings;
using namespace tarno::literals;

namespace {

constexpr int kLabelColour13 = 13;
constexpr int kRefusedLabelColour = 5;
constexpr int kRelativeLimit = 20;
constexpr int kLowestVisibleLine = 30;  ///< values past it stand below the surface: typed only
constexpr ui::ClickArea kBack{490, 371, 638, 397, "0"};

/// What the ability choice gave: an ability (1-8) and how, or the way back.
struct AbilityPick {
  int ability;  ///< 0 back
  bool byKey;
};

std::optional<AbilityPick> pickOfKey(const std::string& key) {
  if (key == "0" || key == "O" || key == "o") return AbilityPick{0, true};
  const int n = ui::keyValue(key);
  if (n >= 1 && n <= data::kAbilityCount) return AbilityPick{n, true};
  return std::nullopt;
}

// The abilities stand 80 pixels apart in strips of 69: x 170 to 238 is ability 3, and x 239 to 249
// is nothing. Unused abilities are returned too; the caller sorts them out.
std::optional<AbilityPick> pickOfClick(ui::Click c) {
  if (kBack.holds(c.x, c.y)) return AbilityPick{0, false};
  if (c.y < 399 || c.y > 429) return std::nullopt;
  for (int j = 0; j < data::kAbilityCount; ++j) {
    if (c.x >= 80 * j + 10 && c.x <= 80 * j + 78) return AbilityPick{j + 1, false};
  }
  return std::nullopt;
}

void drawAbilityChoice(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  screen.filledBox(0, 396, 639, 431, 0);
  for (int j = 0; j < data::kAbilityCount; ++j) {
    const bool used = settings::abilityUsed(t, j + 1);
    // An unused ability keeps its place and number but gets no box and another label colour, so
    // the numbering does not shift.
    if (used) ui::drawButton(screen, 80 * j + 10, 399, 80 * j + 78, 429);
    screen.graphicText(80 * j - 6, 405, data::singleText(j + 1.0F) + "  " + t.AbilityNames(j),
                       used ? kLabelColour13 : kRefusedLabelColour);
  }
  ui::drawButton(screen, kBack.left, kBack.top, kBack.right, kBack.bottom);
  screen.graphicText(482, 375, "0   戻る"_sj, kLabelColour13);
  ui::blankText(screen, 19, 21, 60);
  ui::blankText(screen, 19, 23, 56);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 21, 21, "どの能力値を変更しますか ?"_sj);
}

/// The highest base the value input offers: an absolute normal maximum, or
/// 20 beside a relative one; at least 1, so that a damaged maximum leaves a
/// value to choose.
int baseLimit(const data::Tables& t) {
  const int normal = settings::normalAbilityMaximum(t);
  return std::max(isRelative(normal) ? kRelativeLimit : normal, 1);
}

/// The grid of bases 1 to the limit, fifteen a line.
NumberedGrid baseGrid(int limit) {
  // Value 30 ends the second line and 31 would start at y 396 + 2 * 18 = 432. The last column ends
  // at x 54 + 14 * 36 + 30 = 588, the bound the click test uses.
  return NumberedGrid{.first = 1, .count = limit, .perLine = 15, .left = 54, .top = 396, .across = 36, .down = 18,
                      .width = 30, .height = 17, .labelOffset = 4};
}

void storeBase(Context& ctx, int race, int ability, double v) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  races::setBaseAbilityAsStored(t, race, ability, v);
  screen.setColour(kValueColour);
  std::string text = data::singleDigits(static_cast<float>(v));
  // Pads to two places, so that 7 also covers both digits of a former 12.
  if (text.size() < 2) text.insert(0, 2 - text.size(), ' ');
  ui::printAt(screen, 4 * ability + 15, 2 * race + 4, text);
  // Both run after the write because they work from the tables, which must hold the new base by
  // then.
  fitMostBonusPoints(t);
  clearUnlistedScores(t);
}

std::string question(const data::Tables& t, int ability) {
  return "種族固有の"_sj + t.AbilityNames(ability - 1) + "度はいくつにしますか ?"_sj;
}

}  // namespace

RaceStep raceBases(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  const int race = state.editedRace;
  // Cleared for a single round when a typed answer is of no use; the next wait then starts without
  // drawing the choice again.
  bool redraw = true;
  for (;;) {
    if (redraw) drawAbilityChoice(ctx);
    redraw = true;
    AbilityPick pick{};
    do {
      // Abilities not in use are passed over, while 0 gets through so that the way back stays
      // open.
      pick = ui::waitForMeaning(ctx, pickOfKey, pickOfClick);
    } while (pick.ability != 0 && !settings::abilityUsed(t, pick.ability));
    // A typed answer out of range chooses again as a key of the choice.
    for (;;) {
      if (pick.ability == 0) return RaceStep::Menu;
      state.chosenByKey = pick.byKey ? 1 : 0;
      const int limit = baseLimit(t);
      screen.filledBox(0, 371, 639, 431, 0);
      ui::blankText(screen, 19, 21, 60);
      if (!pick.byKey) {
        const NumberedGrid grid = baseGrid(limit);
        // Values above the last visible line are left out of the drawing; with a higher limit they
        // can still be typed.
        drawNumberedGrid(screen, grid, [](int v) { return v <= kLowestVisibleLine; });
        screen.setColour(kQuestionColour);
        ui::printAt(screen, 21, 21, question(t, pick.ability));
        const int v = ui::waitForMeaning(
            ctx, [](const std::string&) -> std::optional<int> { return std::nullopt; },
            [&](ui::Click c) -> std::optional<int> {
              if (c.x < 54 || c.x > 588 || c.y < 396) return std::nullopt;
              return numberAt(grid, c.x, c.y);
            });
        storeBase(ctx, race, pick.ability, v);
        break;
      }
      screen.setColour(kValueColour);
      ui::printAt(screen, 27, 23, "Input 1 - "_sj + data::printedNumber(limit));
      screen.setColour(kQuestionColour);
      ui::printAt(screen, 21, 21, question(t, pick.ability) + "    ");
      screen.locate(59, 21);
      const std::string answer = ctx.io.lineInput("");
      const double v = ui::typedValue(answer);
      // A value within the limit wins over the meaning as a key. With a limit of 18, "7" is stored
      // as 7; with a limit of 5 it picks ability 7 instead.
      if (v >= 1 && v <= limit) {
        storeBase(ctx, race, pick.ability, asFileKeeps(v));
        break;
      }
      const std::optional<AbilityPick> again = pickOfKey(answer);
      if (again && (again->ability == 0 || settings::abilityUsed(t, again->ability))) {
        // `pickOfKey` marks the pick as made by key, so the next ability is asked by typing too; a
        // 0 leaves at the top of the loop.
        pick = *again;
        continue;
      }
      redraw = false;
      break;
    }
  }
}

}  // namespace tarno::editor::classes_races

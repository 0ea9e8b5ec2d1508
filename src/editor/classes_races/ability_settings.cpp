/*
 * Shows the ability settings with their menu and lets the user switch single abilities on or off.
 * abilitySettings gathers the races' ranges anew on every visit, leaves the two extremes in the
 * system state for the maxima screens, draws, and turns the chosen item into the next step.
 * useEditor makes one switch and returns to that screen, so the ranges follow the change. Clicks
 * are matched by coordinates written apart from the drawing code, so the buttons and the hit tests
 * have to be changed together.
 */
#include <array>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "editor/classes_races/ability_rules.hpp"
#include "editor/classes_races/ability_steps.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
namespace settings = data::settings;
using namespace tarno::literals;

namespace {

constexpr int kOffColour = 2;
constexpr int kTitleRowBefore = 2;  ///< ability n stands on row 2 + n
// The same base that the rules use to store an increment, so both must keep the same value.
constexpr int kRelativeFrom = 50;

// Abilities count from 1 and the name table from 0.
std::string abilityLabel(const data::Tables& t, int ability) { return t.AbilityNames(ability - 1) + "度"_sj; }

/// The maxima lines, the title, the names and the races' ranges.
void drawOverview(Context& ctx, const RaceRanges& ranges) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  screen.clear();
  screen.setColour(kValueColour);
  const int normal = settings::normalAbilityMaximum(t);
  const int special = settings::specialAbilityMaximum(t);
  ui::printAt(screen, 47, 7, "最大値(通常)　"_sj + data::printedNumber(normal));
  ui::printAt(screen, 47, 9, "最大値(特殊)  "_sj + data::printedNumber(special));
  if (!settings::noRaces(t)) {
    // The stored number is printed in any case and its meaning added beside it: 55 is followed by
    // the races' initial value + 5.
    if (isRelative(normal)) ui::printAt(screen, 61, 7, "種族の初期値 ＋"_sj + data::printedNumber(normal - kRelativeFrom));
    if (isRelative(special)) ui::printAt(screen, 61, 9, "種族の初期値 ＋"_sj + data::printedNumber(special - kRelativeFrom));
    ui::printAt(screen, 30, 2, "種族の初期値の最大値・最小値"_sj);
  }
  for (int n = 1; n <= data::kAbilityCount; ++n) {
    const int row = kTitleRowBefore + n;
    screen.setColour(settings::abilityUsed(t, n) ? kValueColour : kOffColour);
    ui::printAt(screen, 20, row, abilityLabel(t, n));
    const std::optional<AbilityRange>& range = ranges.perAbility[static_cast<std::size_t>(n - 1)];
    if (!range) continue;
    // A largest of 0 and a smallest of 99 are the starting values of a range no race has changed,
    // so they are left blank.
    if (range->largest > 0) ui::printAt(screen, 31, row, data::printedNumber(range->largest));
    if (range->smallest < AbilityRange{}.smallest) ui::printAt(screen, 37, row, data::printedNumber(range->smallest));
  }
}

struct Button {
  int left, top, right, bottom;
};
// In the order 1, 2, 3, 4, 0, as the labels in drawMenu stand. settingsItemAt does not read this
// table but has its own limits.
constexpr std::array<Button, 5> kMenuButtons{{{88, 300, 216, 330},
                                              {256, 300, 384, 330},
                                              {424, 300, 552, 330},
                                              {88, 354, 216, 384},
                                              {256, 354, 384, 384}}};

void drawMenu(platform::Screen& screen) {
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 19, 14, "どれを変更しますか ?"_sj);
  screen.setColour(kValueColour);
  for (const Button& b : kMenuButtons) ui::drawButton(screen, b.left, b.top, b.right, b.bottom);
  ui::printAt(screen, 9, 17, "1    使用不使用      2   最大値(通常)     3   最大値(特殊)"_sj);
  ui::printAt(screen, 9, 20, "4    各種補正　　　　0    MENUに戻る"_sj);
  ui::printAt(screen, 38, 22, "「通常」は「特殊」より大きくはできません"_sj);
}

std::optional<int> menuItemOfKey(const std::string& key) {
  // Back is taken from the exact key alone. A 0 that keyValue gives for some other text falls
  // through to no item.
  if (key == "0") return 0;
  const int n = ui::keyValue(key);
  if (n >= 1 && n <= 4) return n;
  return std::nullopt;
}

/// The partner of an ability: the other of its pair.
int partner(int ability) { return ability % 2 == 1 ? ability + 1 : ability - 1; }

}  // namespace

std::optional<int> settingsItemAt(int x, int y) {
  // The back area reaches x 416, past the "0" button's right edge.
  if (x >= 256 && x <= 416 && y >= 354 && y <= 384) return 0;
  if (x < 88 || x > 552 || y < 300 || y > 384) return std::nullopt;
  // From here every point of the block belongs to an item, gaps included, as the limits 235, 341
  // and 405 lie between the buttons. Item 3 has its column down to y 384 except where the back
  // area came first: (410, 360) is 0, (500, 360) is 3.
  if (x <= 235) return y >= 341 ? 4 : 1;
  if (x >= 405) return 3;
  return 2;
}

std::optional<int> useAbilityAt(int x, int y) {
  if (x < 192 || x > 294 || y < 54 || y > 197) return std::nullopt;
  // Row n covers y 18n + 36 to 18n + 53, the height of its button: 54 to 71 give 1, and 197 gives
  // 8. The check above keeps 198 from becoming a ninth ability.
  return (y - 36) / 18;
}

AbilityStep abilitySettings(Context& ctx, system::SystemState& state) {
  const RaceRanges ranges = raceRanges(ctx.tables);
  // maximumPrompt and relativeGrid read these instead of going through the races again, so they
  // must be stored before the menu can lead there.
  state.raceInitialMax = ranges.initialMax;
  state.raceInitialMin = ranges.initialMin;
  drawOverview(ctx, ranges);
  platform::Screen& screen = ctx.io.screen();
  drawMenu(screen);
  const int item =
      ui::waitForMeaning(ctx, menuItemOfKey, [](ui::Click c) { return settingsItemAt(c.x, c.y); });
  // Has to come before the table lookup below, where item 0 would give an index of -1.
  if (item == 0) return AbilityStep::Left;
  // Takes away the menu but leaves the overview standing, as the maximum prompts and the use
  // editor draw over this same screen.
  for (int row : {14, 17, 20, 22}) ui::blankText(screen, 8, row, 70);
  screen.filledBox(82, 300, 588, 384, 0);
  // Follows the menu numbers 1 to 4, so a new or moved item must change here, in the labels and in
  // both input tests.
  constexpr std::array kItems{AbilityStep::UseEditor, AbilityStep::NormalMaximum, AbilityStep::SpecialMaximum,
                              AbilityStep::Chooser};
  return kItems[static_cast<std::size_t>(item - 1)];
}

AbilityStep useEditor(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 19, 13, "どの能力を変更しますか ?"_sj);
  for (int row = 3; row <= 10; ++row) ui::blankText(screen, 20, row, 20);
  for (int n = 1; n <= data::kAbilityCount; ++n) {
    // The button marks an ability that may be switched. With its partner out of use it has to stay
    // in use, so it gets none.
    if (settings::abilityUsed(t, partner(n))) ui::drawButton(screen, 192, 18 * n + 36, 294, 18 * n + 53);
    screen.setColour(kValueColour);
    ui::printAt(screen, 21, kTitleRowBefore + n, data::printedNumber(n));
    if (!settings::abilityUsed(t, n)) screen.setColour(kOffColour);
    ui::printAt(screen, 25, kTitleRowBefore + n, abilityLabel(t, n));
  }
  screen.setColour(kValueColour);
  ui::printAt(screen, 10, 17, "能力値は（体力・健康）,（知識・信仰）,（敏捷・器用）,（幸運・魅力）"_sj);
  ui::printAt(screen, 8, 18, "の４グループに分かれていて,各グループから少なくとも１つは使用するを"_sj);
  ui::printAt(screen, 8, 19, "選択しなければなりません"_sj);
  ui::printAt(screen, 10, 20, "使用するを選択しなかった能力値がゲーム中に必要になった場合は"_sj);
  ui::printAt(screen, 8, 21, "同じグループのもう一方の値で代用されます"_sj);
  ui::printAt(screen, 10, 22, "（ただし魅力度だけは不採用の場合はゲーム中で使用されません）"_sj);
  for (;;) {
    const int n = ui::waitForMeaning(
        ctx,
        [](const std::string& key) -> std::optional<int> {
          const int v = ui::keyValue(key);
          if (v >= 1 && v <= data::kAbilityCount) return v;
          return std::nullopt;
        },
        [](ui::Click c) { return useAbilityAt(c.x, c.y); });
    // One ability of every pair stays in use.
    if (settings::abilityUsed(t, n) && !settings::abilityUsed(t, partner(n))) continue;
    // By what the screen shows: a damaged flag switches too.
    settings::setAbilityUsed(t, n, !settings::abilityUsed(t, n));
    // Leaves after one switch, so that the overview, the ranges and the stored extremes are worked
    // out again with the new set of abilities.
    return AbilityStep::Settings;
  }
}

}  // namespace tarno::editor::classes_races

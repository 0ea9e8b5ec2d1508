// The growth items of the difficulty (1) list: how the attack count grows
// with the level, the monsters' base hit value, and how often and how much
// abilities change at a level-up.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/number_picker.hpp"
#include "editor/system/dialog_kit.hpp"
#include "editor/system/difficulty_items.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;
namespace cells = data::settings::cells;

std::string number(double v) { return data::printedNumber(v); }

// --- the monsters' base hit value: its own grid of 91 boxes -----------------

constexpr int kLowestHit = -45;
// Covers -45 to 45 with one box for each value: box 0 is -45, box 45 is 0 and box 90 is 45.
constexpr int kHitBoxes = 91;

/// Where a hit value's text stands right of its box's left edge.
int hitLabelShift(int v) {
  // The order of the tests matters, as the second one is meant to see only -9 to -1. So -45 is
  // shifted by 4, -5 by 8, 5 by 4 and 45 not at all.
  if (v <= -10) return 4;
  if (v < 0) return 8;
  return v < 10 ? 4 : 0;
}

void drawHitGrid(platform::Screen& screen) {
  constexpr int kLabelDrop = 3, kLabelColour = 13;
  for (int i = 0; i < kHitBoxes; ++i) {
    // Box i stands for i - 45, and editMonsterHit turns a clicked box back into a value with the
    // same offset. Both must use kLowestHit, or the label and the stored value would differ.
    const int v = i + kLowestHit;
    const platform::Rect place = gridPlace(i);
    ui::drawButton(screen, place.left, place.top, place.right, place.bottom);
    screen.graphicText(place.left + hitLabelShift(v), place.top + kLabelDrop, data::singleText(static_cast<float>(v)),
                       kLabelColour);
  }
}

// --- the level-up frequency: nine boxes chosen by digit or click ------------

constexpr int kFrequencyBoxes = 9;

// The box index k means every k + 1 levels for the first eight boxes, and the ninth means that
// abilities do not change. The index is what gets stored, so the labels cannot be reordered
// freely.
std::vector<ui::MenuEntry> frequencyBoxes() {
  static constexpr std::array<const char*, kFrequencyBoxes> kLabels{
      "１レベルアップごと", "２レベルアップごと", "３レベルアップごと", "４レベルアップごと", "５レベルアップごと",
      "６レベルアップごと", "７レベルアップごと", "８レベルアップごと", "能力値は変わらない"};
  std::vector<ui::MenuEntry> boxes = choiceBoxes(232, 480, 49, 36, 30, kFrequencyBoxes);
  for (int k = 0; k < kFrequencyBoxes; ++k) {
    ui::MenuEntry& box = boxes[static_cast<std::size_t>(k)];
    box.column = 32;
    // Text row 2k + 3 starts at pixel 54 + 36k and box k at 49 + 36k, so each label sits 5 pixels
    // below the top of its box. A new box spacing needs a new row step.
    box.row = 2 * k + 3;
    box.label = sjis::fromUtf8(kLabels[static_cast<std::size_t>(k)]);
  }
  return boxes;
}

/// How much abilities grow at a level-up, after a frequency of 1-8.
void editAbilityChange(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 13, 5, "レベルアップに伴う能力値増加の程度はいくらにしますか ?"_sj);
  printHint(screen, 15, 7, "1 (困難)  -  10 (容易) "_sj);
  printHint(screen, 25, 9, "現在は "_sj + number(settings::levelUpAbilityChange(t)));
  settings::setLevelUpAbilityChange(t, enterNumber(ctx, state, 1, 10, TypedCell{69, 5}));
}

}  // namespace

// A stored step of 0 means that the class decides the attack count. Any other value is one step in
// levels for the classes with the fighting skill, and only that choice leads to the second
// question.
SystemStep editAttackGrowth(Context& ctx, SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printHint(screen, 16, 4, "戦闘技能を持つキャラクターの直接攻撃時の攻撃回数は"_sj);
  ui::printAt(screen, 24, 6, "攻撃を行うキャラクターのクラスに"_sj);
  const std::vector<ui::MenuEntry> boxes = sideBySideBoxes("関係する"_sj, 23, "関係しない"_sj, 48);
  ui::drawMenu(screen, boxes);
  printHint(screen, 31, 13, "現在は "_sj + (settings::levelsPerAttack(t) == 0 ? "関係する"_sj : "関係しない"_sj));
  ui::printAt(screen, 8, 16, "関係するを選択した場合は「クラス（３）」の項目で詳細を設定してください"_sj);
  const std::size_t choice = waitForClickOnBox(ctx, boxes);
  // The click wait is not given the state, so the mark is cleared here; otherwise the value from
  // an earlier key press would remain.
  state.chosenByKey = 0;
  // The left box, "関係する", is index 0. Storing 0 is what makes the current line above read "関係する"
  // the next time.
  if (choice == 0) {
    settings::setLevelsPerAttack(t, 0);
    return SystemStep::Difficulty1;
  }
  screen.clear();
  printQuestion(screen, 11, 5, "戦闘技能を持つクラスの攻撃回数は何レベルごとに増加しますか ?"_sj);
  printHint(screen, 15, 7, "（戦闘技能を持たないクラスは設定の１０倍のレベルごとに増加）"_sj);
  constexpr int kLowestWithStep = 100;
  // The test looks at the raw cell, not at the step read from it. Below 100 the question is shown
  // without a current value.
  if (cells::value(t, settings::kLevelUpAttacksCell) >= kLowestWithStep) {
    ui::printAt(screen, 21, 9, "現在は "_sj + number(settings::levelsPerAttack(t)));
  }
  // Answered by a click, so the step is always clicked on the grid.
  settings::setLevelsPerAttack(t, pickNumberAt(ctx, 1, 10, std::nullopt));
  return SystemStep::Difficulty1;
}

SystemStep editMonsterHit(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 17, 3, "モンスターの直接攻撃命中率の基本値はいくつにしますか ?"_sj);
  printHint(screen, 21, 6, "現在は "_sj + number(settings::monsterBaseHit(t)));
  ui::printAt(screen, 31, 8, "０を推奨"_sj);
  drawHitGrid(screen);
  // The key handler never gives an answer, so only a click can end this wait.
  const int box = ui::waitForMeaning(
      ctx, [](const std::string&) { return std::optional<int>(); },
      [](ui::Click c) {
        const int i = gridValueAt(c.x, c.y);
        // A click off the grid, or on a grid index above 90, is ignored. This keeps the stored
        // value within -45 to 45.
        return i >= 0 && i < kHitBoxes ? std::optional(i) : std::nullopt;
      });
  // Box 50 is stored as 5, the value drawn on it.
  settings::setMonsterBaseHit(t, box + kLowestHit);
  return SystemStep::Difficulty1;
}

SystemStep editLevelUpAbilities(Context& ctx, SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  const std::vector<ui::MenuEntry> boxes = frequencyBoxes();
  ui::drawMenu(screen, boxes);
  screen.setColour(7);
  // The digits are one more than the box indexes: "1" stands beside box 0 on row 3 and "9" beside
  // box 8 on row 19.
  for (int k = 1; k <= kFrequencyBoxes; ++k) ui::printAt(screen, 27, 2 * k + 1, std::to_string(k));
  ui::printAt(screen, 4, 4, "レベルアップの際の"_sj);
  ui::printAt(screen, 4, 6, "能力値の増減処理は"_sj);
  ui::printAt(screen, 4, 8, "何レベルごとに"_sj);
  ui::printAt(screen, 4, 10, "実行しますか？"_sj);
  printHint(screen, 32, 21, "現在は"_sj);
  const int current = settings::abilityChangeInterval(t);
  // The stored interval is used as an index into the labels, so a value outside 0 to 8 leaves the
  // current line without a text instead of reading past the boxes.
  if (current >= 0 && current < kFrequencyBoxes) ui::printAt(screen, 40, 21, boxes[static_cast<std::size_t>(current)].label);

  const std::size_t chosen = ui::waitForMeaning(
      ctx,
      [&](const std::string& key) {
        // Set before the lookup, so even a key that matches nothing counts. The input that finally
        // answers comes last and decides what editAbilityChange sees.
        state.chosenByKey = 1;
        return ui::entryOfKey(boxes, key);
      },
      [&](ui::Click c) {
        state.chosenByKey = 0;
        return ui::entryAt(boxes, c.x, c.y);
      });
  // Stored counting from zero: the box "５レベルアップごと" is saved as 4.
  settings::setAbilityChangeInterval(t, static_cast<int>(chosen));
  // When abilities never change the amount is not asked for, and the amount stored before stays as
  // it was.
  if (static_cast<int>(chosen) != settings::kAbilitiesNeverChange) editAbilityChange(ctx, state);
  return SystemStep::Difficulty1;
}

}  // namespace tarno::editor::system

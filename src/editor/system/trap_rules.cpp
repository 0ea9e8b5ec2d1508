// The chest-trap rules: a menu of six rules, each with its own screen that
// stores the value chosen and comes back to the menu; and the page of floor
// effects that the trap rules share with the escape rules.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/system/dialog_kit.hpp"
#include "editor/system/difficulty_items.hpp"
#include "editor/system/difficulty_list.hpp"
#include "editor/system/rule_menu.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;
namespace cells = data::settings::cells;

// Also the index of the way back, which follows rules 0-5 in the menu rows.
constexpr int kRules = 6;
constexpr int kDexterityCell = 9;
constexpr int kSparesDigit = 4;
constexpr int kValueColumn = 67;

std::string number(double v) { return data::printedNumber(v); }

// Says which ability the check after a failed identification uses: dexterity when the cell holds
// 1, agility for any other value.
bool dexterityUsed(const data::Tables& t) { return cells::value(t, kDexterityCell) == 1; }
/// Only a digit of exactly 1 spares the trap; any other reads as the check.
bool failedIdentifyShownSparing(const data::Tables& t) {
  return cells::digit(t, settings::kTargetsPoisonCell, kSparesDigit) == 1;
}

// The setting counts half percents, so 3 is shown as 1.5 percent. Dividing by 2.0 rather than 2
// keeps the half; 0 is shown in words as no influence.
std::string dropShown(int halfPercents) {
  return halfPercents == 0 ? "影響しない"_sj : number(halfPercents / 2.0) + "％"_sj;
}

// --- the menu -----------------------------------------------------------------

/// The seven boxes (174, 66 + 54i)-(458, 96 + 54i): rules 1-6 with their
/// values, then the way back.
std::vector<PanelRow> trapMenuRows(const data::Tables& t) {
  static constexpr std::array<const char*, kRules> kLabels{
      "1    罠の判別の難易度　　　　　　　      現在は", "2    罠の解除の難易度　　　　　　      　現在は",
      "3    罠の判別成功率への階層の影響　　　　現在は", "4    罠の解除成功率への階層の影響　　　　現在は",
      "5    罠の作動可能性（罠の判別失敗時）　　現在は", "6    罠の作動確率（罠の解除失敗時）　    現在は"};
  // Rule 5 has two settings behind one value: the name of the ability checked appears only where
  // the trap is not spared.
  const std::string check = dexterityUsed(t) ? "器用度で判定"_sj : "敏捷度で判定"_sj;
  const std::array<std::string, kRules> values{
      number(settings::trapIdentifyDifficulty(t)),
      number(settings::trapDisarmDifficulty(t)),
      dropShown(settings::trapIdentifyDropHalfPercents(t)),
      dropShown(settings::trapDisarmDropHalfPercents(t)),
      failedIdentifyShownSparing(t) ? "作動しない"_sj : check,
      number(wrongTrapAvoidanceShown(t)) + "％"_sj};
  static constexpr std::array<std::string_view, kRules + 1> kKeys{"1", "2", "3", "4", "5", "6", "0"};
  std::vector<PanelRow> rows;
  for (int i = 0; i <= kRules; ++i) {
    // Boxes are 54 pixels apart and their text three rows apart, so the two steps must change
    // together. Rule 2 has its box at y 120 and its text on row 7; the way back has y 390 and row
    // 22.
    const int top = 66 + 54 * i;
    const int row = 4 + 3 * i;
    const bool back = i == kRules;
    const std::string label = back ? "0    戻る"_sj : sjis::fromUtf8(kLabels[static_cast<std::size_t>(i)]);
    ui::MenuEntry entry{174, top, 458, top + 30, {174, top, 458, top + 30, kKeys[static_cast<std::size_t>(i)]}, 20, row, label};
    std::vector<ValuePiece> value;
    if (!back) value.push_back({kValueColumn, values[static_cast<std::size_t>(i)]});
    rows.push_back({std::move(entry), std::move(value)});
  }
  return rows;
}

// --- the rules' screens -----------------------------------------------------------

void editDifficulty(Context& ctx, const SystemState& state, bool disarm) {
  // One screen serves both difficulties: `disarm` selects the question, the value shown and the
  // setter. These three choices must agree, or the screen would show one rule and store the other.
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 19, 5, disarm ? "罠の解除の難易度は ?"_sj : "罠の判別の難易度は ?"_sj);
  printHint(screen, 17, 7, "0 (難易度小)  -  99 (難易度大)"_sj);
  const int current = disarm ? settings::trapDisarmDifficulty(t) : settings::trapIdentifyDifficulty(t);
  ui::printAt(screen, 21, 9, "現在は "_sj + number(current));
  // `state` carries how the rule was chosen, which decides whether the number is typed or clicked.
  // The typed digits appear on the question's row.
  const int v = enterNumber(ctx, state, 0, 99, TypedCell{41, 5});
  if (disarm) {
    settings::setTrapDisarmDifficulty(t, v);
  } else {
    settings::setTrapIdentifyDifficulty(t, v);
  }
}

// Chosen by click alone: the boxes have empty keys and the wait takes box clicks. The check's
// ability is just displayed here; what is stored is whether the trap is spared.
void editFailedIdentify(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 13, 5, "罠の判別に失敗した際に罠が作動する ？"_sj);
  // The drawn boxes leave a small gap, from 223 to 226, but the click areas meet at 224 and 225,
  // so no click between the boxes is lost.
  std::vector<ui::MenuEntry> boxes{{72, 152, 609, 223, {72, 152, 609, 224, ""}, 30, 10, "作動しない"_sj},
                                   {72, 226, 609, 297, {72, 225, 609, 297, ""}, 30, 14,
                                    dexterityUsed(t) ? "器用"_sj : "敏捷"_sj}};
  ui::drawMenu(screen, boxes);
  // Continues the second box's label: the two full-width characters at column 30 take four
  // columns, so the sentence goes on at 34.
  printHint(screen, 34, 14, "度判定に失敗すると作動する"_sj);
  ui::printAt(screen, 32, 19, "現在は"_sj);
  ui::printAt(screen, 38, 19, failedIdentifyShownSparing(t) ? "作動しない"_sj : "作動する"_sj);
  // Box 0 is the one that spares the trap, so the order of `boxes` gives the stored value its
  // meaning.
  const bool spares = waitForClickOnBox(ctx, boxes) == 0;
  settings::setFailedIdentifySparesTrapFromDigit4(t, spares);
}

// Offers seven chances for the avoidance check after a wrong trap was picked. The setting holds
// the code 0-6 and not the percentage: code 0 is 0 percent, and codes 1-6 double from 1 to 32
// percent.
void editWrongTrapAvoidance(Context& ctx) {
  constexpr int kChoices = 7, kLabelColour = 13;
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 15, 2, "罠の解除に失敗した際に罠の作動の回避判定を行う確率は ？"_sj);
  printHint(screen, 27, 4, "（選択した罠が誤っていた場合）"_sj);
  ui::printAt(screen, 11, 6, "選択した罠が正しかった場合は１００％の確率で回避判定を行います"_sj);
  static constexpr std::array<std::string_view, kChoices> kKeys{"0", "1", "2", "3", "4", "5", "6"};
  std::vector<ui::MenuEntry> boxes;
  for (int j = 0; j < kChoices; ++j) {
    const int top = 150 + 30 * j;
    // Position, key and code are the same number here. The label is empty because the texts are
    // drawn over the buttons afterwards, two pixels below each top.
    boxes.push_back({310, top, 378, top + 24, {310, top, 378, top + 24, kKeys[static_cast<std::size_t>(j)]}, 0, 0, ""});
  }
  ui::drawMenu(screen, boxes);
  const auto text = [](double v) { return data::singleText(static_cast<float>(v)); };
  // Code 0 is drawn apart from the loop because the doubling formula has no shift for it.
  screen.graphicText(296, 152, "0     0    ％"_sj, kLabelColour);
  for (int j = 1; j < kChoices; ++j) {
    const int y = 152 + 30 * j;
    // Code 4 gives 1 shifted left by 3, which is 8 percent; the width of 3 lines the numbers up on
    // the right.
    const std::string chance = ui::rightAligned(1 << (j - 1), 3);
    screen.graphicText(288, y, text(j), kLabelColour);
    screen.graphicText(328, y, chance, kLabelColour);
    screen.graphicText(384, y, "％"_sj, kLabelColour);
  }
  const double current = wrongTrapAvoidanceShown(t);
  printHint(screen, 33, 22, current == 0 ? "現在は　0　％"_sj : "現在は "_sj + number(current) + " ％"_sj);
  const std::size_t j = ui::waitForMeaning(
      ctx, [&](const std::string& key) { return ui::entryOfKey(boxes, key); },
      [&](ui::Click c) { return ui::entryAt(boxes, c.x, c.y); });
  // The index goes in unchanged as the code, so reordering the boxes would change what is stored.
  settings::setWrongTrapAvoidanceCode(t, static_cast<int>(j));
}

}  // namespace

// Asks how much a chance falls with each floor and returns the answer in half percents, 0-8. It
// stores nothing itself, which lets callers use it for different settings; `current` must be in
// the same unit.
int chooseFloorDrop(Context& ctx, const std::string& question, int current, const std::string& recommendation) {
  constexpr int kChoices = 9;
  static constexpr std::array<const char*, kChoices - 1> kDrops{
      "１階層深くなるごとに０．５％減", "１階層深くなるごとに１％減",   "１階層深くなるごとに１．５％減",
      "１階層深くなるごとに２％減",     "１階層深くなるごとに２．５％減", "１階層深くなるごとに３％減",
      "１階層深くなるごとに３．５％減", "１階層深くなるごとに４％減"};
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 13, 1, question);
  std::vector<ui::MenuEntry> boxes = choiceBoxes(72, 609, 64, 36, 32, kChoices);
  for (int i = 0; i < kChoices; ++i) {
    ui::MenuEntry& box = boxes[static_cast<std::size_t>(i)];
    // Cleared because this screen is answered by clicking a box.
    box.area.key = "";
    box.column = i == 0 ? 25 : 24;
    box.row = 4 + 2 * i;
    // Box 0 has its own text, so box i takes label i - 1: box 3 shows the drop of 1.5 percent and
    // returns 3.
    box.label = i == 0 ? "影響しない"_sj : sjis::fromUtf8(kDrops[static_cast<std::size_t>(i - 1)]);
  }
  ui::drawMenu(screen, boxes);
  printHint(screen, 24, 22, "現在は "_sj);
  ui::printAt(screen, 30, 22,
              current == 0 ? "影響しない"_sj : "１階層深くなるごとに"_sj + number(current / 2.0) + "％減"_sj);
  ui::printAt(screen, 24, 23, recommendation);
  // The box index already is the number of half percents, so no conversion is needed.
  return static_cast<int>(waitForClickOnBox(ctx, boxes));
}

SystemStep trapRules(Context& ctx, SystemState& state) {
  // The order must match the labels in `trapMenuRows`, since the chosen row's index picks the
  // editor. The lambdas capture nothing, which is what lets them convert to the plain function
  // pointers of `RuleEditor`.
  static constexpr std::array<RuleEditor, kRules> kEditors{
      [](Context& c, SystemState& s) { editDifficulty(c, s, false); },
      [](Context& c, SystemState& s) { editDifficulty(c, s, true); },
      [](Context& c, SystemState&) {
        // The current value is read for display first and replaced once the choice has been made.
        settings::setTrapIdentifyDropHalfPercents(
            c.tables, chooseFloorDrop(c, "罠の判別成功率にパーティのいる階層が影響しますか ?"_sj,
                                      settings::trapIdentifyDropHalfPercents(c.tables), "「影響しない」を推奨"_sj));
      },
      [](Context& c, SystemState&) {
        settings::setTrapDisarmDropHalfPercents(
            c.tables, chooseFloorDrop(c, "罠の解除成功率にパーティのいる階層が影響しますか ?"_sj,
                                      settings::trapDisarmDropHalfPercents(c.tables),
                                      "「１階層深くなるごとに１．５％減」を推奨"_sj));
      },
      [](Context& c, SystemState&) { editFailedIdentify(c); },
      [](Context& c, SystemState&) { editWrongTrapAvoidance(c); }};
  // After an edit the same step is returned, so the menu is run again and its rows are rebuilt
  // from the tables with the new value. The way back leads to the difficulty list rather than to
  // the main menu.
  return runRuleMenu(ctx, state, 1, trapMenuRows(ctx.tables), kEditors) ? SystemStep::TrapRules
                                                                          : SystemStep::Difficulty1;
}

}  // namespace tarno::editor::system

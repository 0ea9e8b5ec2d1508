/*
 * Asks for a class's hit point rule and for the alignments it allows, writes them for
 * `state.editedClass` and returns `ClassStep::Menu2`. The hit point rule takes three picks in turn
 * and is stored once all are made; the alignment is a single choice by key or click, numbered 0 to
 * 6 either way.
 */
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "editor/classes_races/class_pickers.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/classes_races/class_rules.hpp"
#include "editor/classes_races/class_steps.hpp"
#include "editor/classes_races/value_screen.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
using namespace tarno::literals;

namespace {


// Prints over the former question without clearing it, so a shorter text has to bring its own
// blanks.
void hpQuestion(platform::Screen& screen, const std::string& text) {
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 18, 19, text);
}

constexpr int kAlignmentPitch = 144;
constexpr int kAlignmentChoices = 7;
// The boxes leave gaps: the first spans x 51 to 173 and the second starts at 195.
int alignmentLeft(int j) { return kAlignmentPitch * j + 51; }
int alignmentRight(int j) { return kAlignmentPitch * j + 173; }

}  // namespace

// A click at (200, 410) falls in column 1 of the lower row and gives 1 + 4 = 5. The lower row
// holds three choices, so its fourth column gives none, as do the gaps between columns.
std::optional<int> alignmentAt(int x, int y) {
  constexpr int kTop = 379;
  constexpr int kLowerRowFrom = 405;
  constexpr int kColumns = 4;
  if (y < kTop) return std::nullopt;
  for (int j = 0; j < kColumns; ++j) {
    if (x < alignmentLeft(j) || x > alignmentRight(j)) continue;
    const int choice = y >= kLowerRowFrom ? j + kColumns : j;
    if (choice >= kAlignmentChoices) return std::nullopt;
    return choice;
  }
  return std::nullopt;
}

// The letter O is taken for zero.
std::optional<int> alignmentOfKey(const std::string& key) {
  if (key == "0" || key == "O" || key == "o") return 0;
  const int v = ui::keyValue(key);
  if (v >= 1 && v < kAlignmentChoices) return v;
  return std::nullopt;
}

ClassStep hpItem(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const int c = state.editedClass;
  for (;;) {
    clearPrompt(screen);
    screen.setColour(kValueColour);
    ui::printAt(screen, 3, 19, ctx.tables.ClassNames(c));
    hpQuestion(screen, "ＨＰ初期値決定には何面ダイスを用いますか ?"_sj);
    const int n = pickDice(ctx);
    // This question is 28 cells wide and the one before it 42; the fifteen blanks cover the rest.
    hpQuestion(screen, "基本定数はいくつにしますか ?"_sj + std::string(15, ' '));
    const int m = pickDice(ctx);
    // A rule without an initial die or a constant is no rule: ask again.
    if (n == 0 && m == 0) continue;
    hpQuestion(screen, "ＨＰ増加値決定には何面ダイスを用いますか ?"_sj);
    const int k = pickDice(ctx);
    // Nothing is written before this point, so starting over leaves the stored rule untouched.
    writeHpRule(ctx.tables, c, n, m, k);
    return ClassStep::Menu2;
  }
}

ClassStep alignmentsItem(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const int c = state.editedClass;
  classQuestion(screen, ctx.tables.ClassNames(c), "選択可能な性格は ?"_sj);
  for (int j = 0; j < 4; ++j) ui::drawButton(screen, alignmentLeft(j), 379, alignmentRight(j), 404);
  // The second row has three buttons, since there are seven choices. The two lines of labels below
  // must keep the order of the choice numbers.
  for (int j = 0; j < 3; ++j) ui::drawButton(screen, alignmentLeft(j), 406, alignmentRight(j), 431);
  screen.graphicText(40, 383, "0  制限なし       1  善のみ         2  中立のみ       3  悪のみ"_sj, kLabelColour);
  screen.graphicText(40, 410, "4  善と中立のみ   5  悪と中立のみ   6  善と悪のみ"_sj, kLabelColour);
  screen.setColour(kValueColour);
  const int choice = ui::waitForMeaning(ctx, alignmentOfKey, [](ui::Click k) { return alignmentAt(k.x, k.y); });
  writeAlignmentChoice(ctx.tables, c, choice);
  return ClassStep::Menu2;
}

}  // namespace tarno::editor::classes_races

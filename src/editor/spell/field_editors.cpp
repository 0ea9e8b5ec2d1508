// The editors of a spell's learning rate and point cost, on the number pads,
// and of its memory, use restriction and school, questions answered by a key
// or a click on their buttons.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/spells.hpp"
#include "data/line_format.hpp"
#include "editor/spell/pads.hpp"
#include "editor/spell/spell_menus.hpp"
#include "editor/spell/steps.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;
namespace spells = data::spells;

// Indexed by the digit itself, so at(3) is "3". The views point at literals and stay valid for as
// long as any menu entry uses them.
constexpr std::array<std::string_view, 8> kDigitKeys{"0", "1", "2", "3", "4", "5", "6", "7"};

// Leaves text colour 6 set. The "現在は " lines that callers print next rely on it, so a colour
// change belongs after them.
void printNumberLine(Context& ctx, int column, int row, int spell) {
  ctx.io.screen().setColour(6);
  ui::printAt(ctx.io.screen(), column, row, "No "_sj + data::printedNumber(spell));
}

/// A two-answer question on row 23: two buttons whose click areas split the
/// gap between them at `split` and reach the surface's foot.
std::vector<ui::MenuEntry> twoAnswers(int left1, int right1, int left2, int right2, int split, std::string label) {
  // `split` is the first x of the second answer. With 64-240, 272-616 and split 256, clicks at x
  // 64-255 answer 1 and those at 256-616 answer 2. The one label holds the words of both buttons,
  // so the second entry carries none.
  ui::MenuEntry first = entryOn(left1, 413, right1, 431, {left1, 413, split - 1, 431, kDigitKeys.at(1)});
  first.column = 6;
  first.row = 23;
  first.label = std::move(label);
  ui::MenuEntry second = entryOn(left2, 413, right2, 431, {split, 413, right2, 431, kDigitKeys.at(2)});
  return {first, second};
}

/// The restriction's seven choices: box n from y 54n + 8 to 54n + 46, its
/// key and words on row 3n + 1 from column 53.
std::vector<ui::MenuEntry> restrictionChoices() {
  const std::array<const char*, 7> labels{"1 共通に使用する",         "2 キャラクターのみ使用", "3 固定モンスターのみ使用",
                                          "4 普通モンスターのみ使用", "5 キャラ・固定のみ使用", "6 キャラ・普通のみ使用",
                                          "7 モンスターのみ使用"};
  std::vector<ui::MenuEntry> choices;
  for (int n = 1; n <= 7; ++n) {
    // Boxes repeat every 54 pixels, which is three text rows of 18, so box and words stay in step:
    // choice 1 has y 62-100 and row 4, choice 7 has y 386-424 and row 22.
    const int top = 54 * n + 8, bottom = 54 * n + 46;
    ui::MenuEntry e = entryOn(433, top, 625, bottom, {433, top, 625, bottom, kDigitKeys.at(n)});
    e.column = 53;
    e.row = 3 * n + 1;
    e.label = sjis::fromUtf8(labels.at(n - 1));
    choices.push_back(std::move(e));
  }
  return choices;
}

/// What "現在は " is followed by for each restriction code.
std::string restrictionWords(int code) {
  static constexpr std::array<const char*, 7> kWords{"共通", "キャラクターのみ", "固定モンスターのみ", "普通モンスターのみ",
                                                     "キャラクターと固定モンスター", "キャラクターと普通モンスター",
                                                     "モンスターのみ"};
  // Codes run from 0 to 6, one less than the choice's key. A code outside them gives an empty text
  // instead of an exception from at().
  return code >= 0 && code < static_cast<int>(kWords.size()) ? sjis::fromUtf8(kWords.at(code)) : "";
}

/// The school's buttons 1-3, each with a small key digit left of it and a
/// large digit inside, and the wide button of 0.
std::vector<ui::MenuEntry> schoolChoices() {
  std::vector<ui::MenuEntry> choices;
  for (int n = 1; n <= 3; ++n) {
    // The click area equals the button, so the gaps choose nothing: button 1 covers x 192-224 and
    // button 2 begins at 256.
    const int left = 64 * n + 128, right = 64 * n + 160;
    ui::MenuEntry e = entryOn(left, 413, right, 431, {left, 413, right, 431, kDigitKeys.at(n)});
    e.label = data::singleText(static_cast<float>(n));
    e.colour = 13;
    e.graphic = ui::GraphicLabel{.x = 64 * n + 120, .y = 414, .magnification = 2, .keyX = 64 * n + 108, .keyY = 414,
                                 .downMagnification = 1, .keyText = e.label};
    choices.push_back(std::move(e));
  }
  // Last in the list but answering 0: the school must be taken from the entry's key, not from its
  // place in the menu.
  ui::MenuEntry common = entryOn(400, 413, 560, 431, {400, 413, 560, 431, kDigitKeys.at(0)});
  common.column = 48;
  common.row = 23;
  common.label = "0  すべての系統に共通"_sj;
  choices.push_back(std::move(common));
  return choices;
}

}  // namespace

// Returns to the menu without having the list redrawn, so it must itself update the spell's row,
// clear the pad away and bring back the legend.
SpellStep learningRate(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPanel(ctx);
  clearPrompt(ctx);
  printNumberLine(ctx, 5, 22, state.current);
  screen.setColour(7);
  ui::printAt(screen, 15, 22, "習得率はいくつにしますか ?"_sj);
  // byKey tells the pad how the input before it came. The value is stored first and then read back
  // for the row, so the list shows what the table holds.
  spells::setLearningRate(t, state.current, pickOnPad(ctx, kSmallPad, 0, 100, state.byKey));
  screen.setColour(6);
  ui::printAt(screen, 38, rowOf(state.current), ui::fixedWidth(spells::learningRate(t, state.current), 3, ui::Overflow::SignAndDigits));
  clearPanel(ctx);
  clearPrompt(ctx);
  drawLegend(ctx, state.school);
  return SpellStep::Menu;
}

// Asks two questions and packs both answers into one cost code. Nothing is stored until the second
// is answered.
SpellStep memory(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  const std::vector<ui::MenuEntry> first =
      twoAnswers(64, 240, 272, 616, 256, "1   使用しても忘れない    2   一度使用すると再度習得しなければならない"_sj);
  ui::drawMenu(screen, first);
  printNumberLine(ctx, 5, 22, state.current);
  screen.setColour(7);
  ui::printAt(screen, 29, 22, "どちらにしますか ?"_sj);
  const int forget = ui::keyValue(ui::waitForEntryKey(ctx, first));

  // Wipes the first pair of buttons, which reach further out on both sides than the second pair
  // (64-616 against 72-592). The question itself is not printed again and serves both pairs.
  ui::eraseBox(screen, 64, 413, 616, 431);
  const std::vector<ui::MenuEntry> second =
      twoAnswers(72, 312, 352, 592, 332, " 1  使用してもレベルは変わらない    2  使用するとレベルが低下する    "_sj);
  ui::drawMenu(screen, second);
  const int loseLevel = ui::keyValue(ui::waitForEntryKey(ctx, second));

  // The code is 0-3, with forgetting worth 2 and losing a level worth 1: answers 2 and 1 give (2 -
  // 1) * 2 + 0 = 2. The list shows the code plus one, here 3.
  spells::setCostCode(t, state.current, (forget - 1) * 2 + (loseLevel - 1));
  screen.setColour(6);
  ui::printAt(screen, 42, rowOf(state.current), ui::fixedWidth(spells::costCode(t, state.current) + 1, 1, ui::Overflow::SignAndDigits));
  return SpellStep::Menu;
}

// The choices take up the panel, so it is cleared first. The row is not updated here; the step
// hands over to List instead of Menu.
SpellStep restriction(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPanel(ctx);
  clearPrompt(ctx);
  printNumberLine(ctx, 5, 22, state.current);
  ui::printAt(screen, 14, 23, "現在は "_sj);
  ui::printAt(screen, 20, 23, restrictionWords(spells::casters(t, state.current)));
  const std::vector<ui::MenuEntry> choices = restrictionChoices();
  ui::drawMenu(screen, choices);
  screen.setColour(7);
  ui::printAt(screen, 12, 22, "使用制限はどれにしますか ?"_sj);
  const int choice = ui::keyValue(ui::waitForEntryKey(ctx, choices));
  // Keys 1-7 become codes 0-6, the same numbering restrictionWords reads.
  spells::setCasters(t, state.current, choice - 1);
  return SpellStep::List;
}

// Prints the present cost before the pad asks for the new one, and like the restriction leaves the
// showing of the result to List.
SpellStep pointCost(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPanel(ctx);
  clearPrompt(ctx);
  printNumberLine(ctx, 5, 22, state.current);
  ui::printAt(screen, 14, 23, "現在は "_sj + data::printedNumber(spells::pointCost(t, state.current)));
  screen.setColour(7);
  ui::printAt(screen, 12, 22, "必要ＭＰはいくつにしますか ?"_sj);
  spells::setPointCost(t, state.current, pickOnPad(ctx, kLargePad, 1, 30, state.byKey));
  return SpellStep::List;
}

// Works in the prompt area alone and leaves the panel as it is. As it returns to the menu, it
// writes the new digit into the spell's row itself.
SpellStep spellSchool(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  printNumberLine(ctx, 5, 21, state.current);
  ui::printAt(screen, 63, 22, "現在は "_sj + data::printedNumber(spells::school(t, state.current)));
  const std::vector<ui::MenuEntry> choices = schoolChoices();
  ui::drawMenu(screen, choices);
  screen.setColour(7);
  ui::printAt(screen, 20, 21, "呪文の系統はどれにしますか ?"_sj);
  const int school = ui::keyValue(ui::waitForEntryKey(ctx, choices));
  spells::setSchool(t, state.current, school);
  // The digit stands in the colour the question left.
  ui::printAt(screen, 46, rowOf(state.current), std::to_string(school));
  // Takes the question off row 21 again, 50 columns from where it began; the spell's number left
  // of it stays.
  ui::blankText(screen, 20, 21, 50);
  return SpellStep::Menu;
}

}  // namespace tarno::editor::spell

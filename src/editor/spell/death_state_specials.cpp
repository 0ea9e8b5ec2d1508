// The magic death, state change and special-ability kinds: the monster type
// spared, the state caused or the abilities taken away, then the success
// level or the strength. Each answer is stored the moment it is given.

#include <array>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/spells.hpp"
#include "editor/number_picker.hpp"
#include "editor/spell/dialogs.hpp"
#include "editor/spell/magic_kinds.hpp"
#include "editor/spell/pads.hpp"
#include "editor/spell/spell_menus.hpp"
#include "editor/spell/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;
namespace spells = data::spells;

constexpr int kEveryTypeRow = 15;  ///< "G": the spell works on every type

// Makes the nine labels the success level menu needs, in level order. Only the lowest and highest
// carry words, for a small and a large chance of success.
std::vector<TextAt> levelLabels() {
  std::vector<TextAt> labels{{60, 2, "１　　　  成功率小"_sj}};
  for (const char* digit : {"２", "３", "４", "５", "６", "７", "８"}) {
    // The row comes from the number of labels already present: "２" is added when there is one,
    // giving 2 × (1 + 1) = 4, and "８" lands on row 16. This keeps each label on row 2 × level,
    // beside its button.
    labels.push_back({60, 2 * static_cast<int>(labels.size() + 1), sjis::fromUtf8(digit)});
  }
  labels.push_back({60, 18, "９　　　　成功率大"_sj});
  return labels;
}

/// Each kind removes its own part of the panel, the heading above it with it.
void successLevel(Context& ctx, const SpellEditorState& state, Blanks blanks, platform::Rect fill) {
  const SuccessLevelDialog dialog{.panelBlanks = blanks,
                                  .panelFill = fill,
                                  .labels = levelLabels(),
                                  .prompt = {46, 22, "呪文の成功率はどの程度ですか ?"_sj},
                                  .note = std::nullopt};
  // The level, 1 to 9, goes into parameter 3; parameter 2 is already stored by the caller.
  spells::setParameter(ctx.tables, state.current, 3, askSuccessLevel(ctx, dialog));
}

}  // namespace

// Lists 15 types and then the "every type" row, 16 entries in all. The type names must have at
// least 15 rows, as the count is fixed here and not taken from the table.
std::vector<ui::MenuEntry> immuneTypeMenu(const data::Tables& t) {
  std::vector<ui::MenuEntry> menu;
  for (int i = 0; i <= kEveryTypeRow; ++i) {
    const int top = 18 * i + 36, bottom = 18 * i + 53;
    // The rows are drawn as one framed list; a click counts a little
    // beyond the frame on either side.
    ui::MenuEntry e = entryOn(418, top, 574, bottom, {416, top, 576, bottom, answerKey(i + 1)});
    // magicDeath draws one frame and the dividing lines for the whole list, so the entries must
    // not draw boxes of their own.
    e.framed = false;
    e.otherKeys = {lowerAnswerKey(i + 1)};
    e.column = 51;
    e.row = i + 2;
    e.label = i == kEveryTypeRow ? "G  すべてに効果あり"_sj : std::string(answerKey(i + 1)) + "  " + t.MonsterTypeNames(i);
    menu.push_back(std::move(e));
  }
  return menu;
}

// Seven boxes without labels of their own: removeSpecials prints two lines of text over them. The
// rectangles must stay in the order of the printed numbers, 1 to 3 on the upper row and 4 to 7 on
// the lower, because an entry's position is its answer.
std::vector<ui::MenuEntry> specialsMenu() {
  const std::array<platform::Rect, 7> buttons{{{34, 396, 398, 413},
                                               {418, 396, 478, 413},
                                               {498, 396, 558, 413},
                                               {34, 414, 174, 431},
                                               {194, 414, 334, 431},
                                               {354, 414, 478, 431},
                                               {498, 414, 558, 431}}};
  std::vector<ui::MenuEntry> menu;
  for (int n = 1; n <= 7; ++n) {
    const platform::Rect& b = buttons.at(n - 1);
    menu.push_back(entryOn(b.left, b.top, b.right, b.bottom, {b.left, b.top, b.right, b.bottom, answerKey(n)}));
  }
  return menu;
}

// The first three answers are single states, sleep, paralysis and petrification. Answer 4 joins
// the first two and answer 5 all three.
std::vector<ui::MenuEntry> stateMenu() {
  const std::array<std::string, 5> labels{"1  眠り"_sj, "2  麻痺"_sj, "3  石化"_sj, "4  眠り・麻痺"_sj,
                                          "5  眠り・麻痺・石化"_sj};
  std::vector<ui::MenuEntry> menu;
  for (int v = 1; v <= 5; ++v) {
    const int top = 36 * v - 1, bottom = 36 * v + 17;
    ui::MenuEntry e = entryOn(418, top, 574, bottom, {418, top, 574, bottom, answerKey(v)});
    e.column = 51;
    e.row = 2 * v;
    e.label = labels.at(v - 1);
    menu.push_back(std::move(e));
  }
  return menu;
}

// Asks which monster type is spared, then the success level. The type list has to be answered and
// stored before successLevel, which clears the panel to make room for its own buttons.
SpellStep magicDeath(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPanel(ctx);
  ui::drawButton(screen, 418, 36, 574, 324);
  // Fifteen lines, at y 53, 71 and so on to 305, divide the frame into sixteen rows of 18 pixels.
  for (int i = 0; i < kEveryTypeRow; ++i) screen.line(418, 18 * i + 53, 574, 18 * i + 53, 15);
  const std::vector<ui::MenuEntry> menu = immuneTypeMenu(t);
  ui::drawMenu(screen, menu);
  clearPrompt(ctx);
  screen.setColour(7);
  ui::printAt(screen, 19, 22, "効果の無いモンスターの種類はどれですか ?"_sj);
  // Answers start at 1 but type rows at 0: key "A" is answer 10 and stores 9. "G" is answer 16 and
  // stores 15, one past the last type row the menu lists, so it spares none of them.
  spells::setParameter(t, state.current, 2, waitForAnswer(ctx, menu, nullptr) - 1);
  successLevel(ctx, state, {51, 0, 17, 28}, {408, 0, 608, 341});
  return SpellStep::List;
}

// Stores the answer, 1 to 7, unchanged, so the number stands for one group of abilities or a
// combination of them as printed in the labels.
SpellStep removeSpecials(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  clearPrompt(ctx);
  const int specials =
      askChoice(ctx, state, specialsMenu(),
                {{3, 22, "1 直接戦闘（クリティカル･毒･麻痺･石化･ドレイン）2 ブレス  3 ゲイズ"_sj},
                 {3, 23, "4 直接戦闘・ブレス  5 直接戦闘・ゲイズ  6 ブレス・ゲイズ  7 すべて"_sj}},
                {20, 21, "どの特殊能力を無くしますか ?"_sj}, false);
  spells::setParameter(t, state.current, 2, specials);
  successLevel(ctx, state, {52, 0, 0, 27}, {432, 0, 608, 341});
  return SpellStep::List;
}

// Asks for the state, then for a strength from 1 to 100. The state question updates the key flag,
// and the pad is then given that flag.
SpellStep changeState(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPanel(ctx);
  clearPrompt(ctx);
  // The answer says how the strength is asked.
  spells::setParameter(t, state.current, 2,
                       askChoice(ctx, state, stateMenu(), {}, {19, 22, "どの状態に変化させますか ?"_sj}, true));
  // The state menu stands in the panel, so it must go before the number pad is shown.
  clearPanel(ctx);
  clearPrompt(ctx);
  screen.setColour(7);
  ui::printAt(screen, 5, 22, "呪文の強さはどの程度ですか ?"_sj);
  spells::setParameter(t, state.current, 3, pickOnPad(ctx, kSmallPad, 1, 100, state.byKey));
  return SpellStep::List;
}

}  // namespace tarno::editor::spell

/*
 * Asks the spell editor's questions: it builds menus of boxes with click areas, draws them with
 * their prompts and waits for an answer. The menu builders draw nothing themselves; the asking
 * functions pass their result to both the drawing and waitForAnswer, so screen and input share one
 * list. Answers count from 1 by position in the menu, which makes the order of entries part of
 * their meaning. Clicks and keys also update a shared key flag where the question asks for it, and
 * the number pads opened later are given that flag.
 */
#include "editor/spell/dialogs.hpp"

#include <array>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "editor/number_picker.hpp"
#include "editor/spell/pads.hpp"
#include "editor/spell/spell_menus.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;
namespace spells = data::spells;

// The key for answer n is at index n - 1, so answer 10 is "A" and answer 16 is "G". The lower-case
// table below must keep the same order and length.
constexpr std::array<std::string_view, 16> kAnswerKeys{"1", "2", "3", "4", "5", "6", "7", "8",
                                                       "9", "A", "B", "C", "D", "E", "F", "G"};
constexpr std::array<std::string_view, 16> kLowerAnswerKeys{"1", "2", "3", "4", "5", "6", "7", "8",
                                                            "9", "a", "b", "c", "d", "e", "f", "g"};
constexpr int kSurfaceFoot = 431;
// The top of text row 23, 18 × 23 = 414; the row ends at the surface's last line, 431.
constexpr int kBottomRowTop = 414;
constexpr int kPromptColour = 7;
constexpr int kLabelColour = 6;
constexpr int kAbilities = 8;

void print(platform::Screen& screen, const TextAt& text, int colour) {
  screen.setColour(colour);
  ui::printAt(screen, text.column, text.row, text.text);
}

// Adds the text to an entry that so far has only its box and click area. The position is in text
// cells, while the box is in pixels.
ui::MenuEntry labelled(ui::MenuEntry e, int column, int row, std::string label, int colour = kLabelColour) {
  e.column = column;
  e.row = row;
  e.label = std::move(label);
  e.colour = colour;
  return e;
}

int chooseTarget(Context& ctx, SpellEditorState& state, const std::vector<ui::MenuEntry>& menu) {
  platform::Screen& screen = ctx.io.screen();
  ui::drawMenu(screen, menu);
  print(screen, {19, 22, "効果の対象はどれにしますか ?"_sj}, kPromptColour);
  return waitForAnswer(ctx, menu, &state.byKey);
}

}  // namespace

// n must be 1 to 16; at() throws outside that range. The view refers to a string literal, so a
// click area can keep it for as long as it likes.
std::string_view answerKey(int n) { return kAnswerKeys.at(n - 1); }
std::string_view lowerAnswerKey(int n) { return kLowerAnswerKeys.at(n - 1); }

// Waits until a key or click matches an entry and returns its position plus one. A null keyFlag
// leaves the caller's flag as an earlier question set it.
int waitForAnswer(Context& ctx, const std::vector<ui::MenuEntry>& menu, bool* keyFlag) {
  auto answer = [&](std::optional<std::size_t> at) -> std::optional<int> {
    if (!at) return std::nullopt;
    return static_cast<int>(*at) + 1;
  };
  return ui::waitForMeaning(
      ctx,
      [&](const std::string& key) {
        // Set before the lookup, so even a key that matches no entry changes the flag. The click
        // handler does the same with false.
        if (keyFlag) *keyFlag = true;
        return answer(ui::entryOfKey(menu, key));
      },
      [&](ui::Click c) {
        if (keyFlag) *keyFlag = false;
        return answer(ui::entryAt(menu, c.x, c.y));
      });
}

std::vector<ui::MenuEntry> partyTargetMenu() {
  const std::array<std::string, 3> labels{"1     本人"_sj, "2     個人"_sj, "3     全員"_sj};
  // The gaps between the boxes go half to each: y 103-107 to the first,
  // 157-162 to the second.
  constexpr std::array<int, 3> kAreaTop{60, 108, 163};
  constexpr std::array<int, 3> kAreaBottom{107, 162, 210};
  std::vector<ui::MenuEntry> menu;
  for (int n = 1; n <= 3; ++n) {
    // Gives boxes at y 60 to 102, 114 to 156 and 168 to 210, the edges from which the click areas
    // above are widened.
    const int top = 54 * n + 6;
    const ui::ClickArea area{408, kAreaTop.at(n - 1), 504, kAreaBottom.at(n - 1), answerKey(n)};
    menu.push_back(labelled(entryOn(408, top, 504, top + 42, area), 49, 3 * n + 1, labels.at(n - 1)));
  }
  return menu;
}

std::vector<ui::MenuEntry> monsterTargetMenu() {
  const std::array<std::string, 3> labels{"1  モンスター１匹"_sj, "2  モンスター１グループ"_sj, "3  モンスター全部"_sj};
  std::vector<ui::MenuEntry> menu;
  for (int n = 1; n <= 3; ++n) {
    const int top = 54 * n + 8, bottom = 54 * n + 46;
    menu.push_back(labelled(entryOn(408, top, 584, bottom, {408, top, 584, bottom, answerKey(n)}), 49,
                            3 * n + 1, labels.at(n - 1)));
  }
  return menu;
}

int choosePartyTarget(Context& ctx, SpellEditorState& state) {
  clearPanel(ctx);
  return chooseTarget(ctx, state, partyTargetMenu());
}

// Unlike choosePartyTarget, this does not clear the panel, so whatever is there stays around the
// menu.
int chooseMonsterTarget(Context& ctx, SpellEditorState& state) {
  return chooseTarget(ctx, state, monsterTargetMenu());
}

// Joins the click areas so that no gap between buttons is dead. It needs one split fewer than
// there are buttons, each split being the first x of the next area: buttons 10-50, 60-100 and
// 110-150 with splits 55 and 105 answer over 10-54, 55-104 and 105-150.
std::vector<ui::MenuEntry> bottomQuestionMenu(const BottomQuestion& question) {
  std::vector<ui::MenuEntry> menu;
  const std::size_t count = question.buttons.size();
  for (std::size_t i = 0; i < count; ++i) {
    const auto [left, right] = question.buttons.at(i);
    const int areaLeft = i == 0 ? left : question.splits.at(i - 1);
    const int areaRight = i + 1 == count ? right : question.splits.at(i) - 1;
    menu.push_back(entryOn(left, kBottomRowTop, right, kSurfaceFoot,
                           {areaLeft, kBottomRowTop, areaRight, kSurfaceFoot, answerKey(static_cast<int>(i) + 1)}));
  }
  return menu;
}

// The labels are printed after the menu so that they stand on top of its boxes.
int askChoice(Context& ctx, SpellEditorState& state, const std::vector<ui::MenuEntry>& menu,
              const std::vector<TextAt>& labels, const TextAt& prompt, bool setsKeyFlag) {
  platform::Screen& screen = ctx.io.screen();
  ui::drawMenu(screen, menu);
  for (const TextAt& label : labels) print(screen, label, kLabelColour);
  print(screen, prompt, kPromptColour);
  return waitForAnswer(ctx, menu, setsKeyFlag ? &state.byKey : nullptr);
}

int askBottomQuestion(Context& ctx, SpellEditorState& state, const BottomQuestion& question) {
  return askChoice(ctx, state, bottomQuestionMenu(question), question.labels, question.prompt, question.setsKeyFlag);
}

// The dialog must bring at least nine labels, in level order; at() throws if one is missing.
std::vector<ui::MenuEntry> successLevelMenu(const SuccessLevelDialog& dialog) {
  std::vector<ui::MenuEntry> menu;
  for (int n = 1; n <= 9; ++n) {
    const int top = 36 * n - 3, bottom = 36 * n + 21;
    const TextAt& label = dialog.labels.at(n - 1);
    menu.push_back(labelled(entryOn(432, top, 548, bottom, {432, top, 548, bottom, answerKey(n)}),
                            label.column, label.row, label.text));
  }
  return menu;
}

// Clears the prompt rows, the part of the panel the dialog names and the typed-number line before
// drawing, so nothing of the previous question shows through. It has no access to the key flag and
// leaves it unchanged.
int askSuccessLevel(Context& ctx, const SuccessLevelDialog& dialog) {
  platform::Screen& screen = ctx.io.screen();
  ui::blankRows(screen, 21, 23, 0, 78);
  const Blanks& panel = dialog.panelBlanks;
  ui::blankRows(screen, panel.first, panel.last, panel.column, panel.width);
  ui::eraseBox(screen, 34, 396, 558, 431);
  ui::eraseBox(screen, dialog.panelFill.left, dialog.panelFill.top, dialog.panelFill.right, dialog.panelFill.bottom);
  const std::vector<ui::MenuEntry> menu = successLevelMenu(dialog);
  ui::drawMenu(screen, menu);
  print(screen, dialog.prompt, kPromptColour);
  if (dialog.note) print(screen, *dialog.note, kLabelColour);
  return waitForAnswer(ctx, menu, nullptr);
}

// Asks for two numbers from 1 to 30 on the same pad, storing them in parameters 2 and 3 as they
// are given. The first question comes from the caller, and blanks must cover its full width, or
// its end would remain beside the second question.
void askDicePair(Context& ctx, const SpellEditorState& state, std::string_view question, int blanks) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPanel(ctx);
  clearPrompt(ctx);
  print(screen, {5, 22, std::string(question)}, kPromptColour);
  spells::setParameter(t, state.current, 2, pickOnPad(ctx, kLargePad, 1, 30, state.byKey));
  ui::blankText(screen, 5, 22, blanks);
  print(screen, {5, 22, "何個用いますか ?"_sj}, kPromptColour);
  spells::setParameter(t, state.current, 3, pickOnPad(ctx, kLargePad, 1, 30, state.byKey));
}

// An ability the scenario uses is offered. If it uses none of the eight, all are offered, since
// askAbility would otherwise refuse every answer and never return.
bool abilityOffered(const data::Tables& t, int ability) {
  if (data::settings::abilityUsed(t, ability)) return true;
  for (int a = 1; a <= kAbilities; ++a) {
    if (data::settings::abilityUsed(t, a)) return false;
  }
  return true;
}

std::vector<ui::MenuEntry> abilityMenu(const data::Tables& t) {
  std::vector<ui::MenuEntry> menu;
  for (int n = 1; n <= kAbilities; ++n) {
    const int top = 36 * n - 6, bottom = 36 * n + 24;
    // Unused abilities keep their place, in other colours, because an entry's position is the
    // ability's number. When none is used, all eight are drawn this way and still accepted.
    const bool used = data::settings::abilityUsed(t, n);
    ui::MenuEntry e = labelled(entryOn(416, top, 496, bottom, {416, top, 496, bottom, answerKey(n)}), 50,
                               2 * n, std::string(answerKey(n)) + "  " + t.AbilityNames(n - 1),
                               used ? kLabelColour : 2);
    if (!used) e.outlineColour = 1;
    menu.push_back(std::move(e));
  }
  return menu;
}

int askAbility(Context& ctx) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPanel(ctx);
  const std::vector<ui::MenuEntry> menu = abilityMenu(t);
  ui::drawMenu(screen, menu);
  clearPrompt(ctx);
  print(screen, {19, 22, "どの能力値を変化させますか ?"_sj}, kPromptColour);
  // A refused ability changes nothing on the screen, so the menu needs no redrawing before the
  // next wait.
  for (;;) {
    const int ability = waitForAnswer(ctx, menu, nullptr);
    if (abilityOffered(t, ability)) return ability;
  }
}

}  // namespace tarno::editor::spell

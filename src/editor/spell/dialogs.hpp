/// The dialogs the effect kinds' chains share, each described once as data
/// that draws it and is hit-tested: the two target choosers, a question on
/// the bottom row, the success level, the pair of dice and the ability.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/context.hpp"
#include "data/tables.hpp"
#include "editor/spell/steps.hpp"
#include "platform/geometry.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::spell {

/// A text on the text grid.
struct TextAt {
  int column, row;
  std::string text;  ///< CP932
};

/// The key of answer n (1-16) of a list that counts past 9 in letters:
/// "1"-"9", then "A"-"G"; and the letter's lower case, which chooses too
/// (the digit itself for answers up to 9).
std::string_view answerKey(int n);
std::string_view lowerAnswerKey(int n);

/// Waits for a key or a click that chooses an entry of `menu` and returns
/// its place, 1 first; keys and clicks set the key flag as they come when
/// `keyFlag` is given, whether they choose or not.
int waitForAnswer(Context& ctx, const std::vector<ui::MenuEntry>& menu, bool* keyFlag);

// --- the target choosers: 1, 2 or 3; every key sets the key flag, every
// click clears it, whether the answer is then taken or not

/// The party's three boxes; their gaps are split, each half to its box.
std::vector<ui::MenuEntry> partyTargetMenu();
/// The monsters' three boxes; a click between them is nobody's.
std::vector<ui::MenuEntry> monsterTargetMenu();
/// Blanks the panel, then asks who the effect acts on: the caster, one
/// member or the whole party.
int choosePartyTarget(Context& ctx, SpellEditorState& state);
/// Asks, over the panel as its caller left it, which monsters the effect
/// acts on: one, one group or all.
int chooseMonsterTarget(Context& ctx, SpellEditorState& state);

// --- a choice of buttons with its label lines and its prompt

/// Draws `menu`, then the label lines in text colour 6 and the prompt in 7,
/// and waits for an answer, 1 to the number of entries; the answer tells
/// the key flag how it came when `setsKeyFlag`.
int askChoice(Context& ctx, SpellEditorState& state, const std::vector<ui::MenuEntry>& menu,
              const std::vector<TextAt>& labels, const TextAt& prompt, bool setsKeyFlag);

/// Two to four buttons on row 23 under their label lines. Clicks count from
/// the first button's left edge to the last one's right edge, y 414 down;
/// each gap is split where the next answer's area begins.
struct BottomQuestion {
  std::vector<std::pair<int, int>> buttons;  ///< each button's left and right x
  std::vector<int> splits;                   ///< the first x of answers 2, 3, ...
  std::vector<TextAt> labels;                ///< text colour 6
  TextAt prompt;                             ///< text colour 7
  bool setsKeyFlag = false;                  ///< the answer says how the numbers after it are asked
};
std::vector<ui::MenuEntry> bottomQuestionMenu(const BottomQuestion& question);
/// Draws the question and waits for an answer, 1 to the number of buttons.
int askBottomQuestion(Context& ctx, SpellEditorState& state, const BottomQuestion& question);

// --- the success level

/// Blanks on the text grid: `width` from `column` on rows `first` to `last`.
struct Blanks {
  int column, first, last, width;
};

/// Nine buttons in the panel, 1 (the least chance) to 9; the caller's
/// labels, prompt and note, and what it removes of the panel first.
struct SuccessLevelDialog {
  Blanks panelBlanks;
  platform::Rect panelFill;
  std::vector<TextAt> labels;  ///< one per button, text colour 6
  TextAt prompt;               ///< text colour 7
  std::optional<TextAt> note;  ///< text colour 6
};
std::vector<ui::MenuEntry> successLevelMenu(const SuccessLevelDialog& dialog);
/// Clears the prompt band and the panel's upper part, draws the dialog and
/// waits for a level, 1-9.
int askSuccessLevel(Context& ctx, const SuccessLevelDialog& dialog);

// --- the pair of dice

/// The sides of each die (after `question`) into parameter 2, then the
/// number of dice into parameter 3, both 1-30 on the large pad; between
/// the two, `blanks` blanks at (5, 22) before the second question. The
/// first pad stays and the second draws over it.
void askDicePair(Context& ctx, const SpellEditorState& state, std::string_view question, int blanks);

// --- the ability

/// The eight abilities, those switched off as bare outlines with their
/// labels in red.
std::vector<ui::MenuEntry> abilityMenu(const data::Tables& t);
/// Whether ability 1-8 may be chosen: one in use, or any while the
/// scenario (a damaged one) has none in use.
bool abilityOffered(const data::Tables& t, int ability);
/// Blanks the panel, draws the abilities and asks which one; returns 1-8.
int askAbility(Context& ctx);

}  // namespace tarno::editor::spell

// The magic annihilation: the monsters of one type, or every monster up to
// a level. Each answer is stored the moment it is given.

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

constexpr int kOneType = 1;

}  // namespace

// Builds one entry per row of the type names, in table order, since an answer is the entry's
// position plus one. The answer keys end at "G", so the table can have at most 16 rows.
std::vector<ui::MenuEntry> monsterTypeMenu(const data::Tables& t) {
  std::vector<ui::MenuEntry> menu;
  const int types = static_cast<int>(t.MonsterTypeNames.extent(0));
  for (int n = 0; n < types; ++n) {
    // A text row is 18 pixels high: type 0 gets y 36 to 53, which is text row 2, where its label
    // is printed.
    const int top = 18 * n + 36, bottom = 18 * n + 53;
    ui::MenuEntry e = entryOn(418, top, 574, bottom, {418, top, 574, bottom, answerKey(n + 1)});
    e.otherKeys = {lowerAnswerKey(n + 1)};
    e.column = 51;
    e.row = n + 2;
    e.label = std::string(answerKey(n + 1)) + "  " + t.MonsterTypeNames(n);
    menu.push_back(std::move(e));
  }
  return menu;
}

// Stores parameter 2 first, because it decides what parameter 3 means: a monster type's row after
// answer 1, otherwise the highest level affected.
SpellStep annihilation(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  clearPrompt(ctx);
  // The split shares the gap between the buttons: x 90 to 327 answers 1 and x 328 to 566 answers
  // 2.
  const BottomQuestion which{
      .buttons = {{90, 310}, {346, 566}},
      .splits = {328},
      .labels = {{10, 23, "1  ある種類のモンスター        2  あるレベル以下のモンスター"_sj}},
      .prompt = {23, 22, "消滅するのはどちらですか ?"_sj},
      .setsKeyFlag = true};
  // This answer also sets the key flag, which the level pad below is given. The type question
  // leaves the flag alone.
  const int answer = askBottomQuestion(ctx, state, which);
  clearPrompt(ctx);
  spells::setParameter(t, state.current, 2, answer);
  if (answer == kOneType) {
    clearPanel(ctx);
    // The type's row in the type names, which is also the number a monster carries.
    const int type = askChoice(ctx, state, monsterTypeMenu(t), {},
                               {19, 22, "対象とするモンスターの種類はどれですか ?"_sj}, false) - 1;
    spells::setParameter(t, state.current, 3, type);
    return SpellStep::List;
  }
  clearPanel(ctx);
  clearPrompt(ctx);
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(7);
  ui::printAt(screen, 3, 22, "消滅するモンスターは何レベル以下ですか ?"_sj);
  spells::setParameter(t, state.current, 3, pickOnPad(ctx, kSmallPad, 1, 50, state.byKey));
  return SpellStep::List;
}

}  // namespace tarno::editor::spell

// The magic kinds of armour and of the party: the monsters' armour with the
// chance that they cancel it, and the party's armour, abilities, weapons
// and spell shield. Each answer is stored the moment it is given.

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
namespace magic = data::spells::magic;

constexpr int kCancelChoices = 8;

void askAmount(platform::Screen& screen, int column) {
  screen.setColour(7);
  ui::printAt(screen, column, 22, "いくつ変化させますか ?"_sj);
}

}  // namespace

std::vector<ui::MenuEntry> cancelChanceMenu() {
  const std::array<std::string, kCancelChoices> labels{
      "1   無効化されることはない"_sj, "2   無効化可能性きわめて小"_sj, "3   無効化可能性小"_sj,
      "4   無効化可能性やや小"_sj,     "5   無効化可能性普通"_sj,       "6   無効化可能性やや大"_sj,
      "7   無効化可能性大"_sj,         "8   無効化可能性きわめて大"_sj};
  std::vector<ui::MenuEntry> menu;
  for (int n = 1; n <= kCancelChoices; ++n) {
    const int top = 36 * n - 3, bottom = 36 * n + 21;
    ui::MenuEntry e = entryOn(418, top, 634, bottom, {418, top, 634, bottom, answerKey(n)});
    e.column = 51;
    e.row = 2 * n;
    e.label = labels.at(n - 1);
    menu.push_back(std::move(e));
  }
  return menu;
}

int cancelChanceOf(int choice) {
  // The first choice is "never", the fifth "normal"; the others are their own number.
  if (choice == 1) return spells::kNeverCancelled;
  if (choice == 5) return spells::kNormalCancel;
  return choice;
}

SpellStep monsterArmour(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPanel(ctx);
  clearPrompt(ctx);
  askAmount(screen, 15);
  spells::setParameter(t, state.current, 2, pickOnPad(ctx, kLargePad, 1, 20, state.byKey));
  // The prompt, the typed line with its range and the pad go.
  ui::eraseBox(screen, 34, 396, 558, 431);
  ui::eraseBox(screen, 380, 0, 638, 341);
  const int choice = askChoice(ctx, state, cancelChanceMenu(), {},
                               {15, 22, "呪文の無効化率はどの程度ですか ?"_sj}, false);
  spells::setParameter(t, state.current, 3, cancelChanceOf(choice));
  return SpellStep::List;
}

SpellStep partyMagic(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  state.editChoice = choosePartyTarget(ctx, state);
  spells::setParameter(t, state.current, 1, state.editChoice);
  clearPanel(ctx);
  clearPrompt(ctx);
  askAmount(screen, 5);
  const int kind = spells::effectKind(t, state.current);
  if (kind == magic::kSpellShield) {
    spells::setSpellShield(t, state.current, pickOnPad(ctx, kSmallPad, 1, 100, state.byKey));
    spells::setParameter(t, state.current, 3, 0);
    return SpellStep::List;
  }
  spells::setParameter(t, state.current, 2, pickOnPad(ctx, kLargePad, 1, 20, state.byKey));
  spells::setParameter(t, state.current, 3, kind == magic::kRaisePartyAbility ? askAbility(ctx) : 0);
  return SpellStep::List;
}

}  // namespace tarno::editor::spell

// The command menu of a spell and the use switch with its clear question.

#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/spells.hpp"
#include "data/line_format.hpp"
#include "editor/spell/spell_menus.hpp"
#include "editor/spell/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"
#include "ui/yes_no.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;
namespace spells = data::spells;

constexpr int kShortNameX = 20;

/// The clear question's two buttons under one caption; a click between them
/// answers yes up to x 320 and no from 321.
constexpr ui::YesNoPlace kClearQuestion{.yesLeft = 251, .yesRight = 301, .noLeft = 339, .noRight = 389,
                                        .top = 398, .bottom = 431, .yesLabelX = 0, .noLabelX = 0, .labelY = 0,
                                        .caption = ui::YesNoCaption{240, 406, "Y  Yes     N   No"},
                                        .split = ui::YesNoSplit{398, 431, 321}};

/// The page's numbers and names, over the name column's grid.
void drawShortList(Context& ctx, const SpellEditorState& state) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // Clears text rows 1 to 20: y 18 to 377 is 360 pixels, at 18 to a row. Without this, longer
  // names from the previous page would show behind the new ones.
  ui::eraseBox(screen, 0, 18, 165, 377);
  for (int spell = state.page.first; spell <= state.page.last; ++spell) {
    const bool inUse = spells::useFlag(t, spell);
    const int r = rowOf(spell);
    screen.setColour(inUse ? 6 : 2);
    ui::printAt(screen, 0, r, ui::fixedWidth(spell, 2, ui::Overflow::SignAndDigits));
    // printAt counts in text cells but graphicText in pixels, so row r becomes y 18 × r to keep
    // the name level with its number.
    screen.graphicText(kShortNameX, 18 * r, t.SpellNames(spell), inUse ? 13 : 5);
  }
}

// Maps a command number to the step that carries it out. The back command has no case here because
// the menu step handles it before calling; a number without a case leads back to the menu.
SpellStep stepOf(int command) {
  switch (command) {
    case kUseCommand: return SpellStep::Use;
    case 2: return SpellStep::Name;
    case 3: return SpellStep::Level;
    case 4: return SpellStep::EffectKind;
    case 5: return SpellStep::LearnRate;
    case 6: return SpellStep::Memory;
    case 7: return SpellStep::Restrict;
    case 8: return SpellStep::School;
    case 9: return SpellStep::MpCost;
    case kMoveCommand: return SpellStep::Move;
    default: return SpellStep::Menu;
  }
}

}  // namespace

// Redraws the prompt area, the short list and the menu on each entry, then waits for a command
// that is offered for the current spell. The chosen command is kept in the state, and the returned
// step does the actual editing.
SpellStep commandMenuStep(Context& ctx, SpellEditorState& state) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  // Stays set when a command is chosen; this step clears it only on the back command.
  state.menuShown = true;
  drawShortList(ctx, state);
  screen.setColour(5);
  ui::printAt(screen, 2, 21, "No "_sj + data::printedNumber(state.current));
  screen.setColour(7);
  ui::printAt(screen, 22, 21, "どれを変更しますか ?"_sj);
  const std::vector<ui::MenuEntry> menu = commandMenu(t, state.current);
  ui::drawMenu(screen, menu);
  screen.setColour(6);
  // The key flag follows every input, also one the menu then refuses.
  auto offered = [&](std::optional<int> command) -> std::optional<int> {
    if (command && commandOffered(t, state.current, *command)) return command;
    // An empty result means the input had no meaning, so the wait goes on. This covers both input
    // that names no command and a command not offered for this spell.
    return std::nullopt;
  };
  const int command = ui::waitForMeaning(
      ctx,
      [&](const std::string& key) {
        state.byKey = true;
        return offered(commandOfKey(key));
      },
      [&](ui::Click c) {
        state.byKey = false;
        return offered(commandOfClick(c.x, c.y));
      });
  // Tested before the command is stored, so going back leaves state.command at the last real
  // command.
  if (command == kBackCommand) {
    state.menuShown = false;
    return SpellStep::Page;
  }
  state.command = command;
  return stepOf(command);
}

// Asks about clearing the data only when switchUse returns false. Either answer then leads to
// Page, and No leaves the spell's data as it is.
SpellStep useSwitch(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  if (switchUse(t, state.current)) return SpellStep::List;
  clearPrompt(ctx);
  screen.setColour(7);
  ui::printAt(screen, 23, 21, "データをクリアしますか ?"_sj);
  ui::drawYesNo(screen, kClearQuestion);
  const auto buttons = ui::yesNoButtons(kClearQuestion);
  if (ui::waitForYesNo(ctx, buttons, ui::YesNoKeys::NoDigits).yes) clearSpell(t, state.current);
  return SpellStep::Page;
}

}  // namespace tarno::editor::spell

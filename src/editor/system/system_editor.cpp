/*
 * Runs the system editor as a chain of steps, where each screen's return value names the step to
 * run next. The menu step turns the user's choice into a screen's step, and the screens hand
 * control back to the menu or to a related screen until the exit step comes up. One state object
 * lives through the whole chain and carries the choices from the menu to the screens.
 */
#include "editor/system/system_editor.hpp"

#include "core/flow.hpp"
#include "editor/classes_races/ability_editor.hpp"
#include "editor/classes_races/alignments_sexes.hpp"
#include "editor/classes_races/class_editor.hpp"
#include "editor/classes_races/race_editor.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "editor/spell/spell_editor.hpp"
#include "editor/treasure/facilities.hpp"
#include "editor/system/combat_screen.hpp"
#include "editor/system/composition_screen.hpp"
#include "editor/system/difficulty_items.hpp"
#include "editor/system/difficulty_screen.hpp"
#include "editor/system/system_menu.hpp"
#include "editor/system/system_state.hpp"
#include "editor/system/system_steps.hpp"
#include "editor/treasure/chest_traps.hpp"
#include "editor/treasure/encounters.hpp"
#include "editor/treasure/inspector.hpp"
#include "editor/treasure/treasure_ranks.hpp"

namespace tarno::editor::system {
namespace {

namespace pb = data::pb;

// Entries count from 0, so "A" is 9 and "B" is 10; this must follow the order of the menu's table.
constexpr int kMagicSpellsEntry = 10;

/// Entries A and B: the spell editor for the holy or the magic spells.
SystemStep spellEditor(Context& ctx, const SystemState& state) {
  // Both spell entries lead to the same step, so the entry stored by the menu is what tells them
  // apart: 10 writes 1, 9 writes 0. It has to be written before the spell editor starts.
  ctx.tables.ParameterBlock(pb::kSpellEditorList) = state.chosenEntry == kMagicSpellsEntry ? 1 : 0;
  spell::editSpells(ctx);
  return SystemStep::Menu;
}

// Runs one step and returns the next. Screens that can lead on to another screen return their own
// successor; the editors called as plain statements are followed by `Menu` here.
SystemStep runStep(Context& ctx, SystemState& state, SystemStep step) {
  switch (step) {
    case SystemStep::Menu: return systemMenu(ctx, state);
    case SystemStep::SpellEditor: return spellEditor(ctx, state);
    case SystemStep::Difficulty1: return difficultyScreen(ctx, state);
    case SystemStep::TrapRules: return trapRules(ctx, state);
    case SystemStep::EscapeRules: return escapeRules(ctx, state);
    case SystemStep::Classes:
      classes_races::editClasses(ctx, state);
      return SystemStep::Menu;
    case SystemStep::Abilities:
      classes_races::editAbilities(ctx, state);
      return SystemStep::Menu;
    case SystemStep::Races:
      classes_races::editRaces(ctx, state);
      return SystemStep::Menu;
    case SystemStep::Alignments:
      classes_races::editAlignments(ctx, state);
      return SystemStep::Menu;
    case SystemStep::ChestTraps:
      treasure::editChestTraps(ctx, state);
      return SystemStep::Menu;
    case SystemStep::TreasureRanks:
      treasure::editTreasureRanks(ctx, state);
      return SystemStep::Menu;
    case SystemStep::Encounters:
      treasure::editEncounters(ctx, state);
      return SystemStep::Menu;
    case SystemStep::Composition1: return compositionScreen(ctx, state);
    case SystemStep::Composition2: return combatScreen(ctx, state);
    case SystemStep::Sexes:
      classes_races::editSexes(ctx, state);
      return SystemStep::Menu;
    case SystemStep::Shop:
      treasure::editShop(ctx, state);
      return SystemStep::Menu;
    case SystemStep::Inn:
      treasure::editInn(ctx, state);
      return SystemStep::Menu;
    case SystemStep::Temple:
      treasure::editTemple(ctx, state);
      return SystemStep::Menu;
    case SystemStep::Terms:
      treasure::editTerms(ctx, state);
      return SystemStep::Menu;
    case SystemStep::SettingsView:
      treasure::inspectSettings(ctx, state);
      return SystemStep::Menu;
    case SystemStep::Exit: break;
  }
  // `Exit` has no screen to run and ends up here.
  return SystemStep::Exit;
}

}  // namespace

void edit(Context& ctx) {
  // Declared outside the step function so that what one screen stores is still there for the next.
  SystemState state;
  drive(SystemStep::Menu, SystemStep::Exit, [&](SystemStep step) {
    // The enumerators start at the first site number of this editor's range, so a step's integer
    // value serves directly as its site number.
    return atSite(static_cast<int>(step), [&] { return runStep(ctx, state, step); });
  });
}

}  // namespace tarno::editor::system

/// The monsters-per-floor screen of the system editor: the table of every
/// floor's encounter settings, the choice of a floor and its menu, and the
/// editors of the most groups, the monster ranges and the attack patterns,
/// each answer stored in the tables at once.
#pragma once

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::editor::treasure {

enum class EncounterStep {
  Choice = sites::kEditorEncounters.first,  ///< the table's page, then "地下何階を変更しますか ?"
  ChoiceButtons,                            ///< the choice over the table as it stands
  FloorMenu,                                ///< the chosen floor's menu
  Groups,                                   ///< the most groups, category by category
  Ranges,                                   ///< the monster ranges, category by category
  Patterns,                                 ///< the two attack patterns
  Left = 0,                                 ///< back to the system editor's menu
};
static_assert(sites::keepsTo(sites::kEditorEncounters, EncounterStep::Choice, EncounterStep::Patterns),
              "the monsters-per-floor screen's steps keep to their site range");

/// Runs the monsters-per-floor screen from page 0 of its table until the
/// choice of floor goes back; the system editor then shows its menu again.
void editEncounters(Context& ctx, system::SystemState& state);

/// Clears the screen and draws the page `state.encounterPage` of the table.
void drawEncounterTable(Context& ctx, const system::SystemState& state);
/// Blanks the prompt area and shows the chosen floor.
void clearFloorPrompt(Context& ctx, const system::SystemState& state);

// --- encounter_editors.cpp ---
EncounterStep groupsEditor(Context& ctx, system::SystemState& state);
EncounterStep rangesEditor(Context& ctx, system::SystemState& state);
EncounterStep patternsEditor(Context& ctx, system::SystemState& state);

}  // namespace tarno::editor::treasure

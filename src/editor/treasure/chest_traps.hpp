/// The chest-trap screen of the system editor: the table of the fifteen trap
/// kinds, the choice of a kind and its item menu (adoption, name, level and
/// effect), each change stored in the tables at once.
#pragma once

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::editor::treasure {

enum class ChestTrapStep {
  Choice = sites::kEditorChestTraps.first,  ///< the trap table, then "どの罠を変更しますか ?"
  Menu,                                     ///< the item menu of the chosen kind over the table
  Redrawn,                                  ///< the trap table anew, then the item menu
  Effect,                                   ///< the chosen kind's strength or pattern
  Left = 0,                                 ///< back to the system editor's menu
};
static_assert(sites::keepsTo(sites::kEditorChestTraps, ChestTrapStep::Choice, ChestTrapStep::Effect),
              "the chest-trap screen's steps keep to their site range");

/// Runs the chest-trap screen from the trap table until the trap choice goes
/// back; the system editor then shows its menu again.
void editChestTraps(Context& ctx, system::SystemState& state);

/// Draws the table of the fifteen kinds on a cleared screen; text colour 6
/// is left in force.
void drawTrapList(Context& ctx);

/// The effect screen of the chosen kind (strength or pattern): stores the
/// value chosen, then the table is drawn anew.
ChestTrapStep trapEffect(Context& ctx, const system::SystemState& state);

}  // namespace tarno::editor::treasure

/// The dialogs of the composition (1) screen's items. Each asks its
/// question, stores the answer through the settings' accessors and returns
/// `Composition1`, which draws the screen afresh.
#pragma once

#include <string>

#include "core/context.hpp"
#include "data/tables.hpp"
#include "editor/system/system_state.hpp"
#include "editor/system/system_steps.hpp"

namespace tarno::editor::system {

/// Runs the dialog of `item` (1-24; "1"-"9", then "A"-"N" and "P").
SystemStep editCompositionItem(Context& ctx, SystemState& state, int item);

/// Whether the roster holds an adventurer: its first row is in use (the
/// roster is packed from row 0).
bool charactersExist(const data::Tables& t);

// --- composition_rules.cpp ---
/// Item 6: refused while adventurers exist, else a yes/no question.
SystemStep editSpellSchools(Context& ctx);
/// Item 7: counts to points (converting the roster), or back to counts
/// (refused while adventurers exist).
SystemStep switchSpellMeasure(Context& ctx);
/// Item 9: 6, 8 or 10 slots; fewer refused while adventurers exist.
SystemStep editItemSlots(Context& ctx);
/// Item A.
SystemStep editWeightRule(Context& ctx);
/// Item B: the multiple, the rule above the limit and, for the agility
/// loss, its step.
SystemStep editWeightLimit(Context& ctx, const SystemState& state);

// --- composition_choices.cpp ---
/// Item C: the most bonus points, bounded by the races' base values, then
/// the fewest.
SystemStep editBonusPointRange(Context& ctx, const SystemState& state);
/// Item F: at random or chosen freely; at random, by class or not.
SystemStep editLevelUpAbilityRule(Context& ctx);
/// Item G: the monsters' or the items' unidentified names switched.
SystemStep flipUnidentifiedNames(Context& ctx);
/// Item H.
SystemStep editItemIdentifiers(Context& ctx);
/// Items J and K: the saving-throw weights on the ten-box chooser.
SystemStep editLevelThrowWeight(Context& ctx, SystemState& state);
SystemStep editLuckThrowWeight(Context& ctx, SystemState& state);
/// Item M: the level's weight in identifying, then in disarming.
SystemStep editTrapWeights(Context& ctx, SystemState& state);
/// Item N: the place in a series, its code and the items' carry-over.
SystemStep editSeries(Context& ctx, SystemState& state);

}  // namespace tarno::editor::system

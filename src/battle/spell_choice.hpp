/// The choices behind the battle's spell and item commands: the school and
/// the spell from the member's spellbook, then the cost question, or the
/// item from the member's grid; then the record and the target. The spell
/// is cast, or the item used, later, in the action phase.
#pragma once

#include "battle/battle_state.hpp"
#include "core/site_ranges.hpp"

namespace tarno::battle {

enum class CastingStep {
  School = sites::kBattleCasting.first,
  Points,
  Prompt,
  SpellWait,
  Cost,
  Record,
  Back,
  ItemGrid,
  ItemPrompt,
  ItemWait,
  ItemBack,
  Done,
};
static_assert(sites::keepsTo(sites::kBattleCasting, CastingStep::School, CastingStep::Done),
              "the casting choice's steps keep to their site range");

/// How a choice ended: with the spell or item recorded (and its target
/// chosen), or with the member back at its command menu.
enum class CastingChoice { kRecorded, kBack };

/// The spell command for party slot `slot` (1-8), its `BattleCommand` 2
/// already recorded.
CastingChoice chooseSpell(Context& ctx, BattleState& state, int slot);

/// The item command for party slot `slot` (1-8), its `BattleCommand` 4
/// already recorded; an accepted item replaces it by the item's slot × 10 + 4.
CastingChoice chooseItem(Context& ctx, BattleState& state, int slot);

/// The kinds a spell chosen from the spellbook may not have in battle: those
/// for outside battle (above 16, and magic 16).
bool refusedInBattle(const data::Tables& t, int spell);

}  // namespace tarno::battle

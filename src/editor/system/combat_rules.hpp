/// The editors of the combat rules. Each stores its choice into its rule's
/// digit group (every other digit kept) and returns the step to go on at:
/// the composition (2) page again. None offers a way back without a choice.
#pragma once

#include "core/context.hpp"
#include "editor/system/system_state.hpp"
#include "editor/system/system_steps.hpp"

namespace tarno::editor::system {

/// Runs the editor of rule `n` (1-24, as `rule::` names them).
SystemStep editCombatRule(Context& ctx, SystemState& state, int n);

// --- combat_order_rules.cpp: rules 1-4 ---
void editInitiative(Context& ctx);
void editMonsterTargets(Context& ctx);
/// Switches what armour class acts on; turned to the damage, asks how the
/// target's level lowers the hit rate.
void editArmourClass(Context& ctx);
void editConditions(Context& ctx);

// --- combat_reach_rules.cpp: rules 6, 7 and I ---
/// Rules 6 and 7 draw over the page's values left on the screen.
void editFrontRank(Context& ctx);
void editShortReach(Context& ctx);
void editRearAttack(Context& ctx);

// --- combat_attack_rules.cpp: rules 8, 9, A, B, C and H ---
void editMaxAttacks(Context& ctx, const SystemState& state);
void editItemAttacksMode(Context& ctx);
void editItemAttacksScope(Context& ctx);
void editHitRateBounds(Context& ctx, const SystemState& state);
void editPartyLevelHit(Context& ctx);
void editMonsterLevelHit(Context& ctx);

// --- combat_damage_rules.cpp: rules D, E, F and G ---
void editArmourHitStep(Context& ctx);
void editItemHitAbilities(Context& ctx);
/// Sets `chosenByKey` from its own input before it asks for a number.
void editLevelDamage(Context& ctx, SystemState& state);
void editDamageAbilities(Context& ctx);

// --- combat_monster_rules.cpp: rules K and N ---
void editUndeadDispel(Context& ctx);
void editGroupReordering(Context& ctx);

}  // namespace tarno::editor::system

/// The items of the difficulty (1) list and their editors. Each editor asks
/// its question, stores its value through the settings' accessors and
/// returns the step to go on at (the list again).
#pragma once

#include <string>

#include "core/context.hpp"
#include "editor/system/system_state.hpp"
#include "editor/system/system_steps.hpp"

namespace tarno::editor::system {

/// The list's items 1-25: "1"-"9" are 1-9, "A"-"N" 10-23, "P" 24, "Q" 25.
namespace item {
inline constexpr int kWandering = 1;
inline constexpr int kFriendly = 2;
inline constexpr int kNegotiation = 3;
inline constexpr int kSurprise = 4;
inline constexpr int kSurpriseSpells = 5;
inline constexpr int kSurpriseItems = 6;
inline constexpr int kSurpriseBreath = 7;
inline constexpr int kEscape = 8;
inline constexpr int kGuard = 9;
inline constexpr int kMonsterHit = 10;         ///< A
inline constexpr int kBreath = 11;             ///< B
inline constexpr int kChestTraps = 12;         ///< C
inline constexpr int kSleep = 13;              ///< D
inline constexpr int kHazards = 14;            ///< E
inline constexpr int kLevelUpAbilities = 15;   ///< F
inline constexpr int kAttackGrowth = 16;       ///< G
inline constexpr int kClassChange = 17;        ///< H
inline constexpr int kClassChangeSpells = 18;  ///< I
inline constexpr int kAgeing = 19;             ///< J
inline constexpr int kDescentAgeing = 20;      ///< K
inline constexpr int kRewards = 21;            ///< L
inline constexpr int kStartingGold = 22;       ///< M
inline constexpr int kBonusPoints = 23;        ///< N
inline constexpr int kWipeOut = 24;            ///< P
inline constexpr int kLevelOne = 25;           ///< Q
}  // namespace item

/// Runs the editor of `item`: the list again, or a sub-menu of rules.
SystemStep editDifficultyItem(Context& ctx, SystemState& state, int item);

// --- encounter_items.cpp ---
SystemStep editWandering(Context& ctx, const SystemState& state);
SystemStep editFriendly(Context& ctx, const SystemState& state);
SystemStep editNegotiation(Context& ctx, const SystemState& state);
SystemStep editSurprise(Context& ctx, const SystemState& state);
/// Items 5-7: the switch flips as the list shows it, with no screen.
SystemStep flipSurpriseSwitch(Context& ctx, int item);
SystemStep editStartingGold(Context& ctx);

// --- hazard_items.cpp ---
SystemStep editGuard(Context& ctx, const SystemState& state);
SystemStep editBreath(Context& ctx, const SystemState& state);
SystemStep editHazards(Context& ctx, const SystemState& state);
SystemStep flipLevelOneRule(Context& ctx);

// --- growth_items.cpp ---
/// Item G; its question is answered by a click, so `ChosenByKey` becomes 0.
SystemStep editAttackGrowth(Context& ctx, SystemState& state);
SystemStep editMonsterHit(Context& ctx);
/// Item F; sets `ChosenByKey` by how its frequency was chosen.
SystemStep editLevelUpAbilities(Context& ctx, SystemState& state);

// --- trap_rules.cpp ---
/// The chest-trap rules' menu and, once chosen, a rule's screen; the menu
/// again after a rule, the list after "0".
SystemStep trapRules(Context& ctx, SystemState& state);
/// The page of floor effects (none, or 0.5-4 % per floor) under
/// `question`, with the current half percents and the recommendation on
/// the bottom row; a click on a box alone chooses. The half percents 0-8.
int chooseFloorDrop(Context& ctx, const std::string& question, int current, const std::string& recommendation);

// --- escape_rules.cpp ---
/// The escape rules' menu and, once chosen, a rule's screen; the menu again
/// after a rule, the list after "0".
SystemStep escapeRules(Context& ctx, SystemState& state);
SystemStep editSleepRecovery(Context& ctx, const SystemState& state);

// --- reward_items.cpp ---
SystemStep editRewards(Context& ctx, const SystemState& state);
SystemStep editDescentAgeing(Context& ctx);
SystemStep editBonusPoints(Context& ctx, const SystemState& state);
SystemStep editWipeOutLoss(Context& ctx, const SystemState& state);

// --- class_change_items.cpp ---
SystemStep editClassChange(Context& ctx, const SystemState& state);
SystemStep editClassChangeSpells(Context& ctx);
SystemStep editAgeing(Context& ctx, const SystemState& state);

}  // namespace tarno::editor::system

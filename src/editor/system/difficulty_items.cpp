#include "editor/system/difficulty_items.hpp"

namespace tarno::editor::system {

SystemStep editDifficultyItem(Context& ctx, SystemState& state, int chosen) {
  switch (chosen) {
    case item::kWandering: return editWandering(ctx, state);
    case item::kFriendly: return editFriendly(ctx, state);
    case item::kNegotiation: return editNegotiation(ctx, state);
    case item::kSurprise: return editSurprise(ctx, state);
    case item::kSurpriseSpells:
    case item::kSurpriseItems:
    case item::kSurpriseBreath: return flipSurpriseSwitch(ctx, chosen);
    case item::kEscape: return SystemStep::EscapeRules;
    case item::kGuard: return editGuard(ctx, state);
    case item::kMonsterHit: return editMonsterHit(ctx);
    case item::kBreath: return editBreath(ctx, state);
    case item::kChestTraps: return SystemStep::TrapRules;
    case item::kSleep: return editSleepRecovery(ctx, state);
    case item::kHazards: return editHazards(ctx, state);
    case item::kLevelUpAbilities: return editLevelUpAbilities(ctx, state);
    case item::kAttackGrowth: return editAttackGrowth(ctx, state);
    case item::kClassChange: return editClassChange(ctx, state);
    case item::kClassChangeSpells: return editClassChangeSpells(ctx);
    case item::kAgeing: return editAgeing(ctx, state);
    case item::kDescentAgeing: return editDescentAgeing(ctx);
    case item::kRewards: return editRewards(ctx, state);
    case item::kStartingGold: return editStartingGold(ctx);
    case item::kBonusPoints: return editBonusPoints(ctx, state);
    case item::kWipeOut: return editWipeOutLoss(ctx, state);
    case item::kLevelOne: return flipLevelOneRule(ctx);
    default: break;
  }
  return SystemStep::Difficulty1;
}

}  // namespace tarno::editor::system

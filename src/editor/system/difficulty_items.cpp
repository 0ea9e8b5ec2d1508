#include "editor/system/difficulty_items.hpp"

#include "ui/not_built.hpp"

namespace tarno::editor::system {

SystemStep editDifficultyItem(Context& ctx, SystemState& state, int chosen, const std::string& label) {
  switch (chosen) {
    case item::kWandering: return editWandering(ctx, state);
    case item::kFriendly: return editFriendly(ctx, state);
    case item::kNegotiation: return editNegotiation(ctx, state);
    case item::kSurprise: return editSurprise(ctx, state);
    case item::kSurpriseSpells:
    case item::kSurpriseItems:
    case item::kSurpriseBreath: return flipSurpriseSwitch(ctx, chosen);
    case item::kGuard: return editGuard(ctx, state);
    case item::kBreath: return editBreath(ctx, state);
    case item::kHazards: return editHazards(ctx, state);
    case item::kStartingGold: return editStartingGold(ctx);
    case item::kLevelOne: return flipLevelOneRule(ctx);
    default: break;
  }
  ui::showNotBuilt(ctx, label);
  return SystemStep::Difficulty1;
}

}  // namespace tarno::editor::system

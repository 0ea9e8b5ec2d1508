// The dispatch of the combat rules to their editors, and the rules that
// switch at once without a page of their own (5, J, L, M, P).

#include "editor/system/combat_rules.hpp"

#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "editor/system/combat_list.hpp"

namespace tarno::editor::system {
namespace {

namespace settings = data::settings;
namespace cells = data::settings::cells;

/// A whole-cell switch shows as on only at exactly 1, so it flips by what
/// the page shows: 1 becomes 0, any other value (a damaged one too) 1.
bool shownOn(const data::Tables& t, int cell) { return cells::value(t, cell) == 1; }

}  // namespace

SystemStep editCombatRule(Context& ctx, SystemState& state, int n) {
  data::Tables& t = ctx.tables;
  switch (n) {
    case rule::kInitiative: editInitiative(ctx); break;
    case rule::kMonsterTargets: editMonsterTargets(ctx); break;
    case rule::kArmourClass: editArmourClass(ctx); break;
    case rule::kConditions: editConditions(ctx); break;
    case rule::kWeaponRange: settings::setWeaponRangeUsed(t, !shownOn(t, settings::kWeaponRangeCell)); break;
    case rule::kFrontRank: editFrontRank(ctx); break;
    case rule::kShortReach: editShortReach(ctx); break;
    case rule::kMaxAttacks: editMaxAttacks(ctx, state); break;
    case rule::kItemAttacksMode: editItemAttacksMode(ctx); break;
    case rule::kItemAttacksScope: editItemAttacksScope(ctx); break;
    case rule::kHitRateBounds: editHitRateBounds(ctx, state); break;
    case rule::kPartyLevelHit: editPartyLevelHit(ctx); break;
    case rule::kArmourHitStep: editArmourHitStep(ctx); break;
    case rule::kItemHitAbilities: editItemHitAbilities(ctx); break;
    case rule::kLevelDamage: editLevelDamage(ctx, state); break;
    case rule::kDamageAbilities: editDamageAbilities(ctx); break;
    case rule::kMonsterLevelHit: editMonsterLevelHit(ctx); break;
    case rule::kRearAttack: editRearAttack(ctx); break;
    case rule::kThievesSteal: settings::setThievesSteal(t, !shownOn(t, settings::kThievesStealCell)); break;
    case rule::kUndeadDispel: editUndeadDispel(ctx); break;
    case rule::kDispelExperience: cells::flipDigitFlag(t, settings::kDispelSleepSurpriseCell, 0); break;
    case rule::kEscapeDirection: cells::flipDigitFlag(t, settings::kFleeAvoidanceEscapeCell, 0); break;
    case rule::kGroupReordering: editGroupReordering(ctx); break;
    case rule::kMonsterPictures:
      settings::setMonsterPicturesShown(t, !shownOn(t, settings::kMonsterPicturesCell));
      break;
    default: break;
  }
  return SystemStep::Composition2;
}

}  // namespace tarno::editor::system

// Cures and raising the dead (holy kind 2). Sub-kinds 1-7 cure poison,
// paralysis, stone and sleep, one by one or together, by the temple's rates
// with the caster's health and the drop for spells, in battle and outside
// it; sub-kinds 8 and 9 raise the dead (and the soul state) outside battle
// only, and a failure moves the member one step nearer to being lost.
// Whatever the sub-kind, the cast ends by putting every lost member out of
// the party.

#include <algorithm>
#include <array>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "magic/effects/handlers.hpp"
#include "magic/effects/recovery_rules.hpp"
#include "magic/message_area.hpp"
#include "magic/resistance.hpp"
#include "magic/targets.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/waits.hpp"

namespace tarno::magic::effects {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace ba = data::battle;
namespace condition = data::adventurers::condition;
namespace settings = data::settings;

constexpr int kLastLivingCure = 7;  // sub-kinds above raise the dead
constexpr int kRaiseDead = 8;
constexpr int kRaiseDeadOrSoul = 9;
constexpr int kNoHealthLoss = 1;      // field 5 of a raising
constexpr int kStrength = 1;
constexpr int kDaysAYear = 365;

int conditionOf(const data::Tables& t, int row) { return num::whole(t.CharacterTable(row, adv::field::kCondition)); }

/// "<name> は回復した" in the member's colour, then the wait.
void toldCured(Context& ctx, int row) {
  ctx.io.screen().setColour(kMemberColour);
  ctx.io.screen().print(ctx.tables.CharacterNames(row) + " は回復した"_sj);
  ui::messageWait(ctx);
}

/// A score of the pair in field 10 one lower; a score already at 0 stays so.
void lowerAbility(data::Tables& t, int row, int a) { adv::setAbility(t, row, a, adv::ability(t, row, a) - 1); }

/// What every raising that succeeds does after its HP: the years, the
/// condition, the health it costs unless the spell spares it, the message.
void raised(Context& ctx, const Cast& cast, int slot, int row) {
  data::Tables& t = ctx.tables;
  if (!settings::ageNotUsed(t)) {
    adv::setAgeDays(t, row, adv::ageDays(t, row) + kDaysAYear * settings::spellResurrectionYears(t));
  }
  t.CharacterTable(row, adv::field::kCondition) = condition::kFit;
  if (extra(t, cast) != kNoHealthLoss) {
    const int health = ba::slot::ability(adv::abilities::kHealth);
    t.PartySlotStats(slot - 1, health) = std::max(0, num::whole(t.PartySlotStats(slot - 1, health)) - 1);
    lowerAbility(t, row, adv::abilities::kHealth);
    if (!settings::abilityUsed(t, kStrength) || !settings::abilityUsed(t, adv::abilities::kHealth))
      lowerAbility(t, row, kStrength);
  }
  toldCured(ctx, row);
}

/// A raising that fails is told, and the dead pass to the soul state, the
/// soul state to being lost.
void raiseFailed(Context& ctx, int row) {
  data::Tables& t = ctx.tables;
  ctx.io.screen().setColour(kMonsterColour);
  ctx.io.screen().print(t.CharacterNames(row) + " は復活に失敗した !"_sj);
  ui::messageWait(ctx);
  const int v = conditionOf(t, row);
  if (v == condition::kBeyondDeath) t.CharacterTable(row, adv::field::kCondition) = condition::kLost;
  if (v == condition::kDead) t.CharacterTable(row, adv::field::kCondition) = condition::kBeyondDeath;
}

void raise(Context& ctx, const Cast& cast, int subKind, int slot, int row) {
  data::Tables& t = ctx.tables;
  const int v = conditionOf(t, row);
  if (subKind == kRaiseDead ? v != condition::kDead : v < condition::kDead || v > condition::kBeyondDeath) return;
  if (!beats(raiseChance(t, subKind, v, cast.caster), ctx.random.next())) return raiseFailed(ctx, row);
  const double maxHp = t.CharacterTable(row, adv::field::kMaxHitPoints);
  t.CharacterTable(row, adv::field::kHitPoints) = subKind == kRaiseDead ? 1.0 : maxHp;
  raised(ctx, cast, slot, row);
}

void cureLiving(Context& ctx, const Cast& cast, int subKind, int row) {
  data::Tables& t = ctx.tables;
  const std::array<int, 3> chances{cureChance(t, settings::kCurePoison, cast.caster),
                                   cureChance(t, settings::kCureParalysis, cast.caster),
                                   cureChance(t, settings::kCureStone, cast.caster)};
  const double maxHp = t.CharacterTable(row, adv::field::kMaxHitPoints);
  const bool belowMax = t.CharacterTable(row, adv::field::kHitPoints) < maxHp;
  const Cured cured = cureCondition(subKind, conditionOf(t, row), belowMax, chances, ctx.random);
  t.CharacterTable(row, adv::field::kCondition) = cured.condition;
  if (cured.fullHp) t.CharacterTable(row, adv::field::kHitPoints) = maxHp;
  if (cured.told) toldCured(ctx, row);
}

/// Every member lost by now leaves the party, the members behind closing up
/// with their battle rows; the search starts again from the front each time.
void putOutTheLost(data::Tables& t) {
  for (int slot = 1; slot <= party::memberCount(t);) {
    const int row = party::memberRow(t, slot);
    if (conditionOf(t, row) < condition::kLost) {
      ++slot;
      continue;
    }
    t.CharacterTable(row, adv::field::kPlaceAndLevel) = 0;
    t.CharacterTable(row, adv::field::kRestingSquare) = 0;
    party::leaveParty(t, slot);
    slot = 1;
  }
}

}  // namespace

void cureConditions(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  const int subKind = amount(t, cast);
  forEachMemberInReach(ctx, cast, [&](int slot, int row) {
    blankEffectLine(ctx);
    if (cast.inBattle() && subKind > kLastLivingCure) return;
    if (subKind <= kLastLivingCure && !condition::isAmongTheLiving(conditionOf(t, row))) return;
    if (subKind == kRaiseDead || subKind == kRaiseDeadOrSoul) return raise(ctx, cast, subKind, slot, row);
    cureLiving(ctx, cast, subKind, row);
  });
  putOutTheLost(t);
}

}  // namespace tarno::magic::effects

// The blessings of the party in battle: an ability (holy kind 4, magic kind
// 11; they also act outside battle, where the character screen does not
// offer them), the hit chance (holy kind 5), the weapons' damage (magic kind
// 12) and the ward against monsters' spells (magic kind 13). Each reaches
// the caster, one member or everyone, in any condition; nothing resists.

#include <algorithm>
#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "magic/effects/handlers.hpp"
#include "magic/message_area.hpp"
#include "magic/targets.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"

namespace tarno::magic::effects {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace settings = data::settings;
namespace terms = data::terms;

constexpr int kAbilities = 8;
constexpr int kAgility = 5;
constexpr int kDexterity = 6;  // stands in for agility while agility is switched off
constexpr int kMostWard = 100;

void add(data::Tables& t, int slot, int field, int n) { t.PartySlotStats(slot - 1, field) = t.PartySlotStats(slot - 1, field) + n; }

/// The battle value of ability a and its bonus, which the battle's rebuild adds back.
void raiseAbilityValue(data::Tables& t, int slot, int a, int n) {
  add(t, slot, ba::slot::ability(a), n);
  add(t, slot, ba::slot::kFirstSpellRaise + a - 1, n);
}

/// A member's blessing told on the cleared effect lines, then the wait.
void told(Context& ctx, int row, const std::string& ending) {
  clearEffectLines(ctx);
  ctx.io.screen().print(ctx.tables.CharacterNames(row) + ending);
  ui::messageWait(ctx);
}

}  // namespace

void raisePartyAbility(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  const int n = amount(t, cast);
  const int a = extra(t, cast);
  // A hand-edited ability outside 1-8 names no battle value to raise.
  if (a < 1 || a > kAbilities) return;
  const int partner = a % 2 == 1 ? a + 1 : a - 1;
  forEachMemberInReach(ctx, cast, [&](int slot, int row) {
    raiseAbilityValue(t, slot, a, n);
    if (a == kAgility || (a == kDexterity && !settings::abilityUsed(t, kAgility)))
      ba::setPartyInitiative(t, slot - 1, ba::partyInitiative(t, slot - 1) + 2 * n);
    if (!settings::abilityUsed(t, partner)) raiseAbilityValue(t, slot, partner, n);
    blankEffectLine(ctx);
    ctx.io.screen().setColour(kMemberColour);
    ctx.io.screen().print(t.CharacterNames(row) + " は "_sj + terms::abilityName(t, a) + "度が "_sj + number(n) +
                          " だけ増加した"_sj);
    ui::messageWait(ctx);
  });
}

void raiseHitRate(Context& ctx, const Cast& cast) {
  const int n = amount(ctx.tables, cast);
  forEachMemberInReach(ctx, cast, [&](int slot, int row) {
    told(ctx, row, " は攻撃の命中率が増した"_sj);
    add(ctx.tables, slot, ba::slot::kHitBonus, n);
  });
}

void strengthenWeapons(Context& ctx, const Cast& cast) {
  const int n = amount(ctx.tables, cast);
  forEachMemberInReach(ctx, cast, [&](int slot, int row) {
    told(ctx, row, " は攻撃"_sj + terms::term(ctx.tables, terms::kDamage) + "が増した"_sj);
    add(ctx.tables, slot, ba::slot::kDamageBonus, n);
  });
}

void wardAgainstSpells(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  const int ward = data::spells::spellShield(t, cast.spell);
  forEachMemberInReach(ctx, cast, [&](int slot, int row) {
    told(ctx, row, " は"_sj + terms::term(t, terms::kSpell) + "への抵抗力が増した"_sj);
    const int sum = num::whole(t.PartySlotStats(slot - 1, ba::slot::kSpellResistance)) + ward;
    t.PartySlotStats(slot - 1, ba::slot::kSpellResistance) = std::min(sum, kMostWard);
  });
}

}  // namespace tarno::magic::effects

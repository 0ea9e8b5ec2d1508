// Fire, blizzard, blast and radiation (magic kinds 1-4). A member's cast
// strikes the monsters: each may evade, the elements meet the monster's
// cuts and extra damage, and a monster brought to 0 HP falls to the caster.
// A monster's cast strikes the party: the member's resistance may nullify
// or cut the damage, its items may lower or raise fire and blizzard, and a
// member brought below 1 HP dies.

#include <algorithm>
#include <string>

#include "core/numbers.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "magic/effects/effect_rules.hpp"
#include "magic/effects/handlers.hpp"
#include "magic/message_area.hpp"
#include "magic/resistance.hpp"
#include "magic/targets.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::magic::effects {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace ba = data::battle;
namespace arcane = data::spells::magic;


/// The ability radiation draws on (field 4): 1-4 the caster's own scores of
/// abilities 1, 3, 4 and 7, 5-8 the same abilities as the battle holds them.
int radiationAbility(const data::Tables& t, const Cast& cast, int source) {
  constexpr int kAbilities[] = {1, 3, 4, 7};
  if (source < 1 || source > 8) return 0;
  const int a = kAbilities[(source - 1) % 4];
  if (source <= 4) return adv::ability(t, cast.caster, a);
  return ba::slotValue(t, cast.casterSlot, ba::slot::ability(a));
}

void strikeMonsters(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int radiated = radiation(adv::level(t, cast.caster), radiationAbility(t, cast, amount(t, cast)), extra(t, cast));
  MonsterVisit visit;
  visit.group = [&](int) { ui::printAt(screen, 24, 12, std::string(45, ' ')); };
  visit.target = [&](int g, int m) {
    clearEffectLines(ctx);
    if (beats(ba::memberState(t, g, m, ba::member::kSpellEvasion), ctx.random.next())) {
      monsterResisted(ctx, g);
    } else {
      const int damage = cast.kind == arcane::kAbilityRay
                             ? radiated
                             : afterMonsterProtection(t, ba::groupMonster(t, g), cast.kind,
                                                      rollDice(ctx.random, amount(t, cast), extra(t, cast)));
      screen.print(damageLine(ctx, groupName(ctx, g), damage));
      const double hp = ba::memberState(t, g, m, ba::member::kHitPoints);
      if (damage < hp) {
        ba::setMemberState(t, g, m, ba::member::kHitPoints, hp - damage);
      } else {
        ui::printAt(screen, 26, 12, groupName(ctx, g) + " は倒れた"_sj);
        ba::bookFall(t, g, m, cast.caster);
      }
    }
    ui::messageWait(ctx);
    clearBattleArea(ctx);
  };
  forEachMonsterTarget(ctx, cast, visit);
}

/// Fire and blizzard meet the member's items one after the other, one draw
/// for every item slot that counts.
int afterItems(Context& ctx, int row, int kind, int damage) {
  const data::Tables& t = ctx.tables;
  for (int k = 1; k <= data::settings::itemSlots(t); ++k) {
    const double cell = t.CharacterTable(row, adv::field::kFirstItemSlot + k - 1);
    if (!countsAgainstElement(t, cell, kind)) continue;
    const int item = carriedItem(cell);
    if (elementProtectionWorks(t, item, kind, ctx.random.next())) damage = afterItemProtection(t, item, kind, damage);
  }
  return damage;
}

void strikeParty(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  forEachMemberTarget(ctx, cast, adv::condition::kStoneCeiling, [&](int slot) {
    const int row = party::memberRow(t, slot);
    clearEffectLines(ctx);
    screen.setColour(kMonsterColour);
    int damage = rollDice(ctx.random, amount(t, cast), extra(t, cast));
    const int resistance = resistanceSum(t, slot, cast.spell);
    if (resistance >= kNullified) return memberResisted(ctx, slot);
    if (beats(resistance, ctx.random.next())) damage = twoThirds(damage);
    // Radiation has no item step, as the blast has none: items guard only
    // against fire and blizzard.
    if (cast.kind == arcane::kFire || cast.kind == arcane::kCold) damage = afterItems(ctx, row, cast.kind, damage);
    const double hp = t.CharacterTable(row, adv::field::kHitPoints);
    t.CharacterTable(row, adv::field::kHitPoints) = hp - std::min<double>(damage, hp);
    screen.print(damageLine(ctx, memberName(ctx, slot), damage));
    ui::messageWait(ctx);
    if (t.CharacterTable(row, adv::field::kHitPoints) >= 1) return;
    t.CharacterTable(row, adv::field::kCondition) = adv::condition::kDead;
    ui::printAt(screen, 24, 12, std::string(30, ' '));
    ui::printAt(screen, 24, 12, memberName(ctx, slot) + " は死んだ"_sj);
    ui::messageWait(ctx);
  });
}

}  // namespace

void attackSpell(Context& ctx, const Cast& cast) {
  if (cast.byMonster()) return strikeParty(ctx, cast);
  strikeMonsters(ctx, cast);
}

}  // namespace tarno::magic::effects

// Weakening the enemy (holy kind 12, magic kinds 8 and 9). Holy 12 lowers
// the monsters' spell resistance on a plain roll and says nothing when it
// misses; magic 8 seals the monsters' blows' effects, breath or gaze; magic
// 9 raises the armour class of the monsters, or of the party when a monster
// casts it, whose members resist it against four times the usual range.

#include <algorithm>
#include <string>

#include "core/numbers.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/terms.hpp"
#include "magic/effects/effect_rules.hpp"
#include "magic/effects/handlers.hpp"
#include "magic/message_area.hpp"
#include "magic/resistance.hpp"
#include "magic/targets.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"

namespace tarno::magic::effects {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace ba = data::battle;
namespace mods = data::modifiers;
namespace terms = data::terms;

constexpr int kResistanceGrade = 9;  // holy 12: a stored grade of 0

// The caster's side of both magic spells here: a higher modifier lowers a monster's odds of
// resisting the armour spell.
int knowledgeModifier(const data::Tables& t, const Cast& cast) {
  return mods::modifier(t, mods::kAbility3MagicSuccess, adv::ability(t, cast.caster, 3));
}

std::string armourRaised(const Context& ctx) {
  return " は"_sj + terms::term(ctx.tables, terms::kArmourClass) + "を上昇させられた"_sj;
}

}  // namespace

// A miss returns before the message lines are cleared and before the wait, so it costs a draw but
// leaves the screen alone. A monster's cast ends before any draw.
void lowerSpellResistance(Context& ctx, const Cast& cast) {
  if (cast.byMonster()) return;
  data::Tables& t = ctx.tables;
  const int grade = extra(t, cast) == 0 ? kResistanceGrade : extra(t, cast);
  forEachMonsterTarget(ctx, cast, {.target = [&](int g, int m) {
    // Grade 3 gives a limit of 70, so whole draws 0 to 70 succeed, 71 in 100. The stored 0, read
    // as 9, gives 100, which no draw below 1 can exceed.
    if (num::intFloor(ctx.random.next() * 100) > 55 + 5 * grade) return;
    clearEffectLines(ctx);
    ctx.io.screen().print(groupName(ctx, g) + " は"_sj + terms::term(t, terms::kSpell) + "抵抗力を減らされた"_sj);
    const double left = ba::memberState(t, g, m, ba::member::kSpellEvasion) - amount(t, cast);
    // The evasion stops at 0, so repeated casts cannot push it negative.
    ba::setMemberState(t, g, m, ba::member::kSpellEvasion, std::max(left, 0.0));
    ui::messageWait(ctx);
  }});
}

void removeSpecials(Context& ctx, const Cast& cast) {
  if (cast.byMonster()) return;
  data::Tables& t = ctx.tables;
  const int knowledge = knowledgeModifier(t, cast);
  forEachMonsterTarget(ctx, cast, {.target = [&](int g, int m) {
    clearEffectLines(ctx);
    const bool evaded = beats(ba::memberState(t, g, m, ba::member::kSpellEvasion), ctx.random.next());
    const int chance = removeSpecialsChance(extra(t, cast), monsterTargetGap(t, g, cast.caster), knowledge);
    // An evaded spell skips the second draw, so a target uses one draw or two. Moving the chance
    // draw ahead of this test would shift the draws of later targets.
    if (evaded || chance < 100 * ctx.random.next()) {
      monsterResisted(ctx, g);
    } else {
      // Spell theft keeps its own mark in the units digit of this same number, so the old value is
      // passed on to be combined with the amount instead of being overwritten.
      const int seals = num::whole(ba::memberState(t, g, m, ba::member::kSeals));
      ba::setMemberState(t, g, m, ba::member::kSeals, sealSpecials(seals, amount(t, cast)));
      ctx.io.screen().print(groupName(ctx, g) + " は特殊能力を封じられた"_sj);
    }
    ui::messageWait(ctx);
  }});
}

void raiseEnemyArmour(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  if (cast.byMonster()) {
    forEachMemberTarget(ctx, cast, std::nullopt, [&](int slot) {
      clearEffectLines(ctx);
      ctx.io.screen().setColour(kMonsterColour);
      // A resistance sum of 100 wins only when the draw is below 0.25, a quarter of the time; at
      // 400 or more it wins against every draw below 1.
      if (resistanceSum(t, slot, cast.spell) > 400 * ctx.random.next()) return memberResisted(ctx, slot);
      ctx.io.screen().print(memberName(ctx, slot) + armourRaised(ctx));
      ui::messageWait(ctx);
      // Party slots count from 1 but the battle arrays from 0, hence the shift. Amounts add up
      // over repeated casts, as no upper limit is applied here.
      ba::setSlotValue(t, slot - 1, ba::slot::kArmourClass,
                       ba::slotValue(t, slot - 1, ba::slot::kArmourClass) + amount(t, cast));
    });
    return;
  }
  const int range = nullificationRange(extra(t, cast));
  const int knowledge = knowledgeModifier(t, cast);
  forEachMonsterTarget(ctx, cast, {.target = [&](int g, int m) {
    clearEffectLines(ctx);
    const int odds = data::monsters::level(t, ba::groupMonster(t, g)) - knowledge;
    // A range of 0 or less means no resistance and no draw. With a range of 40, a level 12 monster
    // against a modifier of 2 has odds of 10 and resists draws below 0.25. Spell evasion plays no
    // part here.
    if (range > 0 && odds > ctx.random.next() * range) {
      monsterResisted(ctx, g);
    } else {
      ctx.io.screen().print(groupName(ctx, g) + armourRaised(ctx));
      ba::setMemberState(t, g, m, ba::member::kArmourClass,
                         ba::memberState(t, g, m, ba::member::kArmourClass) + amount(t, cast));
    }
    ui::messageWait(ctx);
  }});
}

}  // namespace tarno::magic::effects

// Annihilation (magic kind 5) and the magic school's death (magic kind 6),
// battle only and a party member's casts. Annihilation makes monsters of one
// type, or up to one level, vanish, each with one draw; a monster that casts
// it achieves nothing. Death spares the type it exempts, then the monster's
// evasion and a chance from the strength, the level gap and the caster's
// knowledge decide.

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
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::magic::effects {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace ba = data::battle;
namespace mon = data::monsters;
namespace mods = data::modifiers;

constexpr int kByType = 1;
constexpr int kByLevel = 2;

}  // namespace

void annihilate(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  if (cast.byMonster()) {
    clearEffectLines(ctx);
    ctx.io.screen().setColour(kMonsterColour);
    ui::printAt(ctx.io.screen(), 26, 10,
                "しかし"_sj + data::terms::term(t, data::terms::kSpell) + "の効果はなかった"_sj);
    return ui::messageWait(ctx);
  }
  const int rule = amount(t, cast);
  const int bound = extra(t, cast);
  forEachMonsterTarget(ctx, cast, {.target = [&](int g, int m) {
    clearEffectLines(ctx);
    const int monster = ba::groupMonster(t, g);
    const float x = ctx.random.next();
    // Its evasion counts at half weight against the type rule.
    const bool resisted = (rule == kByType && ba::memberState(t, g, m, ba::member::kSpellEvasion) > x * 200) ||
                          (rule == kByType && mon::type(t, monster) != bound) ||
                          (rule == kByLevel && mon::level(t, monster) > bound);
    if (resisted) {
      monsterResisted(ctx, g);
    } else {
      ctx.io.screen().setColour(5);
      ui::printAt(ctx.io.screen(), 26, 10, groupName(ctx, g) + " は消滅した"_sj);
      ba::bookFall(t, g, m, cast.caster);
    }
    ui::messageWait(ctx);
  }});
}

void magicDeath(Context& ctx, const Cast& cast) {
  if (cast.byMonster()) return;
  data::Tables& t = ctx.tables;
  const int knowledge = mods::modifier(t, mods::kAbility3MagicSuccess, adv::ability(t, cast.caster, 3));
  forEachMonsterTarget(ctx, cast, {.target = [&](int g, int m) {
    clearEffectLines(ctx);
    const int monster = ba::groupMonster(t, g);
    bool resisted = mon::type(t, monster) == amount(t, cast);
    if (!resisted) resisted = beats(ba::memberState(t, g, m, ba::member::kSpellEvasion), ctx.random.next());
    if (!resisted) {
      const int chance = magicDeathChance(extra(t, cast), monsterTargetGap(t, g, cast.caster), knowledge);
      resisted = chance < 100 * ctx.random.next();
    }
    if (resisted) {
      monsterResisted(ctx, g);
    } else {
      ctx.io.screen().print(groupName(ctx, g) + " は倒れた"_sj);
      ba::bookFall(t, g, m, cast.caster);
    }
    ui::messageWait(ctx);
  }});
}

}  // namespace tarno::magic::effects

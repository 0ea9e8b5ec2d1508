// Holy paralysis, death and spell sealing (holy kinds 8-10), battle only.
// A member's cast: the monster may evade (and one resisting paralysis always
// does for kind 8), then a hold chance from the rate, the level gap and the
// caster's faith decides. A monster's cast: the member's resistance sum,
// then a hold chance from the gap and the member's luck with a second draw
// that lets about one cast in a hundred through, and against paralysis the
// member's items.

#include <string>

#include "core/numbers.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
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
#include "ui/waits.hpp"

namespace tarno::magic::effects {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace ba = data::battle;
namespace items = data::items;
namespace mods = data::modifiers;
namespace terms = data::terms;
namespace holy = data::spells::holy;

constexpr int kUnableToAct = 2;

std::string sealedLine(const Context& ctx) {
  return " は"_sj + terms::term(ctx.tables, terms::kSpell) + "を"_sj + terms::term(ctx.tables, terms::kSpellsSealed) +
         "た"_sj;
}

void disableMonsters(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  const int rate = successRate(extra(t, cast));
  const int faith = mods::modifier(t, mods::kAbility4HolySuccess, adv::ability(t, cast.caster, 4));
  forEachMonsterTarget(ctx, cast, {.target = [&](int g, int m) {
    clearEffectLines(ctx);
    const int monster = ba::groupMonster(t, g);
    const bool evaded = beats(ba::memberState(t, g, m, ba::member::kSpellEvasion), ctx.random.next()) ||
                        (cast.kind == holy::kParalyse && data::monsters::resistsParalysis(t, monster));
    const int hold = holdOnMonster(cast.kind, rate, monsterTargetGap(t, g, cast.caster), faith);
    if (evaded || hold < 100 * ctx.random.next()) {
      monsterResisted(ctx, g);
    } else if (cast.kind == holy::kParalyse) {
      ba::setMemberState(t, g, m, ba::member::kCondition, kUnableToAct);
      ctx.io.screen().print(groupName(ctx, g) + " は麻痺してしまった"_sj);
    } else if (cast.kind == holy::kKill) {
      ba::bookFall(t, g, m, cast.caster);
      ctx.io.screen().print(groupName(ctx, g) + " は倒れた"_sj);
    } else {
      const int seals = num::whole(ba::memberState(t, g, m, ba::member::kSeals));
      ba::setMemberState(t, g, m, ba::member::kSeals, seals / 10 * 10 + 1);
      ctx.io.screen().print(groupName(ctx, g) + sealedLine(ctx));
    }
    ui::messageWait(ctx);
    if (cast.kind == holy::kKill) clearBattleArea(ctx);
  }});
}

/// Whether one of the member's items guards it against a spell's paralysis
/// (one draw for every item that may).
bool guardedFromParalysis(Context& ctx, int row) {
  const data::Tables& t = ctx.tables;
  for (int k = 1; k <= data::settings::itemSlots(t); ++k) {
    const double cell = t.CharacterTable(row, adv::field::kFirstItemSlot + k - 1);
    if (!protects(t, cell, items::kParalysisProtection)) continue;
    const int item = carriedItem(cell);
    if (items::paralysisScope(t, item) == items::kGazeOnly || !items::paralysisProtection(t, item)) continue;
    if (beats(items::paralysisNullifyChance(t, item), ctx.random.next())) return true;
  }
  return false;
}

void disableParty(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int rate = successRate(extra(t, cast));
  forEachMemberTarget(ctx, cast, adv::condition::kStoneCeiling, [&](int slot) {
    const int row = party::memberRow(t, slot);
    clearEffectLines(ctx);
    screen.setColour(kMonsterColour);
    if (beats(resistanceSum(t, slot, cast.spell), ctx.random.next())) return memberResisted(ctx, slot);
    const int luck = mods::modifier(t, mods::kAbility7DangerAvoidance, adv::ability(t, row, 7));
    const int hold = holdOnMember(cast.kind, rate, memberTargetGap(t, slot, cast.caster), luck);
    // Both draws are made; the second lets about one cast in a hundred through.
    const bool missed = hold < 100 * ctx.random.next();
    const bool spared = 100 * ctx.random.next() > 1;
    if (missed && spared) return memberResisted(ctx, slot);
    if (cast.kind == holy::kParalyse && guardedFromParalysis(ctx, row)) return memberResisted(ctx, slot);
    const int condition = num::whole(t.CharacterTable(row, adv::field::kCondition));
    if (cast.kind == holy::kParalyse) {
      t.CharacterTable(row, adv::field::kCondition) = adv::condition::withParalysis(condition);
      screen.print(memberName(ctx, slot) + " は麻痺してしまった"_sj);
    } else if (cast.kind == holy::kKill) {
      t.CharacterTable(row, adv::field::kCondition) = adv::condition::kDead;
      t.CharacterTable(row, adv::field::kHitPoints) = 0;
      screen.print(memberName(ctx, slot) + " は倒れた"_sj);
      ui::messageWait(ctx);
    } else {
      ba::setSlotValue(t, slot - 1, ba::slot::kSpellSeal, 1);
      screen.print(memberName(ctx, slot) + sealedLine(ctx));
    }
    ui::messageWait(ctx);
  });
}

}  // namespace

void holyDisable(Context& ctx, const Cast& cast) {
  if (cast.byMonster()) return disableParty(ctx, cast);
  disableMonsters(ctx, cast);
}

}  // namespace tarno::magic::effects

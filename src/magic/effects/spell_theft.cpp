// Spell theft (holy kind 11), battle only. A member's cast empties the
// struck monsters' spell stores into the caster's own, up to the caster's
// maxima, and leaves the monsters' spells lost. A monster's cast empties the
// struck members' spells into its own store, up to what the battle gives a
// monster of its spell level.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/numbers.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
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
namespace mods = data::modifiers;
namespace terms = data::terms;

constexpr int kLevels = 9;
constexpr int kMostCredited = 10000;
constexpr int kSpellsLost = 2;

/// A school's store: the adventurer's counters and the monster's fields.
struct School {
  int left;       ///< `CharacterCounters` field of the points or counts left
  int maximum;    ///< its maximum
  int monster;    ///< the first of the two `MemberState` fields
  bool holy;
};
constexpr School kSchools[] = {
    {adv::counter::kHolyPointsLeft, adv::counter::kHolyPointsMax, ba::member::kHolyCapacity, true},
    {adv::counter::kMagicPointsLeft, adv::counter::kMagicPointsMax, ba::member::kMagicCapacity, false},
};

/// Where a monster keeps its count of level n: levels 1-4 in the first
/// field's digits, 5-8 in the second's, 9 in the second's fifth digit.
std::pair<int, int> countPlace(int first, int n) {
  if (n <= 4) return {first, n - 1};
  if (n <= 8) return {first + 1, n - 5};
  return {first + 1, 4};
}

int monsterCount(const data::Tables& t, int g, int m, int first, int n) {
  const auto [field, digit] = countPlace(first, n);
  return data::digits::digit(ba::memberState(t, g, m, field), digit);
}

void setMonsterCount(data::Tables& t, int g, int m, int first, int n, int count) {
  const auto [field, digit] = countPlace(first, n);
  ba::setMemberState(t, g, m, field, data::digits::withDigit(ba::memberState(t, g, m, field), digit, count));
}

/// The member's stores go into the caster's, as far as its maxima allow.
void creditCaster(data::Tables& t, const Cast& cast, int g, int m) {
  for (const School& school : kSchools) {
    if (adv::spellPointsAreTotals(t)) {
      const double taken = ba::memberState(t, g, m, school.monster);
      if (taken >= 1) {
        const int total = adv::spellPointTotal(t, cast.caster, school.left) + num::whole(taken);
        adv::setSpellPointTotal(t, cast.caster, school.left,
                                std::min(total, adv::spellPointTotal(t, cast.caster, school.maximum)));
      }
    } else {
      for (int n = 1; n <= kLevels; ++n) {
        const int count = adv::spellLevelPoints(t, cast.caster, school.left, n) + monsterCount(t, g, m, school.monster, n);
        adv::setSpellLevelPoints(t, cast.caster, school.left, n,
                                 std::min(count, adv::spellLevelPoints(t, cast.caster, school.maximum, n)));
      }
    }
    ba::setMemberState(t, g, m, school.monster, 0);
    ba::setMemberState(t, g, m, school.monster + 1, 0);
  }
  const int seals = num::whole(ba::memberState(t, g, m, ba::member::kSeals));
  ba::setMemberState(t, g, m, ba::member::kSeals, seals / 10 * 10 + kSpellsLost);
}

/// The member's spells go into the casting monster's store, up to what the
/// battle gives a monster of its spell level.
void creditMonster(data::Tables& t, const Cast& cast, int row) {
  const int g = cast.caster;
  const int m = cast.castingMember;
  const int monster = ba::groupMonster(t, g);
  for (const School& school : kSchools) {
    const int level = school.holy ? data::monsters::holySpellLevel(t, monster) : data::monsters::magicSpellLevel(t, monster);
    if (adv::spellPointsAreTotals(t)) {
      const int taken = std::min(adv::spellPointTotal(t, row, school.left), kMostCredited);
      const double store = ba::memberState(t, g, m, school.monster) + taken;
      ba::setMemberState(t, g, m, school.monster, std::min(store, 2.0 * level * level));
    } else {
      for (int n = 1; n <= kLevels; ++n) {
        const int cap = n == kLevels ? 2 : 9;
        const int count = n <= level ? std::min(monsterCount(t, g, m, school.monster, n) +
                                                    adv::spellLevelPoints(t, row, school.left, n), cap)
                                     : 0;
        setMonsterCount(t, g, m, school.monster, n, count);
      }
    }
    t.CharacterCounters(row, school.left) = 0;
  }
}

void stealFromMonsters(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  const int rate = successRate(extra(t, cast));
  const int faith = mods::modifier(t, mods::kAbility4HolySuccess, adv::ability(t, cast.caster, 4));
  forEachMonsterTarget(ctx, cast, {.target = [&](int g, int m) {
    clearEffectLines(ctx);
    const bool evaded = beats(ba::memberState(t, g, m, ba::member::kSpellEvasion), ctx.random.next());
    const int chance = 25 + 5 * rate - 2 * std::clamp(monsterTargetGap(t, g, cast.caster), -5, 5) + faith;
    if (evaded || chance < 100 * ctx.random.next()) {
      monsterResisted(ctx, g);
    } else {
      ctx.io.screen().print(groupName(ctx, g) + " から"_sj + terms::term(t, terms::kSpell) + "を奪い取った"_sj);
      creditCaster(t, cast, g, m);
    }
    ui::messageWait(ctx);
  }});
}

void stealFromParty(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  const double scale = t.ParameterBlock(data::pb::kAbilityScale) + 3;
  forEachMemberTarget(ctx, cast, std::nullopt, [&](int slot) {
    const int row = party::memberRow(t, slot);
    clearEffectLines(ctx);
    ctx.io.screen().setColour(kMonsterColour);
    if (beats(resistanceSum(t, slot, cast.spell), ctx.random.next())) return memberResisted(ctx, slot);
    if (ba::slotValue(t, slot - 1, ba::slot::ability(3)) > ctx.random.next() * scale) return memberResisted(ctx, slot);
    creditMonster(t, cast, row);
    ctx.io.screen().print(memberName(ctx, slot) + " は"_sj + terms::term(t, terms::kSpell) + "を奪い取られた"_sj);
    ui::messageWait(ctx);
  });
}

}  // namespace

void takeSpells(Context& ctx, const Cast& cast) {
  if (cast.byMonster()) return stealFromParty(ctx, cast);
  stealFromMonsters(ctx, cast);
}

}  // namespace tarno::magic::effects

/*
 * Resolves one monster's melee against one party slot, from the hit rolls to the choice of how
 * finishMelee closes the attack. meleeAttack fills a MeleeAttack record, strike adds landed blows,
 * damage and piercing to it, and criticalHit then decides whether the target's hit points drop
 * straight to 0. Ordinary damage is only summed here and handed on in the record. Random draws
 * come from one shared generator, so moving or skipping a draw changes later results.
 */
#include "battle/monster_actions/melee.hpp"

#include "battle/command_menu.hpp"
#include "battle/monster_actions/melee_rules.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "platform/platform.hpp"
#include "party/hit_rules.hpp"
#include "party/member_line.hpp"
#include "party/slots.hpp"

namespace tarno::battle::monster_actions {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace mon = data::monsters;
namespace items = data::items;

constexpr int kSealedSpecialAttacks = 1;  // tens digit of the seals

int condition(const data::Tables& t, int row) { return num::whole(t.CharacterTable(row, adv::field::kCondition)); }

int shownArmourClass(const data::Tables& t, int slot) { return num::whole(party::shownArmourClass(t, slot)); }

int statusTarget(const data::Tables& t, int row) { return num::whole(t.ResistanceTargets(row, data::danger::kAilment)); }

/// One landed blow of attack entry k: its bonus and then each die.
int blowDamage(Context& ctx, int monster, int k) {
  const data::Tables& t = ctx.tables;
  int damage = mon::attackConstant(t, monster, k);
  const int faces = mon::attackFaces(t, monster, k);
  // A draw of 0.5 on 6 faces gives floor(4.0) = 4; with no dice the bonus stands alone.
  for (int d = 0; d < mon::attackDice(t, monster, k); ++d) damage += num::intFloor(ctx.random.next() * faces + 1);
  return damage;
}

void strike(Context& ctx, int monster, MeleeAttack& a, const party::MeleeRules& rules, int chance) {
  const data::Tables& t = ctx.tables;
  const int shownAc = shownArmourClass(t, a.slot);
  int k = 1;
  for (int blow = 0; blow < a.blows; ++blow) {
    const int roll = num::intFloor(ctx.random.next() * 100 + 1);
    // A roll equal to the chance still lands: with 35, a roll of 35 hits and 36 misses.
    if (roll > chance) continue;
    ++a.landed;
    int damage = blowDamage(ctx, monster, k);
    if (rules.armourRule != data::settings::kArmourLowersHitRate) {
      const ArmourCut cut = cutByArmour(damage, shownAc);
      damage = cut.damage;
      a.pierced = a.pierced || cut.pierced;
    }
    // Doubling follows the armour cut: a blow of 10 cut to 6 ends as 12.
    if (doublesDamage(rules, condition(t, a.row))) damage *= 2;
    a.damage += damage;
    // k moves on only after a landed blow, so if the first of three blows misses, the second still
    // uses entry 1; the wrap keeps k within 1 to a.blows.
    k = k + 1 > a.blows ? 1 : k + 1;
  }
}

/// Whether one of the target's items stops a critical hit; only items that
/// are worn, belongings or marked to act while carried are tried.
bool itemStopsCritical(Context& ctx, int row) {
  const data::Tables& t = ctx.tables;
  for (int s = 1; s <= data::settings::itemSlots(t); ++s) {
    const int item = adv::itemNumber(t, row, s);
    if (item == 0) continue;
    if (!protectionActs(t, item, slotStateDigit(t, row, s), items::kCriticalHitProtection)) continue;
    if (!items::criticalHitProtection(t, item)) continue;
    if (ctx.random.next() * 100 < items::criticalHitNullifyChance(t, item)) return true;
  }
  return false;
}

/// The critical-hit trial after landed blows; every gate draws in its turn.
bool criticalHit(Context& ctx, int monster, const MeleeAttack& a, const party::MeleeRules& rules, int level) {
  const data::Tables& t = ctx.tables;
  const bool able = mon::hitsCritically(t, monster);
  // levelStops and saved are both drawn before the test below, even for a monster that cannot hit
  // critically. At level 20 the level stops draws under 0.58, and from level 49 it stops none.
  const bool levelStops = 49 - level > ctx.random.next() * 50;
  const bool saved = 19 - statusTarget(t, a.row) > ctx.random.next() * 20;
  if (!able || levelStops || saved) return false;
  // The same saving roll is made a second time: at target 9 each stops draws under 0.5, so about a
  // quarter of cases pass both.
  if (19 - statusTarget(t, a.row) > ctx.random.next() * 20) return false;
  // Lower armour classes stop more: at -10, 20 < draw * 40 holds for draws above 0.5. The draw is
  // made under every armour rule, though only kArmourLowersDamage uses it.
  const bool armourStops = shownArmourClass(t, a.slot) + 30 < ctx.random.next() * 40;
  if (rules.armourRule == data::settings::kArmourLowersDamage && armourStops) return false;
  return !itemStopsCritical(ctx, a.row);
}

}  // namespace

void meleeAttack(const MonsterTurn& turn, int slot) {
  Context& ctx = turn.ctx;
  const Actor& actor = turn.actor;
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  MeleeAttack a{.slot = slot, .row = party::memberRow(t, slot)};
  screen.locate(24, 8);
  screen.setColour(3);
  a.fallen = adv::condition::isDeadOrWorse(condition(t, a.row));
  screen.print(ba::shownName(t, actor.g) + " は "_sj + adv::name(t, a.row) + " を"_sj);
  a.blows = mon::attackCount(t, actor.monster);

  const party::MeleeRules rules = party::meleeRules(t);
  const int level = mon::level(t, actor.monster);
  const party::MeleeTarget target{
      .guarding = ba::slotValue(t, slot - 1, ba::slot::kCommand) % 10 == command::kGuard,
      .condition = condition(t, a.row),
      .shownArmourClass = shownArmourClass(t, slot),
      .level = adv::level(t, a.row),
  };
  strike(ctx, actor.monster, a, rules, party::meleeHitChance(rules, level, target));

  const int seals = num::whole(ba::memberState(t, actor.g, actor.m, ba::member::kSeals));
  // A sealed attack keeps its blow damage but skips the critical trial and its draws.
  if (a.landed == 0 || data::digits::digit(seals, data::digits::kTensDigit) == kSealedSpecialAttacks) {
    finishMelee(turn, a, MeleeSequel::kReport);
    return;
  }
  if (!criticalHit(ctx, actor.monster, a, rules, level)) {
    finishMelee(turn, a, MeleeSequel::kRiderRolls);
    return;
  }
  say(ctx, 24, 10, "攻撃して致命傷を与えた"_sj);
  t.CharacterTable(a.row, adv::field::kHitPoints) = 0;
  finishMelee(turn, a, MeleeSequel::kAfterDamage);
}

}  // namespace tarno::battle::monster_actions

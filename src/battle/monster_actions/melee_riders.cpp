// The end of a monster's melee: which special attacks ride on the landed
// blows, the report, the level drain, death, the status riders and the HP
// shown. The saving roll against a rider is made once per occupied item
// slot, before that slot's item is tried, so a target without items makes
// none; the drain has no saving roll.

#include <algorithm>

#include "battle/monster_actions/melee.hpp"
#include "core/sjis.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "data/line_format.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"

namespace tarno::battle::monster_actions {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace mon = data::monsters;
namespace items = data::items;
namespace terms = data::terms;
namespace pb = data::pb;


Single& conditionOf(data::Tables& t, int row) { return t.CharacterTable(row, adv::field::kCondition); }
Single& hitPointsOf(data::Tables& t, int row) { return t.CharacterTable(row, adv::field::kHitPoints); }


// Party slots count from 1 and the battle arrays from 0, hence the slot less 1 here and in the
// slotValue calls below.
void cancelCommand(data::Tables& t, int slot) { ba::setSlotValue(t, slot - 1, ba::slot::kCommand, 0); }

// A lower resistance figure saves more often: 9 saves on draws below 0.5, since 19 - 9 = 10 must
// exceed draw × 20, while 19 or more never saves.
bool savesStatus(Context& ctx, int row) {
  return 19 - num::whole(ctx.tables.ResistanceTargets(row, data::danger::kAilment)) > ctx.random.next() * 20;
}

/// Whether the item tried for a rider stops it: only when its protection is
/// in force is a draw made against its chance.
bool itemStops(Context& ctx, int item, int stateDigit, bool resists, items::CarryEffect effect, int chance) {
  if (!resists || !protectionActs(ctx.tables, item, stateDigit, effect)) return false;
  return ctx.random.next() * 100 < chance;
}

/// A status rider's saving roll, then the slot's item.
void guardStatus(Context& ctx, bool& mark, int row, int item, int stateDigit, bool resists, items::CarryEffect effect,
                 int chance) {
  // The save is rolled even when the mark is already false. Nothing here sets a mark again, so one
  // success at any slot ends the rider for this attack.
  if (savesStatus(ctx, row)) {
    mark = false;
    return;
  }
  if (itemStops(ctx, item, stateDigit, resists, effect, chance)) mark = false;
}

void rollRiders(const MonsterTurn& turn, MeleeAttack& a) {
  Context& ctx = turn.ctx;
  const data::Tables& t = ctx.tables;
  const int monster = turn.actor.monster;
  const int row = a.row;
  const int luckValue = ba::slotValue(t, a.slot - 1, ba::slot::ability(adv::abilities::kLuck));
  // A target that cannot act resists with 0, so any draw above 0 lets the status riders through.
  // Otherwise health 15 and luck 11 give 41.
  const int resistance = adv::canAct(t, row)
                             ? 2 * ba::slotValue(t, a.slot - 1, ba::slot::ability(adv::abilities::kHealth)) + luckValue
                             : 0;
  // With kAbilityScale at 18 the scale is 41: luck 11 lets the drain hold on draws above about
  // 0.27, and a resistance of 41 lets a status rider hold on draws above 41 / 123, a third.
  const double scale = 2 * t.ParameterBlock(pb::kAbilityScale) + 5;

  // The four draws are made in this order whether or not the monster has the special attack, so
  // skipping one would shift the random numbers that follow. The drain weighs luck alone.
  const bool drainHolds = luckValue < ctx.random.next() * scale;
  if (mon::levelsDrained(t, monster) > 0 && drainHolds) a.drained = mon::levelsDrained(t, monster);
  const bool poisonHolds = resistance < ctx.random.next() * scale * 3;
  a.poison = mon::poisons(t, monster) && poisonHolds;
  const bool paralysisHolds = resistance < ctx.random.next() * scale * 3;
  a.paralysis = mon::paralyses(t, monster) && paralysisHolds;
  const bool petrificationHolds = resistance < ctx.random.next() * scale * 3;
  a.petrification = mon::petrifies(t, monster) && petrificationHolds;

  // An occupied slot makes three to seven draws: a saving roll for each status rider, and an item
  // draw for the drain and for each failed save where the protection acts.
  for (int s = 1; s <= data::settings::itemSlots(t); ++s) {
    const int item = adv::itemNumber(t, row, s);
    if (item == 0) continue;
    const int state = slotStateDigit(t, row, s);
    if (itemStops(ctx, item, state, items::drainProtection(t, item), items::kDrainProtection,
                  items::drainAttackNullifyChance(t, item)))
      a.drained = 0;
    guardStatus(ctx, a.poison, row, item, state, items::poisonProtection(t, item), items::kPoisonProtection,
                items::poisonAttackNullifyChance(t, item));
    guardStatus(ctx, a.paralysis, row, item, state, items::paralysisProtection(t, item), items::kParalysisProtection,
                items::paralysisAttackNullifyChance(t, item));
    guardStatus(ctx, a.petrification, row, item, state, items::petrificationProtection(t, item),
                items::kPetrificationProtection, items::petrificationAttackNullifyChance(t, item));
  }
}

/// A roll of 1 to `faces` that gives 0 only for a die of no sides.
int hpRoll(Context& ctx, int faces) { return num::intFloor(ctx.random.next() * static_cast<float>(faces) + 0.999f); }

/// The maximum HP the target keeps at its new level.
int loweredMaximum(Context& ctx, int row, int newLevel) {
  const data::Tables& t = ctx.tables;
  const int cls = adv::classRow(t, row);
  const int oldMaximum = num::whole(t.CharacterTable(row, adv::field::kMaxHitPoints));
  const int increaseDie = data::classes::hpIncreaseDie(t, cls);
  // Without rerolling, a single increase die comes off however many levels were taken: an old
  // maximum of 30 and a roll of 6 leave 24.
  if (!data::settings::rerollHitPoints(t)) return std::max(1, oldMaximum - hpRoll(ctx, increaseDie));
  // Rerolling builds the maximum anew from the class's constant and dice, so the result may exceed
  // the old maximum; the caller still takes at least 1.
  int maximum = data::classes::hpBaseConstant(t, cls) + hpRoll(ctx, data::classes::hpStartDie(t, cls));
  const int modifier =
      data::modifiers::modifier(t, data::modifiers::kAbility2HpPerLevel, adv::ability(t, row, adv::abilities::kHealth));
  for (int l = 2; l <= newLevel; ++l) maximum += hpRoll(ctx, increaseDie) + modifier;
  return maximum;
}

// The row, the level and the recount flag reach learn through the parameter block, so the three
// cells are written before the call; kSpellOrItem carries the level here.
void refitSpellPoints(const MonsterTurn& turn, int row, int level) {
  data::Tables& t = turn.ctx.tables;
  t.ParameterBlock(pb::kCharacter) = row;
  t.ParameterBlock(pb::kSpellOrItem) = level;
  t.ParameterBlock(pb::kRecountOnly) = 1;
  turn.spells.learn(turn.ctx);
}

// kLost makes finishMelee skip the death and status steps; kGoOn also stands for a drain that did
// not happen.
enum class AfterDrain { kGoOn, kLost };

/// The level drain; the target may be lost.
AfterDrain drain(const MonsterTurn& turn, MeleeAttack& a) {
  Context& ctx = turn.ctx;
  data::Tables& t = ctx.tables;
  // The crisis draw comes last, so it is made only for a pending drain on a slot not yet marked.
  // An avoided drain leaves the slot unmarked and open to a later one.
  if (turn.state.drained[a.slot - 1] || a.drained == 0 || avoidsCrisis(ctx, a.row)) return AfterDrain::kGoOn;
  turn.state.drained[a.slot - 1] = true;
  const std::string& name = adv::name(t, a.row);
  clearRiderLine(ctx);
  ctx.io.screen().print(name + " は"_sj + terms::term(t, terms::kLevel) + "を "_sj + data::printedNumber(a.drained) +
                        " 下げられた"_sj);
  ctx.io.sleep(1000);
  ui::messageWait(ctx);
  const int level = adv::level(t, a.row);
  // The cap keeps the level from going below 0: a drain of 3 on level 2 takes 2, and the target is
  // lost.
  const int levels = std::min(a.drained, level);
  adv::setLevel(t, a.row, level - levels);
  if (level - levels < 1) {
    cancelCommand(t, a.slot);
    hitPointsOf(t, a.row) = 0;
    t.CharacterCounters(a.row, adv::counter::kExperience) = 0;
    conditionOf(t, a.row) = adv::condition::kLost;
    clearRiderLine(ctx);
    ctx.io.screen().print(name + " は消失した !"_sj);
    a.waited = false;
    return AfterDrain::kLost;
  }
  ba::setSlotValue(t, a.slot - 1, ba::slot::kPendingDrain,
                   ba::slotValue(t, a.slot - 1, ba::slot::kPendingDrain) + levels);
  const int oldMaximum = num::whole(t.CharacterTable(a.row, adv::field::kMaxHitPoints));
  // The loss is at least 1 even when the reroll came out higher: old maximum 30 and new 34 give 1,
  // not -4.
  const int loss = std::max(1, oldMaximum - loweredMaximum(ctx, a.row, level - levels));
  clearRiderLine(ctx);
  ctx.io.screen().print("そして"_sj + terms::term(t, terms::kHitPoints) + "が "_sj + data::printedNumber(loss) + " 減少した"_sj);
  ui::messageWait(ctx);
  // Current HP lose the same amount as the maximum and may reach 0, which finishMelee then turns
  // into death.
  hitPointsOf(t, a.row) = std::max(0.0, hitPointsOf(t, a.row) - loss);
  t.CharacterTable(a.row, adv::field::kMaxHitPoints) = std::max(1, oldMaximum - loss);
  refitSpellPoints(turn, a.row, level - levels);
  return AfterDrain::kGoOn;
}

void riderMessage(Context& ctx, const std::string& text) {
  clearRiderLine(ctx);
  ctx.io.screen().print(text);
}

/// The riders that took hold, unless the target's luck spares it all three.
void applyStatusRiders(const MonsterTurn& turn, MeleeAttack& a) {
  Context& ctx = turn.ctx;
  data::Tables& t = ctx.tables;
  // One draw decides for all three riders, and it is made even when none of them took hold.
  if (avoidsCrisis(ctx, a.row)) return;
  const std::string& name = adv::name(t, a.row);
  if (a.poison) {
    riderMessage(ctx, name + " は毒に侵された"_sj);
    conditionOf(t, a.row) = adv::condition::withPoison(num::whole(conditionOf(t, a.row)));
    // The wait follows at once, so the mark keeps closeTurn from waiting a second time.
    a.waited = true;
    ui::messageWait(ctx);
  }
  if (a.paralysis) {
    riderMessage(ctx, name + " は麻痺した"_sj);
    cancelCommand(t, a.slot);
    conditionOf(t, a.row) = adv::condition::withParalysis(num::whole(conditionOf(t, a.row)));
    a.waited = true;
    ui::messageWait(ctx);
  }
  if (a.petrification) {
    riderMessage(ctx, name + " は"_sj + terms::term(t, terms::kPetrification) + "した"_sj);
    cancelCommand(t, a.slot);
    conditionOf(t, a.row) = adv::condition::stonedCondition(num::whole(conditionOf(t, a.row)));
    // No wait is made here, so the mark is taken back, even if poison or paralysis set it, and
    // closeTurn waits for this message.
    a.waited = false;
  }
}

void closeTurn(Context& ctx, const MeleeAttack& a) {
  if (!a.waited) ui::messageWait(ctx);
  ctx.io.screen().setColour(6);
}

}  // namespace

// The sequel only chooses the entry point; the steps then run downwards. kRiderRolls goes through
// riders, report and drain, kReport skips the riders, and kAfterDamage starts at the drain because
// the HP are already taken.
void finishMelee(const MonsterTurn& turn, MeleeAttack& a, MeleeSequel sequel) {
  Context& ctx = turn.ctx;
  data::Tables& t = ctx.tables;
  if (sequel == MeleeSequel::kRiderRolls) {
    if (!(data::settings::armourClassRule(t) == data::settings::kArmourLowersDamage && !a.pierced)) rollRiders(turn, a);
    sequel = MeleeSequel::kReport;
  }
  if (sequel == MeleeSequel::kReport) {
    say(ctx, 26, 10, data::printedNumber(a.blows) + " 回攻撃して"_sj);
    if (a.landed == 0) {
      say(ctx, 30, 12, "はずれた !"_sj);
      corrodeOnMiss(turn, a);
      closeTurn(ctx, a);
      return;
    }
    say(ctx, 28, 12, data::printedNumber(a.damage) + " の"_sj + terms::term(t, terms::kDamage) + "を与えた"_sj);
    // A target that had fallen before the blows keeps HP 0, not less.
    hitPointsOf(t, a.row) = std::max(0.0, hitPointsOf(t, a.row) - a.damage);
  }
  if (drain(turn, a) == AfterDrain::kGoOn) {
    // A target that had already fallen can still be drained, but it does not die again and gets no
    // status, HP display, corrosion or closing wait.
    if (a.fallen) {
      ctx.io.screen().setColour(6);
      return;
    }
    // This catches HP used up by the blows, by a critical hit or by the drain. Death ends the turn
    // before the HP display and the corrosion, which a lost target does reach.
    if (hitPointsOf(t, a.row) < 1) {
      hitPointsOf(t, a.row) = 0;
      conditionOf(t, a.row) = adv::condition::kDead;
      cancelCommand(t, a.slot);
      riderMessage(ctx, adv::name(t, a.row) + " は死んだ"_sj);
      a.waited = false;
      closeTurn(ctx, a);
      return;
    }
    applyStatusRiders(turn, a);
  }
  showPartyHitPoints(ctx, a.slot);
  corrodeOnHit(turn, a);
  closeTurn(ctx, a);
}

}  // namespace tarno::battle::monster_actions

// Changing a target's condition (magic kind 7), battle only: sleep,
// paralysis or stone, or one of two or three drawn for each target. A
// monster may evade, be immune, or resist by a chance from the strength,
// the level gap and the caster's knowledge. A member may resist by its
// resistance sum or by a threshold from the gap and its luck, and against
// paralysis and stone by its items, which then spare it without a word.

#include <string>

#include "core/numbers.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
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
namespace mon = data::monsters;

constexpr int kSleepOrParalysis = 4;
constexpr int kAnyOfThree = 5;

/// The condition field 4 names, or one drawn for this target.
Condition chooseCondition(Random& random, int choice) {
  if (choice < kSleepOrParalysis) return static_cast<Condition>(choice);
  return static_cast<Condition>(num::intFloor(random.next() * (choice - 2)) + 1);
}

std::string conditionLine(const Context& ctx, Condition c) {
  if (c == Condition::kSleep) return " は眠ってしまった"_sj;
  if (c == Condition::kParalysis) return " は麻痺してしまった"_sj;
  return " は"_sj + data::terms::term(ctx.tables, data::terms::kPetrification) + "してしまった"_sj;
}

void changeMonsters(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  const int choice = amount(t, cast);
  const int knowledge = mods::modifier(t, mods::kAbility3MagicSuccess, adv::ability(t, cast.caster, 3));
  MonsterVisit visit;
  visit.living = [&](int, int) { clearEffectLines(ctx); };
  visit.target = [&](int g, int m) {
    const int monster = ba::groupMonster(t, g);
    bool resisted = beats(ba::memberState(t, g, m, ba::member::kSpellEvasion), ctx.random.next());
    const Condition c = resisted ? Condition::kSleep : chooseCondition(ctx.random, choice);
    if (!resisted) {
      const bool immune = (c == Condition::kParalysis && mon::resistsParalysis(t, monster)) ||
                          (c == Condition::kStone && mon::resistsPetrification(t, monster));
      const int chance = conditionOnMonster(c, extra(t, cast), monsterTargetGap(t, g, cast.caster),
                                            mon::resistsSleep(t, monster), knowledge);
      resisted = immune || chance < 1000 * ctx.random.next();
    }
    if (resisted) {
      monsterResisted(ctx, g);
    } else {
      ba::setMemberState(t, g, m, ba::member::kCondition, c == Condition::kSleep ? 1 : 2);
      ctx.io.screen().print(groupName(ctx, g) + conditionLine(ctx, c));
    }
    ui::messageWait(ctx);
  };
  forEachMonsterTarget(ctx, cast, visit);
}

/// Whether one of the member's items nullifies the spell's paralysis or
/// stone (one draw for every item that may, until one does).
bool guarded(Context& ctx, int row, Condition c) {
  const data::Tables& t = ctx.tables;
  const bool paralysis = c == Condition::kParalysis;
  for (int k = 1; k <= data::settings::itemSlots(t); ++k) {
    const double cell = t.CharacterTable(row, adv::field::kFirstItemSlot + k - 1);
    if (!protects(t, cell, paralysis ? items::kParalysisProtection : items::kPetrificationProtection)) continue;
    const int item = carriedItem(cell);
    const int reach = paralysis ? items::paralysisScope(t, item) : items::petrificationScope(t, item);
    const bool resists = paralysis ? items::paralysisProtection(t, item) : items::petrificationProtection(t, item);
    if (reach == items::kGazeOnly || !resists) continue;
    const int chance = paralysis ? items::paralysisNullifyChance(t, item) : items::petrificationNullifyChance(t, item);
    if (beats(chance, ctx.random.next())) return true;
  }
  return false;
}

void changeParty(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int choice = amount(t, cast);
  forEachMemberTarget(ctx, cast, adv::condition::kLivingAtMost, [&](int slot) {
    const int row = party::memberRow(t, slot);
    clearEffectLines(ctx);
    screen.setColour(kMonsterColour);
    if (beats(resistanceSum(t, slot, cast.spell), ctx.random.next())) return memberResisted(ctx, slot);
    const int luck = mods::modifier(t, mods::kAbility7DangerAvoidance, adv::ability(t, row, 7));
    const int threshold = conditionOnMember(memberTargetGap(t, slot, cast.caster), luck);
    const bool missed = threshold < 100 * ctx.random.next();
    const bool spared = 100 * ctx.random.next() > 1;
    if (missed && spared) return memberResisted(ctx, slot);
    const Condition c = chooseCondition(ctx.random, choice);
    if (c != Condition::kSleep && guarded(ctx, row, c)) return;
    const int condition = num::whole(t.CharacterTable(row, adv::field::kCondition));
    namespace cond = adv::condition;
    t.CharacterTable(row, adv::field::kCondition) = c == Condition::kSleep       ? cond::fallenAsleep(condition)
                                                    : c == Condition::kParalysis ? cond::withParalysis(condition)
                                                                                 : cond::stonedCondition(condition);
    screen.print(memberName(ctx, slot) + conditionLine(ctx, c));
    ui::messageWait(ctx);
  });
}

}  // namespace

void changeCondition(Context& ctx, const Cast& cast) {
  // A condition other than the five the editor offers touches nobody.
  const int choice = amount(ctx.tables, cast);
  if (choice < 1 || choice > kAnyOfThree) return;
  if (cast.byMonster()) return changeParty(ctx, cast);
  changeMonsters(ctx, cast);
}

}  // namespace tarno::magic::effects

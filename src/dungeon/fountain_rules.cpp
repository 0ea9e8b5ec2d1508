/*
 * Decides whether a fountain's parameters describe an effect and carries that effect out on one
 * roster row. fountainActs has to approve a fountain before enterFountain gets it, because the
 * effects use mode and target without checking their ranges again. Random choices draw from the
 * context's generator, and results go straight into the character tables.
 */
#include <algorithm>

#include "core/random.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/parameter_block.hpp"
#include "dungeon/fountain.hpp"
#include "party/abilities.hpp"
#include "party/class_change.hpp"

namespace tarno::dungeon {
namespace {

namespace adv = data::adventurers;
namespace field = adv::field;
namespace counter = adv::counter;
namespace classes = data::classes;

enum Kind { kLastAbility = 8, kClass = 9, kAge = 10, kAlignment = 11, kHitPoints = 12, kSpellPoints = 13, kCondition = 14 };
constexpr int kRaise = 1, kLower = 2, kEither = 3;
constexpr int kFixed = 1;
constexpr int kClasses = 15;
constexpr int kConditionChoices = 6;
constexpr int kDaysPerYear = 365;

int direction(Context& ctx, int mode) {
  // The draw gives 0 or 1, which becomes 1 or -1: 0.3 raises, 0.8 lowers.
  if (mode == kEither) return 1 - 2 * num::intFloor(ctx.random.next() * 2);
  return mode == kLower ? -1 : 1;
}

void changeAbility(Context& ctx, int row, const Fountain& f) {
  data::Tables& t = ctx.tables;
  const int d = direction(ctx, f.mode);
  const int maximum = party::raisedAbilityLimit(t, row, f.kind);
  const int v = adv::ability(t, row, f.kind);
  int a = f.amount;
  // Raising stops at the member's own limit: 16 with 4 points and a limit of 18 gains 2.
  if (d != -1 && v + a > maximum) a = maximum - v;
  // Lowering stops at 0: 3 with 5 points loses 3, and an ability of 0 makes the member lost below.
  if (d == -1 && v < a) a = v;
  const int now = std::clamp(v + a * d, 0, 99);
  adv::setAbility(t, row, f.kind, now);
  if (now < 1) t.CharacterTable(row, field::kCondition) = adv::condition::kLost;
}

void changeClass(Context& ctx, int row, const Fountain& f, const std::function<void(Context&)>& learn) {
  data::Tables& t = ctx.tables;
  int c = f.target;
  if (f.mode <= kFixed) {
    if (!classes::inUse(t, c)) return;
  } else {
    bool any = false;
    for (int k = 0; k < kClasses; ++k) any = any || classes::inUse(t, k);
    // Without this test the draw below would never end in a scenario that uses no class.
    if (!any) return;
    do c = num::intFloor(ctx.random.next() * kClasses);
    while (!classes::inUse(t, c));
  }
  party::changeClass(t, row, c);
  if (!party::classLearnsSpells(t, c)) return;
  // The level is read after the class change, so the new state decides how many times `learn`
  // runs.
  for (int level = 1; level <= adv::level(t, row); ++level) {
    // `learn` receives nothing but the context, so the member and the level reach it through the
    // ParameterBlock, set afresh before each call.
    t.ParameterBlock(data::pb::kCharacter) = row;
    t.ParameterBlock(data::pb::kSpellOrItem) = level;
    t.ParameterBlock(data::pb::kRecountOnly) = 0;
    learn(ctx);
  }
}

// Choice 3 takes the last line; choices 5 and 6 give 20000 and 25000.
int conditionOfChoice(int c) {
  if (c == 1) return adv::condition::kFit;
  if (c == 4) return adv::condition::kStoned;
  if (c > 4) return (c - 1) * 5000;
  return c == 2 ? adv::condition::kParalysed : adv::condition::kFitAndPoisoned;
}

}  // namespace

bool fountainActs(const data::Tables& t, const Fountain& f) {
  if (f.kind < 1 || f.kind > kCondition) return false;
  if (f.kind <= kLastAbility || f.kind == kAge) {
    if (f.mode < kRaise || f.mode > kEither) return false;
  }
  if (f.kind == kAge && data::settings::ageNotUsed(t)) return false;
  if (f.kind == kAlignment && !data::settings::alignmentUsed(t)) return false;
  // The target counts only for a fixed choice; a random one ignores it, so its value is not tested
  // then. The same holds for alignment and condition below.
  if (f.kind == kClass && f.mode <= kFixed && (f.target < 0 || f.target >= kClasses)) return false;
  if (f.kind == kAlignment && f.mode == kFixed && (f.target < 1 || f.target > 3)) return false;
  if (f.kind == kCondition && f.mode == kFixed && (f.target < 1 || f.target > kConditionChoices)) return false;
  return true;
}

void enterFountain(Context& ctx, int row, const Fountain& f, const std::function<void(Context&)>& learn) {
  data::Tables& t = ctx.tables;
  if (f.kind <= kLastAbility) {
    changeAbility(ctx, row, f);
    return;
  }
  switch (f.kind) {
    case kClass: changeClass(ctx, row, f, learn); return;
    // Age is kept in days: an amount of 2 that lowers takes off 730.
    case kAge: t.CharacterTable(row, field::kAge) = t.CharacterTable(row, field::kAge) + f.amount * kDaysPerYear * direction(ctx, f.mode); return;
    case kAlignment:
      // A draw of 0.7 gives 2.1, cut to 2, and so alignment 3.
      adv::setAlignment(t, row, f.mode == kFixed ? f.target : num::intFloor(ctx.random.next() * 3) + 1);
      return;
    case kHitPoints: t.CharacterTable(row, field::kHitPoints) = t.CharacterTable(row, field::kMaxHitPoints).value(); return;
    case kSpellPoints:
      t.CharacterCounters(row, counter::kHolyPointsLeft) = t.CharacterCounters(row, counter::kHolyPointsMax);
      t.CharacterCounters(row, counter::kMagicPointsLeft) = t.CharacterCounters(row, counter::kMagicPointsMax);
      return;
    case kCondition: {
      const int c = f.mode == kFixed ? f.target : num::intFloor(ctx.random.next() * kConditionChoices) + 1;
      t.CharacterTable(row, field::kCondition) = conditionOfChoice(c);
      return;
    }
    default: return;
  }
}

}  // namespace tarno::dungeon

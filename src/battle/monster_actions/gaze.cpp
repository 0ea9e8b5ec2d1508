// A monster's disabling gaze at one party member, and a sleeping monster's
// chance to wake. A gaze puts the member to sleep, turns it to stone or
// paralyses it, by the monster's gaze; only the seal, the member's state
// and its luck stop a sleeping gaze, while stone and paralysis also meet a
// saving roll and the member's protective items. The member loses its
// command for the round whatever the outcome.

#include <string>

#include "battle/monster_actions/monster_turn.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"

namespace tarno::battle::monster_actions {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace mon = data::monsters;
namespace items = data::items;

constexpr int kSealed = 1;
constexpr int kAsleep = 1;
constexpr int kAlwaysWakes = 9;

/// How one kind of gaze meets an item's protection.
struct GazeGuard {
  bool (*resists)(const data::Tables&, int);
  int (*scope)(const data::Tables&, int);
  items::CarryEffect carried;
  int (*chance)(const data::Tables&, int);
};

constexpr GazeGuard kStoneGuard{items::petrificationProtection, items::petrificationScope,
                                items::kPetrificationProtection, items::petrificationNullifyChance};
constexpr GazeGuard kParalysisGuard{items::paralysisProtection, items::paralysisScope, items::kParalysisProtection,
                                    items::paralysisNullifyChance};

/// Whether one of the member's items nullifies the gaze; the first that
/// does ends the search, and each item that reaches its chance draws.
bool itemNullifies(Context& ctx, int row, const GazeGuard& guard) {
  const data::Tables& t = ctx.tables;
  for (int s = 1; s <= data::settings::itemSlots(t); ++s) {
    const int item = adv::itemNumber(t, row, s);
    if (item == 0 || !guard.resists(t, item) || guard.scope(t, item) == items::kSpellsOnly) continue;
    if (!protectionActs(t, item, slotStateDigit(t, row, s), guard.carried)) continue;
    if (ctx.random.next() * 100 < guard.chance(t, item)) return true;
  }
  return false;
}

bool gazeHolds(const MonsterTurn& turn, int row) {
  Context& ctx = turn.ctx;
  const data::Tables& t = ctx.tables;
  const Actor& a = turn.actor;
  const int seals = num::whole(ba::memberState(t, a.g, a.m, ba::member::kSeals));
  if (data::digits::digit(seals, data::digits::kThousandsDigit) == kSealed) return false;
  if (t.CharacterTable(row, adv::field::kCondition) > adv::condition::kStoned - 1) return false;
  if (avoidsCrisis(ctx, row)) return false;
  const int kind = mon::gaze(t, a.monster);
  if (kind < mon::kPetrifyingGaze) return true;
  if (t.ResistanceTargets(row, data::danger::kTransformation) < ctx.random.next() * 20) return false;
  return !itemNullifies(ctx, row, kind == mon::kPetrifyingGaze ? kStoneGuard : kParalysisGuard);
}

int disabled(int kind, int c) {
  if (kind >= mon::kParalysingGaze) return adv::condition::withParalysis(c);
  if (kind == mon::kPetrifyingGaze) return adv::condition::stonedCondition(c);
  return adv::condition::fallenAsleep(c);
}

}  // namespace

void gaze(const MonsterTurn& turn, int slot, int row) {
  Context& ctx = turn.ctx;
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  say(ctx, 0, 8, std::string(8, ' '));
  screen.locate(24, 8);
  screen.setColour(3);
  screen.print(ba::shownName(t, turn.actor.g) + " は "_sj + adv::name(t, row) + " を"_sj);
  say(ctx, 24, 10, data::terms::term(t, data::terms::kGlare));
  if (gazeHolds(turn, row)) {
    say(ctx, 24, 12, adv::name(t, row) + " は動けなくなった"_sj);
    Single& condition = t.CharacterTable(row, adv::field::kCondition);
    condition = disabled(mon::gaze(t, turn.actor.monster), num::whole(condition));
  } else {
    say(ctx, 30, 12, "しかし　効果は無かった"_sj);
  }
  ba::setSlotValue(t, slot - 1, ba::slot::kCommand, 0);
  ui::messageWait(ctx);
}

void tryToWake(const MonsterTurn& turn) {
  Context& ctx = turn.ctx;
  data::Tables& t = ctx.tables;
  const Actor& a = turn.actor;
  const int degree = mon::waking(t, a.monster);
  const float x = ctx.random.next();
  const bool asleep = ba::memberState(t, a.g, a.m, ba::member::kCondition) == kAsleep;
  const int level = mon::level(t, a.monster);
  if (degree > 0 && asleep && (2 * level + 10 * degree > x * 100 || degree == kAlwaysWakes))
    ba::setMemberState(t, a.g, a.m, ba::member::kCondition, 0);
}

}  // namespace tarno::battle::monster_actions

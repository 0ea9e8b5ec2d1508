// A corroding monster's melee breaks one piece of the target's equipment:
// body armour when its blows land, the weapon or shield that parried them
// when they all miss. The broken piece becomes the broken item, carried,
// and the party's armour classes are refitted with the battle's own changes
// kept.

#include <array>
#include <functional>

#include "battle/monster_actions/melee.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "platform/platform.hpp"
#include "party/slot_stats.hpp"
#include "party/slots.hpp"
#include "ui/waits.hpp"

namespace tarno::battle::monster_actions {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace mon = data::monsters;
namespace items = data::items;

/// The broken item, identified and carried.
constexpr int kBrokenSlotValue = adv::wholeSlotValue(items::kBrokenItem, adv::ItemState::kCarried, true);

bool bodyArmour(int kind) { return kind == items::kArmour || kind == items::kHelmet || kind == items::kGauntlets; }
bool parries(int kind) {
  return kind == items::kWeapon || kind == items::kShield || kind == items::kLargeWeapon || kind == items::kLargeShield;
}

/// The first worn item of the kinds `corrodible` that does not resist;
/// 0 when every candidate resisted or there is none.
int slotThatBreaks(Context& ctx, int row, const std::function<bool(int)>& corrodible,
                   const std::function<bool(double, int)>& resists) {
  const data::Tables& t = ctx.tables;
  for (int s = 1; s <= data::settings::itemSlots(t); ++s) {
    const int item = adv::itemNumber(t, row, s);
    if (item == 0 || slotStateDigit(t, row, s) == 0 || !corrodible(items::kind(t, item))) continue;
    if (!items::corrosionProtection(t, item)) return s;
    if (resists(ctx.random.next() * 100, items::corrosionEscapeChance(t, item))) continue;
    return s;
  }
  return 0;
}

void breakItem(Context& ctx, int row, int slot) {
  ui::messageWait(ctx);
  ctx.tables.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1) = kBrokenSlotValue;
  party::refitArmourClass(ctx.tables);
}

}  // namespace

void corrodeOnHit(const MonsterTurn& turn, const MeleeAttack& a) {
  Context& ctx = turn.ctx;
  const data::Tables& t = ctx.tables;
  if (mon::corrodesArmour(t, turn.actor.monster) < mon::kCorrodesOnHit) return;
  if (ctx.random.next() * 100 > mon::corrosionRateOnHit(t, turn.actor.monster)) return;
  if (avoidsCrisis(ctx, a.row)) return;
  const int slot = slotThatBreaks(ctx, a.row, bodyArmour, [](double r, int escape) { return r < escape; });
  if (slot == 0) return;
  clearRiderLine(ctx);
  say(ctx, 26, 14, "そして防具が破損した"_sj);
  breakItem(ctx, a.row, slot);
}

void corrodeOnMiss(const MonsterTurn& turn, const MeleeAttack& a) {
  Context& ctx = turn.ctx;
  const data::Tables& t = ctx.tables;
  if (mon::corrodesArmour(t, turn.actor.monster) < mon::kCorrodesOnHitOrMiss) return;
  if (ctx.random.next() * 100 > mon::corrosionRateOnMiss(t, turn.actor.monster)) return;
  if (avoidsCrisis(ctx, a.row)) return;
  const int slot = slotThatBreaks(ctx, a.row, parries, [](double r, int escape) { return r <= escape; });
  if (slot == 0) return;
  const bool weapon = items::isWeapon(t, adv::itemNumber(t, a.row, slot));
  say(ctx, 26, 14,
      weapon ? "しかし"_sj + data::terms::term(t, data::terms::kWeapon) + "が破損した"_sj : "しかし防具が破損した"_sj);
  breakItem(ctx, a.row, slot);
}

}  // namespace tarno::battle::monster_actions

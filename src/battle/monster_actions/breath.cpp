// A monster breathes on the whole party. Each member still in the fight
// takes the same share of the monster's HP; a fit member may halve it with
// a saving roll, and the best of its items that resist the breath's element
// cuts it further. The monster spends nothing and may breathe again.

#include <algorithm>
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
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/waits.hpp"

namespace tarno::battle::monster_actions {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace mon = data::monsters;
namespace items = data::items;
namespace terms = data::terms;

/// What an item does against one element's breath.
struct ElementGuard {
  items::CarryEffect carried;
  bool (*resists)(const data::Tables&, int);
  int (*chance)(const data::Tables&, int);
};

ElementGuard guardAgainst(int element) {
  switch (element) {
    case mon::kColdBreath: return {items::kColdProtection, items::coldProtection, items::coldBreathChance};
    case mon::kPoisonBreath: return {items::kPoisonProtection, items::poisonProtection, items::poisonBreathChance};
    case mon::kPetrifyingBreath:
      return {items::kPetrificationProtection, items::petrificationProtection, items::petrificationBreathChance};
    case mon::kDrainBreath: return {items::kDrainProtection, items::drainProtection, items::drainBreathChance};
    default: return {items::kFireProtection, items::fireProtection, items::fireBreathChance};
  }
}

/// The largest cut, in percent, among the member's items that count: worn
/// or marked to act while carried, and winning their draw. An empty slot is
/// looked up as item 0 like any other.
int bestCut(Context& ctx, int row, const ElementGuard& guard) {
  const data::Tables& t = ctx.tables;
  int best = 0;
  for (int s = 1; s <= data::settings::itemSlots(t); ++s) {
    const int cell = num::whole(t.CharacterTable(row, adv::field::kFirstItemSlot + s - 1));
    const int item = cell % 1000;
    if (item < 0) continue;
    const bool worn = data::digits::digit(cell, data::digits::kThousandsDigit) != 0;
    if (!worn && !items::worksWhenCarried(t, item, guard.carried)) continue;
    const bool counts = ctx.random.next() * 100 < guard.chance(t, item);
    if (guard.resists(t, item) && counts) best = std::max(best, items::breathReduction(t, item));
  }
  return best;
}

void strikeMember(const MonsterTurn& turn, int slot, int base, const ElementGuard& guard) {
  Context& ctx = turn.ctx;
  data::Tables& t = ctx.tables;
  const int row = party::memberRow(t, slot);
  const int condition = num::whole(t.CharacterTable(row, adv::field::kCondition));
  if (!adv::condition::isAmongTheLiving(condition)) return;
  say(ctx, 24, 10, std::string(50, ' '));
  say(ctx, 24, 12, std::string(40, ' '));
  int damage = base;
  if (adv::condition::canAct(condition)) {
    const int target = num::whole(t.ResistanceTargets(row, data::danger::kGale));
    if ((20 - target) * 5 > ctx.random.next() * 100) damage /= 2;
  }
  if (const int cut = bestCut(ctx, row, guard); cut > 0) damage = num::intFloor(damage * (100.0 - cut) / 100);
  Single& hp = t.CharacterTable(row, adv::field::kHitPoints);
  damage = std::min(damage, num::whole(hp));
  const std::string& name = adv::name(t, row);
  ctx.io.screen().setColour(3);
  say(ctx, 24, 10,
      damage < 1 ? name + " は影響を受けなかった"_sj
                 : name + " は "_sj + data::printedNumber(damage) + " の"_sj + terms::term(t, terms::kDamage));
  ui::messageWait(ctx);
  hp = hp - damage;
  if (hp < 1) {
    hp = 0;
    t.CharacterTable(row, adv::field::kCondition) = adv::condition::kDead;
    ba::setSlotValue(t, slot - 1, ba::slot::kCommand, 0);
    say(ctx, 24, 12, name + " は死んだ"_sj);
    ui::messageWait(ctx);
    ui::messageWait(ctx);
  }
  showPartyHitPoints(ctx, slot);
}

}  // namespace

void breathe(const MonsterTurn& turn) {
  Context& ctx = turn.ctx;
  const data::Tables& t = ctx.tables;
  const Actor& a = turn.actor;
  ctx.io.screen().setColour(3);
  say(ctx, 24, 8, ba::shownName(t, a.g) + " は"_sj + terms::term(t, terms::kBreath));
  const int seals = num::whole(ba::memberState(t, a.g, a.m, ba::member::kSeals));
  if (data::digits::digit(seals, data::digits::kHundredsDigit) == 1) {
    say(ctx, 24, 11, "しかし"_sj + terms::term(t, terms::kSpellsSealed) + "ているため効果は無かった"_sj);
    ui::messageWait(ctx);
    return;
  }
  const int own = mon::breathStrength(t, a.monster);
  const int power = own > 0 ? own : data::settings::breathPower(t);
  const int base = num::intFloor(ba::memberState(t, a.g, a.m, ba::member::kHitPoints) * power / 100);
  const ElementGuard guard = guardAgainst(mon::breath(t, a.monster));
  const int members = party::memberCount(t);
  for (int slot = 1; slot <= members; ++slot) strikeMember(turn, slot, base, guard);
}

}  // namespace tarno::battle::monster_actions

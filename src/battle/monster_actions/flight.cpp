// A monster flees: it leaves its group at once (its place keeps 0 HP until
// the round ends). A thief-type monster, where the scenario lets thieves
// steal, may take one item from a member drawn at random as it goes: never
// one worn in the ordinary way, and the member's quickness may spare it.
// Nothing of the robbed member is recomputed; the battle's end refits.

#include <algorithm>

#include "battle/monster_actions/monster_turn.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "party/slots.hpp"
#include "ui/waits.hpp"

namespace tarno::battle::monster_actions {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace adv = data::adventurers;
namespace terms = data::terms;

constexpr int kThief = 3;
constexpr int kWornDigit = 1;  // a cursed item (2) is worn too, but can be taken

/// The item slot a thief takes from: the last one that holds an item not
/// worn in the ordinary way; 0 for none.
int slotToSteal(const data::Tables& t, int row) {
  for (int s = data::settings::itemSlots(t); s >= 1; --s) {
    const int cell = num::whole(t.CharacterTable(row, adv::field::kFirstItemSlot + s - 1));
    if (cell != 0 && data::digits::digit(cell, data::digits::kThousandsDigit) != kWornDigit) return s;
  }
  return 0;
}

void steal(Context& ctx) {
  data::Tables& t = ctx.tables;
  const int slot = num::intFloor(ctx.random.next() * party::memberCount(t) + 1);
  const int row = party::memberRow(t, slot);
  const double quickness = 3 * t.PartySlotStats(slot - 1, ba::slot::ability(adv::abilities::kAgility));
  if (quickness > ctx.random.next() * (5 * t.ParameterBlock(data::pb::kAbilityScale) + 10)) return;
  const int item = slotToSteal(t, row);
  if (item == 0) return;
  say(ctx, 24, 12, adv::name(t, row) + " の"_sj);
  say(ctx, 24, 14, terms::term(t, terms::kItem) + "を"_sj + terms::term(t, terms::kTheft));
  party::takeOutItem(t, row, item);
  ui::messageWait(ctx);
}

}  // namespace

void flee(const MonsterTurn& turn) {
  Context& ctx = turn.ctx;
  data::Tables& t = ctx.tables;
  const Actor& a = turn.actor;
  ctx.io.screen().locate(24, 8);
  ctx.io.screen().setColour(3);
  ctx.io.screen().print(ba::shownName(t, a.g) + " は逃げだした"_sj);
  ui::messageWait(ctx);
  ba::setMemberState(t, a.g, a.m, ba::member::kHitPoints, 0);
  ba::setGroupSize(t, a.g, std::max(0, ba::groupSize(t, a.g) - 1));
  if (!data::settings::thievesSteal(t) || data::monsters::type(t, a.monster) != kThief) return;
  steal(ctx);
}

}  // namespace tarno::battle::monster_actions

#include "battle/monster_tactics/target_step.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "party/slots.hpp"

namespace tarno::battle::tactics {
namespace {

namespace ba = data::battle;
namespace adv = data::adventurers;

constexpr int kLastMonsterType = 14;
constexpr int kItemNumbers = 1000;  // a carried item's number is its cell MOD 1000
constexpr int kAlwaysRandom = 2;    // target orders from 2 up draw every slot afresh

/// Spells, breath, calls for help, flight and gazes leave the slot where it is.
bool movesTheSlot(int kind) { return kind < ba::kActionSpell || kind > ba::kActionGaze; }

/// Whether the adventurer in party slot s carries an item that wards off
/// monsters of `type`; each such item stops the monster with chance 1/2.
bool wardedOff(Phase& phase, int type, int s) {
  const data::Tables& t = phase.t();
  if (type < 0 || type > kLastMonsterType) return false;
  const int row = party::memberRow(t, s);
  for (int n = 1; n <= data::settings::itemSlots(t); ++n) {
    const int item = num::mod(t.CharacterTable(row, adv::field::kFirstItemSlot + n - 1), kItemNumbers);
    if (item < 1 || !data::items::monsterTypeFlag(t, item, type)) continue;
    if (phase.draw() * 10 < 5) return true;
  }
  return false;
}

}  // namespace

int advanceRotatingSlot(Phase& phase, const Monster& monster, int slot) {
  const data::Tables& t = phase.t();
  const int size = partySize(t);
  // A front rank below one slot, which the editors never store, counts as one.
  const int front = std::max(1, frontRank(t));
  const int range = weaponRange(t);
  const auto outOfReach = [&](int s) {
    return s > front && (range == 0 || (range == 1 && !monster.large));
  };
  if (data::settings::monsterTargeting(t) < kAlwaysRandom) {
    ++slot;
    if (slot > phase.state.ableCount || outOfReach(slot) || slot > size) slot = 1;
    return slot;
  }
  do {
    slot = num::intFloor(phase.draw() * size) + 1;
  } while (slot > size);
  while (outOfReach(slot)) slot -= front;
  return slot;
}

void targetStep(Phase& phase, int g, int m) {
  data::Tables& t = phase.t();
  const int code = num::whole(ba::memberState(t, g, m, ba::member::kAction));
  if (!movesTheSlot(ba::actionKind(code))) return;
  const Monster monster = monsterOf(t, g);
  TacticsValues& v = phase.v();
  v.rotatingSlot = advanceRotatingSlot(phase, monster, v.rotatingSlot);
  if (wardedOff(phase, monster.type, v.rotatingSlot))
    ba::setMemberState(t, g, m, ba::member::kAction, ba::actionCode(ba::kActionNothing, 0));
}

}  // namespace tarno::battle::tactics

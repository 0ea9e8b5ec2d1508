#include "battle/action_order.hpp"

#include "battle/command_menu.hpp"
#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/party.hpp"
#include "party/slots.hpp"

namespace tarno::battle {
namespace {

namespace ba = data::battle;
namespace adv = data::adventurers;

constexpr int kSides = 1 + ba::kGroups;

int commandKind(const data::Tables& t, int row) { return num::mod(ba::slotValue(t, row, ba::slot::kCommand), 10); }

bool memberActs(const data::Tables& t, int row, int value) {
  if (row > party::memberCount(t) - 1) return false;
  if (ba::slotValue(t, row, ba::slot::ability(adv::abilities::kAgility)) < 1) return false;
  if (ba::partyInitiative(t, row) < value) return false;
  const int kind = commandKind(t, row);
  if (kind == command::kNone || kind == command::kGuard || kind == command::kEscape) return false;
  return adv::canAct(t, party::memberRow(t, row + 1));
}

bool monsterActs(const data::Tables& t, int g, int m, int value) {
  return ba::memberInitiative(t, g, m) == value && ba::holdsGroup(t, g);
}

void step(TurnCursor& c) {
  if (++c.member < ba::kGroupPlaces) return;
  c.member = 0;
  if (++c.side < kSides) return;
  c.side = 0;
  --c.value;
}

}  // namespace

std::optional<Turn> nextTurn(const data::Tables& t, TurnCursor& c, bool escapeFailed) {
  for (; c.value >= 1; step(c)) {
    const bool acts = c.side == ba::kPartySide ? !escapeFailed && memberActs(t, c.member, c.value)
                                               : monsterActs(t, c.side - 1, c.member, c.value);
    if (acts) {
      const Turn turn{c.side, c.member, c.value};
      step(c);
      return turn;
    }
  }
  return std::nullopt;
}

void mireInitiativeLoss(data::Tables& t, Random& random) {
  for (int row = 0; row < party::memberCount(t); ++row) {
    const int kind = commandKind(t, row);
    if (kind != command::kFight && kind != command::kItem) continue;
    ba::setPartyInitiative(t, row, ba::partyInitiative(t, row) - (3 + num::intFloor(random.next() * 3)));
  }
}

}  // namespace tarno::battle

/*
 * Walks the monsters or party members that a cast reaches and hands each to the caller's
 * functions. The cast's scope and target decide who is passed over, and the target is read
 * differently by each loop: as group and place, as party slot, or as roster row.
 */
#include "magic/targets.hpp"

#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "party/slots.hpp"

namespace tarno::magic {
namespace {
namespace ba = data::battle;
}  // namespace

void forEachMonsterTarget(const Context& ctx, const Cast& cast, const MonsterVisit& visit) {
  const data::Tables& t = ctx.tables;
  const int reach = scope(t, cast);
  for (int g = 0; g < ba::kGroups; ++g) {
    if (!ba::holdsGroup(t, g)) continue;
    // The target packs group and place: 23 means group 2, member 3.
    if (reach < kEveryone && g != cast.target / 10) continue;
    if (visit.group) visit.group(g);
    for (int m = 0; m < ba::kGroupPlaces; ++m) {
      // Hit points are read as each place comes up, so a member felled by an earlier callback is
      // skipped.
      if (ba::memberState(t, g, m, ba::member::kHitPoints) < 1) continue;
      if (visit.living) visit.living(g, m);
      if (reach == kOne && m != cast.target % 10) continue;
      // Must be set by the caller, unlike `group` and `living`, which may be left empty.
      visit.target(g, m);
    }
  }
}

void forEachMemberTarget(const Context& ctx, const Cast& cast, std::optional<int> bound,
                         const std::function<void(int slot)>& target) {
  const data::Tables& t = ctx.tables;
  const int reach = scope(t, cast);
  const int members = party::memberCount(t);
  for (int slot = 1; slot <= members; ++slot) {
    if (reach == kOne && slot != cast.target) continue;
    const double condition = t.CharacterTable(party::memberRow(t, slot), data::adventurers::field::kCondition);
    if (bound && condition > *bound) continue;
    target(slot);
  }
}

void forEachMemberInReach(const Context& ctx, const Cast& cast, const std::function<void(int slot, int row)>& visit) {
  const int reach = scope(ctx.tables, cast);
  const int members = party::memberCount(ctx.tables);
  for (int slot = 1; slot <= members; ++slot) {
    const int row = party::memberRow(ctx.tables, slot);
    // Compares the roster row, not the slot as forEachMemberTarget does.
    if (reach < kEveryone && row != cast.target) continue;
    visit(slot, row);
  }
}

}  // namespace tarno::magic

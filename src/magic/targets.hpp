/// The two target loops every effect runs: the monsters a party member's
/// spell reaches and the party members a monster's spell reaches.
#pragma once

#include <functional>
#include <optional>

#include "core/context.hpp"
#include "magic/cast.hpp"

namespace tarno::magic {

/// What the monster loop calls: `group` once per group in reach before its
/// members (whether any is left or not), `living` for every living member of
/// it before the one-monster scope is applied, `target` for every member
/// struck.
struct MonsterVisit {
  std::function<void(int g)> group{};
  std::function<void(int g, int m)> living{};
  std::function<void(int g, int m)> target{};
};

/// Groups 0-3, members 0-8: a place without a group and members below 1 HP
/// are passed over; a scope below 3 keeps to group target / 10, a scope of 1
/// to member target % 10.
void forEachMonsterTarget(const Context& ctx, const Cast& cast, const MonsterVisit& visit);

/// Party slots 1 to the party's size as it is when the loop starts: a scope of
/// 1 keeps to slot `target`; members whose condition is above `bound` (when
/// there is one) are passed over.
void forEachMemberTarget(const Context& ctx, const Cast& cast, std::optional<int> bound,
                         const std::function<void(int slot)>& target);

/// The members a party member's spell on its own side reaches: party slots
/// 1 to the party's size as it is when the loop starts, with their roster
/// rows; a scope below 3 keeps to the member whose row is the cast's target.
void forEachMemberInReach(const Context& ctx, const Cast& cast, const std::function<void(int slot, int row)>& visit);

}  // namespace tarno::magic

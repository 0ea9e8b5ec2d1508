/// What every step of the monsters' choice of actions works with: the battle,
/// the round's plan table, the group's monster as the tactics see it, and the
/// party as the monsters see it.
#pragma once

#include <array>

#include "battle/battle_state.hpp"
#include "core/random.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/tables.hpp"

namespace tarno::battle::tactics {

inline constexpr int kPlans = 3;

/// Up to three plans per member, drawn up afresh in every monster phase.
struct MemberPlans {
  std::array<int, kPlans> code{};   ///< the action code of plan 0-2
  std::array<int, kPlans> spell{};  ///< its spell, 0 for none
  int kind(int p) const { return data::battle::actionKind(code[static_cast<std::size_t>(p)]); }
};

struct PlanTable {
  std::array<std::array<MemberPlans, data::battle::kGroupPlaces>, data::battle::kGroups> members{};
  MemberPlans& at(int g, int m) { return members[static_cast<std::size_t>(g)][static_cast<std::size_t>(m)]; }
};

/// One monster phase.
struct Phase {
  Context& ctx;
  BattleState& state;
  PlanTable plans{};

  data::Tables& t() const { return ctx.tables; }
  TacticsValues& v() const { return state.monsterTactics; }
  /// A fresh draw r in [0, 1).
  float draw() const { return ctx.random.next(); }
};

/// The group's monster as the tactics read its row.
struct Monster {
  int row = 0;
  int type = 0;
  bool large = false;
  bool gaze = false;
  bool breath = false;
  int callFrequency = 0;  ///< 1-9, 0 for a monster that cannot call for help
  int fleeFrequency = 0;  ///< 1-9, 0 for a monster that cannot flee
  int level = 0;
};
Monster monsterOf(const data::Tables& t, int g);

// --- the party as the monsters see it ---------------------------------------------

int partySize(const data::Tables& t);
/// The direct attackers' rule, the front-rank slots.
int frontRank(const data::Tables& t);
/// The weapon-range rule: 1 in force, 0 not.
int weaponRange(const data::Tables& t);
/// The condition of the member in party slot s (1-based).
double slotCondition(const data::Tables& t, int s);
int slotHp(const data::Tables& t, int s);
/// The armour class in force of party slot s's row, whatever the slot holds.
int slotArmourClass(const data::Tables& t, int s);

/// Whether group g's member can strike in melee from where it stands: always
/// without the weapon-range rule, else when large or among the first groups
/// short-range weapons reach.
bool withinMeleeReach(const data::Tables& t, const Monster& monster, int g);

/// Whether member m of group g has anything left to cast (`MemberState` 4-7).
bool hasSpellCapacity(const Phase& phase, int g, int m);
/// The casts left at level 1-9 in the school whose first capacity field is
/// `first` (4 holy, 6 magic): one decimal digit, levels 1-4 in the first
/// field, 5-9 in the second.
int capacityAtLevel(const data::Tables& t, int g, int m, int first, int level);

}  // namespace tarno::battle::tactics

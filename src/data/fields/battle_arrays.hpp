/// The battle's work arrays under their names: the monster groups
/// (`GroupMonster`, `GroupSize`, `GroupIdentified`, `GroupStartMonster`,
/// `GroupCounts`), their members (`MemberLevel`, which holds each member's
/// agility, and `MemberState`), the round's `Initiative`, the experience
/// work cells (`ExperienceWork`) and the fields of the party slots
/// (`PartySlotStats`). The battle fills its own arrays at
/// its set-up and keeps them until the next one; `PartySlotStats` lives for
/// the whole run.
#pragma once

#include <cstdint>

#include "core/numbers.hpp"
#include "data/tables.hpp"

namespace tarno::data::battle {

inline constexpr int kGroups = 4;
inline constexpr int kGroupPlaces = 9;  ///< member places 0-8 of a group
inline constexpr int kNoGroup = -1;     ///< `GroupMonster` of a position without a group
inline constexpr int kPartySide = 0;    ///< `Initiative` side of the party; group g is side g + 1

/// `GroupIdentified`: the `MonsterNames` column a group is shown under.
inline constexpr int kTrueName = 0;
inline constexpr int kUnidentifiedName = 1;

/// Fields of a member's `MemberState` record.
namespace member {
inline constexpr int kMaxHitPoints = 0;
inline constexpr int kHitPoints = 1;
inline constexpr int kCondition = 2;  ///< 0 able to act, 1 asleep, 2 paralysed or stoned
inline constexpr int kSeals = 3;
inline constexpr int kHolyCapacity = 4;   ///< 4 and 5
inline constexpr int kMagicCapacity = 6;  ///< 6 and 7
inline constexpr int kAction = 8;         ///< units digit the kind, the rest the target slot
inline constexpr int kArmourClass = 9;
inline constexpr int kSpell = 10;
inline constexpr int kSpellEvasion = 11;
inline constexpr int kSpellFailed = 12;
inline constexpr int kFields = 13;
}  // namespace member

/// Action kinds (units digit of `member::kAction`; the part above it is the
/// target party slot, 1-based, 0 for none).
inline constexpr int kActionMelee = 0;
inline constexpr int kActionSpell = 1;  ///< the spell in `member::kSpell`
inline constexpr int kActionBreath = 2;
inline constexpr int kActionCallForHelp = 3;
inline constexpr int kActionFlight = 4;
inline constexpr int kActionGaze = 5;
inline constexpr int kActionNothing = 6;

inline int actionKind(int code) { return code % 10; }
inline int actionTarget(int code) { return code / 10; }
inline int actionCode(int kind, int targetSlot) { return 10 * targetSlot + kind; }

/// Fields of a `PartySlotStats` row (row = party slot - 1). Fields 0-34
/// belong to the member in the slot and move with it; 35 and 36 stay with
/// the slot.
namespace slot {
inline constexpr int kCommand = 0;
inline constexpr int kTarget = 1;
inline constexpr int kSpell = 2;  ///< the spell of the command, or the spell the used item casts
inline constexpr int kWeapon = 3;  ///< 3-8 and 32: the item number equipped in each place, 0 none
inline constexpr int kArmour = 4;
inline constexpr int kHelmet = 5;
inline constexpr int kShield = 6;
inline constexpr int kGauntlets = 7;
inline constexpr int kAccessory = 8;
inline constexpr int kArmourClass = 9;   ///< before the party's protection (`CharacterTable` field 8)
inline constexpr int kFirstAbility = 10;  ///< 10-17 the battle values of abilities 1-8
inline constexpr int kSpellResistance = 19;  ///< the spell resistance spells gave the member, %
inline constexpr int kSpellSeal = 20;
inline constexpr int kPendingDrain = 21;  ///< 1000 × levels spell costs took + all levels lost
inline constexpr int kDamageBonus = 22;
inline constexpr int kHitBonus = 23;
inline constexpr int kFirstSpellRaise = 24;  ///< 24-31 the spells' raises of abilities 1-8
inline constexpr int kShoes = 32;
inline constexpr int kRegeneration = 33;  ///< the net HP the items give (above 0) or take each step
inline constexpr int kGuardState = 34;
inline constexpr int kEquipmentArmourClass = 35;
inline constexpr int kArmourClassChange = 36;  ///< scratch of the armour-class refit
/// The field of the battle value of ability a, 1-8.
constexpr int ability(int a) { return kFirstAbility + a - 1; }
}  // namespace slot

inline int whole(double v) { return num::whole(v); }

// --- groups (position g, 0-3) ------------------------------------------------

inline int groupMonster(const Tables& t, int g) { return whole(t.GroupMonster(g)); }
inline void setGroupMonster(Tables& t, int g, int row) { t.GroupMonster(g) = row; }
inline bool holdsGroup(const Tables& t, int g) { return groupMonster(t, g) >= 0; }
inline int groupSize(const Tables& t, int g) { return whole(t.GroupSize(g)); }
inline void setGroupSize(Tables& t, int g, int n) { t.GroupSize(g) = n; }
inline int nameColumn(const Tables& t, int g) { return whole(t.GroupIdentified(g)); }
inline void setNameColumn(Tables& t, int g, int column) { t.GroupIdentified(g) = column; }
/// The group's monster under the name the party knows it by.
inline const Text& shownName(const Tables& t, int g) { return t.MonsterNames(groupMonster(t, g), nameColumn(t, g)); }
/// The group's monster row × 100 when it was formed; the party's kills count in the low two digits.
inline int groupStartMonster(const Tables& t, int g) { return whole(t.GroupStartMonster(g)); }
inline void setGroupStartMonster(Tables& t, int g, int v) { t.GroupStartMonster(g) = v; }
/// `GroupCounts` (g, 0): the group's size when the action phase began.
inline int sizeAtActionStart(const Tables& t, int g) { return whole(t.GroupCounts(g, 0)); }
inline void setSizeAtActionStart(Tables& t, int g, int n) { t.GroupCounts(g, 0) = n; }
/// `GroupCounts` (g, 1): the members called in to help since then.
inline int calledIn(const Tables& t, int g) { return whole(t.GroupCounts(g, 1)); }
inline void setCalledIn(Tables& t, int g, int n) { t.GroupCounts(g, 1) = n; }

// --- members (position g, place m 0-8) ---------------------------------------

/// The member's agility, rolled when it joins; the round's initiative reads it.
inline int memberAgility(const Tables& t, int g, int m) { return whole(t.MemberLevel(g, m)); }
inline void setMemberAgility(Tables& t, int g, int m, int v) { t.MemberLevel(g, m) = v; }
inline double memberState(const Tables& t, int g, int m, int f) { return t.MemberState(g, m, f); }
inline void setMemberState(Tables& t, int g, int m, int f, double v) { t.MemberState(g, m, f) = v; }
/// Members of the group's first `GroupSize` places whose condition is 0.
inline int ableMembers(const Tables& t, int g) {
  int able = 0;
  for (int m = 0; m < groupSize(t, g); ++m) able += memberState(t, g, m, member::kCondition) == 0 ? 1 : 0;
  return able;
}

// --- initiative -----------------------------------------------------------------

inline int partyInitiative(const Tables& t, int slotIndex) { return whole(t.Initiative(kPartySide, slotIndex)); }
inline void setPartyInitiative(Tables& t, int slotIndex, int v) { t.Initiative(kPartySide, slotIndex) = v; }
inline int memberInitiative(const Tables& t, int g, int m) { return whole(t.Initiative(g + 1, m)); }
inline void setMemberInitiative(Tables& t, int g, int m, int v) { t.Initiative(g + 1, m) = v; }
/// Clears the round's initiative of every side, the party's and each group's.
inline void clearInitiative(Tables& t) {
  for (int side = kPartySide; side <= kGroups; ++side)
    for (int m = 0; m < kGroupPlaces; ++m) t.Initiative(side, m) = 0;
}

// --- experience work (`ExperienceWork`) ----------------------------------------

/// Element 0: the experience a roster row needs for its next level, as the
/// party's level service last worked it out.
inline std::int32_t nextLevelExperience(const Tables& t) { return t.ExperienceWork(0).value(); }
inline void setNextLevelExperience(Tables& t, double v) { t.ExperienceWork(0) = v; }
/// Element 1: the experience the running battle has gathered, shared out
/// among the living when it is won.
inline std::int32_t battleExperience(const Tables& t) { return t.ExperienceWork(1).value(); }
inline void setBattleExperience(Tables& t, double v) { t.ExperienceWork(1) = v; }

// --- a monster member's fall to the party ----------------------------------------

/// Books member m of group g as slain by the adventurer of roster row
/// `killerRow`: its HP become 0 (it keeps its place until the round ends),
/// the killer's kills and the battle's experience grow, the group's count of
/// slain members rises and its size falls, not below 0. With `kNobody` no
/// adventurer's kills grow.
inline constexpr int kNobody = -1;
void bookFall(Tables& t, int g, int m, int killerRow);

// --- party slots (row 0-7 of slot 1-8) ---------------------------------------------

inline int slotValue(const Tables& t, int row, int field) { return whole(t.PartySlotStats(row, field)); }
inline void setSlotValue(Tables& t, int row, int field, double v) { t.PartySlotStats(row, field) = v; }

}  // namespace tarno::data::battle

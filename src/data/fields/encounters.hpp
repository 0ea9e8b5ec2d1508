/// Which monsters each floor produces and who may enter it: named access to
/// the digit groups of `FloorEncounterTable` and to `FloorEntryRules`. Every
/// function takes the FLOOR number, 1-30 (its row is floor − 1). Monsters are
/// named by their row, 0-359 (monster number − 1). Every setter replaces its
/// own digits and keeps all the others of the cell.
#pragma once

#include "data/tables.hpp"

namespace tarno::data::encounters {

/// Encounter categories: 1 wandering monsters in corridors, 2 wandering
/// monsters in rooms, 3 monsters met on first entering a room.
inline constexpr int kCategoryCount = 3;

// Fields of a `FloorEncounterTable` row.
inline constexpr int kGroupsField = 0;        ///< the most groups per category and the attack patterns
inline constexpr int kFirstMonsterField = 1;  ///< fields 1-6: each category's first and last monster row

// --- field 0: the most monster groups of category c (1-3) in its units, tens
// and hundreds digit, 1-4; a stored 0 for category 2 or 3 is category 1's
// count --------------------------------------------------------------------------------

int mostGroups(const Tables& t, int floor, int category);
void setMostGroups(Tables& t, int floor, int category, int v);

// --- field 0, part above 1000, p: the attack-pattern choices 1 (monotonous)
// to 5 (varied) for ordinary encounters, a = (INT(p / 5) + 2) MOD 5 + 1, and
// for monsters placed with the map editor, b = (p MOD 5 + 2) MOD 5 + 1;
// stored as p = ((a + 2) MOD 5) × 5 + (b + 2) MOD 5, so p = 0 is 3 and 3 -----

int ordinaryAttackPattern(const Tables& t, int floor);
void setOrdinaryAttackPattern(Tables& t, int floor, int choice);
int placedAttackPattern(const Tables& t, int floor);
void setPlacedAttackPattern(Tables& t, int floor, int choice);

// --- fields 2c − 1 and 2c: the first and the last monster row of category c;
// a battle's first group is drawn from that range -------------------------------

int firstMonster(const Tables& t, int floor, int category);
void setFirstMonster(Tables& t, int floor, int category, int row);
int lastMonster(const Tables& t, int floor, int category);
void setLastMonster(Tables& t, int floor, int category, int row);

/// Makes floor `to` produce what floor `from` produces: every field of its row.
void copyFloor(Tables& t, int from, int to);

}  // namespace tarno::data::encounters

namespace tarno::data::floor_entry {

// Fields of a `FloorEntryRules` row.
inline constexpr int kTeleportField = 0;   ///< 1: no arrival by teleport
inline constexpr int kAlignmentField = 1;  ///< the alignment rule of who may enter

// --- field 0: a party cannot arrive on the floor by teleport; field 1: the
// alignment rule 0-6 of who may enter (alignment_rule.hpp). The map editor
// copies both from the floor's settings when it saves the floor ------------------

bool teleportBarred(const Tables& t, int floor);
void setTeleportBarred(Tables& t, int floor, bool on);
int alignmentRule(const Tables& t, int floor);
void setAlignmentRule(Tables& t, int floor, int rule);
/// A member of this alignment (1 good, 2 neutral, 3 evil) may enter; a party
/// is refused when any member may not.
bool admits(const Tables& t, int floor, int alignment);

/// Makes floor `to` admit as floor `from` does: every field of its row.
void copyFloor(Tables& t, int from, int to);

}  // namespace tarno::data::floor_entry

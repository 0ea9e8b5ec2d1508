/// The values every scenario table takes when a scenario is made by hand in
/// the editor: four one-skill classes and one race in use, the rules' usual
/// settings, blank monsters, items and spells (item 1 is the broken item),
/// chests without traps, an empty roster and no party. The per-floor tables
/// get their defaults for floors 1-15 only; what a new scenario does with the
/// rest is the editor's choice.
#pragma once

#include "data/tables.hpp"

namespace tarno::data::defaults {

/// The per-floor rows (`FloorEncounterTable`, `FloorEntryRules`) and the
/// explored-square groups that these defaults cover: floors 1-15.
inline constexpr int kFloorsWithDefaults = 15;

/// Every default of a hand-made scenario of `depth` floors (1-30; error 5 for
/// another), in the order the editor sets them. Touches nothing else: terms
/// 14-92, the ability names, rule cells 75-99, the per-floor rows of floors
/// 16-30, the explored squares of floors 16-30 and the identity number keep
/// what they held.
void setHandMade(Tables& t, int depth);

// The pieces of setHandMade, one per table owner, for callers that reset one
// part only.

/// `TermTable` 0-13 (no scenario name; the facility and item-kind words) and
/// every name table empty, except item 1, named "Broken Item" in both names.
void setWords(Tables& t);
/// `ClassTable`, `ClassLevelCoefficients` and `RaceTable`.
void setClassesAndRaces(Tables& t);
/// `SystemSettings` 0-74, with cell 28 the depth.
void setRules(Tables& t, int depth);
/// `FloorEncounterTable` and `FloorEntryRules` for floors 1-15,
/// `ChestTrapTable` and `TreasureRankTable`.
void setTreasureAndEncounters(Tables& t);
/// `SpellTable` rows 0-120.
void setSpells(Tables& t);
/// `ItemTable` rows 0-360 blank (row 0 a belonging).
void setItems(Tables& t);
/// `MonsterTable` rows 0-359 blank.
void setMonsters(Tables& t);
/// The roster empty, no party, no stock and nothing explored on floors 1-15.
void setUserData(Tables& t);

}  // namespace tarno::data::defaults

/// Every table of the program in one object: the scenario's definition (the
/// system file), the game in progress (the user file), the floors (the floor
/// files), the word tables set at start-up, and the work arrays other parts
/// of the program share. Each table is a checked array: a subscript outside
/// its extent is error 9. Numbers start at 0 and texts empty.
#pragma once

#include <string>

#include "core/cells.hpp"
#include "core/checked_array.hpp"

namespace tarno::data {

using Text = std::string;  ///< CP932 bytes

/// Counts that size the tables.
inline constexpr int kSlotCount = 36;
inline constexpr int kFloorCount = 30;
inline constexpr int kFloorSide = 20;
inline constexpr int kFloorLayers = 8;
inline constexpr int kRosterSize = 20;
inline constexpr int kMonsterCount = 360;
inline constexpr int kItemCount = 360;
inline constexpr int kSpellCount = 120;
inline constexpr int kClassCount = 15;
inline constexpr int kRaceCount = 8;
inline constexpr int kAbilityCount = 8;
inline constexpr int kTermCount = 93;
inline constexpr int kFloorTextCount = 10;
inline constexpr int kFloorTextLength = 29;

struct Tables {
  // --- the scenario's definition (system file) ---
  CheckedArray<Text, kTermCount> TermTable;  ///< element 0 is the scenario's name
  CheckedArray<Single, 100> SystemSettings;  ///< cell 0 is the system file's key
  CheckedArray<Single, kClassCount, 23> ClassTable;
  CheckedArray<Text, kClassCount> ClassNames;
  CheckedArray<Single, kClassCount, 2> ClassCoefficientParts;
  CheckedArray<Single, kClassCount> ClassLevelCoefficients;
  CheckedArray<Single, kRaceCount, 13> RaceTable;
  CheckedArray<Text, kRaceCount> RaceNames;
  CheckedArray<Text, kAbilityCount> AbilityNames;
  CheckedArray<Single, kMonsterCount, 37> MonsterTable;  ///< row = monster number − 1
  CheckedArray<Text, kMonsterCount, 2> MonsterNames;     ///< 0 true name, 1 unidentified name
  CheckedArray<Single, kItemCount + 1, 37> ItemTable;    ///< row = item number
  CheckedArray<Text, kItemCount + 1, 2> ItemNames;
  CheckedArray<Single, kItemCount + 1> ShopStockInitial;  ///< element 0 is the map display mode
  CheckedArray<Single, kSpellCount + 1, 6> SpellTable;
  CheckedArray<Text, kSpellCount + 1> SpellNames;
  CheckedArray<Single, 15, 2> ChestTrapTable;
  CheckedArray<Text, 15> ChestTrapNames;
  CheckedArray<Single, 45, 16> TreasureRankTable;  ///< row = rank − 1
  CheckedArray<Single, kFloorCount, 7> FloorEncounterTable;  ///< row = floor − 1
  CheckedArray<Single, kFloorCount, 2> FloorEntryRules;
  CheckedArray<Single, 3> ScenarioStamp;  ///< 0 identity number, 1 and 2 the stored PIN
  CheckedArray<Long, 1> ScenarioPin;

  // --- the game in progress (user file) ---
  CheckedArray<Text, kRosterSize> CharacterNames;  ///< empty = free row
  CheckedArray<Single, kRosterSize, 55> CharacterTable;
  CheckedArray<Long, kRosterSize, 6> CharacterCounters;
  CheckedArray<Single, 31> PartyState;
  CheckedArray<Single, kFloorSide, kFloorSide, 6> ExploredMarks;  ///< x, y, group of five floors
  CheckedArray<Single, kItemCount + 1> ShopStock;
  CheckedArray<Single, kRosterSize, 5> ResistanceTargets;

  // --- floors (floor files) ---
  CheckedArray<Single, kFloorCount, kFloorSide, kFloorSide, kFloorLayers> AllFloorsStore;
  CheckedArray<Single, kFloorCount, 3> FloorFileKeys;
  CheckedArray<Single, kFloorCount, kFloorTextCount, kFloorTextLength> StoredFloorTexts;
  CheckedArray<Single, kFloorCount, 5> StoredFloorSettings;
  CheckedArray<Single, kFloorCount> FloorFileState;
  CheckedArray<Single, kFloorSide, kFloorSide, kFloorLayers> FloorMap;  ///< x, y, layer
  CheckedArray<Single, 4> FloorSettings;
  CheckedArray<Single, kFloorTextCount, kFloorTextLength> FloorTexts;
  CheckedArray<Text, kFloorTextCount> FloorTextStrings;
  CheckedArray<Single, kFloorSide, kFloorSide> RoomMarks;

  // --- words and patterns set at start-up, never stored ---
  CheckedArray<Text, 4> DirectionNames;
  CheckedArray<Text, 4> AlignmentNames;
  CheckedArray<Text, 15> MonsterTypeNames;
  CheckedArray<Text, 10> ConditionNames;
  CheckedArray<Text, 11> MiracleNames;
  CheckedArray<Text, 9> SoundStrings;
  CheckedArray<Single, 28, 3> AttackPatternTable;

  // --- work arrays shared between parts of the program ---
  CheckedArray<Single, 61> ParameterBlock;
  CheckedArray<Text, 3> FilePrefix;  ///< 1 the slot's name, 2 the sound-set prefix
  CheckedArray<Single, kSlotCount> SlotFormats;
  CheckedArray<Single, 21> EditorParameterBlock;
  CheckedArray<Single, kFloorCount, 2> FloorEntryRulesSaved;
  CheckedArray<Single, 8, 37> PartySlotStats;
  CheckedArray<Single, 8> PartySortKey;
  CheckedArray<Long, 2> ExperienceWork;
  CheckedArray<Single, 4> GroupMonster;
  CheckedArray<Single, 4> GroupSize;
  CheckedArray<Single, 4> GroupIdentified;
  CheckedArray<Single, 4> GroupStartMonster;
  CheckedArray<Single, 4, 2> GroupCounts;
  CheckedArray<Single, 4, 9> MemberLevel;
  CheckedArray<Single, 4, 9, 13> MemberState;
  CheckedArray<Single, 5, 9> Initiative;
  CheckedArray<Single, 40> ViewSlots;
  /// The format of the user file the last load read: 2 for "-C2.DAT", 1 for
  /// "-C.DAT", 0 before any load. The game's save keeps a "-C2.DAT" going.
  int UserFileFormatRead = 0;
};

}  // namespace tarno::data

/// The scramble of the numbers in the scenario files. Every file has its own
/// four-digit key, stored plain; every other number is stored as its plain
/// value plus a term computed from the key, the number's subscripts and the
/// constants of its table (each floor layer, the floor settings, the floor
/// texts and each check value count as tables of their own). Writers add the
/// terms, readers take them off, some tables only from stored values that are
/// not zero. One term function serves every writer and reader.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/random.hpp"
#include "data/tables.hpp"

namespace tarno::data::scramble {

/// Keys are drawn from this range.
inline constexpr int kKeyMin = 1000;
inline constexpr int kKeyMax = 9999;

/// Every term lies in [kLowestTerm, kHighestTerm], except those of the
/// explored marks, which are at least kKeyMin (marks are never negative).
/// kLowestTerm is above the most negative value any table holds (−32000), so
/// a legal value is never stored as 0; kHighestTerm keeps a whole value up to
/// 999999 − kHighestTerm within the six digits a stored line keeps exactly.
inline constexpr std::int32_t kLowestTerm = 40000;
inline constexpr std::int32_t kHighestTerm = 60000;
/// The largest magnitude of a whole value that reads back exactly whatever
/// its term: the six digits of a stored line less the highest term.
inline constexpr std::int32_t kHighestExactWhole = 999999 - kHighestTerm;

/// One set of term constants each.
enum class Table {
  // system file, under the system key
  ScenarioStamp,  ///< (i); element 0's term also forms the system file's stamp check
  SystemSettings,
  ClassTable,
  RaceTable,
  FloorEncounterTable,
  ChestTrapTable,
  SpellTable,
  TreasureRankTable,
  FloorEntryRules,
  ItemTable,
  MonsterTable,
  ShopStockInitial,
  ClassCoefficientPart0,  ///< no subscripts: the class row takes no part
  ClassCoefficientPart1,
  // user file, under the user key
  CharacterTable,
  CharacterCounters,
  ExploredMarks,  ///< (x, y, group)
  PartyState,
  ShopStock,
  UserStampCheck,  ///< no subscripts
  MarksChecksum,   ///< no subscripts
  // floor files, under the floor file's key
  FloorLayer0,  ///< (x, y); layers 1-7 follow in order
  FloorLayer1,
  FloorLayer2,
  FloorLayer3,
  FloorLayer4,
  FloorLayer5,
  FloorLayer6,
  FloorLayer7,
  FloorSettings,     ///< (i)
  FloorTexts,        ///< (text, position)
  FloorStampCheck,   ///< no subscripts
  FloorNumberCheck,  ///< no subscripts
};

/// The table of `FloorMap` layer 0-7.
Table floorLayer(int layer);
/// The table of `ClassCoefficientParts` part 0 or 1.
Table classCoefficientPart(int part);

/// A fresh key: one draw of the run's random generator.
int drawKey(Random& random);

/// The term of one number of `table` under `key`. `subscripts` are the
/// number's subscripts in its table, as many as the table has; one outside
/// the table's extent is error 9. The key is made whole first, as a key read
/// from a file may not be.
std::int32_t termAt(Table table, double key, std::span<const int> subscripts);

/// The terms of every element of `table` under `key`, in the order of its
/// elements (the first subscript outermost): the values `termAt` gives,
/// worked out a row at a time. `terms` is resized to the table's size.
void fillTerms(Table table, double key, std::vector<std::int32_t>& terms);

/// A single-precision `cell` moved by `term` (a term, or one taken off):
/// what storing the sum gives. A whole number no larger than a term takes a
/// single no further out than its largest value, where storing it would
/// also leave it, so no range check is due, and a run of them can be worked
/// several at a time.
inline Single withTerm(Single cell, std::int32_t term) {
  return Single::rounded(static_cast<float>(static_cast<double>(cell) + term));
}

template <class... I>
std::int32_t term(Table table, double key, I... subscripts) {
  const std::array<int, sizeof...(I)> s{static_cast<int>(subscripts)...};
  return termAt(table, key, s);
}

/// Whether readers take a stored 0 as a plain 0 (true) or take the term off
/// every stored value (false).
bool skipsStoredZero(Table table);

/// The tables of the system file or of the user file that are scrambled in
/// memory: the system kind covers `ScenarioStamp` 1-2, `SystemSettings` 1-99
/// and the whole of its other tables; `ClassCoefficientParts`, the stamp's
/// element 0, the check values and the floor tables are the callers' own.
enum class FileKind { System, User };

/// How `removeTerms` treats elements that hold 0.
enum class Zeros {
  PerTable,  ///< left alone in the tables that skip stored zeros
  Treated,   ///< every element loses its term
};

/// Adds `kind`'s terms under `key` to every element of its tables, zeros
/// included: a writer's scramble in place.
void addTerms(Tables& tables, FileKind kind, double key);

/// Subtracts `kind`'s terms under `key` from its tables. Not its own inverse:
/// each call takes the terms off once more.
void removeTerms(Tables& tables, FileKind kind, double key, Zeros zeros);

/// The editor's removal of a written scenario's terms: takes the terms off
/// the system tables under the rules' file key and off the user tables under
/// the key in `epb::kFloorOrUserKey`, leaving 0 alone in the tables that skip stored
/// zeros. Both keys are read once, on entry.
void removeWrittenTerms(Tables& tables);

}  // namespace tarno::data::scramble

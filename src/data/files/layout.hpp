/// The layouts of the three scenario file kinds, as data: each file is a list
/// of blocks, and each block names what it holds, its subscript ranges and
/// their loop order. The same lists drive every writer and every reader, so
/// the two cannot drift apart. A format-1 file is the leading blocks of the
/// format-2 file of its kind.
///
/// A block runs up to two outer loops, and inside them one or two segments,
/// each an inner loop over one kind of data. The subscripts of an item are
/// the outer loop variables followed by the segment's loop variable; a kind
/// of data of rank r takes the last r of them. A loop counts down when its
/// first value is above its last.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "data/scramble.hpp"

namespace tarno::data::files {

/// What an item holds.
enum class Data : unsigned char {
  // texts
  TermTable,
  SpellNames,
  RaceNames,
  ClassNames,
  ChestTrapNames,
  ItemNames,
  MonsterNames,
  AbilityNames,
  CharacterNames,
  // system-file numbers
  ClassTable,
  ClassCoefficientParts,
  RaceTable,
  SystemSettings,
  FloorEncounterTable,
  ChestTrapTable,
  SpellTable,
  ScenarioStamp,
  SystemStampCheck,  ///< the stored identity number in place of `ScenarioStamp` 0
  TreasureRankTable,
  FloorEntryRules,
  ItemTable,
  MonsterTable,
  ShopStockInitial,
  // user-file numbers
  CharacterTable,
  CharacterCounters,  ///< 32-bit integers
  UserHeader,         ///< 0 key, 1 check value 1, 2 check value 2
  ExploredMarks,
  PartyState,
  ShopStock,
  // floor-file numbers
  FloorLayer,   ///< (x, y, layer)
  FloorHeader,  ///< 0 key, 1 check value 1, 2 check value 2
  FloorTexts,   ///< (text, position 1-28)
  FloorSettings,
};

enum class Item : unsigned char { Text, Single, Long };

struct Loop {
  short first = 0;
  short last = 0;
  constexpr int count() const { return (first <= last ? last - first : first - last) + 1; }
  constexpr int step() const { return first <= last ? 1 : -1; }
};

struct Segment {
  Data data{};
  Loop loop{};
};

struct Block {
  std::array<Loop, 2> outer{};
  int outerCount = 0;  ///< 0-2 outer loops in use
  std::array<Segment, 2> segments{};
  int segmentCount = 1;

  constexpr int lines() const {
    int inner = 0;
    for (int s = 0; s < segmentCount; ++s) inner += segments[s].loop.count();
    for (int o = 0; o < outerCount; ++o) inner *= outer[o].count();
    return inner;
  }
};

/// The item kind of a kind of data.
constexpr Item itemOf(Data d) {
  if (d <= Data::CharacterNames) return Item::Text;
  return d == Data::CharacterCounters ? Item::Long : Item::Single;
}

/// The rank of a kind of data: how many of an item's subscripts it takes.
constexpr int rankOf(Data d) {
  switch (d) {
    case Data::ItemNames:
    case Data::MonsterNames:
    case Data::ClassTable:
    case Data::ClassCoefficientParts:
    case Data::RaceTable:
    case Data::FloorEncounterTable:
    case Data::ChestTrapTable:
    case Data::SpellTable:
    case Data::TreasureRankTable:
    case Data::FloorEntryRules:
    case Data::ItemTable:
    case Data::MonsterTable:
    case Data::CharacterTable:
    case Data::CharacterCounters:
    case Data::FloorTexts:
      return 2;
    case Data::ExploredMarks:
    case Data::FloorLayer:
      return 3;
    default:
      return 1;
  }
}

/// The scramble term of one stored number under `key`, or nothing for a
/// plain one (texts and keys). `subscripts` are those the data takes (its
/// rank).
std::optional<std::int32_t> termOf(Data d, double key, std::span<const int> subscripts);

namespace layout {

constexpr Block list(Data d, int first, int last) {
  Block b;
  b.segments[0] = {d, {static_cast<short>(first), static_cast<short>(last)}};
  return b;
}
constexpr Block rows(Data d, int firstRow, int lastRow, int firstField, int lastField) {
  Block b = list(d, firstField, lastField);
  b.outer[0] = {static_cast<short>(firstRow), static_cast<short>(lastRow)};
  b.outerCount = 1;
  return b;
}
constexpr Block pairs(Data d, int firstRow, int lastRow) { return rows(d, firstRow, lastRow, 0, 1); }
constexpr Block squares(Data d, Loop x, Loop y, int firstInner, int lastInner) {
  Block b = list(d, firstInner, lastInner);
  b.outer = {x, y};
  b.outerCount = 2;
  return b;
}
constexpr Block floorLayer(int layer, Loop x, Loop y) { return squares(Data::FloorLayer, x, y, layer, layer); }
constexpr Block withSecond(Block b, Data d, int first, int last) {
  b.segments[1] = {d, {static_cast<short>(first), static_cast<short>(last)}};
  b.segmentCount = 2;
  return b;
}

inline constexpr Loop kUp{0, 19};
inline constexpr Loop kDown{19, 0};

}  // namespace layout

/// The system file: 51 blocks; format 1 is the first 29.
inline constexpr std::array<Block, 51> kSystemFile = [] {
  using namespace layout;
  using D = Data;
  return std::array<Block, 51>{
      list(D::TermTable, 0, 12),
      list(D::SpellNames, 1, 80),
      list(D::RaceNames, 0, 7),
      list(D::ClassNames, 0, 14),
      list(D::ChestTrapNames, 0, 14),
      pairs(D::ItemNames, 0, 120),
      pairs(D::MonsterNames, 0, 119),
      withSecond(rows(D::ClassTable, 0, 14, 0, 17), D::ClassCoefficientParts, 0, 1),
      rows(D::RaceTable, 0, 7, 0, 10),
      list(D::SystemSettings, 0, 73),
      rows(D::FloorEncounterTable, 0, 14, 0, 6),
      rows(D::ChestTrapTable, 0, 14, 0, 1),
      rows(D::SpellTable, 0, 80, 0, 5),
      withSecond(list(D::SystemStampCheck, 0, 0), D::ScenarioStamp, 1, 2),
      rows(D::TreasureRankTable, 0, 29, 0, 11),
      rows(D::FloorEntryRules, 0, 14, 0, 1),
      rows(D::ItemTable, 0, 120, 0, 15),
      rows(D::MonsterTable, 0, 119, 0, 19),
      list(D::ShopStockInitial, 0, 120),
      list(D::TermTable, 13, 20),
      rows(D::MonsterTable, 0, 119, 20, 20),
      rows(D::ItemTable, 0, 120, 16, 16),
      rows(D::MonsterTable, 0, 119, 21, 23),
      rows(D::ItemTable, 0, 120, 17, 19),
      rows(D::ItemTable, 0, 120, 20, 25),
      rows(D::MonsterTable, 0, 119, 24, 25),
      list(D::AbilityNames, 0, 7),
      list(D::TermTable, 21, 32),
      rows(D::ItemTable, 0, 120, 26, 26),
      // format 2 from here
      list(D::SystemSettings, 74, 99),
      rows(D::ItemTable, 0, 120, 27, 30),
      rows(D::MonsterTable, 0, 119, 26, 30),
      rows(D::ItemTable, 121, 360, 0, 30),
      rows(D::MonsterTable, 120, 359, 0, 30),
      rows(D::ClassTable, 0, 14, 18, 20),
      rows(D::SpellTable, 81, 100, 0, 5),
      rows(D::RaceTable, 0, 7, 11, 12),
      list(D::ShopStockInitial, 121, 360),
      rows(D::FloorEncounterTable, 15, 29, 0, 6),
      rows(D::FloorEntryRules, 15, 29, 0, 1),
      list(D::SpellNames, 81, 100),
      pairs(D::ItemNames, 121, 360),
      pairs(D::MonsterNames, 120, 359),
      list(D::TermTable, 33, 92),
      rows(D::TreasureRankTable, 0, 29, 12, 15),
      rows(D::TreasureRankTable, 30, 44, 0, 15),
      rows(D::ClassTable, 0, 14, 21, 22),
      rows(D::ItemTable, 0, 360, 31, 36),
      rows(D::MonsterTable, 0, 359, 31, 36),
      rows(D::SpellTable, 101, 120, 0, 5),
      list(D::SpellNames, 101, 120),
  };
}();
inline constexpr int kSystemFormat1Blocks = 29;
/// The last block whose end a system file must reach to be usable.
inline constexpr int kSystemEssentialBlocks = 19;
/// The system file's key: block 10, first item.
inline constexpr int kSystemKeyBlock = 9;

/// The user file: 12 blocks; format 1 is the first 7.
inline constexpr std::array<Block, 12> kUserFile = [] {
  using namespace layout;
  using D = Data;
  return std::array<Block, 12>{
      list(D::CharacterNames, 0, 19),
      rows(D::CharacterTable, 0, 19, 0, 39),
      rows(D::CharacterCounters, 0, 19, 0, 5),
      list(D::UserHeader, 0, 2),
      squares(D::ExploredMarks, kUp, kUp, 0, 2),
      list(D::PartyState, 0, 18),
      list(D::ShopStock, 0, 120),
      // format 2 from here
      rows(D::CharacterTable, 0, 19, 40, 50),
      list(D::PartyState, 21, 30),
      list(D::ShopStock, 121, 360),
      squares(D::ExploredMarks, kUp, kUp, 3, 5),
      rows(D::CharacterTable, 0, 19, 51, 54),
  };
}();
inline constexpr int kUserFormat1Blocks = 7;

/// A floor file: 12 blocks; format 1 is the first 7.
inline constexpr std::array<Block, 12> kFloorFile = [] {
  using namespace layout;
  using D = Data;
  return std::array<Block, 12>{
      floorLayer(1, kDown, kUp),
      list(D::FloorHeader, 0, 2),
      floorLayer(2, kDown, kDown),
      rows(D::FloorTexts, 0, 4, 1, 28),
      floorLayer(3, kUp, kDown),
      list(D::FloorSettings, 0, 3),
      floorLayer(0, kUp, kUp),
      // format 2 from here
      floorLayer(5, kDown, kUp),
      floorLayer(6, kDown, kDown),
      floorLayer(7, kUp, kDown),
      floorLayer(4, kUp, kUp),
      rows(D::FloorTexts, 5, 9, 1, 28),
  };
}();
inline constexpr int kFloorFormat1Blocks = 7;

/// Lines of the first `blocks` blocks of a layout.
constexpr int linesOf(std::span<const Block> layout, std::size_t blocks) {
  int lines = 0;
  for (std::size_t b = 0; b < blocks && b < layout.size(); ++b) lines += layout[b].lines();
  return lines;
}

/// The longest line a scenario file is read with: far beyond the longest
/// item the writers produce (a name, a term, a number with its blanks), so
/// that a file edited by hand still reads.
inline constexpr std::size_t kLongestLine = 1024;
/// The most bytes a file of the layout holds, in its fullest format: a
/// larger file is refused unread, as one no writer made.
constexpr std::size_t largestFile(std::span<const Block> layout) {
  return static_cast<std::size_t>(linesOf(layout, layout.size())) * kLongestLine;
}
inline constexpr std::size_t kLargestSystemFile = largestFile(kSystemFile);
inline constexpr std::size_t kLargestUserFile = largestFile(kUserFile);
inline constexpr std::size_t kLargestFloorFile = largestFile(kFloorFile);

static_assert(linesOf(kSystemFile, 51) == 31067);
static_assert(linesOf(kSystemFile, kSystemFormat1Blocks) == 8625);
static_assert(linesOf(kSystemFile, kSystemKeyBlock) + 1 == 1002);
static_assert(linesOf(kUserFile, 12) == 4033);
static_assert(linesOf(kUserFile, kUserFormat1Blocks) == 2283);
static_assert(linesOf(kFloorFile, 12) == 3487);
static_assert(linesOf(kFloorFile, kFloorFormat1Blocks) == 1747);

}  // namespace tarno::data::files

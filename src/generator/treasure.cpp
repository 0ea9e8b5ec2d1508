/*
 * Fills the tables for encounters, floor entry, chest traps and treasure ranks by formula, without
 * draws. The build functions write the baseline; the overlay functions replace parts of it
 * afterwards and rely on it for the cells they skip. Many cells pack several numbers into one
 * decimal value, so the sums add parts at different powers of ten.
 */
#include "generator/treasure.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/encounters.hpp"
#include "data/fields/treasure.hpp"

namespace tarno::generator {
namespace {

namespace encounters = data::encounters;
namespace treasure = data::treasure;
namespace chest_traps = data::chest_traps;

constexpr int kMonstersPerFloor = 8;
constexpr int kMostGroups = 4;

constexpr int kNamedTrapKinds = 6;
constexpr std::array<std::string_view, kNamedTrapKinds> kTrapNames{"毒針", "投槍", "落石", "毒煙", "爆弾", "警報"};

constexpr int kRankFields = 16;
constexpr int kRanksPerBand = 15;
constexpr int kLastOverlayItemRow = 29;

}  // namespace

void buildEncounters(data::Tables& t) {
  for (int r = 0; r < data::kFloorCount; ++r) {
    const int floor = r + 1;
    t.FloorEncounterTable(r, encounters::kGroupsField) = 1;
    // Row 0 gets monster rows 0-7. From row 1 on a floor has 16, the lower half shared with the
    // floor before: row 1 gets 0-15, row 2 gets 8-23. The special case keeps the start from being
    // -8.
    const int first = r == 0 ? 0 : kMonstersPerFloor * r - kMonstersPerFloor;
    const int last = r == 0 ? kMonstersPerFloor - 1 : kMonstersPerFloor * r + 7;
    for (int c = 1; c <= encounters::kCategoryCount; ++c) {
      encounters::setFirstMonster(t, floor, c, first);
      encounters::setLastMonster(t, floor, c, last);
    }
  }
}

void overlayEncounterGroups(data::Tables& t) {
  // Gives 1, 2, 3, then 4 from row 3 on.
  for (int r = 0; r < data::kFloorCount; ++r) t.FloorEncounterTable(r, encounters::kGroupsField) = std::min(r + 1, kMostGroups);
}

void clearFloorEntryRules(data::Tables& t) {
  for (int r = 0; r < data::kFloorCount; ++r) {
    t.FloorEntryRules(r, data::floor_entry::kTeleportField) = 0;
    t.FloorEntryRules(r, data::floor_entry::kAlignmentField) = 0;
  }
}

void buildChestTraps(data::Tables& t) {
  for (int r = 0; r < chest_traps::kKindCount; ++r) {
    t.ChestTrapTable(r, chest_traps::kInUseField) = 0;
    t.ChestTrapTable(r, chest_traps::kLevelField) = 1;
  }
}

/// Whole cells: the units keep each kind's use and level, the digits above
/// give treasure rank r + 16 its chances of items 2 and 3.
void overlayChestTraps(data::Tables& t) {
  for (int k = 0; k < kNamedTrapKinds; ++k) t.ChestTrapNames(k) = sjis::fromUtf8(kTrapNames[k]);
  for (int r = 0; r < chest_traps::kKindCount; ++r) {
    t.ChestTrapTable(r, chest_traps::kLevelField) = 20 * r + 1;
    // Row 2 gets 61 and row 6 gets 180: only the named kinds have a 1 in the units.
    t.ChestTrapTable(r, chest_traps::kInUseField) = 30 * r + (r < kNamedTrapKinds ? 1 : 0);
  }
}

void buildTreasureRanks(data::Tables& t, const Choices& choices) {
  const int d = choices.difficulty;
  for (int r = 0; r < treasure::kRankCount; ++r) {
    for (int f = treasure::kGold2DiceField; f < kRankFields; ++f) t.TreasureRankTable(r, f) = 0;
    // Row 20 at difficulty 5 gives (5 + 6 - 2) * 100 + 2 = 902.
    t.TreasureRankTable(r, treasure::kGold1DiceField) = (r % kRanksPerBand + 6 - d / 2) * 100 + 2;
    t.TreasureRankTable(r, treasure::kGold1ChanceField) = 10000;
    t.TreasureRankTable(r, treasure::kMultiplierField) = 1010;
    if (r < treasure::kFirstChestRow) continue;
    if (r < choices.depth + treasure::kFirstChestRow) {
      // The count rises by 2 a row. The minimum of 1 catches rows well under the chosen depth,
      // such as row 20 at depth 30, where the sum is -9.
      const int count = std::max(1, 9 + (r - (choices.depth - 1)) * 2);
      t.TreasureRankTable(r, treasure::kItem1ChanceField) = (r - 9) * 400 + (10 - d) * 100 + count;
    }
    t.TreasureRankTable(r, treasure::kItem1LowestField) = 201;
  }
}

void overlayTreasureRanks(data::Tables& t, const Choices& choices) {
  const int d = choices.difficulty;
  for (int r = 0; r < treasure::kRankCount; ++r) {
    // Here difficulty adds where the baseline subtracts. Row 20 at difficulty 5 has 7, giving 804
    // and 802; with 0 the cells are still 104 and 102.
    const int faces = r % kRanksPerBand + d / 2;
    t.TreasureRankTable(r, treasure::kGold1DiceField) = faces * 100 + 104;
    t.TreasureRankTable(r, treasure::kGold1ChanceField) = 10001;
    t.TreasureRankTable(r, treasure::kMultiplierField) = 2010;
    t.TreasureRankTable(r, treasure::kGold2DiceField) = faces * 100 + 102;
    t.TreasureRankTable(r, treasure::kGold2ChanceField) = 5001;
    const bool item = r >= treasure::kFirstChestRow && r <= kLastOverlayItemRow;
    // Outside the item rows the zero replaces what the baseline wrote. The depth adds 0 for depths
    // 1-5 and 5 for 26-30.
    t.TreasureRankTable(r, treasure::kItem1ChanceField) = item ? (r - 9) * 400 + 9 + (choices.depth - 1) / 5 : 0;
    t.TreasureRankTable(r, treasure::kItem1LowestField) = item ? (r - 13) * 100 + 1 : 0;
    // At difficulty 0 this step leaves the trap fields as they are.
    if (d > 0) {
      t.TreasureRankTable(r, treasure::kFirstTrapField) = 11111;     // kinds 0-4
      t.TreasureRankTable(r, treasure::kFirstTrapField + 1) = 10000;  // kind 5
    }
    for (int f = treasure::kFirstOtherItemField; f < kRankFields; ++f) t.TreasureRankTable(r, f) = 0;
  }
}

}  // namespace tarno::generator

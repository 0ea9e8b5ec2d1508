#include "generator/treasure.hpp"

#include <algorithm>
#include <array>
#include <string_view>

#include "core/sjis.hpp"

namespace tarno::generator {
namespace {

constexpr int kEncounterFields = 7;
constexpr int kMonstersPerFloor = 8;
constexpr int kMostGroups = 4;

constexpr int kTrapKinds = 15;
constexpr int kNamedTrapKinds = 6;
constexpr std::array<std::string_view, kNamedTrapKinds> kTrapNames{"毒針", "投槍", "落石", "毒煙", "爆弾", "警報"};

constexpr int kRanks = 45;
constexpr int kRankFields = 16;
constexpr int kRanksPerBand = 15;
constexpr int kFirstChestRank = 15;  ///< row of rank 16
constexpr int kLastOverlayItemRow = 29;

namespace rank {
constexpr int kGold1Dice = 0;
constexpr int kGold1Chance = 1;
constexpr int kGold2Dice = 2;
constexpr int kGold2Chance = 3;
constexpr int kMultiplier = 6;
constexpr int kItem1Chance = 7;
constexpr int kItem1Lowest = 8;
constexpr int kTrapsKinds0To4 = 9;
constexpr int kTrapsKinds5To9 = 10;
constexpr int kItem2Range = 12;
}  // namespace rank

}  // namespace

void buildEncounters(data::Tables& t) {
  for (int r = 0; r < data::kFloorCount; ++r) {
    t.FloorEncounterTable(r, 0) = 1;
    for (int k = 1; k < kEncounterFields; ++k) {
      const bool first = k % 2 == 1;
      const int row = r == 0 ? (first ? 0 : kMonstersPerFloor - 1)
                             : (first ? kMonstersPerFloor * r - kMonstersPerFloor : kMonstersPerFloor * r + 7);
      t.FloorEncounterTable(r, k) = row;
    }
  }
}

void overlayEncounterGroups(data::Tables& t) {
  for (int r = 0; r < data::kFloorCount; ++r) t.FloorEncounterTable(r, 0) = std::min(r + 1, kMostGroups);
}

void clearFloorEntryRules(data::Tables& t) {
  for (int r = 0; r < data::kFloorCount; ++r) {
    t.FloorEntryRules(r, 0) = 0;
    t.FloorEntryRules(r, 1) = 0;
  }
}

void buildChestTraps(data::Tables& t) {
  for (int r = 0; r < kTrapKinds; ++r) {
    t.ChestTrapTable(r, 0) = 0;
    t.ChestTrapTable(r, 1) = 1;
  }
}

void overlayChestTraps(data::Tables& t) {
  for (int k = 0; k < kNamedTrapKinds; ++k) t.ChestTrapNames(k) = sjis::fromUtf8(kTrapNames[k]);
  for (int r = 0; r < kTrapKinds; ++r) {
    t.ChestTrapTable(r, 1) = 20 * r + 1;
    t.ChestTrapTable(r, 0) = 30 * r + (r < kNamedTrapKinds ? 1 : 0);
  }
}

void buildTreasureRanks(data::Tables& t, const Choices& choices) {
  const int d = choices.difficulty;
  for (int r = 0; r < kRanks; ++r) {
    for (int f = rank::kGold2Dice; f < kRankFields; ++f) t.TreasureRankTable(r, f) = 0;
    t.TreasureRankTable(r, rank::kGold1Dice) = (r % kRanksPerBand + 6 - d / 2) * 100 + 2;
    t.TreasureRankTable(r, rank::kGold1Chance) = 10000;
    t.TreasureRankTable(r, rank::kMultiplier) = 1010;
    if (r < kFirstChestRank) continue;
    if (r < choices.depth + kFirstChestRank) {
      const int count = std::max(1, 9 + (r - (choices.depth - 1)) * 2);
      t.TreasureRankTable(r, rank::kItem1Chance) = (r - 9) * 400 + (10 - d) * 100 + count;
    }
    t.TreasureRankTable(r, rank::kItem1Lowest) = 201;
  }
}

void overlayTreasureRanks(data::Tables& t, const Choices& choices) {
  const int d = choices.difficulty;
  for (int r = 0; r < kRanks; ++r) {
    const int faces = r % kRanksPerBand + d / 2;
    t.TreasureRankTable(r, rank::kGold1Dice) = faces * 100 + 104;
    t.TreasureRankTable(r, rank::kGold1Chance) = 10001;
    t.TreasureRankTable(r, rank::kMultiplier) = 2010;
    t.TreasureRankTable(r, rank::kGold2Dice) = faces * 100 + 102;
    t.TreasureRankTable(r, rank::kGold2Chance) = 5001;
    const bool item = r >= kFirstChestRank && r <= kLastOverlayItemRow;
    t.TreasureRankTable(r, rank::kItem1Chance) = item ? (r - 9) * 400 + 9 + (choices.depth - 1) / 5 : 0;
    t.TreasureRankTable(r, rank::kItem1Lowest) = item ? (r - 13) * 100 + 1 : 0;
    if (d > 0) {
      t.TreasureRankTable(r, rank::kTrapsKinds0To4) = 11111;
      t.TreasureRankTable(r, rank::kTrapsKinds5To9) = 10000;
    }
    for (int f = rank::kItem2Range; f < kRankFields; ++f) t.TreasureRankTable(r, f) = 0;
  }
}

}  // namespace tarno::generator

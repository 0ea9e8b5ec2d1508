// Whole dungeons carved in both configurations over seeds, difficulties and
// depths: the stairs chain the floors, the deepest floor holds the
// generator's guardian or nothing, every layer holds only the codes the
// carver writes, and the way down is always open from the up stairs.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "generator/floor_carver.hpp"
#include "support/carved_floors.hpp"

namespace tarno::generator {
namespace {

// One Random and one set of tables serve the whole dungeon, so each floor is carved from the state
// the floor above left behind. The floor is copied out right after its carve because the next call
// works on the same tables. Depth is a count while carve takes zero-based numbers: depth 3 carves
// floors 0, 1 and 2 with 2 as the deepest.
test::CarvedDungeon carveDungeon(CarveRules rules, int depth, std::uint32_t seed) {
  auto tables = std::make_unique<data::Tables>();
  Random random(seed);
  FloorCarver carver(*tables, random, rules);
  test::CarvedDungeon floors;
  for (int f = 0; f < depth; ++f) {
    carver.carve(f, depth - 1);
    floors.push_back(test::copyCurrentFloor(*tables));
  }
  return floors;
}

test::CarvedBy carvedBy(Carving c) {
  return c == Carving::Generator ? test::CarvedBy::Generator : test::CarvedBy::MapEditor;
}

class CarvedDungeons : public testing::TestWithParam<std::tuple<Carving, int, int>> {};

// The carving kind is left out of the name because the two suites' prefixes, Carver and MapEditor,
// already keep the cases apart.
std::string carvingName(const testing::TestParamInfo<std::tuple<Carving, int, int>>& info) {
  return "Difficulty" + std::to_string(std::get<1>(info.param)) + "Depth" + std::to_string(std::get<2>(info.param));
}

TEST_P(CarvedDungeons, KeepEveryPromiseOverSeeds) {
  const auto [carving, difficulty, depth] = GetParam();
  double shareSum = 0;
  int floorsSeen = 0;
  for (std::uint32_t seed : {1u, 2u, 77u}) {
    // Seeds stay distinct across difficulties, since the difficulty is below 1000: seed 77 at
    // difficulty 9 gives 77009.
    const test::CarvedDungeon floors = carveDungeon({carving, difficulty}, depth, seed * 1000 + difficulty);
    // Comparing with an empty list, instead of asking for emptiness, makes a failure print the
    // faults themselves.
    EXPECT_EQ(test::dungeonFaults(floors, carvedBy(carving)), std::vector<std::string>{}) << "seed " << seed;
    for (const test::CarvedFloor& f : floors) shareSum += test::reachableShare(f);
    floorsSeen += int(floors.size());
  }
  // The average is only recorded, never checked. Depth is at least 1, so the divisor cannot be
  // zero; depth 30 over three seeds divides by 90.
  RecordProperty("reachable_share_percent", std::to_string(int(100 * shareSum / floorsSeen)));
}

INSTANTIATE_TEST_SUITE_P(Carver, CarvedDungeons,
                         testing::Combine(testing::Values(Carving::Generator), testing::Range(0, 10),
                                          testing::Values(1, 2, 30)),
                         carvingName);
INSTANTIATE_TEST_SUITE_P(MapEditor, CarvedDungeons,
                         testing::Combine(testing::Values(Carving::MapEditor), testing::Values(0),
                                          testing::Values(1, 2, 30)),
                         carvingName);

TEST(Carver, TheSameSeedGivesTheSameMaze) {
  EXPECT_EQ(carveDungeon({Carving::Generator, 5}, 3, 42)[2].values, carveDungeon({Carving::Generator, 5}, 3, 42)[2].values);
  EXPECT_NE(carveDungeon({Carving::Generator, 5}, 3, 42)[2].values, carveDungeon({Carving::Generator, 5}, 3, 43)[2].values);
}

TEST(Carver, RoomChanceFollowsTheCaller) {
  EXPECT_EQ(roomChance({Carving::Generator, 0}), 12);
  EXPECT_EQ(roomChance({Carving::Generator, 9}), 30);
  EXPECT_EQ(roomChance({Carving::MapEditor, 9}), 12);
}

TEST(Carver, GuardianValuesAtDepthsOneAndThirty) {
  // Whole values are compared, not just their last two digits: 723 and 23923 both end in 23, so
  // only the hundreds tell the two depths apart.
  for (const auto& [depth, event] : {std::pair{1, 723}, std::pair{30, 23923}}) {
    const test::CarvedFloor deepest = carveDungeon({Carving::Generator, 3}, depth, 5).back();
    int found = 0;
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) found += deepest.at(x, y, 0) == event;
    }
    EXPECT_EQ(found, 1) << "depth " << depth;
  }
}

TEST(Carver, TheMapEditorsLayersFourToSevenStayAsTheCallerLeftThem) {
  auto tables = std::make_unique<data::Tables>();
  Random random(9);
  // The two marks expect opposite outcomes: the value on layer 5 must survive the carve, while the
  // floor setting must be reset to 0.
  tables->FloorMap(3, 3, 5) = 1234;
  tables->FloorSettings(2) = 1;
  FloorCarver(*tables, random, {Carving::MapEditor, 0}).carve(0, 0);
  EXPECT_EQ(tables->FloorMap(3, 3, 5), 1234);
  EXPECT_EQ(tables->FloorSettings(2), 0);
}

}  // namespace
}  // namespace tarno::generator

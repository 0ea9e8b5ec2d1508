// The map editor's maze generator and its make-every-floor command: one
// floor a call, chained floor to floor, written with empty texts.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/context.hpp"
#include "core/error_of.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/files/editor_readers.hpp"
#include "editor/new_scenario.hpp"
#include "generator/floor_carver.hpp"
#include "generator/map_maze.hpp"
#include "support/carved_floors.hpp"
#include "support/headless_fixture.hpp"

namespace tarno::generator {
namespace {

// The element passes the floor number, counted from 1, to carveFloor. After the command it holds
// the last floor made.
constexpr int kFloorBeingMade = data::epb::kFloorOrUserKey;

// The scenario tables use their own generator, so carving starts at the first draw of seed 5. The
// comparison with the shared carver relies on that seed, and the context must stay declared after
// the members it is built from.
struct MapRig {
  explicit MapRig(int depth) {
    Random scenarioRandom(1);
    editor::setNewScenarioTables(*tables, depth, 0, scenarioRandom);
    tables->FilePrefix(1) = "B";
  }
  test::HeadlessRig rig;
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  Random random{5};
  Context context{rig.platform, *tables, random};
};

TEST(MapMaze, TheCommandWritesEveryFloorChainedAndWithEmptyTexts) {
  MapRig map(3);
  // Old text is put in first, so that the zeros read back from the files show the command cleared
  // it.
  map.tables->FloorTextStrings.fill("left over");
  map.tables->FloorMap(4, 4, 6) = 99;
  generateEveryMapFloor(map.context);
  EXPECT_EQ(map.tables->EditorParameterBlock(kFloorBeingMade), 3);

  test::CarvedDungeon floors;
  for (int floor = 1; floor <= 3; ++floor) {
    ASSERT_EQ(data::files::readEditorFloor(map.rig.files, *map.tables, "B", floor), data::files::FloorRead::Loaded);
    floors.push_back(test::copyCurrentFloor(*map.tables));
    for (int text = 0; text < data::kFloorTextCount; ++text) {
      for (int p = 1; p < data::kFloorTextLength; ++p) EXPECT_EQ(map.tables->FloorTexts(text, p), 0);
    }
  }
  EXPECT_EQ(test::dungeonFaults(floors, test::CarvedBy::MapEditor), std::vector<std::string>{});
}

TEST(MapMaze, OneCallCarvesTheFloorItIsGivenAndFloorOneStartsAtTheCorner) {
  MapRig map(2);
  MapMazeGenerator maze(*map.tables, map.random);
  map.tables->EditorParameterBlock(kFloorBeingMade) = 1;
  maze.carveFloor();
  // carveFloor leaves the number as it was; moving on to the next floor is up to the caller.
  EXPECT_EQ(map.tables->EditorParameterBlock(kFloorBeingMade), 1);
  EXPECT_EQ(map.tables->FloorMap(0, 0, 0), 7);
  EXPECT_EQ(map.tables->FloorMap(0, 1, 2), 0);  // the first step goes north

  // Carving floor 1 again begins at the corner again, whatever came before.
  map.tables->EditorParameterBlock(kFloorBeingMade) = 2;
  maze.carveFloor();
  map.tables->EditorParameterBlock(kFloorBeingMade) = 1;
  maze.carveFloor();
  EXPECT_EQ(map.tables->FloorMap(0, 0, 0), 7);
}

TEST(MapMaze, AFloorOutsideTheDungeonIsRefused) {
  MapRig map(2);
  MapMazeGenerator maze(*map.tables, map.random);
  // The numbers just outside a dungeon of two floors, one on either side of 1 to 2.
  for (int floor : {0, 3}) {
    map.tables->EditorParameterBlock(kFloorBeingMade) = floor;
    EXPECT_EQ(test::errorOf([&] { maze.carveFloor(); }), error::kInvalidArgument) << floor;
  }
}

TEST(MapMaze, AHandEditedDepthCountsAtMostThirtyFloorsAndBelowOneNone) {
  MapRig deep(30);
  // The depth is set past the limit after the tables were made for 30 floors. Floor 30 must still
  // carve, while floor 31 is refused even though the stored depth would include it.
  data::settings::setDungeonDepth(*deep.tables, 31);
  MapMazeGenerator maze(*deep.tables, deep.random);
  deep.tables->EditorParameterBlock(kFloorBeingMade) = 30;
  maze.carveFloor();
  deep.tables->EditorParameterBlock(kFloorBeingMade) = 31;
  EXPECT_EQ(test::errorOf([&] { maze.carveFloor(); }), error::kInvalidArgument);

  MapRig none(1);
  data::settings::setDungeonDepth(*none.tables, 0);
  // With a depth of 0 the command returns without an error and writes no floor file.
  generateEveryMapFloor(none.context);
  EXPECT_FALSE(std::filesystem::exists(none.rig.folder.path() / "B-1F2.DAT"));
}

TEST(MapMaze, CarvesWhatTheSharedCarverCarvesForTheMapEditor) {
  MapRig map(1);
  MapMazeGenerator maze(*map.tables, map.random);
  map.tables->EditorParameterBlock(kFloorBeingMade) = 1;
  maze.carveFloor();

  auto direct = std::make_unique<data::Tables>();
  // The seed must equal the one in MapRig, since equal mazes need equal draws. Floor 1 of a
  // dungeon one floor deep is floor 0 with deepest floor 0 for the shared carver, which counts
  // from zero.
  Random same(5);
  FloorCarver(*direct, same, {Carving::MapEditor, 0}).carve(0, 0);
  EXPECT_EQ(test::copyCurrentFloor(*map.tables).values, test::copyCurrentFloor(*direct).values);
}

}  // namespace
}  // namespace tarno::generator

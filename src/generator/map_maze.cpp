/*
 * Carves single floors for the map editor and runs the loop that makes and saves them all. The
 * floor number travels through the editor's parameter block: the loop stores it there and
 * carveFloor reads it back.
 */
#include "generator/map_maze.hpp"

#include <algorithm>
#include <string>

#include "core/error.hpp"
#include "core/numbers.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/files/scenario_files.hpp"
#include "platform/platform.hpp"

namespace tarno::generator {

MapMazeGenerator::MapMazeGenerator(data::Tables& tables, Random& random)
    : tables_(tables), carver_(tables, random, {Carving::MapEditor, 0}) {}

namespace {

/// The floors the command makes: a hand-edited depth past 30 counts as 30,
/// one below 1 as none.
int floorsToMake(const data::Tables& t) { return std::clamp(data::settings::dungeonDepth(t), 0, data::kFloorCount); }

}  // namespace

void MapMazeGenerator::carveFloor() {
  const int depth = floorsToMake(tables_);
  const int floor = num::whole(tables_.EditorParameterBlock(data::epb::kFloorOrUserKey));
  if (floor < 1 || floor > depth) raise(error::kInvalidArgument);
  // Both arguments are indices from 0, so floor 1 of a five-floor dungeon is (0, 4).
  carver_.carve(floor - 1, depth - 1);
}

void generateEveryMapFloor(Context& ctx) {
  data::Tables& t = ctx.tables;
  const std::string slot = t.FilePrefix(data::prefix::kSlot);
  // One generator for all floors, as it remembers where the next floor starts.
  MapMazeGenerator maze(t, ctx.random);
  for (int floor = 1; floor <= floorsToMake(t); ++floor) {
    // Carving leaves layers 4-7 and the texts alone, so without this clearing they would pass from
    // one floor's file into the next.
    t.FloorMap.fill(0);
    t.FloorTextStrings.fill("");
    t.EditorParameterBlock(data::epb::kFloorOrUserKey) = floor;
    maze.carveFloor();
    data::files::writeFloor(ctx.io.files(), t, ctx.random, slot, floor);
  }
}

}  // namespace tarno::generator

/// The map editor's maze generator: one floor a call, carved by the shared
/// carver with door steps at 12 %, monster squares as its only events and
/// nothing on the deepest floor; and the loop of the map editor's command
/// that makes every floor, without its screen.
#pragma once

#include "core/context.hpp"
#include "generator/floor_carver.hpp"

namespace tarno::generator {

/// Holds the start square from one floor to the next for one run of the
/// command: floor n + 1 begins where floor n's first walk ended, so the down
/// stairs of one floor and the up stairs of the next share a square.
class MapMazeGenerator {
 public:
  MapMazeGenerator(data::Tables& tables, Random& random);

  /// Carves floor `data::epb::kFloorOrUserKey` (1 to the dungeon's depth) into
  /// layers 0-3 of `FloorMap` and sets `FloorSettings` to 0; layers 4-7 and
  /// the texts stay as they are. Floor 1 begins at (0, 0). A depth past 30
  /// counts as 30. Error 5 for a floor outside 1 to the depth.
  void carveFloor();

 private:
  data::Tables& tables_;
  FloorCarver carver_;
};

/// The command "make every map": for each floor from 1 to the dungeon's
/// depth (at most 30; none below 1), all eight layers of `FloorMap` cleared and the ten texts emptied,
/// `data::epb::kFloorOrUserKey` = the floor, the floor carved, and its file
/// written by the floor writer for slot `FilePrefix` 1. A file that cannot
/// be written stops the loop with its error.
void generateEveryMapFloor(Context& context);

}  // namespace tarno::generator

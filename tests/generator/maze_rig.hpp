/// A walled floor and the carver's work state over it, for the tests of the
/// carver's primitives.
#pragma once

#include <memory>
#include <string>

#include "data/tables.hpp"
#include "generator/maze.hpp"

namespace tarno::generator {

struct MazeRig {
  explicit MazeRig(std::uint32_t seed = 1) : random(seed) {
    for (int x = 0; x < kSide; ++x) {
      for (int y = 0; y < kSide; ++y) {
        tables->FloorMap(x, y, data::floor::layer::kWestWall) = data::floor::kWall;
        tables->FloorMap(x, y, data::floor::layer::kSouthWall) = data::floor::kWall;
      }
    }
  }
  void placeWalker(int x, int y, int heading) {
    maze.WalkX = x;
    maze.WalkY = y;
    maze.WalkDir = heading;
  }
  double value(Square s, int layer) const { return tables->FloorMap(s.x, s.y, layer); }
  double value(const EdgeRef& e) const { return value(e.square, e.layer); }

  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  Random random;
  Maze maze{*tables, random};
};

/// Whether `random` has taken exactly `draws` draws since it was made with
/// `seed`: its next value is the one a fresh generator gives after them.
inline bool tookDraws(Random& random, std::uint32_t seed, int draws) {
  Random twin(seed);
  for (int i = 0; i < draws; ++i) twin.next();
  return random.next() == twin.next();
}

/// A walker's heading and square as part of a case's name: "NorthFrom3_19".
inline std::string walkerName(Square walker, int heading) {
  static constexpr const char* kHeadings[] = {"North", "East", "South", "West"};
  return std::string(kHeadings[heading]) + "From" + std::to_string(walker.x) + "_" + std::to_string(walker.y);
}

}  // namespace tarno::generator

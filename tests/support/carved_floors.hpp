/// Checks of a carved dungeon as a whole, for the carver's own tests and the
/// tool tests that read generated floor files back: the stairs and their
/// chaining, the guardian square, the codes each layer may hold, and the path
/// from the up stairs to the down stairs or the guardian square.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/tables.hpp"

namespace tarno::test {

/// One floor's eight layers, as plain whole numbers.
struct CarvedFloor {
  std::array<int, data::kFloorSide * data::kFloorSide * data::kFloorLayers> values{};
  int& at(int x, int y, int layer) { return values[std::size_t((x * data::kFloorSide + y) * data::kFloorLayers + layer)]; }
  int at(int x, int y, int layer) const {
    return values[std::size_t((x * data::kFloorSide + y) * data::kFloorLayers + layer)];
  }
};
using CarvedDungeon = std::vector<CarvedFloor>;

/// The current floor of the tables.
CarvedFloor copyCurrentFloor(const data::Tables& t);

/// Who carved the dungeon: the generator places a guardian square on the
/// deepest floor and spinners and pits; the map editor neither.
enum class CarvedBy { Generator, MapEditor };

/// Every broken promise, one line each; empty when the dungeon holds.
std::vector<std::string> dungeonFaults(const CarvedDungeon& floors, CarvedBy carvedBy);

/// The share of the floor's dug squares (those with an open, door or
/// transparent edge) reachable from its up stairs.
double reachableShare(const CarvedFloor& floor);

}  // namespace tarno::test

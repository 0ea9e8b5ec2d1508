/// The maze carver both callers share: the generator's floor pass and the map
/// editor's one-floor generator. A floor is begun with its up stairs and a
/// first walk that must take 80 steps (else the floor is begun again); where
/// that walk ends lie the down stairs, or on the deepest floor the
/// generator's guardian square; 100 restart attempts from random untouched
/// squares fill the rest; the finishing adds doors, transparent walls,
/// events and the room marks. Every draw comes from the run's generator in
/// a fixed order, so a seed gives one maze.
#pragma once

#include "core/random.hpp"
#include "core/site_ranges.hpp"
#include "data/tables.hpp"
#include "generator/maze.hpp"

namespace tarno::generator {

/// Who carves, which decides what differs between the two callers.
enum class Carving {
  Generator,  ///< door steps 2 × difficulty + 12 %, the difficulty's events, a guardian on the deepest floor
  MapEditor,  ///< door steps 12 %, monster squares only, nothing on the deepest floor
};

struct CarveRules {
  Carving carving = Carving::MapEditor;
  int difficulty = 0;  ///< 0-9; the map editor carves at 0
};

/// The percent chance that a step of a walk is a door step.
int roomChance(const CarveRules& rules);

/// What the guardian square of the generator's deepest floor holds.
inline constexpr int kGuardianEvent = data::floor::kMonsterOnce;
inline constexpr int kGuardianFirstItem = 43;   ///< in the hundreds of its west edge
inline constexpr int kGuardianSecondItem = 42;  ///< in the hundreds of its south edge
/// The guardian's `MonsterTable` row: the last of the deepest floor's range.
int guardianMonsterRow(int depth);

class FloorCarver {
 public:
  FloorCarver(data::Tables& tables, Random& random, CarveRules rules);

  /// Carves floor index `floorIndex` (0 is floor 1) of a dungeon whose
  /// deepest floor index is `lastFloorIndex` into layers 0-3 of the current
  /// floor; `FloorSettings` become 0, and for the generator layers 4-7 too
  /// (the map editor's caller clears them). The up stairs stand at (0, 0) on
  /// floor 1 and otherwise where the previous call's first walk ended.
  void carve(int floorIndex, int lastFloorIndex);

  /// The up-stairs square of the next floor.
  Square nextStart() const { return nextStart_; }
  /// The work state the last carving left (for tests).
  const Maze& maze() const { return maze_; }

 private:
  enum class Step { FloorStart = sites::kGeneratorCarver.first, WalkLoop, WalkEnd, WalkRestart, Finish, Done };
  static_assert(sites::keepsTo(sites::kGeneratorCarver, Step::FloorStart, Step::Done),
                "the carver's steps keep to their site range");

  Step beginFloor();
  Step walkCycle();
  Step endWalk();
  Step restartWalk();
  Step finishFloor();
  void placeDeepestSquare();
  void placeDownStairs();

  Maze maze_;
  CarveRules rules_;
  Square nextStart_;
  int floorIndex_ = 0;
  int lastFloorIndex_ = 0;
};

}  // namespace tarno::generator

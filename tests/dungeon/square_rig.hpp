// One square at (5, 5) drawn by the test, the party standing on it; every
// battle the walk starts is counted by its kind.
#pragma once

#include <functional>
#include <vector>

#include "walk_rig.hpp"

namespace tarno::test {

struct SquareRig : WalkRig {
  SquareRig(platform::Script s, const std::function<void(FloorBuilder&)>& draw, int floor = 1, int floors = 1,
            int members = 2)
      : WalkRig(std::move(s), floors, [draw](FloorBuilder& b, int) { draw(b); }, members) {
    placeParty(floor, 0, 5, 5);
    handovers.fight = [this](Context& ctx) {
      kinds.push_back(num::whole(ctx.tables.ParameterBlock(data::pb::kEncounterKind)));
    };
  }
  std::vector<int> kinds;
};

}  // namespace tarno::test

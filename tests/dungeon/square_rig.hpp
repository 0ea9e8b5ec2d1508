// One square at (5, 5) drawn by the test, the party standing on it; every
// battle the walk starts is counted by its kind.
#pragma once

#include <array>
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
      return battle::BattleOutcome::kWon;
    };
  }
  /// The square holding `code` with `parameters` in its first setting.
  SquareRig(platform::Script s, int code, std::array<int, 4> parameters = {}, int members = 2)
      : SquareRig(std::move(s), [code, parameters](FloorBuilder& b) { b.event(5, 5, code, parameters); }, 1, 1, members) {}
  std::vector<int> kinds;
};

}  // namespace tarno::test

/// Every route of the sweep with its kind, the home screen each kind starts
/// from, and the scenario the sweep damages.
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "routes.hpp"

namespace tarno::test::sweep {

/// The fixture tool's options for the sweep's scenario: three adventurers,
/// all in the party, the first with the experience of level 2 for the
/// castle, two floors, and monster 1 on the square north of the entry for
/// the battle.
inline constexpr const char* kScenario =
    "--slot 1 --adventurers 3 --party 3 --floors 2 --event 1,1,2,0,10,0 --set CharacterCounters,0,0=1000";

struct SweptRoute {
  Route route;
  bool play;  ///< a play route; else an editor's
};

/// The editors' routes (the sheets', then the system editor's), then the
/// play routes.
const std::vector<SweptRoute>& sweptRoutes();

/// Names the test case of a route parameterised by its place among the
/// sweep's routes.
struct NamedByRoute {
  std::string operator()(const testing::TestParamInfo<std::size_t>& info) const;
};

/// The way from the top menu to the home screen of a kind of route, and a
/// text that shows it: the editor's main menu, or the town's menu.
const Step& homeOf(bool play);

/// The way to the route's home screen, then each of its steps: a run of
/// them goes from the top menu through every screen of the route.
std::vector<Step> stepsFromTheTop(const SweptRoute& swept);

}  // namespace tarno::test::sweep

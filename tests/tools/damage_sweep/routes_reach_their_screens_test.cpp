// The sweep's routes on the undamaged scenario: each step ends on the screen
// it names, so that a route that has lost its way (a key moved, a screen
// changed) is noticed here and not taken for a pass of the sweep.

#include <gtest/gtest.h>

#include "support/temp_folder.hpp"
#include "support/tools_in_process.hpp"
#include "route_run.hpp"
#include "swept_routes.hpp"

namespace tarno::test::sweep {
namespace {

/// Parameterised by the route's place among the sweep's routes.
class RoutesReachTheirScreens : public testing::TestWithParam<std::size_t> {};

TEST_P(RoutesReachTheirScreens, OnTheUndamagedScenario) {
  const std::vector<SweptRoute>& routes = sweptRoutes();
  const SweptRoute& swept = routes[GetParam()];
  const Route& route = swept.route;
  TempFolder dir;
  const ToolRun fixture = fixtureInProcess("--dir '" + dir.path().string() + "' " + kScenario);
  ASSERT_EQ(fixture.exitCode, 0) << fixture.out;
  // Home, then each step as a segment of its own.
  const std::vector<Step> steps = stepsFromTheTop(swept);
  std::vector<std::string> segments;
  for (const Step& step : steps) {
    EXPECT_TRUE(step.keys.ends_with('\n')) << route.name << ": \"" << step.keys << "\" does not end its last line";
    segments.push_back(step.keys);
  }
  const auto check = [&](std::size_t segment, const std::string& screen) {
    const Step& s = steps[segment];
    EXPECT_NE(screen.find(s.shows), std::string::npos)
        << route.name << ", step " << segment << " (" << s.keys << "): \"" << s.shows << "\" is not on the screen\n"
        << screen;
    return true;
  };
  const RunEnd end = runSegments(dir.path(), segments, check);
  ASSERT_EQ(end.segmentsEnded, steps.size() - 1)
      << route.name << ": the run ended with " << end.end << " in step " << end.segmentsEnded << "\n" << end.screen;
  check(steps.size() - 1, end.screen);
  EXPECT_EQ(verdict(end, swept.play), "") << route.name << "\n" << end.screen;
  // A play route back in the town lets the sweep's next one go on in the
  // same program run.
  if (swept.play && GetParam() + 1 < routes.size()) {
    EXPECT_NE(end.screen.find(homeOf(swept.play).shows), std::string::npos)
        << route.name << " does not end on its home screen\n" << end.screen;
  }
}

INSTANTIATE_TEST_SUITE_P(Sweep, RoutesReachTheirScreens, testing::Range<std::size_t>(0, sweptRoutes().size()),
                         NamedByRoute{});

}  // namespace
}  // namespace tarno::test::sweep

// The cells a route names as the ones its screens read are all it reads of
// the swept cells: with every other swept cell damaged at once, each step of
// the route shows what it shows on the undamaged scenario. The sweep relies
// on that to damage only the named cells for the route. Where a screen
// differs, halving finds the cells that change a screen on their own, and
// names them.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_folder.hpp"
#include "support/tools_in_process.hpp"
#include "damaged_cells.hpp"
#include "route_run.hpp"
#include "swept_routes.hpp"

namespace tarno::test::sweep {
namespace {

/// The screens of a route's run: at home, after each step, and at its end.
struct Screens {
  std::vector<std::string> steps;
  std::string end;

  bool operator==(const Screens&) const = default;
};

class RouteReadsNoOtherCell : public testing::TestWithParam<std::size_t> {
 protected:
  /// The route's screens on the scenario written with `damage` (fixture
  /// options); nothing when the fixture refuses it.
  std::optional<Screens> screensWith(const std::string& damage) {
    TempFolder dir;
    if (fixtureInProcess("--dir '" + dir.path().string() + "' " + kScenario + damage).exitCode != 0) return {};
    std::vector<std::string> segments;
    for (const Step& step : stepsFromTheTop(swept())) segments.push_back(step.keys);
    Screens screens;
    const RunEnd end = runSegments(dir.path(), segments, [&](std::size_t, const std::string& screen) {
      screens.steps.push_back(screen);
      return true;
    });
    screens.end = end.end + "\n" + end.screen;
    return screens;
  }

  /// Whether damaging `cells` with `value` changes a screen of the route.
  bool changes(const std::vector<Cell>& cells, int value) {
    return screensWith(damageOptions(cells, value)) != undamaged;
  }

  /// Cells of `cells` that change a screen, each damaged alone with
  /// `value`, found by halving: a half that changes nothing drops out. Cells
  /// that change a screen only together with others are none of the
  /// sweep's business, which damages one cell at a time.
  std::vector<Cell> changing(const std::vector<Cell>& cells, int value) {
    if (!changes(cells, value)) return {};
    if (cells.size() == 1) return cells;
    const auto middle = cells.begin() + static_cast<std::ptrdiff_t>(cells.size() / 2);
    std::vector<Cell> found = changing({cells.begin(), middle}, value);
    const std::vector<Cell> second = changing({middle, cells.end()}, value);
    found.insert(found.end(), second.begin(), second.end());
    return found;
  }

  const SweptRoute& swept() { return sweptRoutes()[GetParam()]; }

  std::optional<Screens> undamaged;
};

TEST_P(RouteReadsNoOtherCell, OnTheSweptValues) {
  undamaged = screensWith("");
  ASSERT_TRUE(undamaged);
  std::vector<Cell> others;
  for (const Cell& cell : allSweptCells()) {
    if (!reads(swept().route, cell)) others.push_back(cell);
  }
  if (others.empty()) return;
  for (const int value : kDamagedValues) {
    std::string named;
    for (const Cell& cell : changing(others, value)) named += " " + cell.name();
    EXPECT_EQ(named, "") << swept().route.name << ": damaged with " << value << ", these cells change a screen";
  }
}

INSTANTIATE_TEST_SUITE_P(Sweep, RouteReadsNoOtherCell, testing::Range<std::size_t>(0, sweptRoutes().size()),
                         NamedByRoute{});

}  // namespace
}  // namespace tarno::test::sweep

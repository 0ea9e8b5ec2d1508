// The cells a route names as the ones its screens read are all it reads of
// the swept cells: with every other swept cell damaged at once, each step of
// the route shows what it shows on the undamaged scenario. The sweep relies
// on that to damage only the named cells for the route. Where a screen
// differs, halving finds the cells that change a screen on their own, and
// names them. Each run is a child process, as the sweep's are: a read that
// ends the process (a sanitizer's report) counts as a changed screen, so
// that the halving names its cell too.

#include <gtest/gtest.h>

#include <algorithm>

#include "support/temp_folder.hpp"
#include "support/tools_in_process.hpp"
#include "child_process.hpp"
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
  /// options), or how the child that ran it ended when it did not return;
  /// nothing when the fixture refuses the damage.
  std::optional<Screens> screensWith(const std::string& damage) {
    TempFolder dir;
    std::vector<std::string> segments;
    for (const Step& step : stepsFromTheTop(swept())) segments.push_back(step.keys);
    const ChildEnd child = inChild(
        [&](const auto& say) {
          if (fixtureInProcess("--dir '" + dir.path().string() + "' " + kScenario + damage).exitCode != 0) {
            say("refused");
            return;
          }
          const RunEnd end = runSegments(dir.path(), segments, [&](std::size_t, const std::string& screen) {
            say("step " + oneLine(screen));
            return true;
          });
          say("end " + oneLine(end.end + "\n" + end.screen));
        },
        LeakCheck::Skipped);
    Screens screens;
    for (const std::string& line : child.said) {
      if (line == "refused") return {};
      if (line.starts_with("step ")) screens.steps.push_back(line.substr(5));
      if (line.starts_with("end ")) screens.end = line.substr(4);
    }
    if (!child.exited || child.status != 0) screens.end = "the child ended with " + std::to_string(child.status);
    return screens;
  }

  /// `text` as one line of what a child says.
  static std::string oneLine(std::string text) {
    std::replace(text.begin(), text.end(), '\n', kLineBreak);
    return text;
  }

  static constexpr char kLineBreak = '\x1f';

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
    EXPECT_EQ(named, "") << swept().route.name << ": damaged with " << value
                         << ", these cells change a screen or end the program's process";
  }
}

INSTANTIATE_TEST_SUITE_P(Sweep, RouteReadsNoOtherCell, testing::Range<std::size_t>(0, sweptRoutes().size()),
                         NamedByRoute{});

}  // namespace
}  // namespace tarno::test::sweep

// Damaged values, one cell at a time: every route of the editors and of play
// run on a scenario whose one cell holds a value no screen stores. An
// editor's route must reach each step's screen, or be led astray by the
// damage to another screen of the editor, never out of it, and end where its
// keys run out; a play route so too, on any screen or on the program's own
// error screen for an error 9, 5 or 11. No run may raise an exception, end
// the program, or meet a sanitizer.
//
// A test case's scenarios run in a child process, so that a fault that ends
// a process names its cell, value and route, and the routes after it still
// run in the next child.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "support/temp_folder.hpp"
#include "support/tools_in_process.hpp"
#include "child_process.hpp"
#include "damaged_cells.hpp"
#include "scenario_sweep.hpp"
#include "swept_routes.hpp"

namespace tarno::test::sweep {
namespace {

namespace fs = std::filesystem;

/// Runs of a route per test case: few enough that the cases spread over the
/// cores, enough that the test program's start and the leak check each
/// child ends with are not paid too often.
constexpr int kRunsPerShard = 120;

std::vector<Shard> sweepShards() {
  std::vector<Route> routes;
  for (const SweptRoute& swept : sweptRoutes()) routes.push_back(swept.route);
  return shards(routes, kRunsPerShard);
}

/// Where a shard's sweep is: a cell of the shard and a route.
struct Place {
  std::size_t cell = 0;
  std::size_t route = 0;
};

/// The shard's scenarios from `from` on, in a child: "cell C" as each
/// begins, then what `sweepRoutes` says; "fixture C OUTPUT" when the fixture
/// refuses the damaged cell.
void sweepShard(const Shard& shard, Place from, const fs::path& scenario, const fs::path& run,
                const std::function<void(const std::string&)>& say) {
  // A shard holds only cells that some route reads.
  for (std::size_t c = from.cell; c < shard.cells.size(); ++c) {
    const Cell& cell = shard.cells[c];
    const auto readsCell = [&](const Route& route) { return reads(route, cell); };
    say("cell " + std::to_string(c));
    for (const fs::directory_entry& entry : fs::directory_iterator(scenario)) fs::remove_all(entry.path());
    const ToolRun fixture = fixtureInProcess("--dir '" + scenario.string() + "' " + kScenario +
                                             damageOptions({cell}, shard.value));
    if (fixture.exitCode != 0) {
      std::string out = fixture.out;
      std::replace(out.begin(), out.end(), '\n', ' ');
      say("fixture " + std::to_string(c) + " " + out);
      continue;
    }
    sweepRoutes(scenario, run, c == from.cell ? from.route : 0, readsCell, say);
  }
}

std::string howItEnded(const ChildEnd& child) {
  if (!child.exited) return "the process was killed by signal " + std::to_string(child.status);
  if (child.status == kChildLeaked) return "the leak check found a leak";
  return "the process exited with " + std::to_string(child.status);
}

class DamageSweep : public testing::TestWithParam<Shard> {};

TEST_P(DamageSweep, EveryRouteEndsOnAScreen) {
  const Shard& shard = GetParam();
  const std::vector<SweptRoute>& routes = sweptRoutes();
  const auto damage = [&](std::size_t cell) { return shard.cells[cell].name() + "=" + std::to_string(shard.value); };
  TempFolder scenario;
  TempFolder run;
  for (Place from; from.cell < shard.cells.size();) {
    const ChildEnd child = inChild([&](const auto& say) {
      sweepShard(shard, from, scenario.path(), run.path(), say);
      say("done");
    });
    Place at = from;
    bool done = false;
    for (const std::string& line : child.said) {
      std::istringstream words(line);
      std::string word;
      std::size_t number = 0;
      std::string rest;
      words >> word >> number;
      std::getline(words >> std::ws, rest);
      if (word == "done") done = true;
      if (word == "cell") at = {number, 0};
      if (word == "route") at.route = number;
      if (word == "fixture") ADD_FAILURE() << damage(number) << ": the fixture refused it: " << rest;
      if (word == "fail") ADD_FAILURE() << damage(at.cell) << ", route \"" << routes[number].route.name << "\": " << rest;
    }
    if (child.exited && child.status == 0) break;
    if (done) {
      // Every route ran; the leak check at the child's end failed.
      ADD_FAILURE() << "after the shard's last route: " << howItEnded(child);
      break;
    }
    // The child died in the route it was at (its sanitizer report is above);
    // the next child takes up after it.
    ADD_FAILURE() << damage(at.cell) << ", route \"" << routes[at.route].route.name << "\": " << howItEnded(child);
    from = at.route + 1 < routes.size() ? Place{at.cell, at.route + 1} : Place{at.cell + 1, 0};
  }
}

struct NamedByShard {
  std::string operator()(const testing::TestParamInfo<Shard>& info) const { return info.param.name; }
};

INSTANTIATE_TEST_SUITE_P(Cells, DamageSweep, testing::ValuesIn(sweepShards()), NamedByShard{});

}  // namespace
}  // namespace tarno::test::sweep

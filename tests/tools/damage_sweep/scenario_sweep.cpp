#include "scenario_sweep.hpp"

#include <vector>

#include "route_run.hpp"
#include "swept_routes.hpp"

namespace tarno::test::sweep {

namespace {

namespace fs = std::filesystem;

/// `to` emptied, then given a copy of every file of `from`.
void copyFolder(const fs::path& from, const fs::path& to) {
  for (const fs::directory_entry& entry : fs::directory_iterator(to)) fs::remove_all(entry.path());
  for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
    fs::copy(entry.path(), to / entry.path().filename());
  }
}

/// One program run: the town, then the play routes `chain` (their numbers)
/// for as long as each ends back there. How many of them it took: the
/// next run begins after them.
std::size_t runPlayChain(const fs::path& run, const std::vector<std::size_t>& chain,
                     const std::function<void(const std::string&)>& say) {
  const std::vector<SweptRoute>& routes = sweptRoutes();
  const Step& home = homeOf(true);
  std::vector<std::string> segments{home.keys};
  for (const std::size_t r : chain) segments.push_back(keysOf(routes[r].route));

  const auto fail = [&](std::size_t at, const std::string& what) {
    say("fail " + std::to_string(chain[at]) + " " + what);
  };
  std::size_t at = 0;  // the place in `chain` of the route whose keys run
  bool stopped = false;
  std::size_t taken = chain.size();
  say("route " + std::to_string(chain.front()));
  const RunEnd end = runSegments(run, segments, [&](std::size_t segment, const std::string& screen) {
    // Segment 0 leads home; segment s is the route at place s - 1. Away
    // from home, the route ended where it may not, or the next cannot start.
    const bool atHome = screen.find(home.shows) != std::string::npos;
    if (segment > 0 || !atHome) {
      const std::string wrong = verdict({"script", screen, 0}, true);
      if (!wrong.empty()) fail(at, wrong);
    }
    if (!atHome) {
      stopped = true;
      taken = segment == 0 ? chain.size() : at + 1;
      return false;
    }
    if (segment > 0) say("route " + std::to_string(chain[++at]));
    return true;
  });
  if (stopped) return taken;
  const std::string wrong = verdict(end, true);
  if (end.segmentsEnded == 0) {
    // The run ended before the town's menu: no play route can run.
    if (!wrong.empty()) fail(at, "before the home screen: " + wrong);
    return chain.size();
  }
  if (!wrong.empty()) fail(at, wrong);
  return at + 1;
}

/// One program run of editor's route `r`: home, then its steps, each judged
/// at its end until the route goes astray; the keys left still run.
void runEditorRoute(const fs::path& run, std::size_t r, const std::function<void(const std::string&)>& say) {
  const Route& route = sweptRoutes()[r].route;
  const Step& home = homeOf(false);
  std::vector<std::string> segments{home.keys};
  for (const Step& step : route.steps) segments.push_back(step.keys);
  say("route " + std::to_string(r));
  const auto fail = [&](const std::string& what) { say("fail " + std::to_string(r) + " " + what); };
  bool failed = false;
  bool astray = false;
  const auto judgeStep = [&](std::size_t step, const std::string& screen) {
    if (astray) return;
    const Step& shown = route.steps[step - 1];
    const StepEnd end = stepEnd(screen, shown);
    astray = end == StepEnd::Astray;
    const std::string wrong = stepVerdict(end, step, shown);
    if (!wrong.empty()) {
      fail(wrong);
      failed = true;
    }
  };
  const RunEnd end = runSegments(run, segments, [&](std::size_t segment, const std::string& screen) {
    if (segment == 0 && screen.find(home.shows) == std::string::npos) {
      fail("the editor's main menu did not open");
      failed = true;
    }
    if (segment > 0) judgeStep(segment, screen);
    return !failed;
  });
  if (failed) return;
  if (const std::string wrong = verdict(end, false); !wrong.empty()) {
    fail(wrong);
  } else if (end.segmentsEnded == route.steps.size()) {
    judgeStep(route.steps.size(), end.screen);
  }
}

}  // namespace

void sweepRoutes(const fs::path& scenario, const fs::path& run, std::size_t first,
                 const std::function<bool(const Route&)>& taken, const std::function<void(const std::string&)>& say) {
  const std::vector<SweptRoute>& routes = sweptRoutes();
  for (const bool play : {false, true}) {
    std::vector<std::size_t> chain;
    for (std::size_t r = first; r < routes.size(); ++r) {
      if (routes[r].play == play && taken(routes[r].route)) chain.push_back(r);
    }
    // An editor's route may mend the damaged cell on its way, so that a
    // route after it in the same run would never meet the damage: each runs
    // on its own. Play changes the game in progress only, not the tables
    // the sweep damages, so its routes go on in one run.
    if (!play) {
      for (const std::size_t r : chain) {
        copyFolder(scenario, run);
        runEditorRoute(run, r, say);
      }
      continue;
    }
    while (!chain.empty()) {
      copyFolder(scenario, run);
      const std::size_t done = runPlayChain(run, chain, say);
      chain.erase(chain.begin(), chain.begin() + static_cast<std::ptrdiff_t>(done));
    }
  }
}

}  // namespace tarno::test::sweep

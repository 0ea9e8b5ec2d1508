/// The routes of the damaged-value sweep: program runs from the top menu
/// through the editors' screens and the play paths, each written once and
/// run on every damaged scenario.
#pragma once

#include <string>
#include <vector>

namespace tarno::test::sweep {

/// A stretch of a route: script lines, and a text (UTF-8) that stands on the
/// screen after them when the scenario is undamaged, so that a route that
/// no longer reaches its screens is noticed.
struct Step {
  std::string keys;
  std::string shows;
};

/// One program run, from the top menu of a folder holding the sweep's
/// scenario in slot 1.
struct Route {
  const char* name;
  std::vector<Step> steps;
};

/// The system editor's screens: rules, classes, races and abilities,
/// treasure, encounters, terms and facilities.
std::vector<Route> systemEditorRoutes();
/// The monster, item and spell editors' sheets and their item keys.
std::vector<Route> sheetEditorRoutes();
/// The castle, the guild, a battle and the camp's character screen.
std::vector<Route> playRoutes();

}  // namespace tarno::test::sweep

/// The routes of the damaged-value sweep: walks through the editors' screens
/// and the play paths, each written once and run on every damaged scenario.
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

/// A walk from a home screen: an editor's route starts on the scenario
/// editor's main menu (slot 1 opened in the editor), a play route on the
/// town's menu (slot 1 played). The sweep runs the routes of a kind one
/// after the other in one program run; a route that ends back on its home
/// screen lets the next one go on in the same run, one that ends elsewhere
/// (a damaged value may lead anywhere) makes the next start a run of its own.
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

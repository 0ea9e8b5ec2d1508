/// The routes of the damaged-value sweep: walks through the editors' screens
/// and the play paths, each written once and run on every damaged scenario.
#pragma once

#include <initializer_list>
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

/// The subscripts from `first` to `last`.
struct Span {
  int first;
  int last;
};

/// Cells of one table as the fixture tool names it: rows `rows`, and for a
/// table of two subscripts the columns `columns` of each of them.
struct CellBlock {
  const char* table;
  Span rows;
  Span columns{-1, -1};  ///< none for a table of one subscript
};

/// The scenario's settings `cells` (of `SystemSettings`), one block each.
inline std::vector<CellBlock> settingsCells(std::initializer_list<int> cells) {
  std::vector<CellBlock> blocks;
  for (const int cell : cells) blocks.push_back({"SystemSettings", {cell, cell}});
  return blocks;
}

/// `a` and `b` in one list.
inline std::vector<CellBlock> joined(std::vector<CellBlock> a, const std::vector<CellBlock>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

/// A walk from a home screen: an editor's route starts on the scenario
/// editor's main menu (slot 1 opened in the editor), a play route on the
/// town's menu (slot 1 played). Each editor's route runs in a program run of
/// its own, since it may mend the damaged cell on its way. The play routes
/// run one after the other in one program run: one that ends back on the
/// town's menu lets the next go on in the same run, one that ends elsewhere
/// (a damaged value may lead anywhere) makes the next start a run of its own.
///
/// A route names the swept cells its screens read. A damaged value in any
/// other swept cell leaves every screen of the route as the undamaged
/// scenario shows it (a test checks that, all of them damaged at once, and
/// names the cells that change a screen), so the sweep damages only these
/// for the route. None named: every swept cell.
struct Route {
  const char* name;
  std::vector<Step> steps;
  std::vector<CellBlock> reads{};
};

/// The system editor's screens: rules, classes, races and abilities,
/// treasure, encounters, terms and facilities.
std::vector<Route> systemEditorRoutes();
/// The monster, item and spell editors' sheets and their item keys.
std::vector<Route> sheetEditorRoutes();
/// The castle, the guild, a battle and the camp's character screen.
std::vector<Route> playRoutes();

}  // namespace tarno::test::sweep

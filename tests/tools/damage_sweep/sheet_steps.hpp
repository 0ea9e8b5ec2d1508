/// What the routes of the monster, item and spell editors share: script
/// lines for a key, a typed line and a click on the number picker's grid,
/// and the routes of each editor.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "routes.hpp"

namespace tarno::test::sweep {

/// The script line of key `k`.
inline std::string key(const std::string& k) { return "key " + k + "\n"; }

/// The script line that types `text` and Enter.
inline std::string typed(const std::string& text) { return "line " + text + "\n"; }

/// A click at (x, y).
inline std::string click(int x, int y) { return "click " + std::to_string(x) + " " + std::to_string(y) + "\n"; }

/// A click inside the place of value `v` on the editors' number picker:
/// seventeen places a row from x 16, 36 pixels apart, the rows banded from
/// y 196.
inline std::string gridClick(int v) { return click(16 + 36 * (v % 17) + 15, 196 + 36 * (v / 17) + 18); }

/// A text of the editor's main menu, where the routes start and end.
inline constexpr const char* kEditorMenu = "暗証番号の変更";

/// A screen opened by `open`, showing `question`, answered by `answer`,
/// after which `back` shows.
inline void asked(std::vector<Step>& steps, const std::string& open, const char* question, const std::string& answer,
                  const char* back) {
  steps.push_back({open, question});
  steps.push_back({answer, back});
}

/// A switch flipped by `open`, after which `between` shows, and flipped back
/// by `open` again, after which `back` shows.
inline void flippedBack(std::vector<Step>& steps, const std::string& open, const char* between, const char* back) {
  steps.push_back({open, between});
  steps.push_back({open, back});
}

/// A route from the editor's main menu: `to` a sheet, then `walk`, then back
/// to the editor's menu; it reads `cells`.
inline Route onASheet(const char* name, std::vector<Step> to, void (*walk)(std::vector<Step>&),
                      std::vector<CellBlock> cells) {
  Route route{name, std::move(to), std::move(cells)};
  walk(route.steps);
  route.steps.push_back({key("0"), kEditorMenu});
  return route;
}

std::vector<Route> monsterRoutes();
std::vector<Route> itemRoutes();
std::vector<Route> spellRoutes();

}  // namespace tarno::test::sweep

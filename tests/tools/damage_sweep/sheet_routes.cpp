// The monster, item and spell editors' routes: each sheet, every item key on
// it and the screens behind them, chosen by key and, where a click opens
// other screens (the grids that show the stored value), by click.

#include <string>

#include "routes.hpp"
#include "sheet_steps.hpp"

namespace tarno::test::sweep {

std::vector<Route> sheetEditorRoutes() {
  std::vector<Route> routes = monsterRoutes();
  for (Route& route : itemRoutes()) routes.push_back(std::move(route));
  for (Route& route : spellRoutes()) routes.push_back(std::move(route));
  return routes;
}

}  // namespace tarno::test::sweep

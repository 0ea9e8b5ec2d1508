#include "swept_routes.hpp"

#include "support/case_names.hpp"

namespace tarno::test::sweep {

const std::vector<SweptRoute>& sweptRoutes() {
  static const std::vector<SweptRoute> routes = [] {
    std::vector<SweptRoute> all;
    // The system editor's last route switches the spells to points, which
    // the spell editor's routes do not expect: the sheets come first.
    for (std::vector<Route> editor : {sheetEditorRoutes(), systemEditorRoutes()}) {
      for (Route& route : editor) all.push_back({std::move(route), false});
    }
    for (Route& route : playRoutes()) all.push_back({std::move(route), true});
    return all;
  }();
  return routes;
}

std::string NamedByRoute::operator()(const testing::TestParamInfo<std::size_t>& info) const {
  return caseName(sweptRoutes()[info.param].route.name);
}

const Step& homeOf(bool play) {
  // "3" modify, "1" the slot; "1" play, "1" the slot, a key past the loading.
  static const Step kEditor{"key 3\nkey 1\nwait 500\n", "暗証番号の変更"};
  static const Step kTown{"key 1\nkey 1\nwait 3000\nkey 1\nwait 500\n", "どこへ行きますか ?"};
  return play ? kTown : kEditor;
}

std::vector<Step> stepsFromTheTop(const SweptRoute& swept) {
  std::vector<Step> steps{homeOf(swept.play)};
  steps.insert(steps.end(), swept.route.steps.begin(), swept.route.steps.end());
  return steps;
}

}  // namespace tarno::test::sweep

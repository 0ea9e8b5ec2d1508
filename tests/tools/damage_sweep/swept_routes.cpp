#include "swept_routes.hpp"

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

const Step& homeOf(bool play) {
  // "3" modify, "1" the slot; "1" play, "1" the slot, a key past the loading.
  static const Step kEditor{"key 3\nkey 1\nwait 500\n", "暗証番号の変更"};
  static const Step kTown{"key 1\nkey 1\nwait 3000\nkey 1\nwait 500\n", "どこへ行きますか ?"};
  return play ? kTown : kEditor;
}

}  // namespace tarno::test::sweep

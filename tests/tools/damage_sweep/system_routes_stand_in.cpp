// Stands in for the system editor's routes until they are written: its menu only.

#include "routes.hpp"

namespace tarno::test::sweep {

std::vector<Route> systemEditorRoutes() {
  return {{"system editor menu", {{"key 1\n", "ＳＹＳＴＥＭ　ＥＤＩＴＯＲ"}, {"key 0\n", "暗証番号の変更"}}}};
}

}  // namespace tarno::test::sweep

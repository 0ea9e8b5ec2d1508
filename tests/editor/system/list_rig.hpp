// The difficulty (1) list reached from the system editor's menu, with
// cells set beforehand, for the tests of the list and its items.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "../editor_rig.hpp"
#include "data/fields/settings_cells.hpp"
#include "platform/headless/script.hpp"

namespace tarno::test {

/// The system editor's menu, then "3": the list, then `then`.
inline platform::Script listThen(const platform::Script& then) {
  platform::Script s = platform::Script().key("3");
  platform::Script rest = then;
  while (!rest.empty()) {
    const platform::ScriptEvent ev = rest.take();
    if (ev.kind == platform::ScriptEvent::Kind::Key) {
      s.type(sjis::toUtf8(ev.key));
    } else if (ev.kind == platform::ScriptEvent::Kind::Click) {
      s.click(ev.x, ev.y);
    }
  }
  return s;
}

/// The editor run through `then` from the system editor's menu, after
/// `cellsSet` (`SystemSettings` cell, value) and `setup`; the script's end
/// leaves the screen as the last wait found it.
struct ListRun {
  explicit ListRun(const platform::Script& then, const std::vector<std::pair<int, int>>& cellsSet = {},
                   const std::function<void(data::Tables&)>& setup = {})
      : e(listThen(then)) {
    for (const auto& [cell, v] : cellsSet) data::settings::cells::setValue(*e.tables, cell, v);
    if (setup) setup(*e.tables);
    e.run(editor::EditorStep::SystemEditor);
  }
  int cell(int c) { return data::settings::cells::value(*e.tables, c); }
  bool onList() { return e.at(58, 22) == "どれを変更しますか ?"; }
  bool hasGraphicText(const std::string& text) {
    const std::vector<std::string> texts = e.graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  EditorRig e;
};

}  // namespace tarno::test

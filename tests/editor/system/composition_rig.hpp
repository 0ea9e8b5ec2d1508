// The composition (1) screen reached from the system editor's menu, with
// cells set beforehand, for the tests of the screen and its dialogs.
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

/// The system editor's menu, "1", then `then`, after `cellsSet` and `setup`.
struct CompositionRun {
  explicit CompositionRun(const platform::Script& then, const std::vector<std::pair<int, int>>& cellsSet = {},
                          const std::function<void(data::Tables&)>& setup = {})
      : e(withEntry(then)) {
    for (const auto& [cell, v] : cellsSet) data::settings::cells::setValue(*e.tables, cell, v);
    if (setup) setup(*e.tables);
    e.run(editor::EditorStep::SystemEditor);
  }
  static platform::Script withEntry(platform::Script then) {
    platform::Script s = platform::Script().key("1");
    while (!then.empty()) {
      const platform::ScriptEvent ev = then.take();
      ev.kind == platform::ScriptEvent::Kind::Key ? s.type(sjis::toUtf8(ev.key)) : s.click(ev.x, ev.y);
    }
    return s;
  }
  int cell(int c) { return data::settings::cells::value(*e.tables, c); }
  bool onScreen() { return e.at(59, 23) == "どれを変更しますか ?"; }
  bool onMenu() { return e.at(29, 5) == "どれを変更しますか ?"; }
  bool hasGraphicText(const std::string& text) {
    const std::vector<std::string> texts = e.graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  EditorRig e;
};

}  // namespace tarno::test

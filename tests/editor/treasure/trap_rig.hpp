// The chest-trap screen in-process on the editor rig, entered as the system
// editor's entry "D" enters it, over a scenario whose traps are as a new
// scenario has them: no kind adopted, every level 1, no names, cells 84 and
// 88 at 0, and the four classes of a scenario of four classes.
#pragma once

#include <string>
#include <vector>

#include "data/fields/treasure.hpp"
#include "editor/classes_races/class_rig.hpp"
#include "editor/treasure/chest_traps.hpp"

namespace tarno::test {

struct TrapRig {
  template <class Setup>
  TrapRig(platform::Script script, Setup setup) : rig(std::move(script)) {
    fourClasses(*rig.tables);
    for (int k = 0; k < data::chest_traps::kKindCount; ++k) {
      rig.tables->ChestTrapTable(k, data::chest_traps::kLevelField) = 1;
    }
    setup(*rig.tables);
  }
  explicit TrapRig(platform::Script script) : TrapRig(std::move(script), [](data::Tables&) {}) {}

  /// Runs the chest-trap screen; true when it went back to the system
  /// editor's menu, false when the script ran out first.
  bool run() {
    try {
      editor::treasure::editChestTraps(rig.ctx, state);
      return true;
    } catch (const platform::ProgramEnd&) {
      return false;
    }
  }

  data::Tables& t() { return *rig.tables; }
  double cell(int kind, int field) { return rig.tables->ChestTrapTable(kind, field).value(); }
  std::string at(int column, int row) { return rig.at(column, row); }
  /// True when `text` (UTF-8) stands from (column, row).
  bool shows(int column, int row, const std::string& text) { return at(column, row).rfind(text, 0) == 0; }
  bool drawn(const std::string& text) {
    const std::vector<std::string> texts = rig.graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  int colourAt(int column, int row) { return rig.screen().cell(column, row).colour; }
  /// The trap choice's question stands: the list waits for a kind.
  bool onChoice() { return shows(19, 19, "どの罠を変更しますか ?"); }
  /// The item menu's question stands.
  bool onMenu() { return shows(15, 19, "どれを変更しますか ?"); }

  EditorRig rig;
  editor::system::SystemState state;
};

/// Adopts kind `kind` (its flag digit 1).
inline auto adopted(int kind) {
  return [kind](data::Tables& t) { t.ChestTrapTable(kind, data::chest_traps::kInUseField) = 1; };
}

}  // namespace tarno::test

// The monsters-per-floor screen in-process on the editor rig, entered as
// the system editor's entry "4" enters it, over floors as a new scenario
// has them: every floor's field 0 = 4 (four groups in each category,
// patterns 3 and 3) and its monster ranges at monster 1.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "data/fields/encounters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/parameter_block.hpp"
#include "editor/classes_races/class_rig.hpp"
#include "editor/treasure/encounters.hpp"

namespace tarno::test {

struct EncounterRig {
  template <class Setup>
  EncounterRig(platform::Script script, int floors, Setup setup) : rig(std::move(script)) {
    data::Tables& t = *rig.tables;
    data::settings::setDungeonDepth(t, floors);
    for (int row = 0; row < data::settings::kMostFloors; ++row) {
      t.FloorEncounterTable(row, data::encounters::kGroupsField) = 4;
    }
    t.MonsterNames(0, 0) = "Slime";
    setup(t);
  }
  EncounterRig(platform::Script script, int floors) : EncounterRig(std::move(script), floors, [](data::Tables&) {}) {}

  /// Runs the screen; true when it went back to the system editor's menu,
  /// false when the script ran out first.
  bool run() {
    try {
      editor::treasure::editEncounters(rig.ctx, state);
      return true;
    } catch (const platform::ProgramEnd&) {
      return false;
    }
  }

  data::Tables& t() { return *rig.tables; }
  double field(int floor, int field) { return rig.tables->FloorEncounterTable(floor - 1, field).value(); }
  std::string at(int column, int row) { return rig.at(column, row); }
  bool shows(int column, int row, const std::string& text) { return at(column, row).rfind(text, 0) == 0; }
  bool drawn(const std::string& text) {
    const std::vector<std::string> texts = rig.graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  bool onChoice() { return shows(19, 19, "地下何階を変更しますか ?"); }
  bool onFloorMenu() { return shows(21, 19, "どれを変更しますか ?"); }
  bool onCategories() { return shows(27, 20, "どこを変更しますか ?"); }

  EditorRig rig;
  editor::system::SystemState state;
};

}  // namespace tarno::test

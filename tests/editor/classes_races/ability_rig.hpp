// The ability settings in-process on the editor rig, entered as the system
// editor's menu enters them, over a scenario whose races and abilities are
// set as a fixture's new scenario has them.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "class_rig.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "editor/classes_races/ability_editor.hpp"
#include "editor/editor_rig.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::test {

/// Races used; race 0 "人間" in use with every base 1, races 1-7 off with
/// bases 1; the eight abilities in use under their usual names; both maxima
/// 20; true names unused, dispel by holy classes, damage by fixed rules,
/// bonus points 0; every modifier 0.
inline void scenarioF(data::Tables& t) {
  namespace races = data::races;
  namespace settings = data::settings;
  const char* names[] = {"体力", "健康", "知識", "信仰", "敏捷", "器用", "幸運", "魅力"};
  settings::setNoRaces(t, false);
  for (int r = 0; r < data::kRaceCount; ++r) {
    races::setInUse(t, r, r == 0);
    for (int a = 1; a <= data::kAbilityCount; ++a) races::setBaseAbility(t, r, a, 1);
  }
  t.RaceNames(0) = sjis::fromUtf8("人間");
  for (int a = 1; a <= data::kAbilityCount; ++a) {
    settings::setAbilityUsed(t, a, true);
    t.AbilityNames(a - 1) = sjis::fromUtf8(names[a - 1]);
  }
  t.SystemSettings(13) = 20;
  t.SystemSettings(14) = 20;
  t.SystemSettings(53) = 0;
  t.SystemSettings(54) = 0;
  t.SystemSettings(63) = 1;
  t.SystemSettings(67) = 50;
  t.SystemSettings(80) = 0;
  t.SystemSettings(81) = 0;
  t.SystemSettings(82) = 0;
}

struct AbilityRig {
  template <class Setup>
  AbilityRig(platform::Script script, Setup setup) : rig(std::move(script)) {
    scenarioF(*rig.tables);
    setup(*rig.tables);
  }
  explicit AbilityRig(platform::Script script) : AbilityRig(std::move(script), [](data::Tables&) {}) {}

  /// Runs the ability settings; true when they went back to the system
  /// editor's menu, false when the script ran out first.
  bool run() {
    try {
      editor::classes_races::editAbilities(rig.ctx, state);
      return true;
    } catch (const platform::ProgramEnd&) {
      return false;
    }
  }

  data::Tables& t() { return *rig.tables; }
  std::string at(int column, int row) { return rig.at(column, row); }
  bool shows(int column, int row, const std::string& text) { return at(column, row).rfind(text, 0) == 0; }
  bool drawn(const std::string& text) {
    const std::vector<std::string> texts = rig.graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  /// True when some graphic text starts with `prefix` ("X Y ").
  bool drawnAt(const std::string& prefix) {
    const std::vector<std::string> texts = rig.graphicTexts();
    return std::any_of(texts.begin(), texts.end(), [&](const std::string& s) { return s.rfind(prefix, 0) == 0; });
  }
  double cell(int monsterRow, int column) { return t().MonsterTable(monsterRow, column); }

  EditorRig rig;
  editor::system::SystemState state;
};

}  // namespace tarno::test

// The class editor in-process on the editor rig, entered as the system
// editor's menu enters it, over a scenario whose classes are set as a new
// scenario of four classes has them.
#pragma once

#include <string>
#include <vector>

#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "editor/classes_races/class_editor.hpp"
#include "editor/editor_rig.hpp"
#include "editor/system/system_state.hpp"
#include "platform/headless/script.hpp"

namespace tarno::test {

/// Classes 0-3 "戦士", "僧侶", "魔法使い", "盗賊" in use, 4-14 unnamed and
/// off, each with the skills of its row; every class requires 1 of every
/// ability, base 1000, coefficient 2, field 17 = 101; dispel steps 6, 0,
/// 6, 6 for classes 0-3 and 4 for class 4. Alignments used, sexes not, top
/// spell levels 9, growth to level 16, holy classes dispel, attack growth
/// fixed, built-in saving throws. アレン of class 0 and ベル of class 1 at
/// level 1.
inline void fourClasses(data::Tables& t) {
  namespace cls = data::classes;
  namespace settings = data::settings;
  namespace adv = data::adventurers;
  // Fighting, holy, magic, thief in digits 4-1, by row.
  constexpr int kSkills[data::kClassCount] = {10000, 1000,  100,   10,    11000, 10100, 10010, 1100,
                                             1010,  110,   11100, 11010, 10110, 1110,  11110};
  const char* names[] = {"戦士", "僧侶", "魔法使い", "盗賊"};
  constexpr int kDispel[] = {6, 0, 6, 6, 4};
  constexpr int kCombat[] = {514, 514, 514, 56514};
  for (int c = 0; c < data::kClassCount; ++c) {
    t.ClassTable(c, cls::kUseAndSkillsField) = kSkills[c] + (c < 4 ? 1 : 0);
    t.ClassNames(c) = c < 4 ? sjis::fromUtf8(names[c]) : "";
    for (int a = 1; a <= 8; ++a) cls::setRequiredAbility(t, c, a, 1);
    cls::setExperienceForLevel2(t, c, 1000);
    cls::setLevelCoefficient(t, c, 2);
    t.ClassTable(c, cls::kHpUnitsField) = 101;
    if (c < 5) cls::setDispelModifierSteps(t, c, kDispel[c]);
    if (c < 4) t.ClassTable(c, cls::kCombatField) = kCombat[c];
  }
  settings::setAlignmentUsed(t, true);
  for (int a = 1; a <= 8; ++a) settings::setAbilityUsed(t, a, true);
  settings::setSexesUsed(t, false);
  settings::setHighestHolySpellLevel(t, 9);
  settings::setHighestMagicSpellLevel(t, 9);
  settings::setExperienceGrowthLimit(t, 15);
  settings::setUndeadDispellers(t, settings::kDispelHolyClasses);
  settings::setLevelsPerAttack(t, 5);
  settings::setPartyLevelHitRule(t, 0);
  settings::setOwnAvoidanceFactors(t, false);
  const char* members[] = {"アレン", "ベル"};
  for (int row = 0; row < 2; ++row) {
    adv::setName(t, row, sjis::fromUtf8(members[row]));
    adv::setClassRow(t, row, row);
    adv::setLevel(t, row, 1);
  }
}

struct ClassRig {
  template <class Setup>
  ClassRig(platform::Script script, Setup setup) : rig(std::move(script)) {
    fourClasses(*rig.tables);
    setup(*rig.tables);
    rig.rig.platform.setPauseObserver([this](int ms) { pauses.push_back(ms); });
  }
  explicit ClassRig(platform::Script script) : ClassRig(std::move(script), [](data::Tables&) {}) {}

  /// Runs the class editor; true when it went back to the system editor's
  /// menu, false when the script ran out first.
  bool run() {
    try {
      editor::classes_races::editClasses(rig.ctx, state);
      return true;
    } catch (const platform::ProgramEnd&) {
      return false;
    }
  }

  data::Tables& t() { return *rig.tables; }
  std::string at(int column, int row) { return rig.at(column, row); }
  /// True when `text` (UTF-8) stands from (column, row).
  bool shows(int column, int row, const std::string& text) { return at(column, row).rfind(text, 0) == 0; }
  std::vector<std::string> graphicTexts() { return rig.graphicTexts(); }
  /// The pauses of a second or half a second the screens made (a key's
  /// own 10 ms poll left out).
  std::vector<int> messagePauses() const {
    std::vector<int> longer;
    for (int ms : pauses) {
      if (ms > 10) longer.push_back(ms);
    }
    return longer;
  }
  bool drawn(const std::string& text) {
    const std::vector<std::string> texts = graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  int colourAt(int column, int row) { return rig.screen().cell(column, row).colour; }

  EditorRig rig;
  editor::system::SystemState state;
  std::vector<int> pauses;
};

/// The keys of a script, one a line, "click X Y" and "line TEXT" as they stand.
inline platform::Script keys(const std::vector<std::string>& steps) {
  platform::Script s;
  for (const std::string& text : steps) {
    if (text.rfind("click ", 0) == 0) {
      const std::size_t space = text.find(' ', 6);
      s.click(std::stoi(text.substr(6, space - 6)), std::stoi(text.substr(space + 1)));
    } else if (text.rfind("line ", 0) == 0) {
      s.line(text.substr(5));
    } else {
      s.key(text);
    }
  }
  return s;
}

}  // namespace tarno::test

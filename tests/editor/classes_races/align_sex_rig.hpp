// The alignment and sex settings in-process on the editor rig, entered as
// the system editor's menu enters them, over the cells a new scenario of
// the fixture holds.
#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "class_rig.hpp"
#include "data/fields/settings_cells.hpp"
#include "editor/classes_races/alignments_sexes.hpp"

namespace tarno::test {

/// Alignments used, mixing not allowed, both degrees 2 (78 = 0), sexes not
/// used with every modifier 0 (5555, 86 = 87 = 0), every ability in use;
/// アレン (field 1 = 200) and ベル (10201), rows 2-19 free.
inline void alignSexScenario(data::Tables& t) {
  namespace cells = data::settings::cells;
  cells::setValue(t, 3, 1);
  cells::setValue(t, 32, 0);
  cells::setValue(t, 34, 0);
  for (int c = 47; c <= 50; ++c) cells::setValue(t, c, 5555);
  cells::setValue(t, 78, 0);
  cells::setValue(t, 86, 0);
  cells::setValue(t, 87, 0);
  for (int a = 1; a <= 8; ++a) data::settings::setAbilityUsed(t, a, true);
  data::adventurers::setName(t, 0, sjis::fromUtf8("アレン"));
  data::adventurers::setName(t, 1, sjis::fromUtf8("ベル"));
  t.CharacterTable(0, 1) = 200;
  t.CharacterTable(1, 1) = 10201;
}

struct AlignSexRun {
  enum class Screen { Alignments, Sexes };

  /// Runs `which` with `script`; `byKey` is how the system editor's entry
  /// was chosen.
  AlignSexRun(Screen which, platform::Script script, const std::function<void(data::Tables&)>& setup = {},
              int byKey = 1)
      : e(std::move(script)) {
    alignSexScenario(*e.tables);
    if (setup) setup(*e.tables);
    state.chosenByKey = byKey;
    try {
      which == Screen::Alignments ? editor::classes_races::editAlignments(e.ctx, state)
                                  : editor::classes_races::editSexes(e.ctx, state);
      left = true;
    } catch (const platform::ProgramEnd&) {
      left = false;
    }
  }

  int cell(int c) { return data::settings::cells::value(*e.tables, c); }
  double field1(int row) { return e.tables->CharacterTable(row, 1); }
  /// True when `text` (UTF-8) stands from (column, row).
  bool shows(int column, int row, const std::string& text) { return e.at(column, row).rfind(text, 0) == 0; }
  bool drawn(const std::string& text) {
    const std::vector<std::string> texts = e.graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  int colourAt(int column, int row) { return e.screen().cell(column, row).colour; }

  EditorRig e;
  editor::system::SystemState state;
  bool left = false;  ///< true when a way back was taken before the script ran out
};

inline AlignSexRun alignments(std::initializer_list<std::string> steps,
                              const std::function<void(data::Tables&)>& setup = {}, int byKey = 1) {
  return AlignSexRun(AlignSexRun::Screen::Alignments, keys(steps), setup, byKey);
}

inline AlignSexRun sexes(std::initializer_list<std::string> steps,
                         const std::function<void(data::Tables&)>& setup = {}) {
  return AlignSexRun(AlignSexRun::Screen::Sexes, keys(steps), setup);
}

/// A setup that stores `v` in `SystemSettings` cell `c`.
inline std::function<void(data::Tables&)> withCell(int c, int v) {
  return [=](data::Tables& t) { data::settings::cells::setValue(t, c, v); };
}

}  // namespace tarno::test

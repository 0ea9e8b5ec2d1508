// The spell editor's rig: an editor rig on a hand-made scenario with spell
// 1 "ヒール" in use and spell 2 "キュア" not, opened on the school `list`
// names.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "core/sjis.hpp"
#include "data/defaults.hpp"
#include "data/parameter_block.hpp"
#include "editor/spell/spell_editor.hpp"
#include "../editor_rig.hpp"
#include "platform/headless/script.hpp"

namespace tarno::editor::spell {

using namespace tarno::literals;
using platform::Script;

constexpr int kSchoolsCell = 72;
constexpr int kSpellSystemCell = 39;
constexpr int kTrueNamesCell = 53;

struct SpellRig : test::EditorRig {
  explicit SpellRig(Script script, double list = 0) : EditorRig(std::move(script)) {
    data::defaults::setHandMade(*tables, 1);
    tables->ParameterBlock(data::pb::kSpellEditorList) = list;
    tables->SpellTable(1, 0) = 1001;
    tables->SpellNames(1) = "ヒール"_sj;
    tables->SpellNames(2) = "キュア"_sj;
  }
  /// Runs the editor; whether it returned before the script ran out.
  bool run() {
    try {
      editSpells(ctx);
      return true;
    } catch (const platform::ProgramEnd&) {
      return false;
    }
  }
  bool drawn(const std::string& text) {
    const std::vector<std::string> texts = graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  double cell(int spell, int field) { return tables->SpellTable(spell, field).value(); }
  /// The text colour of the cell at (column, row).
  int colourAt(int column, int row) { return screen().cell(column, row).colour; }
};

inline bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

/// A spell's fields 2-5: the effect kind and its three parameters.
using Effect = std::array<double, 4>;
inline Effect effectOf(SpellRig& r, int spell = 1) {
  return {r.cell(spell, 2), r.cell(spell, 3), r.cell(spell, 4), r.cell(spell, 5)};
}

/// A rig on the magic spells with spell 41 in use.
struct MagicRig : SpellRig {
  explicit MagicRig(Script script) : SpellRig(std::move(script), 1) { tables->SpellTable(41, 0) = 1001; }
  Effect effect() { return effectOf(*this, 41); }
};

/// The school's first spell's menu, then command 4.
inline Script effectCommand() { return Script().key("1").key("4"); }

}  // namespace tarno::editor::spell

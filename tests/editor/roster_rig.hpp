// The editor over a hand-made scenario of five floors with six sample
// adventurers in rows 0-5, for the roster and character editors.
#pragma once

#include <utility>

#include "data/defaults.hpp"
#include "data/editor_parameter_block.hpp"
#include "editor/character/character_editor.hpp"
#include "editor/sample_roster.hpp"
#include "editor_rig.hpp"

namespace tarno::test {

struct RosterRig : EditorRig {
  static constexpr int kAdventurers = 6;

  explicit RosterRig(platform::Script script = {}) : EditorRig(std::move(script)) {
    data::defaults::setHandMade(*tables, 5);
    for (int row = 0; row < kAdventurers; ++row) editor::addSampleAdventurer(*tables, random, row);
  }

  /// The character editor on `row`: true when it returned, false when the
  /// script ran out inside it.
  bool edit(int row) {
    tables->EditorParameterBlock(data::epb::kFloorOrUserKey) = row;
    try {
      editor::editCharacter(ctx);
      return true;
    } catch (const platform::ProgramEnd&) {
      return false;
    }
  }

  Single& field(int row, int f) { return tables->CharacterTable(row, f); }
};

}  // namespace tarno::test

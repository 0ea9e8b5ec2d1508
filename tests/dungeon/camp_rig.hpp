// The camp visited from the walk, with its ways out.
#pragma once

#include <optional>
#include <string>

#include "dungeon/walk_parts.hpp"
#include "walk_rig.hpp"

namespace tarno::test {

/// Result of a camp visit: resumed, or the step it left for, or the end of
/// the script while it waited.
struct Visit {
  bool resumed = false;
  std::optional<dungeon::DungeonStep> step;
  bool scriptEnded = false;
};

struct CampRig : WalkRig {
  explicit CampRig(platform::Script s, int members = 2) : WalkRig(std::move(s), 2, nullptr, members) {
    load::decodeStoredFloor(t, 0);
  }
  Visit visit() {
    try {
      const dungeon::Detour d = dungeon::camp(w);
      return {!d, d, false};
    } catch (const platform::ProgramEnd&) {
      return {false, std::nullopt, true};
    }
  }
  int colourOf(const std::string& text) {
    for (const platform::DrawOp& op : screen().drawLog()) {
      if (op.kind == platform::DrawOp::Kind::GraphicText && sjis::toUtf8(op.text) == text) return op.colour;
    }
    return -1;
  }
  int opens(const std::string& file) {
    int n = 0;
    for (const std::string& c : mediaLog()) n += c.find(file) != std::string::npos;
    return n;
  }
};

}  // namespace tarno::test

// The map editor over a headless platform: the editor's rig with a floor
// in memory and the map editor's driver started at any of its steps.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "../editor_rig.hpp"
#include "data/fields/rule_settings.hpp"
#include "editor/map/map_editor.hpp"
#include "platform/headless/script.hpp"

namespace tarno::editor::map::test {

struct MapRig : tarno::test::EditorRig {
  explicit MapRig(platform::Script script = {}, int floors = 3) : EditorRig(std::move(script)) {
    tables->FilePrefix(1) = "A";
    data::settings::setDungeonDepth(*tables, floors);
    work.map.editFloor = 2;
  }

  /// The map editor from `first`; nothing when the script ran out first.
  std::optional<MapOutcome> runMap(MapStep first) {
    try {
      return runMapEditor(ctx, work, services, first);
    } catch (const platform::ProgramEnd&) {
      return std::nullopt;
    }
  }

  MapState& state() { return work.map; }

  /// The drawing operations since `from` (an index into the draw log).
  std::vector<platform::DrawOp> opsSince(std::size_t from) {
    const std::vector<platform::DrawOp>& log = screen().drawLog();
    return {log.begin() + static_cast<std::ptrdiff_t>(from), log.end()};
  }
};

}  // namespace tarno::editor::map::test

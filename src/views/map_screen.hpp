/// The 2D map screen of the current floor: a 20 × 20 grid of cells with
/// coordinate labels, every cell's walls, doors, hidden doors and one-way
/// passages, the event letters the caller may see, a legend, the party's
/// floor, position and facing in words, a marker for the party and the line
/// of its lasting effects. The map only reads the tables and draws; when it is
/// a screen of its own the caller waits for a key or a click and clears.
#pragma once

#include "data/tables.hpp"
#include "platform/screen.hpp"

namespace tarno::views {

/// Who asks for the map, as the shared work array records it.
struct MapCall {
  /// 0 normal play; above 0 the editor's test play (3 with the 2D display).
  int testPlayState = 0;
  /// In normal play: 0 no lasting map, 1-3 a locate spell's lasting map is in force.
  int lastingMap = 0;
  /// The walk screen's map key asked for the map.
  bool mapKey = false;
  /// The map effect of a locate spell being cast: 0 none, 1 coordinates
  /// only, 2 the walked part, 3 the whole floor.
  int spellMapEffect = 0;
};

/// The call as `pb::kTestPlayState`, `pb::kViewMode`, `pb::kMapKey` and
/// `pb::kSpellMapEffect` describe it.
MapCall mapCallOf(const data::Tables& t);

/// The map's level of detail: 0 none, 1 coordinates only, 2 the walked part,
/// 3 the whole floor, 4 detailed, 5 complete; from the scenario's map setting,
/// or from the spell's map effect while one is given.
int revealLevel(int mapDisplayMode, int spellMapEffect);

/// What the caller does once the map is drawn.
enum class MapEnd {
  kNothingDrawn,   ///< the floor allows no map: nothing drawn, nothing to wait for
  kWaitThenClear,  ///< a screen of its own: wait for a key or a click, then clear the screen
  kStays,          ///< the map stays beside the corridor view; no wait
};

/// Draws the map of the party's floor for `call`.
MapEnd drawMapScreen(platform::Screen& screen, const data::Tables& t, const MapCall& call);

}  // namespace tarno::views

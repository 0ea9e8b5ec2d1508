/// The map editor's screens, each a step that returns the step to continue
/// at (see map_editor.hpp).
#pragma once

#include "core/context.hpp"
#include "data/fields/rule_settings.hpp"
#include "editor/frame.hpp"
#include "editor/map/map_editor.hpp"
#include "editor/map/map_state.hpp"

namespace tarno::editor::map {

using data::settings::editableFloors;
using data::settings::kMostFloors;

// --- floor_choice.cpp ---
/// "地下何階を変更しますか ?": a floor, "$" every floor anew, or "0" back.
MapStep floorChoice(Context& ctx, MapState& state);
/// Every floor carved and written; then the floor choice again.
MapStep createEveryFloor(Context& ctx, const EditorServices& services);
/// The chosen floor read: on to the mode choice, to the offer to create a
/// missing floor, or back to the floor choice after a foreign file.
MapStep loadFloor(Context& ctx, MapState& state);

// --- mode_choice.cpp ---
/// "どれにしますか ?": walls, floor events or rooms. The full entry clears
/// the screen and draws the grid first.
MapStep modeChoice(Context& ctx, MapState& state, bool full);

// --- event_mode.cpp ---
/// The floor-event mode's entry and redraw: the letters of every square,
/// the legend, the setting switch and the bottom buttons; then its wait.
MapStep eventMode(Context& ctx, MapState& state);
/// The floor-event mode's steps after its entry, and its dialogs.
MapStep eventStep(Context& ctx, MapState& state, MapStep step);

// --- wall_mode.cpp, room_mode.cpp ---
MapStep wallMode(Context& ctx, MapState& state);
MapStep roomMode(Context& ctx, MapState& state);

// --- floor_props.cpp ---
/// The floor-1 rule, the floor's settings, and save, leave or go back.
MapStep floorProps(Context& ctx, MapState& state);
/// The floor's entry rules into the scenario's, and the floor file.
MapStep floorWrite(Context& ctx, MapState& state);
/// The system and user files, and the slot recorded.
MapStep scenarioWrite(Context& ctx);

}  // namespace tarno::editor::map

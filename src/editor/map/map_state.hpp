/// What every screen of the map editor shares while one call of the scenario
/// editor lasts: the floor being edited, the cursor, the edit mode and its
/// settings, and the item list's page. Every value starts at 0 when the
/// editor is entered.
#pragma once

namespace tarno::editor::map {

/// `EditMode`: the mode the mode choice started last.
enum EditMode : int { kNoMode = 0, kWallMode = 1, kEventMode = 2, kRoomMode = 3 };

/// `InspectorMode`: what the cell information line says. Only the
/// floor-event mode has the square's event described.
enum InspectorMode : int { kDescribeEvent = 0, kWallCoordinates = 1, kRoomCoordinates = 2 };

inline constexpr int kGridSide = 20;

struct MapState {
  int editFloor = 0;      ///< `EditFloor`: the floor being edited, 1-30
  int cursorX = 0;        ///< `CursorX`: 0-19 west to east; 0 whenever the floor choice shows
  int cursorY = 0;        ///< `CursorY`: 0-19 south to north; 0 with `cursorX`
  int editMode = kNoMode;  ///< `EditMode`, set by the mode choice (and 2 by the floor-1 rule)
  int editSetting = 0;    ///< `EditSetting`: the cell setting the floor-event mode edits; kept across floors
  int inspectorMode = kDescribeEvent;  ///< `InspectorMode`, set by each mode as it starts
  int wallPreviewOn = 0;  ///< `WallPreviewOn`: 1 while the wall mode's 3D preview stands in the panel
  int chosenByKey = 0;    ///< `ChosenByKey`: 1 when the floor-event mode's last event came by key
  int itemPage = 0;       ///< `ItemPage`: the item list's page (0-2) shown by the item picker
  int monsterCode = 0;    ///< the monster square's code the rule question hands to the monster chooser

  /// `CursorPixelX` and `CursorPixelY`: the cursor mark's top left pixel.
  int cursorPixelX() const { return 16 * cursorX + 24; }
  int cursorPixelY() const { return 384 - 18 * cursorY; }
};

}  // namespace tarno::editor::map

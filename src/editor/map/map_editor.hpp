/// The map editor: the floor choice, the creation of every floor, the floor's
/// load, the mode choice, the wall, room and floor-event modes, and the
/// floor's settings and save.
///
/// Its screens are steps of its own driver, which returns to the editor what
/// the author left for; the editor maps that to its own steps. A disk error
/// while a floor or the scenario is written is reported by the editor's rules
/// and, for a repeat, resumes at the write that failed.
#pragma once

#include "core/context.hpp"
#include "core/error.hpp"
#include "core/site_ranges.hpp"
#include "editor/frame.hpp"
#include "editor/error_handler.hpp"

namespace tarno::editor::map {

enum class MapStep {
  FloorChoice = sites::kEditorMap.first,  ///< "地下何階を変更しますか ?"
  CreateEveryFloor,  ///< every floor carved anew and written
  LoadFloor,         ///< the chosen floor read
  ModeChoice,        ///< the mode choice on a cleared screen with the grid drawn
  ModePanel,         ///< the mode choice beside the grid already drawn
  WallMode,          ///< walls and doors, with the 3D preview
  RoomMode,          ///< room marks
  EventMode,         ///< the floor-event mode's entry and redraw
  FloorProps,        ///< the floor-1 rule, the floor's settings and what to do with it
  FloorWrite,        ///< the floor's entry rules taken over and its file written
  ScenarioWrite,     ///< the system and user files, when the entry rules changed
  LeaveToMenu,       ///< the driver's finishes, one for each outcome
  LeaveFloorDone,
  LeaveMissingFloor,
  LeaveProgramEnd,
  // The floor-event mode and its dialogs.
  EventReturn = sites::kEditorMap.first + 40,  ///< the panel cleared, then the mode's redraw
  EventWait,                     ///< the cursor moved, a key or a click dispatched
  TrapDialog,                    ///< "トラップはどれにしますか ?", then the sign ahead
  SpinnerDialog,                 ///< the sign ahead of a rotating floor
  RockDialog,                    ///< the sign ahead of a rock
  StairsUp,                      ///< the arrival on the floor above (or the town) and the sign
  StairsDown,                    ///< the arrival on the floor below and the sign
  WarpDialog,                    ///< a warp's title, then the destination
  ChuteDialog,                   ///< a chute's title, then the destination
  GroupWarpDestination,          ///< the destination of a warp for a party of two or more
  DestinationFloor,              ///< "地下何階に出現しますか ?"
  DestinationFloorAfterPrompt,   ///< the floors and the town, under a prompt already shown
  ElevatorDialog,                ///< the first and last floor served
  MonsterKind,                   ///< the four rules of a conditional monster
  MonsterPick,                   ///< the monster, its prizes and its condition item
  AntiMagicDialog,               ///< this square only or the whole floor, then the sign
  AlarmDialog,                   ///< the surprise rule, then the sign
  SwampDialog,                   ///< the fall of the escape chance, then the sign
  AltarDialog,                   ///< the item offered, the item given, the cursed-item rule
  ItemSquareDialog,              ///< the item, free or for a price shown under which name
  FountainDialog,                ///< the effect and how it changes
  ConditionalWarpDialog,         ///< the condition and its item, level or fee, then the destination
  MessageDialog,                 ///< a message or a question, and the floor's texts they show
  PictureDialog,                 ///< the picture, its facings, size and display condition
  Left = 0,
};
static_assert(sites::keepsTo(sites::kEditorMap, MapStep::FloorChoice, MapStep::LeaveProgramEnd),
              "the map editor's steps keep to their site range");
static_assert(sites::keepsTo(sites::kEditorMap, MapStep::EventReturn, MapStep::PictureDialog),
              "the floor-event mode's steps keep to the map editor's site range");

/// Where the map editor leaves to.
enum class MapOutcome {
  Menu,          ///< the editor's main menu
  FloorDone,     ///< the floor was saved or left: "どうしますか ?"
  MissingFloor,  ///< the chosen floor has no file: the offer to create it
  ProgramEnd,    ///< an error the editor cannot go on from
};

/// Runs the map editor from `first` (the floor choice, or the mode choice
/// for a floor just created) on the editor's work values.
MapOutcome runMapEditor(Context& ctx, EditorRun& run, const EditorServices& services, MapStep first);

/// Where the map editor goes on after error `error` raised by step `failed`:
/// the step again for a repeat, the program's end otherwise. Reports it as
/// the editor's handler does.
MapStep resumeAfter(Context& ctx, EditorRun& run, const RuntimeError& error, MapStep failed);

}  // namespace tarno::editor::map

/// The scenario editor as one driver: every call starts with fresh work
/// values, goes to the main menu when it comes back from a test play, to
/// the opening of the slot the shell chose for a modification, or to the
/// slot grid for a new scenario, and ends with a return code for the shell.
///
/// Every screen of the editor is a step that returns the step to continue
/// at; the editor's error handler (error_handler.hpp) maps a run-time error
/// of any step to the step to resume at, the failed step itself for a
/// repeat.
#pragma once

#include <functional>

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "data/files/editor_readers.hpp"
#include "editor/map/map_state.hpp"
#include "generator/choices.hpp"

namespace tarno::editor {

enum class EditorStep {
  Entry = sites::kEditorFrame.first,
  SlotGrid,         ///< the slot of a new scenario
  NewType,          ///< by hand, or generated for six or for one
  Generate,         ///< the generator's run, with its own questions
  AfterGenerate,    ///< "どちらにしますか ?": play it, or modify it
  Depth,            ///< the floors of a scenario made by hand
  NewBuild,         ///< its PIN and its default tables
  FirstSave,        ///< its system and user files
  FirstFloors,      ///< one empty floor file per floor
  Menu,             ///< the main menu
  SystemEditor,
  MapEditor,
  MonsterEditor,
  ItemEditor,
  CharacterEditor,
  PinChange,
  TestPlay,         ///< the main menu's test play without saving
  EndSave,          ///< the end of editing: the save
  EndMenu,          ///< "どうしますか ?" after the save
  MapDone,          ///< after the map editor has left a floor
  MapCreate,        ///< "ＭＡＰ ＤＡＴＡ を作成しますか ?"
  MapCreateWrite,   ///< the empty floor's write
  PinChangeSave,    ///< the PIN change's save of the system and user files
  MapModeChoice,    ///< the map editor at its mode choice, for the floor just created
  ProgramEnd,
  // the opening of an existing scenario
  Opening = sites::kEditorOpening.first,  ///< a modification: the slot's system and user files read
  PinGate,          ///< the PIN question, when the scenario has one
  PostLoad,         ///< the scramble taken off, the files' checks
  BadData,          ///< "  ＤＡＴＡが違います  ", then the slot grid
  Left = 0,         ///< the driver's finish: back to the shell
};
static_assert(sites::keepsTo(sites::kEditorFrame, EditorStep::Entry, EditorStep::ProgramEnd),
              "the editor's steps keep to their site range");
static_assert(sites::keepsTo(sites::kEditorOpening, EditorStep::Opening, EditorStep::BadData),
              "the opening's steps keep to their site range");

/// What the editor asks of the shell when it returns. The code is in
/// `pb::kModeAndReturnCode` as well, where the shell's hand-over reads it.
enum class EditorOutcome {
  TopMenu,        ///< code 4
  PlayFromFiles,  ///< code 1: load the slot of `FilePrefix` 1 and play it
  TestPlay,       ///< code 99: play the tables in memory
  EndProgram,     ///< the end menu's "4", or the error handler's last resort
};

/// The work values of one call of the editor.
struct EditorRun {
  /// 1 once a main-menu entry was carried out since the last save.
  int editedFlag = 0;
  /// What the error handler does with a missing file or a disk error: 0, or
  /// 99 and 2 while the map editor reads a floor (see error_handler.hpp).
  int errorSite = 0;
  /// The slot (0-34) chosen on the slot grid.
  int chosenSlot = 0;
  /// 1 by hand, 2 generated for a party of six, 3 for one adventurer.
  int creationType = 0;
  /// The floors of a scenario made by hand (1-30).
  int depth = 0;
  /// The next floor whose first file is still to be written.
  int nextFloor = 1;
  /// The map editor's state; its `editFloor` is the floor it opens.
  map::MapState map;
  /// The opening's read: the check values and the stored PIN it hands on.
  data::files::EditorScenario opened{};
  bool programEnd = false;
};

/// The scenario generator behind the editor's new-scenario screen.
///
/// In: the kind (a party of six or one adventurer), `FilePrefix` 1 the
/// slot's character, the tables as they stand.
/// Out: the slot's system and user files and one floor file per floor
/// written; the tables hold the generated scenario in plain values, with
/// no PIN, a new identity number, the depth in its rule cell;
/// `pb::kScenarioFormat` = 2 and `pb::kModeAndReturnCode` unchanged; `epb::kFloorOrUserKey`
/// the user file's key; the current floor holds the deepest floor as
/// written. It touches neither `SlotFormats` nor `pb::kTablesPrepared`.
/// On failure it leaves at once with the run-time error, the tables plain
/// and every file whole or untouched.
using ScenarioGenerator = std::function<void(Context&, generator::Mode)>;

/// The map editor's "make every floor": in `FilePrefix` 1's slot, every
/// floor of the dungeon carved anew and written, nothing else touched.
using EveryFloorGenerator = std::function<void(Context&)>;

/// What the editor calls beyond itself; a test may put its own in.
struct EditorServices {
  ScenarioGenerator generate;
  EveryFloorGenerator generateEveryMapFloor;
};

/// One call of the editor, from its entry.
EditorOutcome runEditor(Context& ctx, const EditorServices& services);

/// The editor's driver from `first` with the work values `run`, under the
/// editor's error handler; for tests of a step that no built screen leads
/// to yet.
EditorOutcome driveEditor(Context& ctx, EditorRun& run, EditorStep first, const EditorServices& services);

}  // namespace tarno::editor

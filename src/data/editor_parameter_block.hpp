/// The names of the `EditorParameterBlock` cells that the program uses,
/// sorted by cell: what each holds and who writes it.
#pragma once

namespace tarno::data::epb {

inline constexpr int kFloorOrUserKey = 8;       ///< the floor a floor write works on (set by the editor and its make-every-floor command); after a scenario read, the user file's key (set by the readers); the roster row the character editor edits (set by the roster editor)
inline constexpr int kFilePhase = 9;            ///< which file the editor reads or writes, for its error handler; set by the readers and writers
inline constexpr int kSlotAsked = 10;           ///< the view slot asked last by the map editor's preview; set by the view slots
inline constexpr int kViewerX = 11;             ///< the preview viewer's x; set by the map editor
inline constexpr int kViewerY = 12;             ///< the preview viewer's y; set by the map editor
inline constexpr int kViewerFacing = 13;        ///< the preview viewer's facing; set by the map editor
inline constexpr int kFloorSettingsChanged = 15;  ///< 1 when the floor settings changed since the save; set by the editor, cleared by the writer
inline constexpr int kSkipFloorChecks = 16;     ///< 1 while a floor the editor has just created is decoded, so that its checks are skipped; set by the editor
inline constexpr int kPickedNumber = 17;       ///< the number picker's minimum in, the chosen number out; set by the picker's callers and the picker
inline constexpr int kPickerMaximum = 18;      ///< the number picker's maximum; set by its callers

/// `kFilePhase`: the file the readers and writers are at, which steers the
/// editor's error handler.
namespace file_phase {
inline constexpr int kScenarioWrite = 0;
inline constexpr int kFirstBlocks = 1;  ///< the system file's first blocks, the user file
inline constexpr int kFloorWrite = 2;
inline constexpr int kFloorRead = 3;
inline constexpr int kSystemRest = 9;  ///< the system file after its block of initial stock
}  // namespace file_phase

}  // namespace tarno::data::epb

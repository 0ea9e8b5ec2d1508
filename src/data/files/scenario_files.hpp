/// Writing a scenario's files: the editor's save of the system and user
/// files, the game's save of the user file, and the editor's floor save.
/// Every writer draws a fresh key per file from the run's random generator,
/// scrambles in memory, writes through the file channel (a file replaces the
/// old one only when it was written whole) and leaves the tables as each
/// writer promises below. Errors travel on as RuntimeError; a save that fails
/// part-way leaves every file it did not finish as it was.
#pragma once

#include <string_view>

#include "core/context.hpp"
#include "core/random.hpp"
#include "data/tables.hpp"

namespace tarno::platform {
class FileSystem;
}

namespace tarno::data::files {

/// Where the generator's save of a new scenario differs from the editor's.
struct ScenarioSave {
  /// Copy `FloorEntryRules` rows 0-14 into `FloorEntryRulesSaved` and reset
  /// the editor's file phase and floor-settings mark (`epb::kFilePhase`,
  /// `epb::kFloorSettingsChanged`).
  bool editorBookkeeping = true;
  /// The low three digits of the spell schools' field: each row's check
  /// value (`checks::characterCheck`) when true, 0 when false.
  bool characterChecks = false;
  /// Whether `CharacterTable` fields 51-54 carry their terms in the file;
  /// when false they are written as they stand (the generator's hold 0).
  bool scrambleFields51To54 = true;
};
inline constexpr ScenarioSave kEditorSave{};
inline constexpr ScenarioSave kGeneratorSave{false, true, false};

/// The editor's save (and, with `kGeneratorSave`, the generator's): the
/// system file "-S2.DAT" and then the user file "-C2.DAT" of the slot named
/// `slot`, both whole in format 2. The tables are plain again afterwards,
/// also when writing fails; the rules' file key cell holds the system key,
/// `epb::kFloorOrUserKey` the user key, the stamp's PIN groups those of the
/// PIN, `ClassCoefficientParts` what the file holds, and the low three digits
/// of the spell schools' field what `how` asks. The editor's save also
/// leaves `FloorEntryRulesSaved` rows 0-14 a copy of `FloorEntryRules` and
/// `epb::kFilePhase` and `epb::kFloorSettingsChanged` at 0. Every counter
/// is held to `adventurers::kLargestCounter` first, in the tables too.
void writeScenario(platform::FileSystem& files, Tables& tables, Random& random, std::string_view slot,
                   const ScenarioSave& how = kEditorSave);

/// The game's save of the user file. It is written in format 2 ("-C2.DAT")
/// when the scenario is of format 2 (`pb::kScenarioFormat`) or the last load
/// read a "-C2.DAT" (`Tables::UserFileFormatRead`), otherwise in format 1.
/// The user's settings ride in the carrier cells while the file is written;
/// afterwards the tables are plain, `ShopStock` holds the message time in
/// its saved element, the party's flying element is 0 and the low three
/// digits of the spell schools' field are 0; every counter is held to
/// `adventurers::kLargestCounter`, so a value the game produced never fails
/// the save.
void writeUserFile(platform::FileSystem& files, Tables& tables, Random& random, std::string_view slot);

/// The game's save, the one routine every point of play that saves calls:
/// the user file of the scenario being played (slot `FilePrefix` 1) by
/// `writeUserFile`. A failed save leaves the old file whole and travels on
/// as the run-time error it is, with every file closed; callers do not catch
/// it, so that the main handler shows the unrecoverable-error screen with its
/// number and site and the run ends there, and the player knows the last
/// progress was not saved.
void saveGame(Context& ctx);

/// The editor's floor save: writes the current floor (`FloorMap`,
/// `FloorSettings`, `FloorTextStrings`) as floor `floor` (1-30) of the slot
/// in format 2. The texts are rebuilt into `FloorTexts` first. Afterwards the
/// current floor holds its stored (scrambled) form until it is decoded with
/// the returned key (`decodeFloor` in editor_readers.hpp) or replaced.
/// Sets the editor's file phase (`epb::kFilePhase`) to 2. Returns the
/// floor key; error 5 for a floor number outside 1-30.
int writeFloor(platform::FileSystem& files, Tables& tables, Random& random, std::string_view slot, int floor);

}  // namespace tarno::data::files

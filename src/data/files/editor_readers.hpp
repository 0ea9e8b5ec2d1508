/// The editor's readers: a whole scenario (its system file and user file)
/// before the editor's PIN question, and one floor for the map editor. They
/// draw nothing; each returns an outcome that tells the editor where to go
/// on, and the texts the editor shows for them are named here.
///
/// The scenario is read in two steps around the PIN question:
/// `readEditorScenario` reads both files as stored and recovers the identity
/// number and the PIN; the editor asks for the PIN when it is not 0; then
/// `acceptEditorScenario` takes the scramble off and runs the integrity test.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "data/files/block_io.hpp"
#include "data/tables.hpp"

namespace tarno::platform {
class FileSystem;
}

namespace tarno::data::files {

/// The values the scenario reader holds for the step after the PIN question,
/// as the files store them.
struct EditorLoadChecks {
  Single storedIdentity;  ///< the system file's stored identity number
  Single userKey;
  Single check1;
  Single check2;
};

enum class ScenarioRead {
  Read,        ///< go on to the PIN question
  NoScenario,  ///< a file is missing: back to the choice of the kind of scenario to create
};

struct EditorScenario {
  ScenarioRead outcome = ScenarioRead::NoScenario;
  EditorLoadChecks checks{};
  std::int32_t pin = 0;  ///< the scenario's PIN; 0: no PIN is asked
};

/// The editor's scenario read for slot `slot` in `format` (1 or 2): the
/// system file of that format, then the user file the game would read
/// ("-C2.DAT", else "-C.DAT"). A format-1 file first resets what only format
/// 2 holds (numbers to 0, `TermTable` 33-92 to `startupTerms`), so nothing of
/// an earlier scenario survives. Everything is left as stored except the
/// scenario's name, cut to 36 bytes, and `ScenarioStamp` 0, which is set
/// from the stored identity number. A system file that ends after block 19
/// goes on with the user file; one that ends sooner skips it; a user file
/// that ends early is taken as far as it goes. Other errors travel on.
EditorScenario readEditorScenario(platform::FileSystem& files, Tables& tables, std::string_view slot, int format,
                                  const StartupTerms& startupTerms);

enum class ScenarioCheck {
  Ready,    ///< the tables are plain: on to the editor's main menu
  BadData,  ///< the files do not belong together: show kBadDataMessage, back to the slot choice
};

/// After the PIN question: sets `ScenarioPin` to `pin`, takes the scramble
/// off every table (the user key goes to `epb::kFloorOrUserKey`), rebuilds
/// the class coefficients and tests the user file's check values. When they
/// pass, also keeps a copy of `FloorEntryRules` rows 0-14 in
/// `FloorEntryRulesSaved` and brings values of older files up to date.
ScenarioCheck acceptEditorScenario(Tables& tables, const EditorLoadChecks& checks, std::int32_t pin);

/// Where the map editor goes on after reading a floor.
enum class FloorRead {
  Loaded,   ///< the floor is current and plain: on to the mode choice
  Missing,  ///< neither floor file exists: offer to create the floor (kNoMapMessage)
  BadData,  ///< the file belongs to another floor or scenario: kBadDataMessage, back to the slot choice
};

/// The editor's floor read of floor `floor` (1-30): "F2.DAT", else "F.DAT".
/// The current floor is cleared first, then read, decoded and tested against
/// `ScenarioStamp` 0 and the floor number; what the file does not hold stays
/// 0. A file that ends early is taken as far as it goes.
FloorRead readEditorFloor(platform::FileSystem& files, Tables& tables, std::string_view slot, int floor);

/// Takes the scramble of `key` off the current floor (zeros stay 0 in layers
/// 4-7 and the texts) and rebuilds `FloorTextStrings` from the codes, 28
/// bytes each, a code of 0 giving a zero byte. No check values are tested:
/// this is how a floor the editor has just written becomes plain again.
void decodeFloor(Tables& tables, double key);

/// Resets what only format 2 holds: in the system file's tables (numbers to
/// 0, `TermTable` 33-92 to `startupTerms`, the other texts empty), and in
/// the user file's tables.
void resetSystemFormat2Parts(Tables& tables, const StartupTerms& startupTerms);
void resetUserFormat2Parts(Tables& tables);

/// The editor's words for the outcomes above (CP932).
extern const std::string kBadDataMessage;  ///< "  ＤＡＴＡが違います  "
extern const std::string kNoMapMessage;    ///< "ＭＡＰ ＤＡＴＡ がありません"

/// The longest scenario name the editor keeps, in bytes.
inline constexpr std::size_t kEditorNameBytes = 36;

}  // namespace tarno::data::files

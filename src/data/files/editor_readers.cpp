/*
 * Reads scenarios and single floors for the editor and turns their stored numbers into plain ones.
 * Both readers run as small step machines: drive starts at the first step, each step returns the
 * next, and a runtime error is turned into a step by a steering table that looks at the error
 * number and a phase kept in EditorParameterBlock. readEditorScenario has to come first, then
 * acceptEditorScenario with the checks it returned; readEditorFloor relies on the plain identity
 * number they leave in ScenarioStamp. Blocks are read in layout order, and format 1 files hold
 * only the leading ones.
 */
#include "data/files/editor_readers.hpp"

#include <span>

#include "core/flow.hpp"
#include "core/site_ranges.hpp"
#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/scenario_stamp.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/files/checks.hpp"
#include "data/files/floor_terms.hpp"
#include "data/files/layout.hpp"
#include "data/files/text_cut.hpp"
#include "data/scramble.hpp"
#include "data/slots.hpp"
#include "platform/files.hpp"

namespace tarno::data::files {

using namespace tarno::literals;

const std::string kBadDataMessage = "  ＤＡＴＡが違います  "_sj;
const std::string kNoMapMessage = "ＭＡＰ ＤＡＴＡ がありません"_sj;

namespace {

/// The editor's read phases, which steer where a file that ends early goes.
constexpr int kAny = ResumeRule<int>::kAny;

// Picks blocks by their numbers, counted from 1 with both ends included: 7 to 9 becomes offset 6,
// length 3. When last is first - 1 the span is empty; anything lower would wrap to a huge length.
std::span<const Block> blocks(std::span<const Block> layout, int first, int last) {
  return layout.subspan(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

// The numbering starts at the range set aside for this reader, and the assertion stops the build
// if an added step runs past it.
enum class ScenarioStep { SystemFile = sites::kDataScenarioRead.first, UserFile, PinGate, NoScenario, Done };
static_assert(sites::keepsTo(sites::kDataScenarioRead, ScenarioStep::SystemFile, ScenarioStep::Done),
              "the steps keep to their site range");

enum class FloorStep { Format2 = sites::kDataFloorRead.first, Format1, Close, Missing, Done };
static_assert(sites::keepsTo(sites::kDataFloorRead, FloorStep::Format2, FloorStep::Done),
              "the steps keep to their site range");

}  // namespace

void resetSystemFormat2Parts(Tables& tables, const StartupTerms& startupTerms) {
  FileValues unused{};
  clearBlocks(Target(tables, unused), blocks(kSystemFile, kSystemFormat1Blocks + 1, static_cast<int>(kSystemFile.size())), startupTerms);
}

void resetUserFormat2Parts(Tables& tables) {
  // Target needs somewhere to put header values; clearing has no use for them, so they go to a
  // local that is dropped.
  FileValues unused{};
  const StartupTerms noTerms{};
  clearBlocks(Target(tables, unused), blocks(kUserFile, kUserFormat1Blocks + 1, static_cast<int>(kUserFile.size())), noTerms);
}

EditorScenario readEditorScenario(platform::FileSystem& files, Tables& t, std::string_view slot, int format,
                                  const StartupTerms& startupTerms) {
  EditorScenario result;
  FileValues system{};
  FileValues user{};
  // A reference into the tables, so each assignment below is at once what the error handler looks
  // up.
  Single& phase = t.EditorParameterBlock(epb::kFilePhase);
  // Where a file ends decides the way on: in the later system blocks, the user file is still read;
  // in the first blocks, or anywhere in the user file, the reader goes straight to the PIN step. A
  // missing file of either kind ends the read.
  const ResumeTable<ScenarioStep> steering{
      {error::kPastEnd, kAny, epb::file_phase::kSystemRest, ScenarioStep::UserFile},
      {error::kPastEnd, kAny, epb::file_phase::kFirstBlocks, ScenarioStep::PinGate},
      {error::kFileNotFound, kAny, kAny, ScenarioStep::NoScenario},
  };
  const auto run = [&](ScenarioStep step) {
    switch (step) {
      case ScenarioStep::SystemFile: {
        phase = epb::file_phase::kFirstBlocks;
        files.openInput(systemFileName(slot, format), kLargestSystemFile);
        // Comes after the open, so a missing system file raises its error before any table is
        // cleared.
        if (format < 2) resetSystemFormat2Parts(t, startupTerms);
        ItemReader in(files);
        const Target target(t, system);
        // The name's block is read on its own so that the name is cut even if the file ends in a
        // later block.
        readBlocks(in, target, blocks(kSystemFile, 1, 1));
        t.TermTable(terms::kScenarioName) = cutText(t.TermTable(terms::kScenarioName), kEditorNameBytes);
        readBlocks(in, target, blocks(kSystemFile, 2, kSystemEssentialBlocks));
        // Changes only once the essential blocks are complete. Set earlier, a file cut inside them
        // would wrongly go on to the user file.
        phase = epb::file_phase::kSystemRest;
        const int last = format < 2 ? kSystemFormat1Blocks : static_cast<int>(kSystemFile.size());
        readBlocks(in, target, blocks(kSystemFile, kSystemEssentialBlocks + 1, last));
        return ScenarioStep::UserFile;
      }
      case ScenarioStep::UserFile: {
        files.closeAll();
        // Set back from the system file's later phase; otherwise a short user file would match the
        // first steering row and be opened again without end.
        phase = epb::file_phase::kFirstBlocks;
        // The same file the game reads: a "-C2.DAT" whatever the scenario's format.
        const int userFormat = files.exists(userFileName(slot, 2)) ? 2 : 1;
        files.openInput(userFileName(slot, userFormat), kLargestUserFile);
        t.UserFileFormatRead = userFormat;
        if (userFormat < 2) resetUserFormat2Parts(t);
        ItemReader in(files);
        const int last = userFormat < 2 ? kUserFormat1Blocks : static_cast<int>(kUserFile.size());
        readBlocks(in, Target(t, user), blocks(kUserFile, 1, last));
        return ScenarioStep::PinGate;
      }
      case ScenarioStep::PinGate: {
        files.closeAll();
        const double systemKey = t.SystemSettings(settings::kFileKeyCell);
        // The outcome starts as NoScenario and becomes Read only here, which is also where a file
        // that ended early arrives.
        result.outcome = ScenarioRead::Read;
        result.checks = {system.storedIdentity, user.header[0], user.header[1], user.header[2]};
        // Needs the system key just read from the tables. Only the identity is written back plain;
        // the PIN groups below are decoded into the result and stay scrambled in the table.
        t.ScenarioStamp(stamp::kIdentity) = checks::identityFromSystemStamp(system.storedIdentity, systemKey);
        const auto plainGroup = [&](int element) {
          return t.ScenarioStamp(element) - scramble::term(scramble::Table::ScenarioStamp, systemKey, element);
        };
        result.pin = checks::pinFromGroups(plainGroup(stamp::kPinUpper), plainGroup(stamp::kPinLower));
        return ScenarioStep::Done;
      }
      case ScenarioStep::NoScenario:
        result.outcome = ScenarioRead::NoScenario;
        return ScenarioStep::Done;
      case ScenarioStep::Done:
        break;
    }
    return ScenarioStep::Done;
  };
  drive(ScenarioStep::SystemFile, ScenarioStep::Done, run, [&](const RuntimeError& e) {
    // Closing comes before the lookup, so no file stays open even when the error has no matching
    // row.
    files.closeAll();
    return steering.lookup(e.number(), kAny, num::whole(phase));
  });
  return result;
}

ScenarioCheck acceptEditorScenario(Tables& t, const EditorLoadChecks& c, std::int32_t pin) {
  t.ScenarioPin(stamp::kPin) = pin;
  // removeWrittenTerms is given nothing but the tables, so the user key has to stand in its cell
  // before that call.
  t.EditorParameterBlock(epb::kFloorOrUserKey) = c.userKey;
  scramble::removeWrittenTerms(t);
  const double systemKey = t.SystemSettings(settings::kFileKeyCell);
  checks::rebuildCoefficients(t, systemKey);
  // The test needs plain tables, so it can only follow the unscrambling. On BadData the tables
  // have already been changed; another attempt must begin with a new readEditorScenario, or terms
  // would be taken off twice.
  if (!checks::userChecksPass(t, systemKey, c.userKey, c.check1, c.check2)) return ScenarioCheck::BadData;
  for (int r = 0; r < 15; ++r) {
    for (int f = 0; f < 2; ++f) t.FloorEntryRulesSaved(r, f) = t.FloorEntryRules(r, f);
  }
  // Older files kept a spell's level in field 1 without the thousands that
  // the cost takes now.
  for (int spell = 1; spell <= 80; ++spell) {
    Single& levelAndCost = t.SpellTable(spell, spells::field::kLevelAndCost);
    const double v = levelAndCost;
    // A value of 5 becomes 5005: the units digit is repeated as thousands. The result is no longer
    // below 1000, so loading it again leaves it alone, and 0 stays 0.
    if (v < 1000) levelAndCost = v + digits::digit(v, 0) * 1000.0;
  }
  Single& growth = t.SystemSettings(settings::kExperienceGrowthCell);
  // A larger value from the file is lowered to the limit; smaller ones are kept.
  if (growth > settings::kHighestExperienceGrowthLimit) growth = settings::kHighestExperienceGrowthLimit;
  return ScenarioCheck::Ready;
}

void decodeFloor(Tables& t, double key) {
  // Must run before the loop, which reads the plain codes. The -1 stands for the current floor
  // instead of a floor of the store.
  FloorTerms(key).takeOff(t, -1);
  for (int text = 0; text < kFloorTextCount; ++text) {
    std::string bytes;
    // Starts at 1: element 0 of a text is not part of the string.
    for (int k = 1; k < kFloorTextLength; ++k) {
      const std::int32_t code = num::whole(t.FloorTexts(text, k));
      // A code outside one byte would be changed silently by the cast, so it raises an error
      // instead. Texts before it are already rebuilt by then.
      if (code < 0 || code > 255) raise(error::kInvalidArgument);
      bytes.push_back(static_cast<char>(code));
    }
    t.FloorTextStrings(text) = bytes;
  }
}

FloorRead readEditorFloor(platform::FileSystem& files, Tables& t, std::string_view slot, int floor) {
  const std::string format2Name = floorFileName(slot, floor, 2);
  // Nothing of the floor that was current before may survive a short file.
  t.FloorMap.fill(0);
  t.FloorSettings.fill(0);
  t.FloorTexts.fill(0);
  t.EditorParameterBlock(epb::kFilePhase) = epb::file_phase::kFloorRead;
  FloorRead result = FloorRead::Loaded;
  FileValues values{};
  // Tells the two file-not-found rows apart: with 2 the older file is tried, with 1 the floor is
  // missing.
  int mark = 2;  // the format of the file being opened or read
  // The layout and the count live outside the steps because Close needs them after an error has
  // cut the read short.
  std::span<const Block> layout;
  std::size_t itemsRead = 0;
  const ResumeTable<FloorStep> steering{
      {error::kFileNotFound, 2, kAny, FloorStep::Format1},
      {error::kFileNotFound, 1, kAny, FloorStep::Missing},
      {error::kPastEnd, kAny, epb::file_phase::kFloorRead, FloorStep::Close},
  };
  const auto read = [&](int last) {
    ItemReader in(files);
    layout = blocks(kFloorFile, 1, last);
    itemsRead = 0;
    // The count is passed by reference, so it still tells how far the read came when the end of
    // the file throws out of this call.
    readBlocks(in, Target(t, values), layout, itemsRead);
    return FloorStep::Close;
  };
  const auto run = [&](FloorStep step) {
    switch (step) {
      case FloorStep::Format2:
        files.openInput(format2Name, kLargestFloorFile);
        return read(static_cast<int>(kFloorFile.size()));
      case FloorStep::Format1:
        // Set before the open. If it were still 2, a missing format 1 file would lead back to this
        // same step forever.
        mark = 1;
        files.openInput(floorFileName(slot, floor, 1), kLargestFloorFile);
        return read(kFloorFormat1Blocks);
      case FloorStep::Close: {
        files.closeAll();
        const double key = values.header[0];
        // Gives each item the file did not supply the value that decodes to 0. It has to come
        // before decodeFloor, which would otherwise turn those zeros into the negative of their
        // terms.
        padUnread(Target(t, values), layout, itemsRead, key);
        decodeFloor(t, key);
        // Uses the identity left in ScenarioStamp by the scenario read. The floor is already in
        // the tables when the result is BadData.
        const bool pass = checks::floorChecksPass(t.ScenarioStamp(stamp::kIdentity), floor, key, values.header[1], values.header[2]);
        result = pass ? FloorRead::Loaded : FloorRead::BadData;
        return FloorStep::Done;
      }
      case FloorStep::Missing:
        result = FloorRead::Missing;
        return FloorStep::Done;
      case FloorStep::Done:
        break;
    }
    return FloorStep::Done;
  };
  drive(FloorStep::Format2, FloorStep::Done, run, [&](const RuntimeError& e) {
    files.closeAll();
    return steering.lookup(e.number(), mark, num::whole(t.EditorParameterBlock(epb::kFilePhase)));
  });
  return result;
}

}  // namespace tarno::data::files

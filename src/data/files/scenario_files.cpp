#include "data/files/scenario_files.hpp"

#include <span>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/files/block_io.hpp"
#include "data/files/checks.hpp"
#include "data/files/layout.hpp"
#include "data/files/text_cut.hpp"
#include "data/parameter_block.hpp"
#include "data/scramble.hpp"
#include "data/slots.hpp"
#include "platform/files.hpp"

namespace tarno::data::files {
namespace {

using scramble::FileKind;

constexpr int kFloorWritePhase = 2;

/// Runs `body`; if it raises, runs `undo` (which must not raise) and passes
/// the error on, so a failed save never leaves the tables scrambled.
template <class Body, class Undo>
void undoOnError(Body&& body, Undo&& undo) {
  try {
    body();
  } catch (...) {
    undo();
    throw;
  }
}

void writeFile(platform::FileSystem& files, const std::string& name, const Target& target, std::span<const Block> blocks) {
  LineWriter out(files, name);
  writeBlocks(out, target, blocks);
  out.close();
}

void clearLowDigitsOfField9(Tables& t) {
  for (int row = 0; row < kRosterSize; ++row) t.CharacterTable(row, 9) = digits::from(t.CharacterTable(row, 9), 3) * 1000.0;
}

/// Adds (sign +1) or removes (sign −1) the terms of every number of the
/// current floor, zeros included.
void shiftFloor(Tables& tables, double key, int sign) {
  FileValues unused{};
  const Target floor(tables, unused);
  forEachItem(kFloorFile, [&](Data d, std::span<const int> s) {
    if (d == Data::FloorHeader) return;
    Single& cell = *floor.cell(d, s).single;
    cell = cell + sign * static_cast<double>(*termOf(d, key, s));
  });
}

}  // namespace

void writeScenario(platform::FileSystem& files, Tables& t, Random& random, std::string_view slot) {
  for (int r = 0; r < 15; ++r) {
    for (int f = 0; f < 2; ++f) t.FloorEntryRulesSaved(r, f) = t.FloorEntryRules(r, f);
  }
  const int systemKey = scramble::drawKey(random);
  FileValues system{};
  system.storedIdentity = checks::systemStampCheck(t.ScenarioStamp(0), systemKey);
  const checks::PinGroups pin = checks::pinGroups(t.ScenarioPin(0).value());
  t.ScenarioStamp(1) = pin.upper;
  t.ScenarioStamp(2) = pin.lower;
  scramble::addTerms(t, FileKind::System, systemKey);
  checks::storeCoefficientParts(t, systemKey);
  t.SystemSettings(0) = systemKey;

  const int userKey = scramble::drawKey(random);
  clearLowDigitsOfField9(t);
  const checks::UserChecks userChecks = checks::userChecks(t, systemKey, userKey);
  scramble::addTerms(t, FileKind::User, userKey);
  t.EditorParameterBlock(epb::kFloorOrUserKey) = userKey;
  t.EditorParameterBlock(epb::kFilePhase) = 0;
  FileValues user{};
  user.header = {Single(userKey), Single(userChecks.identity), Single(userChecks.digest)};

  // The user file's check values are tied to the new system key, so the
  // two files replace the old pair together or not at all.
  files.holdReplacements();
  undoOnError(
      [&] {
        writeFile(files, systemFileName(slot, 2), Target(t, system), kSystemFile);
        writeFile(files, userFileName(slot, 2), Target(t, user), kUserFile);
        files.replaceHeld();
      },
      [&] {
        files.closeAll();
        scramble::removeWrittenTerms(t);
      });
  t.EditorParameterBlock(epb::kFloorSettingsChanged) = 0;
  scramble::removeWrittenTerms(t);
}

void writeUserFile(platform::FileSystem& files, Tables& t, Random& random, std::string_view slot) {
  const int key = scramble::drawKey(random);
  const auto& pb = t.ParameterBlock;
  t.ShopStock(0) = pb(pb::kMessageTime);
  t.PartyState(16) = pb(pb::kGroupsWithPictures) + 10 * pb(pb::kCarriedDisplayDigit) + 100 * pb(pb::kScreenDisplayMode);
  t.CharacterTable(18, 13) = t.CharacterTable(18, 13) + 10000 * pb(pb::kMusicOff);
  t.CharacterTable(19, 13) = t.CharacterTable(19, 13) + 10000 * pb(pb::kSoundFormat);
  clearLowDigitsOfField9(t);
  const checks::UserChecks userChecks = checks::userChecks(t, t.SystemSettings(0), key);
  scramble::addTerms(t, FileKind::User, key);

  const bool format2 = static_cast<double>(pb(pb::kScenarioFormat)) == 2 || t.UserFileFormatRead == 2;
  FileValues user{};
  user.header = {Single(key), Single(userChecks.identity), Single(userChecks.digest)};
  const auto restore = [&] {
    scramble::removeTerms(t, FileKind::User, key, scramble::Zeros::Treated);
    t.PartyState(16) = 0;
    t.CharacterTable(18, 13) = num::mod(t.CharacterTable(18, 13), 10000);
    t.CharacterTable(19, 13) = num::mod(t.CharacterTable(19, 13), 10000);
  };
  undoOnError(
      [&] {
        const std::span<const Block> blocks(kUserFile.data(), format2 ? kUserFile.size() : kUserFormat1Blocks);
        writeFile(files, userFileName(slot, format2 ? 2 : 1), Target(t, user), blocks);
      },
      restore);
  restore();
}

int writeFloor(platform::FileSystem& files, Tables& t, Random& random, std::string_view slot, int floor) {
  const std::string name = floorFileName(slot, floor, 2);  // checks the floor number first
  const int key = scramble::drawKey(random);
  t.EditorParameterBlock(epb::kFilePhase) = kFloorWritePhase;
  for (int text = 0; text < kFloorTextCount; ++text) {
    const std::string bytes = cutText(t.FloorTextStrings(text), kFloorTextLength - 1);
    for (int k = 1; k < kFloorTextLength; ++k) {
      t.FloorTexts(text, k) = k <= static_cast<int>(bytes.size()) ? static_cast<unsigned char>(bytes[k - 1]) : 0;
    }
  }
  const checks::FloorChecks floorChecks = checks::floorChecks(t.ScenarioStamp(0), floor, key);
  FileValues values{};
  values.header = {Single(key), Single(floorChecks.identity), Single(floorChecks.floor)};
  shiftFloor(t, key, +1);
  undoOnError([&] { writeFile(files, name, Target(t, values), kFloorFile); }, [&] { shiftFloor(t, key, -1); });
  return key;
}

}  // namespace tarno::data::files

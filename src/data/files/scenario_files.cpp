/*
 * Saves the scenario, user and floor files by one pattern: draw a key, take check values from the
 * plain tables, add the terms in memory, and write the blocks of the layout. The scenario and user
 * saves then take the terms off again on success and failure alike; the floor save does so only on
 * failure. Check values must come before the terms, and the header values travel in a FileValues
 * beside the tables. undoOnError covers the failure path only, so the success path does its own
 * cleaning up.
 */
#include "data/files/scenario_files.hpp"

#include <span>

#include "core/numbers.hpp"
#include "data/digits.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/items.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/scenario_stamp.hpp"
#include "data/files/block_io.hpp"
#include "data/files/checks.hpp"
#include "data/files/floor_terms.hpp"
#include "data/files/layout.hpp"
#include "data/files/text_cut.hpp"
#include "data/parameter_block.hpp"
#include "data/scramble.hpp"
#include "data/slots.hpp"
#include "core/error.hpp"
#include "platform/files.hpp"
#include "platform/platform.hpp"

namespace tarno::data::files {
namespace {

using scramble::FileKind;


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
  // The line count only sizes the writer's buffer, which grows if the lines turn out longer.
  LineWriter out(files, name, static_cast<std::size_t>(linesOf(blocks, blocks.size())));
  writeBlocks(out, target, blocks);
  // The lines are handed to the file only here; if an error skips this, the writer's destructor
  // closes the files.
  out.close();
}

namespace adv = adventurers;

// The low three digits of the spell schools' field carry a check value of
// the adventurer while the user file is on disk.

void clearCharacterChecks(Tables& t) {
  for (int row = 0; row < kRosterSize; ++row) {
    Single& cell = t.CharacterTable(row, adv::field::kSpellSchools);
    // Drops the low three digits and keeps the rest in place: 12345 becomes 12000.
    cell = digits::from(cell, 3) * 1000.0;
  }
}

void storeCharacterChecks(Tables& t) {
  for (int row = 0; row < kRosterSize; ++row) {
    Single& cell = t.CharacterTable(row, adv::field::kSpellSchools);
    // The check value takes the freed digits: 12345 with check value 678 becomes 12678.
    cell = digits::from(cell, 3) * 1000.0 + checks::characterCheck(t, row);
  }
}

/// Takes the terms off `CharacterTable` fields 51-54 again, so they are
/// written as they stand.
void unscrambleFields51To54(Tables& t, double userKey) {
  constexpr int kFirst = 51, kLast = 54;
  for (int row = 0; row < kRosterSize; ++row) {
    for (int f = kFirst; f <= kLast; ++f) {
      // Relies on the user terms having been added under the same key; run earlier, it would leave
      // the fields shifted.
      t.CharacterTable(row, f) = t.CharacterTable(row, f) - scramble::term(scramble::Table::CharacterTable, userKey, row, f);
    }
  }
}

}  // namespace

void writeScenario(platform::FileSystem& files, Tables& t, Random& random, std::string_view slot,
                   const ScenarioSave& how) {
  // Copied before addTerms, so that the saved rows are plain.
  if (how.editorBookkeeping) {
    for (int r = 0; r < 15; ++r) {
      for (int f = 0; f < 2; ++f) t.FloorEntryRulesSaved(r, f) = t.FloorEntryRules(r, f);
    }
  }
  const int systemKey = scramble::drawKey(random);
  FileValues system{};
  // Taken from the plain identity. It travels in the file values, so the table keeps the identity
  // itself.
  system.storedIdentity = checks::systemStampCheck(t.ScenarioStamp(stamp::kIdentity), systemKey);
  const checks::PinGroups pin = checks::pinGroups(t.ScenarioPin(stamp::kPin).value());
  // The groups are set before the terms go on, so they are scrambled along with the rest of the
  // stamp.
  t.ScenarioStamp(stamp::kPinUpper) = pin.upper;
  t.ScenarioStamp(stamp::kPinLower) = pin.lower;
  scramble::addTerms(t, FileKind::System, systemKey);
  checks::storeCoefficientParts(t, systemKey);
  // Set after addTerms, so no term can land on the key cell.
  settings::setFileKey(t, systemKey);

  const int userKey = scramble::drawKey(random);
  // Capped before the check values are taken and before terms are added to the 32-bit counters.
  adv::capCounters(t);
  if (how.characterChecks) {
    storeCharacterChecks(t);
  } else {
    clearCharacterChecks(t);
  }
  // Needs the spell schools' digits and the counters in their final form, and both keys, as the
  // user file is tied to its system file.
  const checks::UserChecks userChecks = checks::userChecks(t, systemKey, userKey);
  scramble::addTerms(t, FileKind::User, userKey);
  if (!how.scrambleFields51To54) unscrambleFields51To54(t, userKey);
  t.EditorParameterBlock(epb::kFloorOrUserKey) = userKey;
  if (how.editorBookkeeping) t.EditorParameterBlock(epb::kFilePhase) = epb::file_phase::kScenarioWrite;
  FileValues user{};
  // In the order of UserHeader 0-2: key, first check value, second check value.
  user.header = {Single(userKey), Single(userChecks.identity), Single(userChecks.digest)};

  // The user file's check values are tied to the new system key, so the
  // two files replace the old pair together or not at all.
  files.holdReplacements();
  undoOnError(
      [&] {
        writeFile(files, systemFileName(slot, 2), Target(t, system), kSystemFile);
        writeFile(files, userFileName(slot, 2), Target(t, user), kUserFile);
        // Inside the guarded body, so a failure to replace the files also restores the tables.
        files.replaceHeld();
      },
      [&] {
        files.closeAll();
        scramble::removeWrittenTerms(t);
      });
  // Reached only after both files are in place; a failed save leaves the mark as it was.
  if (how.editorBookkeeping) t.EditorParameterBlock(epb::kFloorSettingsChanged) = 0;
  // The success path's own removal, since undoOnError runs its undo only when the body raises.
  scramble::removeWrittenTerms(t);
}

void writeUserFile(platform::FileSystem& files, Tables& t, Random& random, std::string_view slot) {
  const int key = scramble::drawKey(random);
  const auto& pb = t.ParameterBlock;
  // The user's settings ride in cells that mean something else in play.
  Single& displaySettings = t.PartyState(party::element::kFlying);
  Single& musicOff = t.CharacterTable(adv::kParkedMusicRow, adv::field::kParkedSetting);
  Single& soundFormat = t.CharacterTable(adv::kParkedSoundRow, adv::field::kParkedSetting);
  t.ShopStock(items::kSavedMessageTimeElement) = pb(pb::kMessageTime);
  // Packs three settings by decimal place: 3 picture groups, carried digit 1 and screen mode 2
  // give 3 + 10 + 200 = 213.
  displaySettings = pb(pb::kGroupsWithPictures) + 10 * pb(pb::kCarriedDisplayDigit) + 100 * pb(pb::kScreenDisplayMode);
  // Rides above the cell's own four digits: 1234 with the setting at 1 becomes 11234, and the
  // remainder by 10000 in restore gives 1234 back.
  musicOff = musicOff + 10000 * pb(pb::kMusicOff);
  soundFormat = soundFormat + 10000 * pb(pb::kSoundFormat);
  clearCharacterChecks(t);
  adv::capCounters(t);
  // Taken after the settings are in their cells and before the terms. The system key comes from
  // the loaded rules, since this save writes no system file.
  const checks::UserChecks userChecks = checks::userChecks(t, t.SystemSettings(settings::kFileKeyCell), key);
  scramble::addTerms(t, FileKind::User, key);

  const bool format2 = static_cast<double>(pb(pb::kScenarioFormat)) == 2 || t.UserFileFormatRead == 2;
  FileValues user{};
  user.header = {Single(key), Single(userChecks.identity), Single(userChecks.digest)};
  const auto restore = [&] {
    // The terms must come off first: the remainder by 10000 of a scrambled cell would not give
    // back its old digits.
    scramble::removeTerms(t, FileKind::User, key, scramble::Zeros::Treated);
    displaySettings = 0;
    musicOff = num::mod(musicOff, 10000);
    soundFormat = num::mod(soundFormat, 10000);
  };
  undoOnError(
      [&] {
        // Format 1 is the first seven blocks of the same list, so a shorter span is all it takes.
        const std::span<const Block> blocks(kUserFile.data(), format2 ? kUserFile.size() : kUserFormat1Blocks);
        writeFile(files, userFileName(slot, format2 ? 2 : 1), Target(t, user), blocks);
      },
      restore);
  // Runs after a good save too, as the settings and terms belong in the file and not in play.
  restore();
}

void saveGame(Context& ctx) {
  platform::FileSystem& files = ctx.io.files();
  try {
    writeUserFile(files, ctx.tables, ctx.random, ctx.tables.FilePrefix(data::prefix::kSlot));
  } catch (const RuntimeError&) {
    files.closeAll();
    throw;
  }
}

int writeFloor(platform::FileSystem& files, Tables& t, Random& random, std::string_view slot, int floor) {
  const std::string name = floorFileName(slot, floor, 2);  // checks the floor number first
  const int key = scramble::drawKey(random);
  t.EditorParameterBlock(epb::kFilePhase) = epb::file_phase::kFloorWrite;
  for (int text = 0; text < kFloorTextCount; ++text) {
    const std::string bytes = cutText(t.FloorTextStrings(text), kFloorTextLength - 1);
    for (int k = 1; k < kFloorTextLength; ++k) {
      // Text bytes count from 0 and positions from 1. The cast keeps the bytes of double-byte
      // characters positive, so 0x82 is stored as 130 and not -126; places past the text's end get
      // 0.
      t.FloorTexts(text, k) = k <= static_cast<int>(bytes.size()) ? static_cast<unsigned char>(bytes[k - 1]) : 0;
    }
  }
  const checks::FloorChecks floorChecks = checks::floorChecks(t.ScenarioStamp(stamp::kIdentity), floor, key);
  FileValues values{};
  values.header = {Single(key), Single(floorChecks.identity), Single(floorChecks.floor)};
  const FloorTerms terms(key);
  terms.shift(t, +1);
  // Only a failure takes the terms off. After a good write the floor stays scrambled, and the
  // caller needs the returned key to decode it.
  undoOnError([&] { writeFile(files, name, Target(t, values), kFloorFile); }, [&] { terms.shift(t, -1); });
  return key;
}

}  // namespace tarno::data::files

/*
 * Brings the party's destination floor into the current-floor tables. The caller must have set the
 * party's new floor beforehand, and the previous floor and position too, since the missing-floor
 * question falls back on them. An ordinary move to a missing floor ends in that question and
 * leaves the current floor tables untouched; otherwise the floor is decoded, or cleared for the
 * dungeon's entry, and then short-lived effects end.
 */
#include "load/floor_change.hpp"

#include <array>
#include <span>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/files/block_io.hpp"
#include "data/files/floor_terms.hpp"
#include "data/files/layout.hpp"
#include "data/files/scenario_files.hpp"
#include "data/parameter_block.hpp"
#include "data/scramble.hpp"
#include "platform/platform.hpp"
#include "ui/waits.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::load {

using namespace tarno::literals;

const std::string kMovingLine = "別の階へ移動しています"_sj;
const std::string kNoMapFileLine = "移動先のマップデータファイルがありません"_sj;

namespace {

namespace pe = data::party::element;

constexpr int kEntryCallAbove = 999;  // pb::kCharacter
constexpr int kShortLived = 3;        // duration codes and map views below this end

// The areas carry the same "y" and "n" that the question's loop tests for, so a change here must
// be matched there.
constexpr ui::ClickArea kYes{220, 340, 288, 368, "y"};
constexpr ui::ClickArea kNo{308, 340, 376, 368, "n"};

void button(platform::Screen& screen, const ui::ClickArea& area, int wordX, const std::string& word) {
  ui::drawButton(screen, area.left, area.top, area.right, area.bottom);
  screen.graphicText(wordX, 345, word, 13);
}

/// The question after a move to a floor without data. Yes puts the party
/// back where it stood before the move and saves the user file.
void askAboutMissingFloor(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  screen.clear();
  screen.locate(19, 11);
  screen.print(kNoMapFileLine);
  screen.locate(23, 13);
  screen.print("プログラムを終了します"_sj);
  screen.setColour(7);
  screen.locate(17, 16);
  screen.print("ここまでのユーザーデータをＳＡＶＥしますか ?"_sj);
  button(screen, kYes, 230, "ＹＥＳ"_sj);
  button(screen, kNo, 326, "ＮＯ"_sj);
  const std::array<ui::ClickArea, 2> areas{kYes, kNo};
  // Any other key asks again. No leaves at once, with neither the party's place changed nor a file
  // saved.
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, areas);
    if (key == "-" || key == "n" || key == "N") return;
    if (key != "+" && key != "y" && key != "Y") continue;
    // Floor and position go back together and before the save; otherwise the user file would hold
    // the party on the floor that has no data.
    t.PartyState(pe::kFloorAndFacing) = t.PartyState(pe::kPreviousFloorAndFacing).value();
    t.PartyState(pe::kPosition) = t.PartyState(pe::kPreviousPosition).value();
    data::files::saveGame(ctx);
    return;
  }
}

// All four tables are emptied, since whatever was left in one would show the floor the party came
// from.
void clearCurrentFloor(data::Tables& t) {
  t.FloorMap.fill(0);
  t.FloorSettings.fill(0);
  t.FloorTexts.fill(0);
  t.RoomMarks.fill(0);
}

}  // namespace

void decodeStoredFloor(data::Tables& t, int f) {
  // The terms are built from this floor's own file key and taken off first, because the loop below
  // copies its marks out of the decoded FloorMap.
  data::files::FloorTerms(t.FloorFileKeys(f, data::floor::store::kFileKey)).takeOff(t, f);
  for (int x = 0; x < data::kFloorSide; ++x) {
    for (int y = 0; y < data::kFloorSide; ++y) t.RoomMarks(x, y) = t.FloorMap(x, y, data::floor::layer::kRoomMark).value();
  }
}

FloorChange changeFloor(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int f = data::party::floorIndex(t);
  const bool entryCall = t.ParameterBlock(data::pb::kCharacter) > kEntryCallAbove;
  const int messageRow = t.ParameterBlock(data::pb::kTravelSpell) == 0 ? 11 : 18;
  const bool missing = t.StoredFloorSettings(f, data::floor::store::kMissingMark) == 1;
  if (!entryCall) {
    if (missing) {
      askAboutMissingFloor(ctx);
      return FloorChange::EndProgram;
    }
    // On the spell screen the prompt rows 18 and 20 are blanked first, so that no old text stands
    // beside the shorter message.
    if (messageRow != 11) {
      screen.locate(20, 18);
      screen.print(std::string(50, ' '));
      screen.locate(27, 20);
      screen.print(std::string(10, ' '));
    }
    screen.locate(29, messageRow);
    screen.print(kMovingLine);
  }
  // The dungeon's entry does not ask about a floor without data: it finds
  // empty squares rather than what an all-zero store would decode to.
  if (missing) {
    clearCurrentFloor(t);
  } else {
    decodeStoredFloor(t, f);
  }
  Single& identification = t.PartyState(pe::kIdentification);
  // The duration code is the value's last three digits, but the whole value is dropped: 5002
  // becomes 0, while 5003 stays.
  if (num::mod(identification, 1000) < kShortLived) identification = 0;
  screen.locate(29, messageRow);
  // The moving line takes 22 columns, 11 characters of two each, so 24 blanks remove it whole.
  screen.print(std::string(24, ' '));
  if (t.ParameterBlock(data::pb::kViewMode) < kShortLived) t.ParameterBlock(data::pb::kViewMode) = 0;
  return FloorChange::Entered;
}

}  // namespace tarno::load

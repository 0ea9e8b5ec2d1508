/*
 * Reads the scenario's floor files into the store one by one, then ends the chain by setting its
 * outcome. The state that each read leaves in FloorFileState decides whether a progress line
 * appears and whether the list of missing and older floors follows. The tables are marked as
 * prepared only after the last floor, so an error that travels on from a read leaves that mark
 * unset by this step.
 */
#include "load/floor_load.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/file_prefix.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/files/floor_store.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::load {
namespace {

using namespace tarno::literals;

constexpr int kProgressRow = 23;
constexpr int kLongestPauseMs = 300;
constexpr int kListPauseMs = 1000;
constexpr int kFloorsPerColumn = 15;

void blankRow(platform::Screen& screen, int row) { ui::printAt(screen, 1, row, std::string(78, ' ')); }

/// The floors not read in format 2, in two columns of 15.
void listOlderFloors(Context& ctx, int floors) {
  platform::Screen& screen = ctx.io.screen();
  for (int row = 8; row <= 22; ++row) blankRow(screen, row);
  screen.filledBox(0, 144, 639, 413, 0);
  screen.setColour(7);
  for (int i = 0; i < floors; ++i) {
    const int state = num::whole(ctx.tables.FloorFileState(i));
    if (state >= data::files::kFullFloorFile) continue;
    // Floor 15 (index 14) ends the first column at column 4, row 22; floor 16 starts the second at
    // column 42, row 8.
    screen.locate(i / kFloorsPerColumn * 38 + 4, i % kFloorsPerColumn + 8);
    screen.print(floorListLine(i + 1, state));
  }
  ctx.io.sleep(kListPauseMs);
}

}  // namespace

std::string floorProgressLine(int floor) {
  return "ただいま 地下"_sj + data::printedNumber(floor) + "階　ＭＡＰ ＤＡＴＡ 読み込み中"_sj;
}

std::string floorListLine(int floor, int state) {
  std::string number = std::to_string(floor);
  // One-digit floors get a leading blank so that the lines of a column stay aligned.
  if (number.size() < 2) number = std::string(1, ' ').append(number);
  return "地下"_sj + number +
         (state == data::files::kNoFloorFile ? "階のＭＡＰデータがありません"_sj : "階のＭＡＰデータは旧形式です"_sj);
}

LoadStep loadFloors(Context& ctx, LoadRun& run) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // Leaves the user file's site behind; with that site still set, a missing file here would resume
  // the chain at the older user format.
  run.errorSite = site::kSystemFile;
  const int floors = num::whole(t.SystemSettings(data::settings::kDungeonDepthCell));
  // Whole-number division shortens the pause as floors increase: 30 floors give 3 * 10 = 30 ms, 7
  // give 140, and 3 give 330, cut to 300. The test for floors above 0 keeps a depth of 0 out of
  // the division.
  const int pauseMs = floors > 0 ? std::min(100 / floors * 10, kLongestPauseMs) : 0;
  bool older = false;
  for (int floor = 1; floor <= floors; ++floor) {
    data::files::loadStoredFloor(ctx.io.files(), t, t.FilePrefix(data::prefix::kSlot), floor);
    if (t.FloorFileState(floor - 1) != data::files::kNoFloorFile) {
      screen.setColour(7);
      screen.locate(20, kProgressRow);
      screen.print(floorProgressLine(floor));
      ctx.io.sleep(pauseMs);
    }
    // Missing floors count here as well as older ones, so a single floor of either kind brings up
    // the list.
    older = older || t.FloorFileState(floor - 1) != data::files::kFullFloorFile;
    blankRow(screen, kProgressRow);
  }
  if (older) listOlderFloors(ctx, floors);

  t.ParameterBlock(data::pb::kTablesPrepared) = 1;
  // A later read error in play must not be taken for one of the load.
  t.ParameterBlock(data::pb::kFileLoadPhase) = 0;
  // The editor's state is converted before the next statement reads it to decide between dungeon
  // and town.
  if (t.ParameterBlock(data::pb::kTestPlayState) == data::pb::test_play::kEditorRunning)
    t.ParameterBlock(data::pb::kTestPlayState) = data::pb::test_play::k3d;
  const bool intoDungeon = data::party::floor(t) > 0 && data::pb::test_play::inTestPlay(t.ParameterBlock(data::pb::kTestPlayState));
  if (!intoDungeon) ui::promptWait(ctx);
  // Test play resumes the party in the dungeon without a wait.
  run.outcome = intoDungeon ? Outcome::ReadyInDungeon : Outcome::Ready;
  return LoadStep::Done;
}

}  // namespace tarno::load

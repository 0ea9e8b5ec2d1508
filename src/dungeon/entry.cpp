// The way into the dungeon: the entry screen with the walk's keys and click
// regions, the floor, the placement of a new party on the up-stairs square
// with a save, one visit of the camp, then the panel, the music and the
// first pass of the step loop.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/fields/terms.hpp"
#include "data/files/scenario_files.hpp"
#include "load/user_file.hpp"
#include "dungeon/walk_parts.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/message_time.hpp"
#include "ui/screen_parts.hpp"
#include "ui/music.hpp"
#include "ui/waits.hpp"

namespace tarno::dungeon {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;
namespace pe = data::party::element;
namespace terms = data::terms;

constexpr int kEntryCall = 1000;  // pb::kCharacter while the entry reads its floor

/// A box of the entry screen: its outline, its caption and the keys that
/// mean the same as a click inside it.
struct EntryBox {
  int left, top, right, bottom;
  int captionX, captionY;
  const char* caption;
  std::array<const char*, 3> keys;
  bool holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
  // The comparison is by content, since `key` is a std::string. Case matters, so a box lists both
  // forms of its letter.
  bool takes(const std::string& key) const { return std::ranges::find(keys, key) != keys.end(); }
};

// The captions are UTF-8 here and are converted when drawEntryBox draws them. Each starts 16
// pixels left of its outline, at 146 for 162 and at 328 for 344, so the start of a caption lies
// outside the click area.
const EntryBox kMessageTimeBox{162, 202, 274, 238, 146, 211, "1  表示時間変更  (C)", {"1", "c", "C"}};
const EntryBox kStartBox{344, 190, 488, 250, 328, 211, "0    ＰＬＡＹ開始    (P)", {"0", "p", "P"}};

/// The miniature of the walk screen's click regions.
constexpr std::array<ui::LineSegment, 10> kRegionLines{{{540, 307, 540, 338},
                                                {540, 368, 540, 398},
                                                {588, 307, 588, 338},
                                                {588, 368, 588, 398},
                                                {500, 338, 540, 338},
                                                {588, 338, 628, 338},
                                                {500, 368, 540, 368},
                                                {588, 368, 628, 368},
                                                {540, 338, 588, 368},
                                                {540, 368, 588, 338}}};
// The verticals shorten towards the small box at x 559-567, from y 314-391 over 324-381 and
// 339-366 to 346-359, which gives the figure its depth.
constexpr std::array<ui::LineSegment, 12> kCorridorLines{{{508, 314, 508, 391},
                                                  {620, 314, 620, 391},
                                                  {524, 314, 559, 349},
                                                  {524, 391, 559, 356},
                                                  {567, 349, 602, 314},
                                                  {567, 356, 602, 391},
                                                  {534, 324, 534, 381},
                                                  {592, 324, 592, 381},
                                                  {549, 339, 549, 366},
                                                  {577, 339, 577, 366},
                                                  {556, 346, 556, 359},
                                                  {570, 346, 570, 359}}};

// "V" is not in this list because drawRegionFigure adds it only when the map is offered.
constexpr std::array<ui::PlacedText, 7> kRegionLetters{{{512, 315, "G"},
                                                {512, 343, "L"},
                                                {512, 373, "Z"},
                                                {556, 315, "F"},
                                                {556, 373, "B"},
                                                {600, 315, "P"},
                                                {600, 343, "R"}}};

// Counts bytes, not characters: a double-byte Shift-JIS character counts 2 and, being two columns
// wide, moves the start of a centred text one column to the left.
int halfLength(const std::string& text) { return static_cast<int>(text.size()) / 2; }

void drawRegionFigure(platform::Screen& screen, bool withMap) {
  screen.box(499, 306, 629, 399, 15);
  screen.box(500, 307, 628, 398, 11);
  ui::drawLines(screen, kRegionLines, 11);
  screen.box(503, 312, 625, 393, 15);
  screen.box(559, 349, 567, 356, 15);
  ui::drawLines(screen, kCorridorLines, 15);
  for (const ui::PlacedText& l : kRegionLetters) screen.graphicText(l.x, l.y, l.text, 13, 2, 1);
  if (withMap) screen.graphicText(600, 373, "V", 13, 2, 1);
}

void drawEntryBox(platform::Screen& screen, const EntryBox& box) {
  ui::drawButton(screen, box.left, box.top, box.right, box.bottom);
  screen.graphicText(box.captionX, box.captionY, sjis::fromUtf8(box.caption), 13);
}

void drawEntryScreen(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  screen.setColour(6);
  const std::string& party = terms::term(t, terms::kParty);
  const std::string& scenario = terms::term(t, terms::kScenarioName);
  const std::string& dungeon = terms::term(t, terms::kDungeonTitle);
  ui::printAt(screen, sjis::centredColumn(40, party), 1, party + "は"_sj);
  // The name is centred on column 40, but the shift stops at 36, so a long name starts no further
  // left than column 4: 80 bytes would give 40 and are cut to 36.
  ui::printAt(screen, 40 - std::min(36, halfLength(scenario)), 4, scenario + " の"_sj);
  ui::printAt(screen, sjis::centredColumn(34, dungeon), 7, dungeon + " に入っていきます"_sj);
  screen.setColour(4);
  ui::printAt(screen, 19, 15, "移動中に使用する Ｋｅｙ"_sj);
  ui::printAt(screen, 65, 15, "MOUSE使用時の"_sj);
  ui::printAt(screen, 63, 16, "画面上Click位置"_sj);
  screen.setColour(6);
  ui::printAt(screen, 1, 17, "７･Ｇ･／　直進する　 ８･Ｆ･↑  前進する　 ９･Ｐ･＊  扉を開く"_sj);
  ui::printAt(screen, 1, 19, "４･Ｌ･←　左を向く　 ２･Ｂ･↓　後を向く   ６･Ｒ･→　右を向く"_sj);
  ui::printAt(screen, 1, 21, "１･Ｚ･＝　"_sj + terms::term(t, terms::kRest) + "する"_sj);
  ui::printAt(screen, 7, 23, "（ ５･Ｙ･＋  Ｙｅｓ　　０･Ｎ･－　Ｎｏ ）"_sj);
  // One answer serves both the key line and the "V" in the figure, so the two agree.
  const bool withMap = mapOffered(t);
  if (withMap) ui::printAt(screen, 28, 21, "３･Ｖ  地図を見る"_sj);
  drawRegionFigure(screen, withMap);
  drawEntryBox(screen, kMessageTimeBox);
  drawEntryBox(screen, kStartBox);
}

/// Waits on the entry screen until the start; the message-time box opens
/// its dialog first.
void readEntryChoice(Walk& w) {
  for (;;) {
    const ui::Input input = ui::waitForInput(w.ctx);
    // The position of a click arrives through the ParameterBlock, not in `input`. x and y are used
    // only when `input.clicked` is set; for a key they say nothing.
    const int x = static_cast<int>(w.t().ParameterBlock(pb::kClickX));
    const int y = static_cast<int>(w.t().ParameterBlock(pb::kClickY));
    const bool messageTime = input.clicked ? kMessageTimeBox.holds(x, y) : kMessageTimeBox.takes(input.key);
    if (messageTime) {
      ui::chooseMessageTime(w.ctx);
      // Returning here goes straight on into the walk: the entry screen is not waited on again
      // after the dialog.
      return;
    }
    // Anything that matches neither box falls through to the next wait.
    if (input.clicked ? kStartBox.holds(x, y) : kStartBox.takes(input.key)) return;
  }
}

struct Square {
  int x, y;
};

/// The first up-stairs square, x first, then y, in either setting.
std::optional<Square> upStairsSquare(const data::Tables& t) {
  // With x outermost, stairs at (3, 9) are found before stairs at (4, 0). The setting is tried
  // innermost, so a square counts whichever of its settings holds the stairs.
  for (int x = 0; x < data::kFloorSide; ++x) {
    for (int y = 0; y < data::kFloorSide; ++y) {
      for (int setting = 0; setting < data::floor::kSettingCount; ++setting) {
        if (data::floor::eventCode(t, x, y, setting) == data::floor::kUpStairs) return Square{x, y};
      }
    }
  }
  return std::nullopt;
}

/// Puts the party at `s` and records every member there, on floor 1.
void placeParty(data::Tables& t, Square s) {
  // Both coordinates share one number: x 12 and y 7 are stored as 1207.
  t.PartyState(pe::kPosition) = s.x * 100 + s.y;
  for (int slot = 1; slot <= party::memberCount(t); ++slot) {
    const int row = party::memberRow(t, slot);
    data::adventurers::setStayFloor(t, row, 1);
    data::adventurers::setRestingSquare(t, row, data::party::kNorth, s.x, s.y);
  }
}

}  // namespace

void startDungeonMusic(Context& ctx) { ui::startPlaceMusic(ctx, "DUNGEO"); }

// Marks the entry as resumed, which makes startWalk keep the floor taken here and leave out the
// placement on the stairs and the save. The floor stands in the hundreds: 302 gives 3.
DungeonStep enterAtSavedFloor(Walk& w) {
  w.state.currentFloor = num::intFloor(w.t().PartyState(pe::kFloorAndFacing) / 100);
  w.state.resumeEntry = 1;
  return DungeonStep::Start;
}

// The order of the steps matters: the floor has to be there before its stairs are searched, and a
// new party has to be placed before it is saved and camps. A Detour from arriveOnFloor or camp
// ends the entry at once with the step it carries.
DungeonStep startWalk(Walk& w) {
  data::Tables& t = w.t();
  platform::Screen& screen = w.ctx.io.screen();
  if (w.state.resumeEntry == 0) w.state.currentFloor = num::intFloor(t.PartyState(pe::kFloorAndFacing) / 100);
  screen.clear();
  t.FloorSettings(data::floor::settings::kNoMagic) = 0;
  t.ParameterBlock(pb::kNotStepped) = 1;
  const double testPlay = t.ParameterBlock(pb::kTestPlayState);
  if (!pb::test_play::inTestPlay(testPlay)) {
    drawEntryScreen(w);
    readEntryChoice(w);
  }
  // The rectangle covers the outlines of both boxes and begins at x 146, where the left caption
  // starts.
  screen.filledBox(146, 190, 548, 250, 0);
  w.state.stepArrived = 1;
  w.state.straightOn = 0;
  t.PartyState(pe::kFlying) = 0;
  t.PartyState(pe::kInvisible) = 0;
  // The mark has to stand before arriveOnFloor is called, as the call itself passes nothing that
  // tells the entry from another arrival; 1 replaces it once the arrival has gone through.
  t.ParameterBlock(pb::kCharacter) = kEntryCall;
  if (Detour d = arriveOnFloor(w)) return *d;
  t.ParameterBlock(pb::kCharacter) = 1;
  // Only a new party outside test play is placed and saved; a resumed one keeps its stored square.
  if (testPlay == pb::test_play::kNone && w.state.resumeEntry == 0) {
    const std::optional<Square> start = upStairsSquare(t);
    // Without up stairs there is no square to start on. Leaving here, ahead of placeParty and
    // saveGame, keeps the stored position as it was.
    if (!start) {
      load::showBadData(w.ctx);
      return leave(w, Outcome::Title);
    }
    placeParty(t, *start);
    data::files::saveGame(w.ctx);
  }
  if (Detour d = camp(w)) return *d;
  w.state.activeSetting = 0;
  return DungeonStep::Screen;
}

DungeonStep showPanelAndMusic(Walk& w) {
  data::Tables& t = w.t();
  // In 2D test play, or with a display mode of 2 or more, the panel is left out, but the music
  // starts all the same.
  if (t.ParameterBlock(pb::kTestPlayState) != pb::test_play::k2d && t.ParameterBlock(pb::kScreenDisplayMode) < 2) drawPanel(w);
  startDungeonMusic(w.ctx);
  return DungeonStep::Flush;
}

DungeonStep flushKeys(Walk& w) {
  // Keys pressed while the screens were being drawn would otherwise be taken as the first moves.
  ui::dropWaitingKeys(w.ctx);
  return DungeonStep::Pass;
}

}  // namespace tarno::dungeon

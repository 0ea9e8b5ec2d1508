// The floor choice, the mode choice, the wall mode with its preview, room
// mode, the floor's settings and save, and the map editor's error resumes,
// driven in process.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/error.hpp"
#include "data/editor_parameter_block.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/parameter_block.hpp"
#include "map_rig.hpp"

namespace tarno::editor::map {
namespace {

using platform::Script;
using test::MapRig;
namespace pb = data::pb;
namespace epb = data::epb;

TEST(FloorChoice, KeysAndClicksChooseOnlyTheFloorsShown) {
  struct Case {
    Script input;
    int floors;
    std::string next;  ///< "floor N", "every", "menu" or "" when nothing was chosen
  };
  // Letters go on from the digits in either case: "c" is 12, "H" 17 and "u" 30. A letter past the
  // depth is refused, as "D" (13) is with 12 floors. The clicks at x 92, 93, 158 and 159 try both
  // sides of the first box's left and right edges.
  const std::vector<Case> cases{
      {Script().key("2"), 3, "floor 2"},   {Script().key("4"), 3, ""},
      {Script().click(400, 150), 3, ""},   {Script().key("0"), 3, "menu"},
      {Script().key("c"), 12, "floor 12"}, {Script().key("D"), 12, ""},
      {Script().key("u"), 30, "floor 30"}, {Script().key("H"), 30, "floor 17"},
      {Script().click(93, 135), 3, "floor 1"}, {Script().click(158, 170), 3, "floor 1"},
      {Script().click(159, 150), 3, ""},   {Script().click(92, 140), 3, ""},
      {Script().click(93, 393), 3, "every"}, {Script().click(542, 126), 3, "menu"},
      {Script().click(380, 100), 3, ""},   {Script().key("$"), 3, "every"},
  };
  for (const Case& c : cases) {
    MapRig m(c.input, c.floors);
    int made = 0;
    // A counter stands in for the creation of the floors, so that "every" can be told apart
    // without writing files.
    m.services.generateEveryMapFloor = [&made](Context&) { ++made; };
    const std::optional<MapOutcome> outcome = m.runMap(MapStep::FloorChoice);
    // The rig has no floor files, so choosing a floor ends in MissingFloor and editFloor then
    // tells which one was chosen. Input that chooses nothing lets the script run out, which gives
    // no outcome and the empty string.
    const std::string next = made > 0                                ? "every"
                             : outcome == MapOutcome::Menu           ? "menu"
                             : outcome == MapOutcome::MissingFloor   ? "floor " + std::to_string(m.state().editFloor)
                                                                     : "";
    EXPECT_EQ(next, c.next) << c.floors;
  }
}

TEST(FloorChoice, ADepthPast30DrawsThirtyBoxesAndBelow1NoneAndMakesNothing) {
  MapRig deep(Script(), 31);
  deep.runMap(MapStep::FloorChoice);
  // Each box adds two texts to the two that are drawn without any floor: 1 + 2 * 30 + 1 = 62.
  EXPECT_EQ(deep.graphicTexts().size(), 1u + 2 * 30 + 1);

  // With depth 0 both "$" and "1" must be refused; the two texts left are the ones outside the
  // boxes.
  MapRig none(Script().key("$").key("1"), 0);
  int made = 0;
  none.services.generateEveryMapFloor = [&made](Context&) { ++made; };
  none.runMap(MapStep::FloorChoice);
  EXPECT_EQ(made, 0);
  EXPECT_EQ(none.graphicTexts().size(), 2u);
}

TEST(FloorChoice, EveryFloorMadeAnewMarksTheTablesForANewSetUpAndPutsTheCursorHome) {
  // The real creation runs here, so the floor files can be looked for. The fields start at values
  // other than 0 to show which are reset: the cursor goes back to 0, while the setting and the
  // item page stay.
  MapRig m(Script().key("$"), 2);
  m.tables->ParameterBlock(pb::kTablesPrepared) = 1;
  m.state().cursorX = 5;
  m.state().editSetting = 1;
  m.state().itemPage = 2;
  m.runMap(MapStep::FloorChoice);
  EXPECT_TRUE(m.exists("A-1F2.DAT"));
  EXPECT_TRUE(m.exists("A-2F2.DAT"));
  EXPECT_FALSE(m.exists("A-S2.DAT"));
  EXPECT_EQ(m.tables->ParameterBlock(pb::kTablesPrepared).value(), 0);
  EXPECT_EQ(m.state().cursorX, 0);
  EXPECT_EQ(m.state().editSetting, 1);
  EXPECT_EQ(m.state().itemPage, 2);
}

TEST(FloorChoice, TheCreationOfEveryFloorCountsAtMostThirty) {
  MapRig m(Script().key("$"), 31);
  m.runMap(MapStep::FloorChoice);
  // The floor number in the file name is hexadecimal: 1E is floor 30, the last one made, and 1F
  // would be floor 31.
  EXPECT_TRUE(m.exists("A-1EF2.DAT"));
  EXPECT_FALSE(m.exists("A-1FF2.DAT"));
}

TEST(ModeChoice, ByKeyOrClickAndNothingBetweenTheButtons) {
  struct Case {
    Script input;
    int mode;
  };
  // A refused input leaves the mode at kNoMode when the script runs out. The click at y 180 falls
  // in the gap between the wall and event buttons, and key "4" is no mode.
  const std::vector<Case> cases{
      {Script().key("1"), kWallMode},         {Script().key("3"), kRoomMode},
      {Script().click(462, 176), kWallMode},  {Script().click(562, 183), kEventMode},
      {Script().click(500, 237), kRoomMode},  {Script().click(500, 180).key("4"), kNoMode},
      {Script().click(461, 200), kNoMode},    {Script().click(500, 285), kNoMode},
  };
  for (const Case& c : cases) {
    MapRig m(c.input);
    m.runMap(MapStep::ModeChoice);
    EXPECT_EQ(m.state().editMode, c.mode);
  }
}

TEST(WallMode, LegendKeysAndBandsStoreTheCodeAndKeepTheParameter) {
  struct Case {
    Script input;
    float west, south;
  };
  // The hundreds hold the parameter and the last two digits the wall code, so storing code 1 over
  // 702 gives 701. Bands are 18 pixels high: y 17 still belongs to the first, which sets the west
  // edge, and y 18 to the next, which sets the south edge. Clicks at x 391 and 583 or at y 396 and
  // 413 miss the legend.
  const std::vector<Case> cases{
      {Script().key("c"), 701, 702},          {Script().key("V"), 702, 701},
      {Script().key("s"), 702, 707},          {Script().key("S"), 702, 707},
      {Script().click(450, 17), 700, 702},    {Script().click(450, 18), 702, 700},
      {Script().click(392, 36), 701, 702},    {Script().click(582, 395), 702, 716},
      {Script().click(391, 36), 702, 702},    {Script().click(583, 36), 702, 702},
      {Script().click(450, 396), 702, 702},   {Script().click(450, 413), 702, 702},
      {Script().click(100, 100), 702, 702},   {Script().key("m"), 702, 702},
  };
  for (const Case& c : cases) {
    MapRig m(c.input);
    // Both edges start at 702, so a write to the wrong edge or a lost parameter shows up.
    m.tables->FloorMap(0, 0, 1) = 702;
    m.tables->FloorMap(0, 0, 2) = 702;
    m.runMap(MapStep::WallMode);
    EXPECT_EQ(m.tables->FloorMap(0, 0, 1).value(), c.west);
    EXPECT_EQ(m.tables->FloorMap(0, 0, 2).value(), c.south);
  }
}

TEST(WallMode, TheEastmostColumnsWestEdgeIsItsOwnAndColumnZeroShowsTwice) {
  // From column 0, "4" wraps west to column 19, where "E" stores code 4; "6" wraps back and "C"
  // stores code 1 in column 0. If the two columns shared an edge, the second write would replace
  // the first.
  MapRig m(Script().key("4").key("E").key("6").key("C"));
  m.runMap(MapStep::WallMode);
  EXPECT_EQ(m.tables->FloorMap(19, 0, 1).value(), 4);
  EXPECT_EQ(m.tables->FloorMap(0, 0, 1).value(), 1);
  bool right = false;
  for (const platform::DrawOp& op : m.screen().drawLog()) {
    // Column 0's west edge is drawn a second time at the right border of the map, x 339.
    right = right || (op.kind == platform::DrawOp::Kind::Line && op.x1 == 339 && op.colour == 15);
  }
  EXPECT_TRUE(right);
}

TEST(WallMode, TheBottomBandsLeaveOrOpenThePreview) {
  struct Case {
    int x;
    std::string next;
  };
  // At y 414 the bands run from x 0 to 124, 204 to 324 and 392 to 582. The other values are the
  // first and last pixels of the gaps between them, and the one just past the end.
  const std::vector<Case> cases{{0, "props"},   {124, "props"},  {125, ""},        {203, ""},     {204, "modes"},
                                {324, "modes"}, {325, ""},       {391, ""},        {392, "preview"}, {582, "preview"},
                                {583, ""}};
  for (const Case& c : cases) {
    MapRig m(Script().click(c.x, 414));
    m.runMap(MapStep::WallMode);
    // The first two steps are known by their question on the screen; the preview by its flag in
    // the state.
    const std::string next = m.at(23, 13) == "以上の設定でよろしいですか ?" ? "props"
                             : m.at(55, 4) == "どれにしますか ?"          ? "modes"
                             : m.state().wallPreviewOn == 1                 ? "preview"
                                                                           : "";
    EXPECT_EQ(next, c.next) << c.x;
  }
}

TEST(Preview, TurnsAndStepsWrapAndTheFacingStartsNorth) {
  struct Case {
    int x, y;
    Script keys;
    int wantX, wantY, facing;
  };
  // Facings count clockwise from 0, north: "4" turns left, "6" right, "2" about, and "8" steps
  // ahead. North is towards higher y. In the second row "4" turns from 0 to 3, west, and the step
  // from x 0 wraps to 19. The full-width "８" is not taken for the key "8".
  const std::vector<Case> cases{
      {3, 19, Script().key("8"), 3, 0, 0},
      {0, 4, Script().key("4").key("8"), 19, 4, 3},
      {19, 4, Script().key("6").keyCode(30), 0, 4, 1},
      {3, 0, Script().key("2").key("8"), 3, 19, 2},
      {3, 3, Script().key("6").key("6").key("6").key("6"), 3, 3, 0},
      {3, 3, Script().key("2").key("2"), 3, 3, 0},
      {3, 3, Script().key("８"), 3, 3, 0},
  };
  for (const Case& c : cases) {
    Script s = Script().key("p");
    Script rest = c.keys;
    // The preview's "p" has to come before the case's own input, so the events are taken from a
    // copy and added after it. Keys go back to UTF-8 on the way.
    while (!rest.empty()) {
      const platform::ScriptEvent ev = rest.take();
      if (ev.kind == platform::ScriptEvent::Kind::Key) s.key(sjis::toUtf8(ev.key));
    }
    MapRig m(s);
    m.state().cursorX = c.x;
    m.state().cursorY = c.y;
    // A stored facing of 3 shows that opening the preview sets it back to north; the full-width
    // key row would otherwise end at 3.
    m.tables->EditorParameterBlock(epb::kViewerFacing) = 3;
    m.runMap(MapStep::WallMode);
    EXPECT_EQ(m.state().cursorX, c.wantX);
    EXPECT_EQ(m.state().cursorY, c.wantY);
    EXPECT_EQ(m.tables->EditorParameterBlock(epb::kViewerFacing).value(), c.facing);
    // Row 0 is drawn at 384 and each row north lies 18 pixels higher, so row 19 is at 384 - 342 =
    // 42.
    EXPECT_EQ(m.state().cursorPixelY(), 384 - 18 * c.wantY);
  }
}

TEST(Preview, CommandButtonsDarknessAndTheirBounds) {
  struct Case {
    Script clicks;
    int wantY;
    int viewMode;
  };
  // The step button covers x 368 to 464 and y 324 to 341, both ends included; a hit moves from row
  // 3 to row 4. A click at y 70 or the key "m" sets the view mode to 99, and the click at y 90
  // sets it back to 0.
  const std::vector<Case> cases{
      {Script().click(368, 324), 4, 0},  {Script().click(464, 341), 4, 0}, {Script().click(367, 330), 3, 0},
      {Script().click(465, 330), 3, 0},  {Script().click(400, 323), 3, 0}, {Script().click(400, 396), 3, 0},
      {Script().click(400, 70), 3, 99},  {Script().click(400, 70).click(582, 90), 3, 0},
      {Script().key("m"), 3, 99},        {Script().click(400, 200), 3, 0},
  };
  for (const Case& c : cases) {
    Script s = Script().key("p");
    Script rest = c.clicks;
    while (!rest.empty()) {
      const platform::ScriptEvent ev = rest.take();
      if (ev.kind == platform::ScriptEvent::Kind::Click) s.click(ev.x, ev.y);
      if (ev.kind == platform::ScriptEvent::Kind::Key) s.key(sjis::toUtf8(ev.key));
    }
    MapRig m(s);
    m.state().cursorY = 3;
    m.tables->FloorMap(m.state().cursorX, 3, 1) = 702;
    m.runMap(MapStep::WallMode);
    EXPECT_EQ(m.state().cursorY, c.wantY);
    EXPECT_EQ(m.tables->ParameterBlock(pb::kViewMode).value(), c.viewMode);
    EXPECT_EQ(m.tables->FloorMap(0, 3, 1).value(), 702);  // the legend's place takes no click
  }
}

TEST(RoomMode, RoomAndCorridorKeepTheHundreds) {
  struct Case {
    float before;
    Script input;
    float after;
  };
  // Room is 1 and corridor 0 in the last two digits, under hundreds that stay: 500 becomes 501.
  // The keys set a value and do not toggle it, so "R" on 501 changes nothing. A click at y 107 is
  // still the corridor and one at y 108 the room.
  const std::vector<Case> cases{
      {500, Script().key("r"), 501},           {501, Script().key("C"), 500},
      {501, Script().key("R"), 501},           {500, Script().click(392, 108), 501},
      {501, Script().click(582, 107), 500},    {500, Script().click(450, 126).click(450, 143), 500},
      {500, Script().key("*").key("R"), 501},
  };
  for (const Case& c : cases) {
    MapRig m(c.input);
    m.tables->FloorMap(0, 0, 3) = c.before;
    m.runMap(MapStep::RoomMode);
    EXPECT_EQ(m.tables->FloorMap(0, 0, 3).value(), c.after);
  }
}

/// The floor's settings: floor 2 of a scenario that uses alignments, the
/// entry rules as saved.
struct PropsRig : MapRig {
  // The depth of 30 makes room for the tests on floors 12 and 23, and editFloor replaces the base
  // rig's floor 2.
  explicit PropsRig(Script input, int floor = 2, bool alignments = true) : MapRig(std::move(input), 30) {
    data::settings::setAlignmentUsed(*tables, alignments);
    state().editFloor = floor;
  }
};

TEST(FloorProps, KeysAndClicksToggleChooseAndMarkTheChange) {
  struct Case {
    Script input;
    std::vector<float> settings;
    int mark;
  };
  // Keys "3" to "6" stand for the four settings in order. The first and third toggle at once; the
  // second and fourth wait for a value, so "4" then "2" stores 2. The mark records that a change
  // was made, not that the values differ: pressing "3" twice ends at 0 with the mark set. Choosing
  // a value of 0 over 0 leaves the mark clear.
  const std::vector<Case> cases{
      {Script().key("3"), {1, 0, 0, 0}, 1},
      {Script().key("3").key("3"), {0, 0, 0, 0}, 1},
      {Script().click(524, 48), {1, 0, 0, 0}, 1},
      {Script().click(628, 48), {0, 0, 0, 0}, 0},
      {Script().click(600, 150), {0, 0, 1, 0}, 1},
      {Script().click(600, 156).key("3"), {0, 0, 0, 3}, 1},
      {Script().key("4").key("2"), {0, 2, 0, 0}, 1},
      {Script().key("4").key("0"), {0, 0, 0, 0}, 0},
      {Script().key("4").click(300, 350).click(300, 355), {0, 1, 0, 0}, 1},
      {Script().key("6").key("6"), {0, 0, 0, 6}, 1},
      {Script().key("6").click(300, 413), {0, 0, 0, 6}, 1},
      {Script().key("6").click(300, 288), {0, 0, 0, 0}, 0},
      {Script().key("x").key("9"), {0, 0, 0, 0}, 0},
  };
  for (const Case& c : cases) {
    PropsRig m(c.input);
    m.runMap(MapStep::FloorProps);
    for (int e = 0; e < 4; ++e) EXPECT_EQ(m.tables->FloorSettings(e).value(), c.settings[std::size_t(e)]) << e;
    EXPECT_EQ(m.tables->EditorParameterBlock(epb::kFloorSettingsChanged).value(), c.mark);
  }
}

TEST(FloorProps, WithoutAlignmentsTheFourthSettingIsZeroAndOffersNothing) {
  PropsRig m(Script().key("6").click(600, 170), 2, false);
  // The stored 4 is cleared by the step itself, and that does not count as a change: the mark
  // stays 0.
  m.tables->FloorSettings(3) = 4;
  m.runMap(MapStep::FloorProps);
  EXPECT_EQ(m.tables->FloorSettings(3).value(), 0);
  EXPECT_EQ(m.at(0, 9), "");
  EXPECT_EQ(m.tables->EditorParameterBlock(epb::kFloorSettingsChanged).value(), 0);
}

TEST(FloorProps, LeavesSavesOrGoesBack) {
  struct Case {
    Script input;
    std::optional<MapOutcome> outcome;
    bool floorWritten;
  };
  // Only "1" and its button write the floor; "2" leaves without writing. "o" goes back to the mode
  // choice, where the script runs out, hence no outcome.
  const std::vector<Case> cases{
      {Script().key("1"), MapOutcome::FloorDone, true},  {Script().click(164, 283), MapOutcome::FloorDone, true},
      {Script().key("2"), MapOutcome::FloorDone, false}, {Script().click(428, 364), MapOutcome::FloorDone, false},
      {Script().key("o"), std::nullopt, false},          {Script().click(300, 418), std::nullopt, false},
  };
  for (const Case& c : cases) {
    PropsRig m(c.input);
    EXPECT_EQ(m.runMap(MapStep::FloorProps), c.outcome);
    EXPECT_EQ(m.exists("A-2F2.DAT"), c.floorWritten);
    // A question left unanswered would also give no outcome, so the mode choice is checked on the
    // screen.
    if (!c.outcome) {
      EXPECT_EQ(m.at(55, 4), "どれにしますか ?");
    }
  }
}

TEST(FloorProps, TheScenarioIsWrittenWhenTheMarkIsSetOrTheFirstFifteenFloorsRulesDiffer) {
  struct Case {
    int floor;
    float teleportBar;
    int mark;
    bool scenario;
  };
  // The saved rules are 0, so a bar of 1 is a difference. It is enough on floor 12 to write the
  // scenario, but not on floor 23, which is past the fifteenth and needs the mark.
  const std::vector<Case> cases{{12, 1, 0, true}, {23, 1, 0, false}, {23, 0, 1, true}, {12, 0, 0, false}};
  for (const Case& c : cases) {
    PropsRig m(Script().key("1"), c.floor);
    m.tables->FloorSettings(2) = c.teleportBar;
    m.tables->EditorParameterBlock(epb::kFloorSettingsChanged) = c.mark;
    m.tables->ParameterBlock(pb::kTablesPrepared) = 1;
    m.runMap(MapStep::FloorProps);
    EXPECT_EQ(m.exists("A-S2.DAT"), c.scenario) << c.floor;
    // The setting reaches the rules table whether or not the scenario file is written. Rows count
    // from 0, so floor 12 is row 11.
    EXPECT_EQ(m.tables->FloorEntryRules(c.floor - 1, 0).value(), c.teleportBar);
    EXPECT_EQ(m.tables->ParameterBlock(pb::kTablesPrepared).value(), 0);
    // Writing the scenario clears the mark.
    if (c.scenario) {
      EXPECT_EQ(m.tables->EditorParameterBlock(epb::kFloorSettingsChanged).value(), 0);
    }
  }
}

TEST(FloorProps, FloorOneWithoutUpStairsInTheFirstSettingGoesToTheFloorEvents) {
  PropsRig m(Script().key("x"), 1);
  m.tables->FloorMap(4, 4, 4) = 7;  // up stairs in the second setting do not count
  // Starting from another mode shows that the step itself switches to the events.
  m.state().editMode = kRoomMode;
  m.runMap(MapStep::FloorProps);
  EXPECT_EQ(m.state().editMode, kEventMode);

  PropsRig stairs(Script(), 1);
  // The stairs are code 7 in the last two digits of layer 0; the 3 in the hundreds does not
  // matter.
  stairs.tables->FloorMap(4, 4, 0) = 307;
  stairs.runMap(MapStep::FloorProps);
  EXPECT_EQ(stairs.at(23, 13), "以上の設定でよろしいですか ?");
}

TEST(MapErrors, ADiskErrorRepeatsTheStepThatFailedAndAnyOtherEndsTheRun) {
  struct Case {
    int error;
    MapStep resume;
  };
  // Denied access and a drive that is not ready lead back to the step passed in, so the write can
  // be tried again. A failed write is handled like any other error and leads to the program's end.
  const std::vector<Case> cases{{error::kAccessDenied, MapStep::FloorWrite},
                                {error::kDriveNotReady, MapStep::FloorWrite},
                                {error::kWriteFailed, MapStep::LeaveProgramEnd},
                                {error::kInvalidArgument, MapStep::LeaveProgramEnd}};
  for (const Case& c : cases) {
    MapRig m(Script().key("x"));
    EXPECT_EQ(resumeAfter(m.ctx, m.work, RuntimeError(c.error), MapStep::FloorWrite), c.resume) << c.error;
  }
}

}  // namespace
}  // namespace tarno::editor::map

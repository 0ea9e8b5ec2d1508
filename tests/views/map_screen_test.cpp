/*
 * Draws the map screen from prepared tables and checks three results: the text rows, the logged
 * graphics operations as short strings, and the MapEnd that tells the caller what to do next. The
 * fixture's helpers stand for the callers, since the map key, the spell and test play show
 * different things on the same floor. Tables and screen live for one whole test, so a test that
 * draws several times clears the screen in between; otherwise shapes of an earlier draw would
 * still be found in the log.
 */
#include "views/map_screen.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/parameter_block.hpp"
#include "support/floor_builder.hpp"
#include "support/golden.hpp"
#include "views/map_test_rig.hpp"

namespace tarno::views {
namespace {

using namespace tarno::literals;
using test::Edge;
using test::FloorBuilder;
namespace fl = data::floor;
namespace pt = data::party;

constexpr int kMapKey = 51;

/// A party on floor 3 at (10, 10) facing north, on a floor that allows maps.
class MapScreenTest : public ::testing::Test, protected test::ViewRig {
 protected:
  MapScreenTest() {
    // The order is the facing number: 0 north, 1 east, 2 south, 3 west. The text that says which
    // way the party faces is built from these names.
    const char* names[] = {"北", "東", "南", "西"};
    for (int i = 0; i < 4; ++i) t.DirectionNames(i) = sjis::fromUtf8(names[i]);
    pt::setPlace(t, {.floor = 3, .facing = 0, .x = 10, .y = 10});
  }

  /// The walk screen's map key with the scenario's map setting `mode`.
  MapEnd byKey(int mode) {
    // Element 0 of this table is what the map code reads as the scenario's map setting. It stays
    // set after the call, so a later draw in the same test sees it unless it is overwritten.
    t.ShopStockInitial(0) = mode;
    return drawMapScreen(screen, t, {.mapKey = true});
  }
  /// The locate spell's map with the spell's map effect `effect`.
  MapEnd bySpell(int effect) { return drawMapScreen(screen, t, {.spellMapEffect = effect}); }
  MapEnd inTestPlay(int state = 3) { return drawMapScreen(screen, t, {.testPlayState = state}); }

  /// The lines and boxes drawn, in order.
  std::vector<std::string> linesAndBoxes() const {
    std::vector<std::string> out;
    // rfind with position 0 is a prefix test. It drops points, fills, texts and polygons, which
    // leaves just what cell sides are made of, in drawing order.
    for (const auto& s : test::shapes(screen))
      if (s.rfind("line", 0) == 0 || s.rfind("box", 0) == 0) out.push_back(s);
    return out;
  }
  std::string row(int r) const { return screen.rowUtf8(r); }
};

TEST(MapRevealLevel, ComesFromTheSettingOrTheSpell) {
  struct Case {
    int mode, spell, level;
  };
  // Without a spell, setting 0 gives level 0, setting 5 gives level 1 and settings 1 to 4 give one
  // more than themselves. A spell effect other than 0 overrides the setting, even downwards:
  // setting 4 with effect 1 gives 1. Effect 3 jumps to level 4.
  for (const Case c : {Case{0, 0, 0}, {5, 0, 1}, {1, 0, 2}, {2, 0, 3}, {3, 0, 4}, {4, 0, 5}, {4, 1, 1}, {0, 2, 2},
                       {4, 3, 4}, {0, 3, 4}}) {
    EXPECT_EQ(revealLevel(c.mode, c.spell), c.level) << "mode " << c.mode << " spell " << c.spell;
  }
}

TEST_F(MapScreenTest, ReadsItsCallFromTheWorkArray) {
  t.ParameterBlock(42) = 3;
  t.ParameterBlock(data::pb::kViewMode) = 2;
  t.ParameterBlock(kMapKey) = 1;
  t.ParameterBlock(29) = 3;
  const MapCall call = mapCallOf(t);
  EXPECT_EQ(call.testPlayState, 3);
  EXPECT_EQ(call.lastingMap, 2);
  EXPECT_TRUE(call.mapKey);
  EXPECT_EQ(call.spellMapEffect, 3);
}

TEST_F(MapScreenTest, AFloorWithoutMapsDrawsNothingInPlay) {
  // Limit 2 forbids the map even at setting 4, the most revealing one. The text printed beforehand
  // must survive, and the log must still hold nothing but that one print.
  t.FloorSettings(fl::settings::kLocationLimit) = 2;
  screen.print("kept");
  EXPECT_EQ(byKey(4), MapEnd::kNothingDrawn);
  EXPECT_EQ(row(0), "kept");
  EXPECT_EQ(screen.drawLog().size(), 1u);
}

TEST_F(MapScreenTest, CoordinatesOnlyScreenPrintsThePositionAndWaits) {
  pt::setPlace(t, {.floor = 12, .facing = 3, .x = 17, .y = 15});
  // Two separate routes lead to the same text screen: an unrestricted floor with setting 5 (level
  // 1), and a floor limited to 1 even though setting 4 would otherwise show everything.
  for (const int restriction : {0, 1}) {
    t.FloorSettings(fl::settings::kLocationLimit) = restriction;
    t.ShopStockInitial(0) = restriction == 1 ? 4 : 5;
    EXPECT_EQ(drawMapScreen(screen, t, {.mapKey = true}), MapEnd::kWaitThenClear);
    EXPECT_TRUE(test::shapes(screen).empty());
    EXPECT_EQ(row(16), std::string(34, ' ') + "地下 12 階");
    EXPECT_EQ(row(18), std::string(34, ' ') + "北に 15");
    EXPECT_EQ(row(19), std::string(34, ' ') + "東に 17");
    EXPECT_EQ(row(20), std::string(42, ' ') + "の所にいます");
    EXPECT_EQ(row(22), std::string(34, ' ') + "西を向いています");
    EXPECT_EQ(screen.colour(), 6);
  }
}

TEST_F(MapScreenTest, LabelsNumberTheRowsAndColumns) {
  byKey(2);
  EXPECT_EQ(row(2).substr(0, 2), "19");
  // Text row r labels floor row 21 - r, because y grows northwards while text rows grow downwards:
  // row 2 is y 19 and row 21 is y 0.
  EXPECT_EQ(row(21).substr(0, 2), " 0");
  EXPECT_EQ(row(2).substr(43, 2), "19");
  // Two blank columns, then twenty numbers right-aligned in two columns each, make 42. The
  // right-hand labels follow at column 43, so a row holding labels alone is 45 wide.
  EXPECT_EQ(row(1).substr(0, 42), "   0 1 2 3 4 5 6 7 8 910111213141516171819");
  EXPECT_EQ(row(22), row(1));
  screen.clear();
  inTestPlay(3);
  EXPECT_EQ(row(2).substr(0, 2), "19");
  EXPECT_EQ(row(10), "11") << "no right-hand labels beside the 2D display";
}

TEST_F(MapScreenTest, TheLastingMapHasNoLabelsNoDotsAndNoWait) {
  pt::setExplored(t, 3, 4, 4, true);
  t.ShopStockInitial(0) = 2;
  EXPECT_EQ(drawMapScreen(screen, t, {.lastingMap = 2}), MapEnd::kStays);
  // The legend starts at column 57 with only blanks before it, which also proves that the row
  // labels are absent.
  EXPECT_EQ(row(2), std::string(57, ' ') + "D  下り階段");
  EXPECT_FALSE(test::drew(screen, "point 91,315 c15"));
  EXPECT_EQ(row(17), std::string(54, ' ') + "地下 3 階");
  EXPECT_EQ(row(1), "") << "the effects line wipes legend line U";
}

// Each case sets one edge between two cells and expects what each of the two
// cells draws on its side, under ordinary light and under the hidden-door light.
struct EdgeCase {
  int code;
  const char* first[2];   ///< the west (south) cell's drawing: ordinary, hidden-door light
  const char* second[2];  ///< the east (north) cell's drawing
};

// Codes 4, 5, 8, 9, 12 and 13 are one-sided across this edge, so the two cells differ. With code 8
// the west cell draws nothing in ordinary light and the one-way sign under the hidden-door light,
// while the east cell draws a wall that this light removes. One-sided codes of the other axis,
// such as 6 and 14, are plain walls here, and so are the unknown codes 17 and 99; code 16 draws
// nothing.
const std::vector<EdgeCase> kWestEdges = {
    {0, {"", ""}, {"", ""}},
    {1, {"wall", "wall"}, {"wall", "wall"}},
    {2, {"door", "door"}, {"door", "door"}},
    {3, {"wall", "hidden"}, {"wall", "hidden"}},
    {4, {"door", "door"}, {"wall", "wall"}},
    {5, {"wall", "wall"}, {"door", "door"}},
    {6, {"wall", "wall"}, {"wall", "wall"}},
    {8, {"", "oneway"}, {"wall", ""}},
    {9, {"wall", ""}, {"", "oneway"}},
    {12, {"wall", "hidden"}, {"wall", "wall"}},
    {13, {"wall", "wall"}, {"wall", "hidden"}},
    {14, {"wall", "wall"}, {"wall", "wall"}},
    {16, {"", ""}, {"", ""}},
    {17, {"wall", "wall"}, {"wall", "wall"}},
    {99, {"wall", "wall"}, {"wall", "wall"}},
};

// The same scheme turned by a quarter: here 6, 7, 10, 11, 14 and 15 are the one-sided codes, and
// 4, which is a door seen from the west on a west edge, is a wall from both sides.
const std::vector<EdgeCase> kSouthEdges = {
    {0, {"", ""}, {"", ""}},
    {2, {"door", "door"}, {"door", "door"}},
    {3, {"wall", "hidden"}, {"wall", "hidden"}},
    {4, {"wall", "wall"}, {"wall", "wall"}},
    {6, {"door", "door"}, {"wall", "wall"}},
    {7, {"wall", "wall"}, {"door", "door"}},
    {10, {"", "oneway"}, {"wall", ""}},
    {11, {"wall", ""}, {"", "oneway"}},
    {14, {"wall", "hidden"}, {"wall", "wall"}},
    {15, {"wall", "wall"}, {"wall", "hidden"}},
    {16, {"", ""}, {"", ""}},
    {42, {"wall", "wall"}, {"wall", "wall"}},
};

/// The shapes of one side of the cell with origin (ox, oy), as the map's side table gives them.
std::vector<std::string> sideShapes(char side, const std::string& what, int ox, int oy) {
  struct Shapes {
    int wall[4], door[4], hidden[4], oneWayLine[4], oneWayBox[4];
  };
  const Shapes s = side == 'W'   ? Shapes{{19, 0, 19, 17}, {19, 3, 21, 14}, {20, 3, 20, 14}, {19, 4, 19, 13}, {20, 6, 21, 11}}
                   : side == 'E' ? Shapes{{34, 0, 34, 17}, {32, 3, 34, 14}, {33, 3, 33, 14}, {34, 4, 34, 13}, {32, 6, 33, 11}}
                   : side == 'S' ? Shapes{{20, 17, 35, 17}, {23, 15, 31, 17}, {23, 16, 31, 16}, {23, 17, 31, 17}, {25, 15, 29, 16}}
                                 : Shapes{{20, 0, 35, 0}, {23, 0, 31, 2}, {23, 1, 31, 1}, {23, 0, 31, 0}, {25, 1, 29, 2}};
  const auto at = [&](const char* kind, const int* c) {
    return test::shapeLine(kind, ox + c[0], oy + c[1], ox + c[2], oy + c[3], 15);
  };
  if (what == "wall") return {at("line", s.wall)};
  // The line comes before the box because the tests compare whole lists, order included.
  if (what == "door") return {at("line", s.wall), at("box", s.door)};
  if (what == "hidden") return {at("line", s.wall), at("box", s.hidden)};
  // A one-way sign has its own shorter line in place of the wall line.
  if (what == "oneway") return {at("line", s.oneWayLine), at("box", s.oneWayBox)};
  return {};
}

TEST_F(MapScreenTest, EachCellDrawsItsSideOfAWestEdgeByCodeAndLight) {
  for (const EdgeCase& c : kWestEdges) {
    for (const int light : {0, 1}) {
      // Clearing the floor leaves this edge as the only one, so every line and box in the log
      // comes from one of its two cells.
      FloorBuilder(t).clear().wall(6, 5, Edge::kWest, c.code);
      // The tens digit is the kind of light: 30 is kind 3, which reveals hidden doors, and 20 is
      // kind 2, which does not.
      t.PartyState(pt::element::kLight) = light ? 30 : 20;
      screen.clear();
      byKey(4);
      // Cell (5, 5) is drawn before (6, 5), so its east side leads the expected list.
      std::vector<std::string> expected = sideShapes('E', c.first[light], 5 * 16, 16 * 18);
      for (const auto& s : sideShapes('W', c.second[light], 6 * 16, 16 * 18)) expected.push_back(s);
      EXPECT_EQ(linesAndBoxes(), expected) << "code " << c.code << " light " << light;
    }
  }
}

TEST_F(MapScreenTest, EachCellDrawsItsSideOfASouthEdgeByCodeAndLight) {
  for (const EdgeCase& c : kSouthEdges) {
    for (const int light : {0, 1}) {
      FloorBuilder(t).clear().wall(5, 6, Edge::kSouth, c.code);
      // 1040 has tens digit 4, the other kind that reveals hidden doors.
      t.PartyState(pt::element::kLight) = light ? 1040 : 0;
      screen.clear();
      byKey(4);
      // The southern cell (5, 5) is drawn first; the northern one, (5, 6), lies one cell higher on
      // the screen, hence 15 instead of 16.
      std::vector<std::string> expected = sideShapes('N', c.first[light], 5 * 16, 16 * 18);
      for (const auto& s : sideShapes('S', c.second[light], 5 * 16, 15 * 18)) expected.push_back(s);
      EXPECT_EQ(linesAndBoxes(), expected) << "code " << c.code << " light " << light;
    }
  }
}

TEST_F(MapScreenTest, TestPlayShowsHiddenDoorMarksWithoutAnyLight) {
  FloorBuilder(t).clear().hiddenDoor(6, 5, Edge::kWest);
  inTestPlay();
  EXPECT_TRUE(test::drew(screen, "box 116,291-116,302 c15"));
}

TEST_F(MapScreenTest, TheFloorWrapsAtItsEastAndNorthEdges) {
  FloorBuilder(t).clear();
  fl::setWestWall(t, 0, 7, fl::kWall);
  fl::setSouthWall(t, 8, 0, fl::kWall);
  byKey(2);
  // Column 19's east side and row 19's north side read column 0 and row 0.
  EXPECT_TRUE(test::drew(screen, "line 338,252-338,269 c15"));
  EXPECT_TRUE(test::drew(screen, "line 148,36-163,36 c15"));
}

TEST_F(MapScreenTest, ExploredMarksByCaller) {
  pt::setExplored(t, 3, 4, 4, true);
  const std::string dot = "point 91,315 c15";
  byKey(1);
  EXPECT_TRUE(test::drew(screen, dot));
  screen.clear();
  inTestPlay();
  EXPECT_FALSE(test::drew(screen, dot));
  // Test play marks explored squares with a small fill in colour 7 instead of the dot.
  EXPECT_TRUE(test::drew(screen, "fill 90,314-91,315 c7"));
}

TEST_F(MapScreenTest, UnexploredCellsByRevealLevel) {
  FloorBuilder(t).clear().enclose(4, 4).event(4, 4, fl::kUpStairs);
  byKey(1);  // level 2: the walked part only
  EXPECT_FALSE(test::drew(screen, "line 83,306-83,323 c15"));
  screen.clear();
  byKey(2);  // level 3: sides of every cell, letters only on walked ones
  EXPECT_TRUE(test::drew(screen, "line 83,306-83,323 c15"));
  // Cell sides and event letters are revealed separately: at level 3 the walls no longer depend on
  // exploration, but the letter still does.
  EXPECT_FALSE(test::drew(screen, "text 84,306 U c13"));
  pt::setExplored(t, 3, 4, 4, true);
  screen.clear();
  byKey(2);
  EXPECT_TRUE(test::drew(screen, "text 84,306 U c13"));
}

TEST_F(MapScreenTest, DarkZonesStayBlankUnlessALightSeesIntoDarkness) {
  struct Case {
    const char* name;
    double light, timedLight;
    bool mapKey;
    int testPlay;
    bool drawn;
  };
  // For the lasting light the tens digit gives the kind, and kinds 2 and 4 see into darkness: 1022
  // does, 1032 does not. The timed light goes by ranges instead, with 15000 the last value that
  // fails, and its kind 3 does succeed. The map key and test play need no light.
  const std::vector<Case> cases = {
      {"no light", 0, 0, false, 0, false},
      {"light of kind 1", 1012, 0, false, 0, false},
      {"light of kind 3", 1032, 0, false, 0, false},
      {"light of kind 2", 1022, 0, false, 0, true},
      {"light of kind 4", 1042, 0, false, 0, true},
      {"timed light of kind 1", 0, 15000, false, 0, false},
      {"timed light from 15001", 0, 15001, false, 0, true},
      {"timed light of kind 3", 0, 30010, false, 0, true},
      {"map key", 0, 0, true, 0, true},
      {"test play", 0, 0, false, 3, true},
  };
  // The darkness sits in the second setting, so its letter appears 8 pixels to the right of the
  // first setting's, at x 92 instead of 84.
  FloorBuilder(t).clear().enclose(4, 4).event(4, 4, fl::kDarkness, {}, fl::kSecondSetting);
  pt::setExplored(t, 3, 4, 4, true);
  t.ShopStockInitial(0) = 2;
  for (const Case& c : cases) {
    t.PartyState(pt::element::kLight) = c.light;
    t.PartyState(pt::element::kTimedLight) = c.timedLight;
    screen.clear();
    drawMapScreen(screen, t, {.testPlayState = c.testPlay, .mapKey = c.mapKey});
    EXPECT_EQ(test::drew(screen, "line 83,306-83,323 c15"), c.drawn) << c.name;
    EXPECT_EQ(test::drew(screen, "text 92,306 ? c13"), c.drawn) << c.name;
    if (!c.mapKey && !c.testPlay) {
      EXPECT_TRUE(test::drew(screen, "point 91,315 c15")) << c.name << ": the dot stays";
    }
  }
}

TEST_F(MapScreenTest, EventLettersByCallerAndLevel) {
  struct Case {
    const char* name;
    int code;
    int testPlay;
    bool mapKey;
    int mode;  ///< the scenario's map setting (level = mode + 1)
    const char* letter;
  };
  // Some events change their letter with the level: a paid warp is W at level 4 and J at level 5,
  // and a chute shows nothing until level 5. Test play shows the full letters even with setting 0,
  // while the spell leaves out traps and paid warps.
  const std::vector<Case> cases = {
      {"stairs for the spell", 7, 0, false, 4, "U"},
      {"trap for the spell", 3, 0, false, 4, ""},
      {"trap by key, level 3", 3, 0, true, 2, ""},
      {"trap by key, level 4", 3, 0, true, 3, "P"},
      {"paid warp, level 4", 32, 0, true, 3, "W"},
      {"paid warp, level 5", 32, 0, true, 4, "J"},
      {"paid warp, test play", 32, 3, false, 0, "J"},
      {"paid warp for the spell", 32, 0, false, 4, ""},
      {"search monster, level 4", 15, 0, true, 3, "M"},
      {"search monster, level 5", 15, 0, true, 4, "H"},
      {"chute, level 4", 18, 0, true, 3, ""},
      {"chute, level 5", 18, 0, true, 4, "S"},
      {"random monster, test play", 21, 2, false, 0, "X"},
      {"message with item", 40, 3, false, 0, ""},
      {"picture with item", 42, 0, true, 4, ""},
      {"code 43", 43, 3, false, 0, ""},
      {"plain floor", 0, 3, false, 0, ""},
  };
  // Letters below level 5 need a walked square, so exploring it leaves caller, level and code as
  // the only variables.
  pt::setExplored(t, 3, 4, 4, true);
  for (const Case& c : cases) {
    FloorBuilder(t).clear().event(4, 4, c.code);
    t.ShopStockInitial(0) = c.mode;
    screen.clear();
    drawMapScreen(screen, t, {.testPlayState = c.testPlay, .mapKey = c.mapKey});
    std::vector<std::string> letters;
    // Matching the position rather than the letter also catches a wrong or a second letter in this
    // place.
    for (const auto& s : test::shapes(screen))
      if (s.rfind("text 84,306 ", 0) == 0) letters.push_back(s);
    const std::vector<std::string> expected =
        *c.letter ? std::vector<std::string>{std::string("text 84,306 ") + c.letter + " c13"} : std::vector<std::string>{};
    EXPECT_EQ(letters, expected) << c.name;
  }
}

TEST_F(MapScreenTest, BothSettingsShowTheirLettersSideBySide) {
  FloorBuilder(t).clear().event(4, 4, fl::kUpStairs).event(4, 4, fl::kPit, {}, fl::kSecondSetting);
  byKey(4);
  EXPECT_TRUE(test::drew(screen, "text 84,306 U c13"));
  EXPECT_TRUE(test::drew(screen, "text 92,306 P c13"));
}

TEST_F(MapScreenTest, LegendByCaller) {
  byKey(2);
  EXPECT_EQ(row(1).size(), 42u) << "no legend from the key below level 4";
  screen.clear();
  byKey(3);
  // substr counts bytes, which equals columns here because only ASCII labels and blanks come
  // before the legend.
  EXPECT_EQ(row(4).substr(54), "   ?  暗黒地帯");
  EXPECT_EQ(row(5).size(), 45u) << "only the labels";
  screen.clear();
  // These legend lines take their words from the term table, so line A reads 魔法 followed by the
  // fixed 封じ.
  t.TermTable(15) = "魔法"_sj;
  t.TermTable(40) = "品物"_sj;
  t.TermTable(66) = "神殿"_sj;
  t.TermTable(19) = "魔物"_sj;
  byKey(4);
  EXPECT_EQ(row(18).substr(54), "   A  魔法封じ");
  EXPECT_EQ(row(19).substr(54), "   I  品物");
  EXPECT_EQ(row(20).substr(54), "   G  神殿");
  EXPECT_EQ(row(22).substr(54), "   M  魔物");
  // This line is graphic text, not printed text, so it is looked up in the log: 456 is column 57
  // and 414 is row 23.
  EXPECT_TRUE(test::drew(screen, "text 456,414 N  泥沼 c13"));
  screen.clear();
  bySpell(3);
  EXPECT_EQ(row(3).substr(54), "   E  エレベーター");
  EXPECT_EQ(row(4).size(), 45u);
}

TEST_F(MapScreenTest, ThePartyMarkerPointsTheWayThePartyFaces) {
  // Indexed by facing. The first point is the tip, repeated at the end to close the outline: north
  // has it at the top (187,204), east at the right (190,207).
  const std::vector<std::string> triangles = {
      "polygon 187,204 184,210 190,210 187,204 c11",
      "polygon 190,207 184,204 184,210 190,207 c11",
      "polygon 184,204 187,210 190,204 184,204 c11",
      "polygon 184,207 190,210 190,204 184,207 c11",
  };
  for (int facing = 0; facing < 4; ++facing) {
    pt::setFacing(t, facing);
    screen.clear();
    EXPECT_EQ(bySpell(2), MapEnd::kWaitThenClear);
    const auto drawn = test::shapes(screen);
    // Without this stop, size() - 2 would wrap round on a shorter list and index far outside it.
    ASSERT_GE(drawn.size(), 2u);
    // The marker comes last, over everything else, and first blanks its own 7 by 7 pixels. The
    // party's cell (10, 10) starts at pixel (179, 198), so the box begins 5 to the right and 6
    // down.
    EXPECT_EQ(drawn[drawn.size() - 2], "fill 184,204-190,210 c0");
    EXPECT_EQ(drawn.back(), triangles[std::size_t(facing)]);
  }
}

TEST_F(MapScreenTest, PositionTextAndEffectsLine) {
  pt::setPlace(t, {.floor = 12, .facing = 1, .x = 17, .y = 15});
  t.ShopStockInitial(0) = 2;
  t.PartyState(pt::element::kTimedLight) = 12005;
  t.PartyState(pt::element::kInvisible) = 1;
  drawMapScreen(screen, t, {.lastingMap = 1});
  // The layout is that of the coordinates-only screen, moved one row down and 20 columns right.
  EXPECT_EQ(row(17), std::string(54, ' ') + "地下 12 階");
  EXPECT_EQ(row(19), std::string(54, ' ') + "北に 15");
  EXPECT_EQ(row(20), std::string(54, ' ') + "東に 17");
  EXPECT_EQ(row(21), std::string(62, ' ') + "の所にいます");
  EXPECT_EQ(row(23), std::string(54, ' ') + "東を向いています");
  EXPECT_EQ(row(1).substr(49), "照明                    透明");
}

TEST_F(MapScreenTest, TestPlayBlanksTheWholeGridAndKeepsTheRest) {
  FloorBuilder(t).clear();
  screen.line(19, 36, 339, 395, 15);
  // The last cell's east line is at x 338, so 339 is the one column inside the blanked area that
  // no wall redraws; 340 is the first column outside it.
  screen.line(339, 36, 339, 395, 15);
  screen.line(340, 36, 340, 395, 15);
  screen.print("kept");
  EXPECT_EQ(inTestPlay(), MapEnd::kStays);
  const auto& plane = screen.graphicsPlane();
  for (int y = 36; y <= 395; ++y) EXPECT_EQ(plane.at(339, y), 0u) << "stale pixel at (339, " << y << ")";
  EXPECT_NE(plane.at(340, 100), 0u) << "outside the grid stays";
  EXPECT_EQ(row(0).substr(0, 4), "kept");
  EXPECT_TRUE(test::drew(screen, "fill 19,36-339,395 c0"));
}

TEST_F(MapScreenTest, TestPlayOnARestrictedFloorDrawsTheGridThenWaits) {
  t.FloorSettings(fl::settings::kLocationLimit) = 1;
  FloorBuilder(t).clear().enclose(4, 4);
  EXPECT_EQ(inTestPlay(), MapEnd::kWaitThenClear);
  EXPECT_TRUE(test::drew(screen, "line 83,306-83,323 c15"));
  // The party marker is withheld on a restricted floor, even in test play.
  EXPECT_FALSE(test::drew(screen, "fill 184,204-190,210 c0"));
}

/// A small floor with a room, doors of every kind, one-way passages, events
/// and a walked corridor: the picture the golden maps are taken of.
void buildSampleFloor(data::Tables& t) {
  FloorBuilder b(t);
  b.clear();
  for (int x = 2; x <= 8; ++x) b.wall(x, 2, Edge::kSouth).wall(x, 8, Edge::kNorth);
  for (int y = 2; y <= 8; ++y) b.wall(2, y, Edge::kWest).wall(8, y, Edge::kEast);
  // Doors and one-way codes must follow the loops, because they replace plain walls already laid
  // on the same edges.
  b.door(8, 5, Edge::kEast).hiddenDoor(5, 8, Edge::kNorth).wall(5, 2, Edge::kSouth, fl::kOneWayDoorSouth);
  for (int x = 9; x <= 16; ++x) b.wall(x, 5, Edge::kNorth).wall(x, 5, Edge::kSouth);
  b.wall(12, 5, Edge::kEast, fl::kOneWayClearWallEast).wall(16, 5, Edge::kEast);
  b.enclose(14, 14).wall(14, 14, Edge::kWest, fl::kOneWayHiddenDoorWest);
  b.event(3, 3, fl::kUpStairs).event(7, 7, fl::kDownStairs).event(7, 7, fl::kPit, {}, fl::kSecondSetting);
  b.event(11, 5, fl::kDarkness).event(14, 14, fl::kElevator).event(4, 6, fl::kFountain).event(15, 5, fl::kPaidWarp);
  b.event(10, 12, fl::kRandomMonster).event(6, 4, fl::kFreeItem);
  // The walked squares are row 3 inside the room (x 3 to 8) and row 5 in the corridor (x 9 to 13),
  // ending where the party stands.
  for (int x = 3; x <= 13; ++x) pt::setExplored(t, 3, x, x <= 8 ? 3 : 5, true);
  pt::setPlace(t, {.floor = 3, .facing = 1, .x = 13, .y = 5});
}

TEST_F(MapScreenTest, GoldenMapsOfTheWalkedPartAndOfTheWholeFloor) {
  buildSampleFloor(t);
  // Setting 1 is level 2, which draws walked squares only; setting 4 below is level 5, the whole
  // floor.
  byKey(1);
  test::expectMatchesGolden(screen.composed(), "map_walked_part");
  screen.clear();
  byKey(4);
  test::expectMatchesGolden(screen.composed(), "map_complete");
}

}  // namespace
}  // namespace tarno::views

// The cell information line: the coordinates, and the event of the cursor's
// square in words while the floor-event mode describes it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "editor/map/cell_info.hpp"
#include "map_rig.hpp"

namespace tarno::editor::map {
namespace {

using test::MapRig;

// An event as the tables below write it: the code and up to four parameters. Those left out are 0.
struct Square {
  int code;
  int p0 = 0, p1 = 0, p2 = 0, p3 = 0;
};

// Packs an event into the four layers of one setting, 0 to 3 for setting 0 and 4 to 7 for setting
// 1. The parameters sit in the hundreds: code 18 with p1 = 3 in setting 1 gives layer 4 = 18 and
// layer 5 = 303. The low digits 3 and 1 are there to show up if a parameter is read without
// dividing by 100.
void place(data::Tables& t, int x, int y, int setting, const Square& s) {
  t.FloorMap(x, y, 4 * setting) = s.code + 100 * s.p0;
  t.FloorMap(x, y, 4 * setting + 1) = 100 * s.p1 + 3;  // low digits: a wall, not a parameter
  t.FloorMap(x, y, 4 * setting + 2) = 100 * s.p2 + 1;
  t.FloorMap(x, y, 4 * setting + 3) = 100 * s.p3 + 1;
}

TEST(CellInfo, TheCoordinatesComeYFirstAndRowOneOnlyInTheFloorEventMode) {
  MapRig m;
  m.state().cursorX = 0;
  m.state().cursorY = 19;
  m.state().inspectorMode = kWallCoordinates;
  place(*m.tables, 0, 19, 0, {2, 3, 7});
  // Text is put on row 1 beforehand, so the test can tell a row left alone from a row written
  // blank.
  m.screen().locate(0, 1);
  m.screen().print("kept");
  cellInfo(m.ctx, m.state());
  EXPECT_EQ(m.at(9, 0), "19  0");
  EXPECT_EQ(m.at(0, 1), "kept");
  EXPECT_EQ(m.screen().colour(), 6);
  // Only the mode changes between the two calls. The square with p0 = 3 and p1 = 7 was there all
  // along and is described only now.
  m.state().inspectorMode = kDescribeEvent;
  cellInfo(m.ctx, m.state());
  EXPECT_EQ(m.at(0, 1), "   3 階  -  7 階");
}

TEST(CellInfo, DescribesEveryKindOfEvent) {
  struct Case {
    Square square;
    // The floor matters for some codes: 7 leads to the town on floor 1 and to a square of the
    // floor above elsewhere.
    int floor;
    std::string line;  ///< row 1 from column 2, UTF-8, trailing blanks cut
  };
  // Several numbers are worked out from the parameters. Gold of a fee counts thousands, 100 giving
  // 100000. Code 24 joins three parameters, so 0, 15, 0 is 1500, and 100, 0, 0 under code 33 is
  // 1000000. Code 17 adds 2 and wraps after 100: 0 shows 2, 98 shows 100, 99 shows 0. Code 25
  // splits by tens and shows a last digit of 0 as 10, so p1 = 120 gives 10 and 12. File names
  // carry the number in hexadecimal, 200 as C8. Code 13 cuts the second item's name to 16
  // characters.
  const std::vector<Case> cases{
      {{9, 0, 0, 0, 5}, 2, "街へ戻る"},
      {{18, 0, 3, 0}, 2, " 0 階       北へ 0  東へ 3"},
      {{7, 1, 9, 9}, 1, "街へ戻る                   迷宮表示優先時"},
      {{7, 0, 3, 4}, 2, "      北へ 4    東へ 3     表示しない"},
      {{8, 2, 3, 4}, 1, "      北へ 4    東へ 3     重ね合わせ時も"},
      {{12, 0, 0, 0, 5}, 2, "Lamp 無いと 街へ戻る"},
      {{16, 0, 0, 0, 5}, 2, "Lamp 有ると 街へ戻る"},
      {{32, 0, 0, 0, 100}, 2, " 100000 GOLD    街へ戻る"},
      {{35}, 2, "二人以上で街へ戻る"},
      {{37, 0, 0, 0, 12}, 2, "最高 12 レベ ル    街へ戻る"},
      {{38, 0, 0, 0, 12}, 2, "最低 12 レベ ル    街へ戻る"},
      {{2, 3, 7}, 2, " 3 階  -  7 階"},
      {{12, 4, 10, 5, 5}, 2, "Lamp 無  4 階 北へ 5  東へ 10"},
      {{16, 4, 10, 5, 5}, 2, "Lamp 有  4 階 北へ 5  東へ 10"},
      {{35, 4, 10, 5}, 2, "二人以上で  4 階北へ 5  東へ 10"},
      {{37, 4, 10, 5, 3}, 2, "最高 3 レベ ル  4 階 北へ 5  東へ 10"},
      {{32, 4, 10, 5, 2}, 2, " 2000 GOLD    4 階 北へ 5  東へ 10"},
      {{10, 7, 1, 2, 3}, 2, "Slime   1  2  3"},
      {{23, 7, 1, 2, 3}, 2, "Slime   1  2  3  一度"},
      {{11, 5}, 2, "Lamp"},
      {{24, 5, 0, 15, 0}, 2, "Lamp   1500   非表示"},
      {{33, 5, 100, 0, 0}, 2, "Lamp   1000000   確定名"},
      {{34, 5, 0, 0, 1}, 2, "Lamp   1   不確定名"},
      {{19, 0, 9}, 2, "TEN                          北と南"},
      {{40, 2, 14, 5}, 2, "two                          西と北と東 5"},
      {{13, 0, 5, 360}, 2, "Lamp  The-Last-Item-Ha"},
      {{22, 200}, 2, " 200   (C8G.BMP)  120X120  全方向"},
      {{42, 1, 15, 3, 5}, 2, " 1   (1G.BMP)     631X397  全方向     5"},
      {{5, 1, 0}, 2, "その地点のみ    表示しない"},
      {{5, 0, 2}, 2, "その階すべて    重ね合わせ時も表示"},
      {{14, 3}, 2, "        知識度が変化する"},
      {{14, 12}, 2, "        ＨＰが回復する"},
      {{17, 0, 1}, 2, " 2      迷宮表示優先時のみ"},
      {{17, 98}, 2, " 100    表示しない"},
      {{17, 99}, 2, " 0      表示しない"},
      {{17, 100}, 2, " 1      表示しない"},
      {{25, 0, 0, 5, 7}, 2, "10  10 0  0  7  5"},
      {{25, 35, 120, 5, 7}, 2, " 5 10 12  3  7  5"},
      {{25, 35, 121, 5, 7}, 2, " 5  1  12  3  7  5"},
      {{3, 1}, 2, "        落とし穴    迷宮表示優先時のみ"},
      {{26, 0}, 2, "        落盤    表示しない"},
      {{28, 2}, 2, "        毒の霧    重ね合わせ時も表示"},
      {{4, 0}, 2, "        表示しない"},
      {{1, 1}, 2, "        迷宮表示優先時のみ"},
      {{29, 7, 5, 0, 6}, 2, "Slime   5  6  無"},
      {{30, 7, 5, 0, 6}, 2, "Slime   5  6  有"},
      {{41, 300, 0, 5}, 2, " 300   (12CC.DAT)            全方向     5"},
      {{31, 300, 3}, 2, " 300   (12CC.DAT)            南"},
      {{36, 3, 1}, 2, "透明または浮遊以外は不意打ち 迷宮表示優先時"},
      {{36, 4, 0}, 2, "透明および浮遊以外は不意打ち 表示しない"},
      {{0}, 2, ""},
      {{6}, 2, ""},
      {{21}, 2, ""},
      {{39}, 2, ""},
  };
  for (const Case& c : cases) {
    MapRig m;
    data::Tables& t = *m.tables;
    t.ItemNames(5, 0) = "Lamp";
    t.ItemNames(360, 0) = "The-Last-Item-Has-A-Long-Name";
    t.MonsterNames(7, 0) = "Slime";
    // The text number counts from 1 with 0 standing for the tenth: p0 = 0 reads row 9 and p0 = 2
    // reads row 1.
    t.FloorTextStrings(9) = "TEN";
    t.FloorTextStrings(1) = "two";
    m.state().editFloor = c.floor;
    // The second setting and a square away from the origin are used, so reading the wrong layers
    // or the wrong square would show.
    m.state().editSetting = 1;
    m.state().cursorX = 6;
    m.state().cursorY = 8;
    place(t, 6, 8, 1, c.square);
    cellInfo(m.ctx, m.state());
    EXPECT_EQ(m.at(2, 1), c.line) << c.square.code << " " << c.square.p0;
    // A described event leaves the first two columns blank, while a code without a description
    // leaves the whole row empty.
    EXPECT_EQ(sjis::fromUtf8(m.row(1)).substr(0, 2), c.line.empty() ? "" : "  ");
  }
}

TEST(CellInfo, ADamagedFloorsNamesAndTextsPastTheTablesAreEmpty) {
  struct Case {
    Square square;
    std::string line;
  };
  // Only the part that cannot be looked up goes missing. Monster 500 has no name, yet its 1, 2 and
  // 3 are still printed, and code 13 with items 999 and 5 still names the second one.
  const std::vector<Case> cases{
      {{11, 400}, ""},
      {{10, 500, 1, 2, 3}, "   1  2  3"},
      {{19, 12}, "                             全方向"},
      {{13, 0, 999, 5}, "  Lamp"},
      {{14, 15}, ""},
  };
  for (const Case& c : cases) {
    MapRig m;
    m.tables->ItemNames(5, 0) = "Lamp";
    m.state().editFloor = 2;
    place(*m.tables, 0, 0, 0, c.square);
    cellInfo(m.ctx, m.state());
    EXPECT_EQ(m.at(2, 1), c.line) << c.square.code;
  }
}

}  // namespace
}  // namespace tarno::editor::map

// The group size and the encounter frequency on their rows of boxes.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/fields/monsters.hpp"
#include "monster_rig.hpp"

namespace tarno::editor::monster {
namespace {

using platform::Script;
using test::MonsterRig;
namespace mon = data::monsters;

/// Monster 1 with attack 3, spell levels, breath and switches around the
/// group digits, and frequency 3 beside an item's digits.
struct Grouped {
  // The cells have to be filled before edit(), which plays the whole script. Whether the editor
  // was left or the script ran out is ignored, so the tests read whatever was stored by then.
  explicit Grouped(const Script& script) : rig(script) {
    // The group digits are the hundreds of fields 7, 8 and 9, here 4, 8 and 7; the other digits
    // must survive the edit.
    rig.t().MonsterTable(0, 7) = 12445;
    rig.t().MonsterTable(0, 8) = 13846;
    rig.t().MonsterTable(0, 9) = 14791;
    rig.t().ItemTable(0, 26) = 31234;
    rig.edit();
  }
  double at(int f) { return rig.t().MonsterTable(0, f); }
  double item() { return rig.t().ItemTable(0, 26); }
  MonsterRig rig;
};

// After R the keys answer faces, dice, constant and frequency, in that order.
Script group(std::initializer_list<const char*> keys) {
  Script s = test::pickedFirst().key("R");
  for (const char* k : keys) s.key(k);
  return s;
}

TEST(MonsterGroup, TheDiceAreStoredAsChosenKeepingTheirCells) {
  // The 0 is no answer to the frequency question, which waits on and takes the 5. That replaces
  // the leading digit of the item cell: 31234 becomes 51234.
  Grouped e(group({"3", "2", "1", "0", "5"}));
  EXPECT_EQ(e.at(7), 12345);
  EXPECT_EQ(e.at(8), 13246);
  EXPECT_EQ(e.at(9), 14191);
  EXPECT_EQ(e.item(), 51234);
  EXPECT_EQ(e.rig.shown(56, 1, "3 面ダイス 2 個 ＋ 1"), "3 面ダイス 2 個 ＋ 1");
  EXPECT_EQ(e.rig.shown(76, 1, " (5)"), " (5)");

  Grouped zero(group({"0", "0", "0"}));
  EXPECT_EQ(zero.at(7), 12045);
  EXPECT_EQ(zero.at(8), 13046);
  EXPECT_EQ(zero.at(9), 14091);

  // Three answers leave the script dry at the frequency question, so its prompt and boxes are
  // still on the screen and the item cell is untouched.
  Grouped asked(group({"3", "2", "1"}));
  EXPECT_EQ(asked.rig.shown(11, 22, "出現頻度はいくつにしますか ?  （１０のときはＡキーを押してください）"),
            "出現頻度はいくつにしますか ?  （１０のときはＡキーを押してください）");
  EXPECT_EQ(asked.rig.shown(1, 23, "（１０を推奨）"), "（１０を推奨）");
  EXPECT_TRUE(asked.rig.hasGraphicText("520 414 2x1 13 10"));
  EXPECT_TRUE(asked.rig.hasGraphicText("144 414 2x1 13  1"));
  EXPECT_EQ(asked.item(), 31234);
}

TEST(MonsterGroup, TheDigitRowTakesItsBoxesEdgesIncluded) {
  struct Case {
    int x, y;
    double faces;  ///< field 7 after the click; 12445 when it waits on
  };
  // Box n covers x 152 + 40n to 184 + 40n, from y 414: 544 is the last pixel of box 9, and 188
  // falls between boxes 0 and 1. A hit is stored at once, before the dice are asked for.
  const std::vector<Case> cases{
      {151, 420, 12445}, {152, 420, 12045}, {184, 431, 12045}, {188, 420, 12445},
      {192, 414, 12145}, {192, 413, 12445}, {544, 420, 12945}, {545, 420, 12445},
  };
  for (const Case& c : cases) {
    Grouped e(test::pickedFirst().key("R").click(c.x, c.y));
    EXPECT_EQ(e.at(7), c.faces) << c.x << "," << c.y;
  }
}

TEST(MonsterFrequency, TenHasAWiderBoxAndTheKeyA) {
  struct Case {
    Script then;
    double stored;  ///< the item cell; 31234 when it waits on
  };
  const auto click = [](int x, int y) { return group({"3", "2", "1"}).click(x, y); };
  // This row starts at 1, so x 152 answers 1 and the box of 9 ends at 504. The box of 10 covers
  // 508 to 560, and 505 to 507 belong to neither. Ten is stored as the digit 0, which turns 31234
  // into 1234.
  const std::vector<Case> cases{
      {click(510, 420), 1234},  {click(508, 414), 1234},       {click(560, 431), 1234},
      {click(561, 420), 31234}, {click(505, 420), 31234},      {click(507, 420), 31234},
      {click(504, 420), 91234}, {click(188, 420), 31234},      {click(152, 420), 11234},
      {click(151, 420), 31234}, {click(510, 413), 31234},      {group({"3", "2", "1", "a"}), 1234},
      {group({"3", "2", "1", "A"}), 1234},                     {group({"3", "2", "1", "0", "b", "9"}), 91234},
  };
  for (const Case& c : cases) {
    Grouped e(c.then);
    EXPECT_EQ(e.item(), c.stored);
  }
  Grouped ten(click(510, 420));
  EXPECT_EQ(ten.rig.shown(76, 1, "(10)"), "(10)");
}

TEST(MonsterFrequency, EachRowKeepsItsFrequencyInItsOwnItemRow) {
  auto tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  for (const int row : {0, 200, 359}) {
    // The 6 is there to be replaced: ten must clear it to 0 and still be read back as 10.
    t.ItemTable(row, 26) = 61234;
    mon::setEncounterFrequency(t, row, 10);
    EXPECT_EQ(t.ItemTable(row, 26), 1234) << row;
    EXPECT_EQ(mon::encounterFrequency(t, row), 10) << row;
  }
}

}  // namespace
}  // namespace tarno::editor::monster

// The keys and clicks of the equipping list and of the battle's weapon list
// at their edges, and what the lists draw.

#include "character/item_choice.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "screen_rig.hpp"

namespace tarno::character {
namespace {

using test::ScreenRig;

/// One input; the list waits on when it means nothing, until the script ends.
struct Input {
  // An empty key makes the input a click at x and y.
  std::string key;
  int x = -1, y = -1;
};

// Cannot be mistaken for a choice, since 0 means nothing and entries count from 1.
constexpr int kIgnored = -1;

int choiceAfter(const ChoiceLayout& layout, int count, const Input& in) {
  ScreenRig r;
  if (in.key.empty()) {
    r.script().click(in.x, in.y);
  } else {
    r.script().key(in.key);
  }
  // An ignored input leaves waitForChoice waiting until the script is used up; that arrives as
  // ProgramEnd.
  try {
    return waitForChoice(r.ctx, layout, count);
  } catch (const platform::ProgramEnd&) {
    return kIgnored;
  }
}

TEST(ItemChoice, TheEquippingListsKeysAndClicks) {
  struct Case {
    Input in;
    int count, choice;
  };
  // Entry 1 covers x 140 to 304 and y 243 to 275, with both ends included; 139 and 242 miss. x 318
  // lies between the columns, and 332 already belongs to entry 6. The count matters as well: (200,
  // 290) is entry 2 only when there are two entries, and "A" needs all ten.
  const std::vector<Case> cases{
      {{"0"}, 10, 0},           {{"o"}, 10, 0},          {{"O"}, 10, 0},          {{"1"}, 10, 1},
      {{"A"}, 10, 10},          {{"a"}, 10, 10},         {{"A"}, 9, kIgnored},    {{"9"}, 8, kIgnored},
      {{"B"}, 10, kIgnored},    {{"", 140, 243}, 10, 1}, {{"", 304, 275}, 10, 1}, {{"", 139, 243}, 10, kIgnored},
      {{"", 140, 242}, 10, kIgnored}, {{"", 200, 277}, 10, kIgnored}, {{"", 318, 250}, 10, kIgnored},
      {{"", 332, 243}, 10, 6},  {{"", 496, 419}, 10, 10}, {{"", 497, 400}, 10, kIgnored},
      {{"", 447, 189}, 10, 0},  {{"", 606, 223}, 10, 0}, {{"", 446, 200}, 10, kIgnored},
      {{"", 200, 290}, 1, kIgnored}, {{"", 200, 290}, 2, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(choiceAfter(equippingLayout(), c.count, c.in), c.choice)
        << c.in.key << " " << c.in.x << "," << c.in.y << " of " << c.count;
  }
}

TEST(ItemChoice, TheWeaponListsKeysAndClicks) {
  struct Case {
    Input in;
    int count, choice;
  };
  // The rows sit closer together here: entry 1 ends at y 144, 145 is a gap, and entry 10 ends at
  // 288. The field for 0 covers x 447 to 606 and y 107 to 127.
  const std::vector<Case> cases{
      {{"0"}, 10, 0},           {{"O"}, 10, 0},           {{"A"}, 10, 10},          {{"a"}, 9, kIgnored},
      {{"", 140, 126}, 10, 1},  {{"", 304, 144}, 10, 1},  {{"", 200, 145}, 10, kIgnored},
      {{"", 310, 130}, 10, kIgnored}, {{"", 200, 125}, 10, kIgnored}, {{"", 496, 288}, 10, 10},
      {{"", 496, 289}, 10, kIgnored}, {{"", 447, 107}, 10, 0}, {{"", 606, 127}, 10, 0},
      {{"", 607, 120}, 10, kIgnored},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(choiceAfter(weaponChangeLayout(), c.count, c.in), c.choice)
        << c.in.key << " " << c.in.x << "," << c.in.y << " of " << c.count;
  }
}

TEST(ItemChoice, DrawsKeysNamesAndLargeMarks) {
  ScreenRig r;
  std::vector<ChoiceLine> lines;
  // Index 6 is the only large one. It is entry 7, so its mark belongs on the second row of the
  // right column; the left column ends with entry 5.
  for (int k = 0; k < 10; ++k) lines.push_back({"X" + std::to_string(k), k == 6});
  drawChoice(r.ctx, equippingLayout(), lines);
  EXPECT_TRUE(r.shows(16, 14, "1  X0"));
  EXPECT_TRUE(r.shows(16, 22, "5  X4"));
  EXPECT_TRUE(r.shows(40, 14, "6  X5"));
  EXPECT_TRUE(r.shows(40, 16, "7  X6"));
  EXPECT_TRUE(r.shows(63, 16, "(大型)"));
  // The tenth entry is labelled with the key that picks it, "A", as one key cannot type 10.
  EXPECT_TRUE(r.shows(40, 22, "A  X9"));
  EXPECT_TRUE(r.shows(54, 11, "0    何も使用しない"));
}

}  // namespace
}  // namespace tarno::character

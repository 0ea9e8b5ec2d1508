// The teleport's keypads: where each button and label stands, which value a
// click chooses, and the keys of the distance keypad.

#include "magic/effects/teleport_keypads.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace tarno::magic::effects {
namespace {

// Checks the two keypads as plain lists of buttons, each with a value, a label position and a
// clickable area, without drawing anything. The floor keypad is built for a dungeon depth, while
// the distance keypad is fixed and also answers to keys. Label positions are looked up by value,
// and clicks and keys go through the lookup functions, which give no value when nothing is hit.
// This struct holds the part of a button that the floor cases compare.
struct Label {
  int value, x, y;
};

// An empty result means the keypad has no such button, which the cases use to prove that a floor
// is absent.
std::optional<Label> labelOf(const Keypad& keypad, int value) {
  for (const KeypadButton& b : keypad)
    if (b.value == value) return Label{b.value, b.labelX, b.labelY};
  return std::nullopt;
}

// Columns are 56 apart. Floors up run left to right from x 67, while 0 stands at the right end and
// floors down run leftwards from it, so -9 is at 571 - 9 * 56 = 67. Two-character labels start 8
// further left, and each further ten takes a new row 36 away.
TEST(FloorKeypad, DrawsAsManyButtonsEachWayAsTheDungeonHasFloors) {
  struct Case {
    int depth;
    std::vector<Label> labels;
    std::vector<int> absent;
  };
  const std::vector<Case> cases{
      {1, {{1, 67, 298}, {0, 571, 334}}, {2, -1}},
      {10, {{9, 515, 298}, {10, 563, 298}, {-9, 67, 334}}, {11, -10}},
      {11, {{11, 59, 262}, {-10, 563, 370}}, {12, -11}},
      {30, {{20, 563, 262}, {21, 59, 226}, {30, 563, 226}, {-19, 59, 370}, {-20, 563, 406}, {-29, 59, 406}}, {31, -30}},
  };
  for (const Case& c : cases) {
    const Keypad keypad = floorKeypad(c.depth);
    // Up reaches 1 to the depth, down reaches 0 to one less than the depth, since the party is on
    // a floor already.
    EXPECT_EQ(keypad.size(), 2u * c.depth);
    for (const Label& l : c.labels) {
      const std::optional<Label> found = labelOf(keypad, l.value);
      ASSERT_TRUE(found) << c.depth << ": " << l.value;
      EXPECT_EQ(found->x, l.x) << c.depth << ": " << l.value;
      EXPECT_EQ(found->y, l.y) << c.depth << ": " << l.value;
    }
    for (const int value : c.absent) EXPECT_FALSE(labelOf(keypad, value)) << c.depth << ": " << value;
  }
}

// A column is 37 pixels wide (56 to 92) with dead space before the next at 112, but the rows
// touch: y 325 is still floor 1 and 326 is already -9.
TEST(FloorKeypad, AClickCountsByItsColumnAndItsBandAlone) {
  const Keypad keypad = floorKeypad(30);
  struct Case {
    int x, y;
    std::optional<int> value;
  };
  const std::vector<Case> cases{
      {56, 300, 1},    {55, 300, {}},    {92, 300, 1},      {93, 300, {}},  {112, 300, 2},  {596, 300, 10},
      {597, 300, {}},  {56, 289, 1},     {56, 288, 11},     {56, 253, 11},  {56, 252, 21},  {56, 221, 21},
      {56, 220, {}},   {56, 325, 1},     {56, 326, -9},     {56, 361, -9},  {56, 362, -19}, {56, 397, -19},
      {56, 398, -29},  {56, 429, -29},   {56, 430, {}},     {570, 340, 0},  {570, 290, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(clickedValue(keypad, c.x, c.y), c.value) << c.x << "," << c.y;
  const Keypad four = floorKeypad(4);
  // At depth 4 the fifth column is empty, so a click there must not fall through to a neighbour.
  EXPECT_EQ(clickedValue(four, 300, 307), std::nullopt) << "where button 5 would stand";
  EXPECT_EQ(clickedValue(four, 350, 340), std::nullopt) << "where button -4 would stand";
  EXPECT_EQ(clickedValue(four, 235, 300), 4);
}

// The 39 buttons cover -19 to 19. Negative values run right to left, from K for -1 at x 553 to S
// for -9 at x 105, then T for -10 at the left end.
TEST(DistanceKeypad, LabelsStandBesideAndInsideTheButtons) {
  const Keypad& keypad = distanceKeypad();
  EXPECT_EQ(keypad.size(), 39u);
  struct Case {
    int value;
    std::string key;
    int keyX, keyY, labelX, labelY;
  };
  const std::vector<Case> cases{
      {10, "A", 49, 298, 65, 298},     {19, "J", 553, 298, 569, 298}, {0, " 0", 41, 334, 73, 334},
      {9, " 9", 545, 334, 577, 334},   {-10, "T", 49, 369, 65, 369},  {-9, "S", 105, 369, 129, 369},
      {-1, "K", 553, 369, 577, 369},   {-19, "%", 49, 406, 65, 406},  {-11, "U", 497, 406, 513, 406},
  };
  for (const Case& c : cases) {
    const KeypadButton* found = nullptr;
    for (const KeypadButton& b : keypad)
      if (b.value == c.value) found = &b;
    ASSERT_NE(found, nullptr) << c.value;
    EXPECT_EQ(found->key, c.key) << c.value;
    EXPECT_EQ(found->keyX, c.keyX) << c.value;
    EXPECT_EQ(found->keyY, c.keyY) << c.value;
    EXPECT_EQ(found->labelX, c.labelX) << c.value;
    EXPECT_EQ(found->labelY, c.labelY) << c.value;
  }
}

// The bottom row has only nine buttons, so its tenth column gives nothing. Row edges differ by
// button: -10 still answers at y 397, but -1 ends at 393.
TEST(DistanceKeypad, ClicksCountOnTheButtonsColumnsAndRows) {
  struct Case {
    int x, y;
    std::optional<int> value;
  };
  const std::vector<Case> cases{
      {62, 293, 10},    {61, 300, {}},   {98, 300, 10},  {99, 300, {}},  {62, 292, {}},  {62, 324, 10},
      {62, 325, 0},     {62, 360, 0},    {62, 361, -10}, {62, 397, -10}, {62, 398, -19}, {62, 429, -19},
      {62, 430, {}},    {546, 429, -11}, {566, 400, {}}, {566, 393, -1}, {566, 394, {}}, {622, 300, {}},
      {602, 300, 19},
  };
  for (const Case& c : cases) EXPECT_EQ(clickedValue(distanceKeypad(), c.x, c.y), c.value) << c.x << "," << c.y;
}

// A to J are 10 to 19, K to S are -1 to -9, T to Z are -10 to -16, and three signs finish the
// range. The digit labels are padded with a space, yet a space itself is no key.
TEST(DistanceKeypad, EveryKeyNamesItsValueInEitherCase) {
  struct Case {
    const char* key;
    std::optional<int> value;
  };
  const std::vector<Case> cases{
      {"a", 10}, {"J", 19}, {"k", -1}, {"K", -1}, {"T", -10}, {"u", -11}, {"Z", -16}, {"#", -17},
      {"$", -18}, {"%", -19}, {"0", 0}, {"5", 5}, {"9", 9},    {".", {}},  {" ", {}},  {"!", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(keyedValue(distanceKeypad(), c.key), c.value) << c.key;
}

}  // namespace
}  // namespace tarno::magic::effects

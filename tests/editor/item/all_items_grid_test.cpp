// The all-items grid: the number picker's places and typed path with the
// toggle that sends the chosen value to every item.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "editor/item/item_rig.hpp"
#include "editor/item/value_pickers.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::item {
namespace {

using platform::Script;
using test::ItemRig;

// The toggle's full label while it is off. Comparing the whole text shows that the second click
// brought the original wording back; while the toggle is on, the same cell reads 一括設定キャンセル
// instead.
const std::string kToggleOff = "全アイテム一括設定　　（すべてのアイテムを同じ数値にします）";

TEST(AllItemsGrid, AClickTakesTheValueOfItsPlaceWithinTheRange) {
  struct Case {
    int x, y;
    // Empty for a gap between places or a place whose number is outside the range. The optional
    // keeps "no choice" apart from the number 0, which is a real choice when the range starts at
    // 0.
    std::optional<int> value;
  };
  // The range 1-100: row 0 holds 1-16 from column 1, row 5 holds 85-100.
  const std::vector<Case> cases{
      {30, 210, {}},  {60, 210, 1},   {60, 195, {}},  {60, 196, {}},  {60, 201, {}},  {60, 202, 1},
      {60, 230, 1},   {60, 234, 18},  {30, 406, 85},  {30, 407, {}},  {30, 411, {}},  {30, 412, {}},
      {16, 240, {}},  {17, 240, 17},  {45, 240, 17},  {46, 240, {}},  {47, 240, {}},  {48, 240, {}},
      {52, 240, {}},  {53, 240, 18},  {621, 240, 33}, {622, 240, {}}, {623, 240, {}}, {570, 400, 100},
      {605, 400, {}},
  };
  // A place holds 17 * row + column, with column c spanning x 17 + 36c to 45 + 36c. So x 570 in
  // row 5 is column 15 and gives 85 + 15 = 100, while x 605 is column 16, whose 101 is beyond the
  // range.
  for (const Case& c : cases) EXPECT_EQ(gridChoiceAt(1, 100, c.x, c.y), c.value) << c.x << "," << c.y;
  // The same point gave nothing for 1-100: row 0, column 0 holds 0, which counts once the lower
  // bound admits it.
  EXPECT_EQ(gridChoiceAt(0, 100, 30, 210), 0);

  // Both corners belong to the toggle: x 150-314 and y 139-167, each end included.
  for (const auto& [x, y] : {std::pair{150, 139}, {314, 167}, {200, 150}}) EXPECT_TRUE(onGridToggle(x, y));
  for (const auto& [x, y] : {std::pair{149, 150}, {315, 150}, {200, 138}, {200, 168}}) {
    EXPECT_FALSE(onGridToggle(x, y)) << x << "," << y;
  }
}

TEST(AllItemsGrid, TheToggleFlipsOnEachClickAndGoesWithTheValue) {
  // The first two clicks hit the toggle and cancel out; the third takes 1 and ends the pick.
  ItemRig twice(Script().click(170, 150).click(170, 150).click(60, 230));
  const GridChoice off = pickWithAllItems(twice.ctx, 1, 100, std::nullopt);
  EXPECT_EQ(off.value, 1);
  EXPECT_FALSE(off.allItems);
  EXPECT_EQ(twice.at(20, 8), kToggleOff);

  // After the toggle, (30, 210) lands on the place of 0, outside 1-100. It must neither end the
  // pick nor flip the toggle back, so the next click still gives 18 for every item.
  ItemRig once(Script().click(170, 150).click(30, 210).click(60, 234));
  const GridChoice on = pickWithAllItems(once.ctx, 1, 100, std::nullopt);
  EXPECT_EQ(on.value, 18);
  EXPECT_TRUE(on.allItems);
  EXPECT_EQ(once.at(20, 8), "一括設定キャンセル");
  // The numbers are drawn as graphic text and not into cells, so they are looked up among the
  // drawn texts: the range's first and last value must both be there.
  const std::vector<std::string> labels = once.graphicTexts();
  EXPECT_NE(std::find(labels.begin(), labels.end(), "56 205 1x1 13  1"), labels.end());
  EXPECT_NE(std::find(labels.begin(), labels.end(), "552 385 1x1 13  100"), labels.end());
}

TEST(AllItemsGrid, ATypedValueNeverGoesToEveryItem) {
  ItemRig e(Script().line("0").line("101").line("50.7"));
  // 0 and 101 lie outside 1-100 and are asked again; 50.7 loses its fraction and becomes 50, not
  // 51.
  const GridChoice typed = pickWithAllItems(e.ctx, 1, 100, TypedCell{62, 4});
  EXPECT_EQ(typed.value, 50);
  EXPECT_FALSE(typed.allItems);
  EXPECT_EQ(e.at(29, 5), "Input 1 - 100");
  // With a typed cell the toggle is not shown at all, which fits allItems staying false.
  EXPECT_EQ(e.at(20, 8), "");
}

TEST(AllItemsGrid, KeysAreDroppedOrLeftQueuedAsTheCallerAsks) {
  // The pick reads past "0" on its way to the click, so the next wait gets "7". In the queued
  // variant below, the same script still has "0" waiting afterwards.
  ItemRig dropped(Script().key("0").click(60, 230).key("7"));
  pickWithAllItems(dropped.ctx, 1, 100, std::nullopt);
  EXPECT_EQ(ui::waitForInput(dropped.ctx).key, "7");

  ItemRig queued(Script().key("0").click(60, 230).key("7"));
  EXPECT_EQ(clickWithAllItems(queued.ctx, 1, 100, GridKeys::Queued).value, 1);
  EXPECT_EQ(ui::waitForInput(queued.ctx).key, "0");
}

}  // namespace
}  // namespace tarno::editor::item

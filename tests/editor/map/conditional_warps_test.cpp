// Conditional warps, driven in process from the floor-event mode: the six
// conditions, their values and the destination after them.

#include <gtest/gtest.h>

#include "event_rig.hpp"

namespace tarno::editor::map {
namespace {

using platform::Script;
using test::EventRig;
using test::expectEach;
using test::firstSetting;

// The rig's square starts with an event and the extras 1, 2 and 3, so an extra that a dialog
// leaves alone can be told from one it sets or clears.
TEST(ConditionalWarps, EachConditionStoresItsValueAndTheDestination) {
  // The floor goes into the hundreds above the condition's code and the town is 0: code 38 to
  // floor 3 is 338. The next two extras are the arrival square, asked north first but stored east
  // first, so keys 2 and 4 give 4, 2. The last extra is the condition's value: the level, the fee
  // in thousands or the item. A party of two has no value, so the old 3 stays on the way to the
  // town and is cleared on the way to a floor. Turning a page adds 120, hence item 121.
  expectEach({
      {"highest level 20, to the town", Script().key("J").key("4").key("K").key("0"), firstSetting(37, 0, 0, 20)},
      {"lowest level 1, to floor 3", Script().key("j").key("5").key("1").key("3").key("2").key("4"),
       firstSetting(338, 4, 2, 1)},
      {"levels 0, L and Z refused", Script().key("J").key("4").key("0").key("L").key("z").key("9").key("0"),
       firstSetting(37, 0, 0, 9)},
      {"the level 7 button", Script().key("J").key("4").click(520, 200).key("0"), firstSetting(37, 0, 0, 7)},
      {"the level grid's edges", Script().key("J").key("5").click(383, 130).click(384, 421).click(384, 125).key("0"),
       firstSetting(38, 0, 0, 1)},
      {"a fee typed, to floor 2", Script().key("J").key("6").line("5").key("2").key("3").key("4"),
       firstSetting(232, 4, 3, 5)},
      {"a fee's fraction counts down; 101 asked again",
       Script().key("J").key("6").line("101").line("12.7").key("0"), firstSetting(32, 0, 0, 12)},
      {"a fee of 0", Script().key("J").key("6").line("0").key("0"), firstSetting(32, 0, 0, 0)},
      {"the fee on the grid after a click on the legend", Script().click(480, 117).key("6").click(211, 214).key("0"),
       firstSetting(32, 0, 0, 5)},
      {"an item missing", Script().key("J").key("1").click(60, 45).key("0"), firstSetting(12, 0, 0, 3)},
      {"an item carried, a page turned", Script().key("J").key("2").click(500, 400).click(60, 9).key("1").key("A").key("J"),
       firstSetting(116, 19, 10, 121)},
      {"a party of two, to the town", Script().key("J").key("3").key("0"), firstSetting(35, 0, 0, 3)},
      {"a party of two, to floor 1", Script().key("J").key("3").key("1").key("1").key("2"), firstSetting(135, 2, 1, 0)},
      {"0, 7 and 9 refused", Script().key("J").key("0").key("7").key("9").key("3").key("0"), firstSetting(35, 0, 0, 3)},
      {"a click between the buttons", Script().key("J").click(500, 135).click(500, 174).key("0"), firstSetting(35, 0, 0, 3)},
  });
}

TEST(ConditionalWarps, TheItemChoiceOpensOnTheFirstPage) {
  EventRig r(Script().key("J").key("1").click(60, 9).key("0"));
  // A page left over from an earlier choice is set up. The click on the first row still stores
  // item 1, which it could not do if the list opened on that page.
  r.state().itemPage = 2;
  r.play();
  EXPECT_EQ(r.layers(), firstSetting(12, 0, 0, 1));
}

TEST(ConditionalWarps, TheScreensSayWhatTheyAsk) {
  // Each entry gives the input, the column and row, and the text expected there. The fee shown as
  // 3000 comes from the square itself: its last extra is 3 and fees count thousands.
  test::expectShown({
      {Script().key("J"), 47, 2, "ワープする条件はどれにしますか ?"},
      {Script().key("J"), 45, 16, "6  有料でワープ"},
      {Script().key("J").key("6"), 9, 7, "ワープに必要な金はいくらにしますか ?"},
      {Script().key("J").key("6"), 21, 9, "（千単位）                   現在は  3000"},
      {Script().key("J").key("6"), 29, 8, "Input 0 - 100"},
      {Script().key("J").key("4"), 47, 2, "パーティで最もレベルの高い"},
      {Script().key("J").key("5"), 47, 4, "以下ならワープしますか ?"},
      {Script().key("J").key("5").key("1"), 47, 1, "条件を満たさない場合は"},
      {Script().key("J").key("5").key("1"), 47, 2, "地下何階にワープしますか ?"},
      {Script().key("J").key("3"), 47, 0, "条件を満たさない場合の"},
  });
}

}  // namespace
}  // namespace tarno::editor::map

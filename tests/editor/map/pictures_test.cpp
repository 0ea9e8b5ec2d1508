// Picture squares, driven in process from the floor-event mode.

#include <gtest/gtest.h>

#include "event_rig.hpp"

namespace tarno::editor::map {
namespace {

using platform::Script;
using test::EventRig;
using test::expectEach;
using test::firstSetting;
using test::kFilled;

// Plays scripted keys, typed lines and clicks through the V dialog of the floor-event mode and
// compares the square's layer cells with what the answers should store. The order of questions is
// fixed: picture number, facings, size, condition, and an item page when the condition asks for an
// item. A script may stop at any question, which is how the last test reads the prompts off the
// screen.
TEST(PictureDialog, ThePictureItsFacingsSizeAndCondition) {
  // The first cell is the picture number times 100, plus 22 for always or 42 for an item, so 200
  // gives 20022 and 7 with an item gives 742. A fraction is cut, so 0.9 counts as 0 and leaves the
  // square, yet -0.5 is asked again like -1.
  expectEach({
      {"200, west north and east, 289, always", Script().key("V").line("200").key("F").key("3").key("1"),
       firstSetting(20022, 14, 2, 0)},
      {"12.7 is picture 12", Script().key("v").line("12.7").key("1").key("1").key("1"), firstSetting(1222, 0, 0, 0)},
      {"201 and -1 asked again", Script().key("V").line("201").line("-1").line("-0.5").line("1").key("1").key("4").key("1"),
       firstSetting(122, 0, 3, 0)},
      {"0 leaves the square", Script().key("V").line("0"), kFilled},
      {"Return leaves the square", Script().key("V").line(""), kFilled},
      {"below 1 leaves the square", Script().key("V").line("0.9"), kFilled},
      {"with item 3", Script().key("V").line("7").key("2").key("2").key("2").click(60, 45), firstSetting(742, 1, 1, 3)},
      {"a size gap, then the second size", Script().key("V").line("7").key("1").click(400, 113).click(400, 118).key("1"),
       firstSetting(722, 0, 1, 0)},
      {"a size left of its button, then the fourth's bottom",
       Script().key("V").line("7").key("1").click(391, 200).click(632, 220).key("1"), firstSetting(722, 0, 3, 0)},
      {"the condition at y 135", Script().key("V").line("7").key("1").key("1").click(376, 135), firstSetting(722, 0, 0, 0)},
      {"the condition at y 136", Script().key("V").line("7").key("1").key("1").click(632, 136).click(60, 9),
       firstSetting(742, 0, 0, 1)},
  });
}

TEST(PictureDialog, AnItemConditionSwitchedBackIsCleared) {
  EventRig r(Script().key("V").line("9").key("1").key("1").key("1"));
  // The old answers differ from the new ones, so a leftover would show: 1401 must fall to 1, 202
  // to 2 and 30001 to 1, with the trailing digits kept.
  r.setLayers({542, 1401, 202, 30001, 0, 0, 0, 0});
  r.play();
  EXPECT_EQ(r.layers(), (test::Layers{922, 1, 2, 1, 0, 0, 0, 0}));
}

TEST(PictureDialog, TheItemPageIsTheOneLastShown) {
  EventRig r(Script().key("V").line("7").key("1").key("1").key("2").click(60, 9));
  r.state().itemPage = 2;
  r.play();
  // Pages hold 120 items and count from 0, so the first cell of page 2 is 2 * 120 + 1 = 241.
  EXPECT_EQ(r.layers(), firstSetting(742, 0, 0, 241));

  // Turning on from page 2 wraps to page 0, so the same click now picks item 1.
  EventRig turned(Script().key("V").line("7").key("1").key("1").key("2").click(500, 400).click(60, 9));
  turned.state().itemPage = 2;
  turned.play();
  EXPECT_EQ(turned.layers(), firstSetting(742, 0, 0, 1));
  EXPECT_EQ(turned.state().itemPage, 0);
}

TEST(PictureDialog, TheQuestionsOnTheScreen) {
  test::expectShown({
      {Script().key("V"), 45, 13, "何番のグラフィックを表示しますか ?"},
      {Script().key("V"), 55, 17, "Input  1 - 200"},
      {Script().key("V").line("200").key("F"), 48, 2, "グラフィックのサイズはどれ ?"},
      {Script().key("V").line("200").key("F"), 48, 11, "4       ６３１×３９７"},
      {Script().key("V").line("200").key("F").key("3"), 47, 2, "どちらにしますか ?"},
      {Script().key("V").line("200").key("F").key("3"), 45, 8, "2  アイテムが有るとき表示"},
  });
}

}  // namespace
}  // namespace tarno::editor::map

// Altars and item squares, driven in process from the floor-event mode.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "event_rig.hpp"

namespace tarno::editor::map {
namespace {

using platform::Script;
using test::EventRig;
using test::expectEach;
using test::firstSetting;
using test::kFilled;
using test::Layers;

/// Item n of the first page.
Script& item(Script& s, int n) { return s.click(60, 18 * n - 9); }
Script itemThen(const char* key, int n) {
  Script s = Script().key(key);
  return item(s, n);
}

/// Whether a graphic text drawn since the screen was last cleared holds `name`.
bool showsName(EventRig& r, const std::string& name) {
  // The entries hold position, size and colour before the text, so the name is searched for inside
  // them.
  const std::vector<std::string> texts = r.graphicTexts();
  return std::any_of(texts.begin(), texts.end(), [&](const std::string& t) { return t.find(name) != std::string::npos; });
}

TEST(ItemSquares, FreeOrForAPriceByKeyAndByClick) {
  expectEach({
      {"free by key", itemThen("I", 1).key("y"), firstSetting(111, 0, 0, 0)},
      {"free by '+'", itemThen("i", 1).key("+"), firstSetting(111, 0, 0, 0)},
      {"free by a click on the legend and the button's right edge",
       item(Script().click(480, 279), 1).click(309, 410).click(308, 410), firstSetting(111, 0, 0, 0)},
      {"YES's left edge, from y 403", itemThen("I", 7).click(240, 402).click(240, 403), firstSetting(711, 0, 0, 0)},
      {"NO's left edge, then the true name", itemThen("I", 2).click(331, 420).click(332, 420).key("1").line("12345"),
       firstSetting(233, 1, 23, 45)},
      {"'-' and no name shown", itemThen("I", 2).key("-").key("0").line("1"), firstSetting(224, 0, 0, 1)},
      {"the unidentified name, the highest price", itemThen("I", 3).key("N").key("2").line("1000000"),
       firstSetting(334, 100, 0, 0)},
      {"a price made the nearest whole number", itemThen("I", 3).key("n").key("0").line("99.5"),
       firstSetting(324, 0, 1, 0)},
      {"a page turned", Script().key("I").click(500, 400).click(60, 9).key("y"), firstSetting(12111, 0, 0, 0)},
  });
}

// The first answer to the name question is '1', the second '0'. A price accepted at the first
// asking would leave 233; the expected 224 with price 7 shows that both questions came again.
TEST(ItemSquares, APriceOutOfRangeAsksTheNameAgain) {
  for (const char* refused : {"0", "1000001", "", "abc", "99999999999", "1E300", "-5", "0.4", "1000000.5"}) {
    EventRig r(itemThen("I", 2).key("n").key("1").line(refused).key("0").line("7"));
    r.play();
    EXPECT_EQ(r.layers(), firstSetting(224, 0, 0, 7)) << refused;
  }
  // The script ends on the refusal: the name question stands on the screen again and the square
  // still holds its old layers.
  EventRig asked(itemThen("I", 2).key("n").key("1").line("1000001"));
  asked.play();
  EXPECT_TRUE(asked.shows(21, 21, "アイテム名を表示しますか ?"));
  EXPECT_EQ(asked.layers(), kFilled);
}

// The three buttons meet without a gap: the first ends at x 325, the second at 466. When the
// scenario shows true names only, the third is neither clickable nor reached by '2', and the input
// after it decides.
TEST(ItemSquares, TheNameDisplaySplitsItsClicksAndOffersTheThirdOnlyWithUnidentifiedNames) {
  struct Case {
    const char* what;
    Script input;
    bool trueNamesOnly;
    // The low two digits of the event layer, which tell the chosen name display.
    int code;
  };
  // Builds a new script at each call, so the cases do not add to one another's input.
  const auto asked = [] { return itemThen("I", 1).key("n"); };
  const std::vector<Case> cases{
      {"x 325", asked().click(325, 410), false, 24},
      {"x 326", asked().click(326, 410), false, 33},
      {"x 466", asked().click(466, 410), false, 33},
      {"x 467", asked().click(467, 410), false, 34},
      {"above the buttons", asked().click(300, 402).key("1"), false, 33},
      {"x 467 without unidentified names", asked().click(467, 410).click(212, 410), true, 24},
      {"'2' without unidentified names", asked().key("2").key("1"), true, 33},
  };
  for (const Case& c : cases) {
    // A copy, since the case is const and the price is still to be added.
    Script s = c.input;
    s.line("5");
    EventRig r(s);
    data::settings::setItemsShowTrueNames(*r.tables, c.trueNamesOnly);
    r.play();
    // Item 1 gives the 100, and the price 5 fits into the last pair of digits.
    EXPECT_EQ(r.layers(), firstSetting(100 + c.code, 0, 0, 5)) << c.what;
  }
}

// Each script stops at the question it looks at, so the screen read back is the one still waiting
// for an answer.
TEST(ItemSquares, TheQuestionsOnTheScreen) {
  EventRig first(Script().key("I"));
  // The square's event layer is 410, so the current item is 410 / 100 = 4 and its name has to be
  // set before the mode is played.
  first.tables->ItemNames(4, 0) = sjis::fromUtf8("剣");
  first.play();
  EXPECT_TRUE(first.shows(21, 21, "どのアイテムが得られますか ?"));
  EXPECT_TRUE(first.shows(20, 22, "現在は剣"));
  EXPECT_TRUE(first.shows(19, 23, "（キーボード入力はできません）"));

  EventRig byKey(itemThen("I", 1));
  byKey.tables->ItemNames(1, 0) = sjis::fromUtf8("一番");
  byKey.play();
  EXPECT_TRUE(byKey.shows(21, 21, "アイテムは無料で手に入りますか ?"));
  EXPECT_TRUE(showsName(byKey, "一番")) << "the page stays behind the question";
  EXPECT_TRUE(byKey.hasGraphic("250 408 1x1 13 ＹＥＳ"));
  EXPECT_TRUE(byKey.hasGraphic("350 408 1x1 13 ＮＯ"));

  EventRig byClick(item(Script().click(480, 279), 1));
  byClick.tables->ItemNames(1, 0) = sjis::fromUtf8("一番");
  byClick.play();
  // The counterpart of the key case above, where the list is still found behind the question.
  EXPECT_FALSE(showsName(byClick, "一番")) << "a click on the legend clears the screen";

  EventRig names(itemThen("I", 1).key("n"));
  // With this setting on, the first two choices keep their places and the third is not drawn.
  data::settings::setItemsShowTrueNames(*names.tables, true);
  names.play();
  EXPECT_TRUE(names.hasGraphic("200 408 1x1 13 0 表示しない"));
  EXPECT_TRUE(names.hasGraphic("340 408 1x1 13 1 確定名表示"));
  EXPECT_FALSE(names.hasGraphic("480 408 1x1 13 2 不確定名表示"));

  EventRig price(itemThen("I", 1).key("n").key("1"));
  price.play();
  EXPECT_TRUE(price.shows(29, 23, "Input 1 - 1000000"));
  EXPECT_TRUE(price.shows(17, 21, "手にいれるにはいくら支払う必要がありますか ?"));
}

// The line takes the hundreds of the event layer without looking at the low digits, so 410 names
// item 4 although it is no item square. 99 gives item 0 and 36111 gives item 361; both read as not
// set, while 360 is still an item.
TEST(ItemSquares, TheCurrentLineReadsParameterZeroWhateverTheSquareHolds) {
  struct Case {
    int event;
    std::string line;
  };
  const std::vector<Case> cases{{99, "現在は未設定"}, {410, "現在は剣"}, {36024, "現在は最後の品"}, {36111, "現在は未設定"}};
  for (const Case& c : cases) {
    EventRig r(Script().key("I"));
    r.tables->ItemNames(4, 0) = sjis::fromUtf8("剣");
    r.tables->ItemNames(360, 0) = sjis::fromUtf8("最後の品");
    // Replaces the filled square before the mode reads it.
    r.setLayers({c.event, 0, 0, 0, 0, 0, 0, 0});
    r.play();
    EXPECT_TRUE(r.shows(20, 22, c.line)) << c.event << " " << r.at(20, 22);
  }
}

TEST(Altar, TheTwoItemsAndTheCursedRuleKeepTheSquaresMonster) {
  expectEach({
      {"refused by key", itemThen("G", 4).click(60, 81).key("2"), firstSetting(413, 4, 5, 1)},
      {"offered by key", itemThen("g", 4).click(60, 81).key("1"), firstSetting(413, 4, 5, 0)},
      {"y 135 is the first", itemThen("G", 4).click(60, 81).click(300, 135), firstSetting(413, 4, 5, 0)},
      {"y 136 is the second", itemThen("G", 4).click(60, 81).click(300, 136), firstSetting(413, 4, 5, 1)},
      {"outside, then the left edge", itemThen("G", 4).click(60, 81).click(231, 120).key("3").click(232, 102),
       firstSetting(413, 4, 5, 0)},
      {"the second item on the first page again",
       Script().key("G").click(500, 400).click(60, 9).click(60, 9).key("1"), firstSetting(413, 121, 1, 0)},
  });
  // Stopped at the question about cursed items. The square's layer 3 is 301, so its hundreds are
  // 3; the current line reads that as not offered.
  EventRig shown(itemThen("G", 4).click(60, 81));
  shown.play();
  EXPECT_TRUE(shown.shows(23, 3, "呪われたアイテムも捧げられますか ?"));
  EXPECT_TRUE(shown.shows(27, 6, "1  捧げられる"));
  EXPECT_TRUE(shown.shows(27, 8, "2  捧げられない"));
  EXPECT_TRUE(shown.shows(31, 13, "現在は捧げられない"));
}

// The first question reads layer 1 and the second layer 2, both by their hundreds. 36000 is item
// 360, while 36100 (361) and -100 (-1) lie outside the items and read as not set.
TEST(Altar, TheCurrentLinesNameOnlyItems) {
  struct Case {
    Layers square;
    std::string first, second;
  };
  const std::vector<Case> cases{
      {{13, 0, 0, 0, 0, 0, 0, 0}, "現在は未設定", ""},
      {{13, 36000, 36100, 0, 0, 0, 0, 0}, "現在は最後の品", "現在は未設定"},
      {{13, 400, -100, 0, 0, 0, 0, 0}, "現在は剣", "現在は未設定"},
  };
  for (const Case& c : cases) {
    for (const bool second : {false, true}) {
      // An empty expectation means that the case has nothing to say on the second question.
      if (second && c.second.empty()) continue;
      // The second question is reached only by answering the first, here with item 4.
      EventRig r(second ? itemThen("G", 4) : Script().key("G"));
      r.tables->ItemNames(4, 0) = sjis::fromUtf8("剣");
      r.tables->ItemNames(360, 0) = sjis::fromUtf8("最後の品");
      r.setLayers(c.square);
      r.play();
      EXPECT_TRUE(r.shows(20, 22, second ? c.second : c.first)) << c.square[1] << " " << second;
      EXPECT_TRUE(r.shows(20, 21, second ? "交換に得られるアイテムは何ですか ?" : "捧げるアイテムは何ですか ?"));
    }
  }
}

}  // namespace
}  // namespace tarno::editor::map

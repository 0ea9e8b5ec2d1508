// The kinds used outside battle: the rates, the light, the position and the
// special movement, driven as the user drives them.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "spell_rig.hpp"

namespace tarno::editor::spell {
namespace {

// Keys, clicks and typed lines are played through the chains for rates, light, position and
// special movement, and the stored kind and fields 3 to 5 are compared with the answers. SpellRig
// works on spell 1 and MagicRig on row 41, where the same kind number can mean another effect: 16
// is the light in one and special movement in the other. Scripts that stop early leave a question
// on screen for its wording to be checked. Where a test must tell a stored value from an old one,
// it seeds the field between building the rig and run().
TEST(SpellRates, TheReturnToTownAsksThreeRates) {
  SpellRig first{effectCommand().key("E")};
  first.run();
  EXPECT_TRUE(startsWith(first.at(2, 22), "アイテム・所持金を失う確率はいくらにしますか ?"));
  EXPECT_TRUE(startsWith(first.at(30, 23), "Input  0 - 100"));

  SpellRig second{effectCommand().key("E").line("10")};
  second.run();
  // Columns 2-69, up to the typed answer: the second question and blanks only.
  EXPECT_EQ(sjis::fromUtf8(second.at(2, 22)).substr(0, 68), "呪文忘却率はいくらにしますか ?"_sj + std::string(38, ' '));

  SpellRig r{effectCommand().key("E").line("10").line("20").line("30")};
  r.run();
  EXPECT_EQ(effectOf(r), (Effect{14, 10, 20, 30}));
  EXPECT_TRUE(startsWith(r.at(21, 1), "1 14  10  20  30 100 1 1"));
}

TEST(SpellRates, TheTrapRatesClearTheOtherFields) {
  SpellRig clicked{effectCommand().click(400, 310)};
  clicked.run();
  EXPECT_TRUE(startsWith(clicked.at(5, 22), "罠の鑑別成功率はいくらにしますか ?"));
  EXPECT_TRUE(clicked.drawn("395 33 1x1 13  0"));

  SpellRig identify{effectCommand().click(400, 310).click(464, 400)};
  // Old values in the fields this kind does not use; choosing a rate has to bring both back to 0.
  identify.tables->SpellTable(1, 4) = 7;
  identify.tables->SpellTable(1, 5) = 8;
  identify.run();
  EXPECT_EQ(effectOf(identify), (Effect{17, 100, 0, 0}));

  MagicRig disarm{effectCommand().key("I").line("80")};
  disarm.tables->SpellTable(41, 5) = 3;
  disarm.run();
  EXPECT_EQ(disarm.effect(), (Effect{18, 80, 0, 0}));
  MagicRig asked{effectCommand().key("I")};
  asked.run();
  EXPECT_TRUE(startsWith(asked.at(5, 22), "罠の解除成功率はいくらにしますか ?"));
}

TEST(SpellLight, TheWholeChain) {
  SpellRig nature{effectCommand().key("G")};
  nature.run();
  EXPECT_TRUE(startsWith(nature.at(23, 22), "明かりの性質はどちらにしますか ?"));
  EXPECT_TRUE(startsWith(nature.at(0, 23), "1 暗闇では見えない  2 暗闇でも見える    3 隠し扉も見える　  4 暗闇隠し扉両方"));

  SpellRig base{effectCommand().key("G").key("2")};
  base.run();
  EXPECT_TRUE(startsWith(base.at(15, 23), "1 - 400 歩   (期限なしならば 999)             ３０を推奨"));
  EXPECT_TRUE(startsWith(base.at(13, 22), "明かりの持続時間の基本値はいくらにしますか ?"));

  SpellRig range{effectCommand().key("G").key("2").line("30")};
  range.run();
  EXPECT_TRUE(startsWith(range.at(15, 23), "0 - 99      １５を推奨　　［ 持続時間 ＝ 基本値 ＋（０～範囲）］"));

  SpellRig reach{effectCommand().key("G").key("2").line("30").line("15")};
  reach.run();
  EXPECT_TRUE(startsWith(reach.at(15, 22), "何歩先まで明るくなりますか ?"));
  EXPECT_TRUE(startsWith(reach.at(5, 23), "(暗闇以外は呪文無しでも１歩先まで見えます)"));
  EXPECT_TRUE(reach.drawn("444 396 2x1 13  0"));
  EXPECT_TRUE(reach.drawn("564 396 2x1 13  3"));

  SpellRig r{effectCommand().key("G").key("2").line("30").line("15").key("3")};
  r.run();
  // Field 4 packs both durations as range x 1000 + base: 15 x 1000 + 30 = 15030. The menu row
  // shows them the other way round, base then range, as 3015.
  EXPECT_EQ(effectOf(r), (Effect{16, 2, 15030, 3}));
  EXPECT_TRUE(startsWith(r.at(21, 1), "1 16   2  3015 3 100 1 1"));
}

TEST(SpellLight, TheDurationsTyped) {
  struct Case {
    std::vector<std::string> lines;  ///< the base, then the range where one is asked
    double field4;
  };
  // Fractions are cut off before the limits apply: 400.9 counts as 400, but 0.5 becomes 0 and is
  // refused. A base of 999 skips the range question. An empty line is refused as a base but means
  // 0 as a range, so "", 5, "" gives 5. In the longest case abc, -0.5 and 100 are refused, leaving
  // 3 x 1000 + 7 = 3007.
  const std::vector<Case> cases{
      {{"999"}, 999},           {{"999.5"}, 999},        {{"400.9", "0"}, 400},   {{"0.5", "1", "99"}, 99001},
      {{"", "5", ""}, 5},       {{"401", "400", "99"}, 99400}, {{"abc", "7", "-0.5", "100", "3"}, 3007},
      {{"30", "99.9"}, 99030},
  };
  for (const Case& c : cases) {
    Script script = effectCommand().key("G").key("1");
    for (const std::string& l : c.lines) script.line(l);
    // Answers the reach question, which follows directly on a base of 999 and otherwise on the
    // range.
    script.key("0");
    SpellRig r{std::move(script)};
    r.tables->SpellTable(1, 4) = 15030;
    r.run();
    EXPECT_EQ(effectOf(r), (Effect{16, 1, c.field4, 0})) << c.lines.front();
  }
}

TEST(SpellLight, NatureAndReachClicks) {
  struct Case {
    int x, y;
    std::optional<double> nature;
  };
  // No value means the click is ignored. The seed 0 below is no valid nature, so it can stand for
  // that here.
  for (const Case& c : std::vector<Case>{{11, 420, {}}, {12, 420, 1},  {149, 420, 1}, {159, 420, 1}, {160, 420, 2},
                                         {479, 420, 3}, {480, 420, 4}, {628, 420, 4}, {629, 420, {}}, {100, 413, {}}}) {
    SpellRig r{effectCommand().key("G").click(c.x, c.y)};
    r.tables->SpellTable(1, 3) = 0;
    r.run();
    EXPECT_EQ(r.cell(1, 3), c.nature.value_or(0)) << c.x << "," << c.y;
  }
  // The nature member holds the reach in this loop. Since 0 is a valid reach, the seed is -1
  // instead. The areas repeat every 40 pixels: 0 takes x 452-484, 1 starts at 492, and 3 ends at
  // 604.
  for (const Case& c : std::vector<Case>{{451, 400, {}}, {452, 400, 0}, {484, 400, 0}, {485, 400, {}}, {491, 400, {}},
                                         {492, 400, 1},  {604, 400, 3}, {605, 400, {}}, {460, 393, {}}, {460, 394, 0},
                                         {460, 415, 0},  {460, 416, {}}}) {
    // The base 999 leaves out the range question, so the click is already the answer for the
    // reach.
    SpellRig r{effectCommand().key("G").key("1").line("999").click(c.x, c.y)};
    r.tables->SpellTable(1, 5) = -1;
    r.run();
    EXPECT_EQ(r.cell(1, 5), c.nature.value_or(-1)) << c.x << "," << c.y;
  }
}

TEST(SpellPosition, EffectMapAndDuration) {
  MagicRig shown{effectCommand().key("H").click(320, 420)};
  shown.run();
  EXPECT_TRUE(startsWith(shown.at(10, 22), "効果はどれにしますか ?"));
  EXPECT_TRUE(startsWith(shown.at(41, 22), "1  座標を表示するだけ"));
  EXPECT_TRUE(startsWith(shown.at(9, 23), "2  歩いた部分の地図を表示する   3  全体の地図を表示する"));
  EXPECT_EQ(shown.cell(41, 2), 17);
  EXPECT_EQ(shown.cell(41, 3), 0) << "x 320 on row 23 is no effect";

  MagicRig keep{effectCommand().key("H").key("2")};
  keep.run();
  EXPECT_TRUE(startsWith(keep.at(10, 22), "移動時にＭＡＰを常時表示し続けますか ?"));
  EXPECT_TRUE(startsWith(keep.at(9, 23), "1     Ｙ ｅ ｓ"));
  EXPECT_TRUE(startsWith(keep.at(41, 23), "2  　　Ｎ ｏ"));

  MagicRig duration{effectCommand().key("H").key("2").key("1")};
  duration.run();
  EXPECT_TRUE(startsWith(duration.at(4, 22), "効果の持続はどれにしますか ?"));
  EXPECT_TRUE(startsWith(duration.at(34, 22), "1  休息・階移動するまで　　いずれもＳＡＶＥで"));
  EXPECT_TRUE(startsWith(duration.at(8, 23), "2  その階にいるあいだ     3  街に戻るまで　　　　　　効果は無くなります"));

  struct Case {
    Script script;
    Effect effect;
  };
  std::vector<Case> cases;
  // Effect 1 ends the chain at once; effects 2 and 3 ask whether to keep the map shown, and only a
  // yes leads on to the duration, which goes to field 4. In the fourth case the click at x 320 is
  // that yes and the one at (270, 400) is duration 1; x 330 in the fifth is the no, stored as 0.
  cases.push_back({effectCommand().key("H").key("2").key("1").key("3"), {17, 2, 3, 0}});
  cases.push_back({effectCommand().key("H").key("1"), {17, 1, 0, 0}});
  cases.push_back({effectCommand().key("H").key("3").key("2"), {17, 3, 0, 0}});
  cases.push_back({effectCommand().key("H").key("3").click(320, 420).click(270, 400), {17, 3, 1, 0}});
  cases.push_back({effectCommand().key("H").key("3").click(330, 420), {17, 3, 0, 0}});
  cases.push_back({effectCommand().key("H").key("2").key("1").click(260, 400).click(260, 420), {17, 2, 2, 0}});
  // The first two clicks, at x 461, miss on both rows; had either counted, the chain would have
  // ended before the click at 460 that gives duration 3.
  cases.push_back({effectCommand().key("H").key("2").key("1").click(461, 400).click(461, 420).click(460, 420),
                   {17, 2, 3, 0}});
  for (Case& c : cases) {
    MagicRig r{std::move(c.script)};
    // Leftovers that must not survive: field 4 has to become the duration or 0, and field 5 has to
    // become 0.
    r.tables->SpellTable(41, 4) = 7;
    r.tables->SpellTable(41, 5) = 9;
    r.run();
    EXPECT_EQ(r.effect(), c.effect) << c.effect[1] << " " << c.effect[2];
  }
}

TEST(SpecialMovement, MovementStepsAndEnding) {
  MagicRig asked{effectCommand().key("G")};
  asked.run();
  EXPECT_TRUE(startsWith(asked.at(19, 22), "効果はどれにしますか ?"));
  EXPECT_TRUE(startsWith(asked.at(18, 23), "1  飛行して移動する    2  姿を消して移動する"));

  MagicRig steps{effectCommand().key("G").click(330, 420)};
  steps.run();
  EXPECT_TRUE(startsWith(steps.at(25, 23), "1 - 800 歩   (制限なしならば 999)"));
  EXPECT_TRUE(startsWith(steps.at(19, 22), "特殊移動の持続時間はいくらにしますか ?"));

  // 801 is over the limit and 0.9 is cut to 0, so both are asked again; 800.7 is cut to 800 and
  // moves on to the ending.
  MagicRig ending{effectCommand().key("G").click(330, 420).line("801").line("0.9").line("800.7")};
  ending.run();
  EXPECT_TRUE(startsWith(ending.at(19, 22), "効果の期限はどれにしますか ?"));
  EXPECT_TRUE(startsWith(ending.at(11, 23), "1 戦闘･休息で中断する  2  休息で中断する　     3 ＳＡＶＥで中断する"));

  MagicRig r{effectCommand().key("G").click(330, 420).line("800.7").click(465, 420)};
  r.run();
  // The ending is stored as the answer minus one, so the third answer becomes 2 in field 4, while
  // the menu row shows 3 again. The steps go to field 5 although they are asked first.
  EXPECT_EQ(r.effect(), (Effect{16, 2, 2, 800}));
  EXPECT_TRUE(startsWith(r.at(21, 1), "1 16   2   3 800 100 1 1"));

  MagicRig unlimited{effectCommand().key("G").key("1").line("999").key("1")};
  unlimited.run();
  // Unlimited steps, typed as 999, are stored as 0 and shown as 999.
  EXPECT_EQ(unlimited.effect(), (Effect{16, 1, 0, 0}));
  EXPECT_TRUE(startsWith(unlimited.at(34, 1), "999"));
}

TEST(SpecialMovement, TheEdges) {
  struct Click {
    int x, y;
    double answer;  ///< -1: ignored
  };
  for (const Click& c : std::vector<Click>{{153, 420, -1}, {154, 420, 1}, {320, 420, 1}, {325, 420, 1},
                                           {326, 420, 2},  {330, 420, 2}, {500, 420, 2}, {501, 420, -1},
                                           {200, 413, -1}}) {
    MagicRig r{effectCommand().key("G").click(c.x, c.y)};
    r.tables->SpellTable(41, 3) = -1;
    r.run();
    EXPECT_EQ(r.cell(41, 3), c.answer) << c.x << "," << c.y;
  }
  struct Typed {
    std::vector<std::string> lines;
    double field5;  ///< -1: still asked
  };
  // Accepted are 1-800 and 999, after the fraction is cut off, so 999.5 still means unlimited and
  // gives 0. Text and an empty line are refused, and the question stays open for the next line, as
  // 0 followed by 1 shows.
  for (const Typed& c : std::vector<Typed>{{{"999"}, 0},  {{"999.5"}, 0},  {{"800"}, 800}, {{"800.7"}, 800},
                                           {{"801"}, -1}, {{"998"}, -1},   {{"1000"}, -1}, {{"0"}, -1},
                                           {{"0.9"}, -1}, {{"fly"}, -1},   {{""}, -1},     {{"0", "1"}, 1}}) {
    Script script = effectCommand().key("G").key("1");
    for (const std::string& l : c.lines) script.line(l);
    MagicRig r{std::move(script)};
    // The seed cannot be 0, since that is what unlimited stores.
    r.tables->SpellTable(41, 5) = -1;
    r.run();
    EXPECT_EQ(r.cell(41, 5), c.field5) << c.lines.front();
  }
  // Here answer is the stored value, one less than the number on screen: x 98-271 gives 0, 272-461
  // gives 1 and 462-636 gives 2, with no gap between them.
  for (const Click& c : std::vector<Click>{{97, 420, -1}, {98, 420, 0},  {265, 420, 0}, {271, 420, 0},
                                           {272, 420, 1}, {280, 420, 1}, {455, 420, 1}, {461, 420, 1},
                                           {462, 420, 2}, {465, 420, 2}, {636, 420, 2}, {637, 420, -1},
                                           {465, 413, -1}}) {
    MagicRig r{effectCommand().key("G").key("1").line("5").click(c.x, c.y)};
    r.tables->SpellTable(41, 4) = -1;
    r.run();
    EXPECT_EQ(r.cell(41, 4), c.answer) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace tarno::editor::spell

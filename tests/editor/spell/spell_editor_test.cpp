// The spell editor driven as its user drives it: keys and clicks in, the
// screen and the tables out.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/sjis.hpp"
#include "data/defaults.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/parameter_block.hpp"
#include "editor/spell/spell_editor.hpp"
#include "spell_rig.hpp"
#include "platform/headless/script.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;
using platform::Script;

// Each test builds a SpellRig from a script, alters table cells where the case needs it, runs the
// editor and reads back the screen, the drawn texts or the tables. Cells must be set before run(),
// because the whole script is played inside it. When the script ends while the editor waits, run()
// returns false with the last question still up, so a script cut short shows that prompt. Spell
// fields pack values in decimal digits: field 0 is memory*10000 + rate*10 + use, field 1 is
// cost*1000 + school*100 + restriction*10 + level. A change to one value must leave its neighbours
// alone.
TEST(SpellEditor, TheListOfTheHolySpells) {
  SpellRig r{Script()};
  EXPECT_FALSE(r.run());
  // substr counts bytes, and these characters take several bytes in UTF-8, so the length comes
  // from the expected text itself. The row goes on with the effects heading at column 59.
  EXPECT_EQ(r.at(6, 0).substr(0, std::string("名称　     LEVEL 効果          習得記憶制限").size()),
            "名称　     LEVEL 効果          習得記憶制限");
  EXPECT_EQ(r.at(59, 0), "呪文の効果");
  EXPECT_EQ(r.at(0, 1).substr(0, 1), "1");
  EXPECT_EQ(r.at(21, 1).substr(0, 24), "1  0   0   0   0 100 1 1");
  EXPECT_EQ(r.at(50, 1).substr(0, std::string("ＨＰの回復").size()), "ＨＰの回復");
  EXPECT_EQ(r.at(78, 18), "18");
  EXPECT_EQ(r.at(0, 20).substr(0, 1), "K");
  EXPECT_EQ(r.at(57, 20), "最高 9 レベル");
  EXPECT_EQ(r.at(4, 21), "どの呪文を変更しますか ?");
  EXPECT_TRUE(r.drawn("45 404 1x1 13 M  次のページ           L  最高レベルの変更     0  MENUに戻る"));
  EXPECT_TRUE(r.drawn("18 18 1x1 13 ヒール"));
  // A drawn text reads x, y, scale, colour and words. Colour 13 marks a spell in use, 5 one that
  // is not.
  EXPECT_TRUE(r.drawn("18 36 1x1 5 キュア"));
  EXPECT_EQ(r.colourAt(21, 1), 6);
  EXPECT_EQ(r.colourAt(21, 2), 2);
}

TEST(SpellEditor, RowsAsTheListPrintsThem) {
  SpellRig r{Script()};
  r.tables->SpellTable(1, 2) = 16;
  r.tables->SpellTable(1, 3) = 2;
  // Field 4 is split at the thousands for this effect: 15030 is 15 and 30, printed as
  // 30*100+15=3015.
  r.tables->SpellTable(1, 4) = 15030;
  r.tables->SpellTable(1, 5) = 3;
  r.tables->SpellTable(2, 1) = 1091;  // a damaged restriction digit
  r.run();
  EXPECT_EQ(r.at(21, 1).substr(0, 24), "1 16   2  3015 3 100 1 1");
  // The digit 9 is shown one higher, as 10, which does not fit its single place and so appears
  // behind a percent sign.
  EXPECT_EQ(r.at(44, 2).substr(0, 4), "% 10");

  SpellRig magic{Script(), 1};
  magic.tables->SpellTable(41, 0) = 1001;
  magic.tables->SpellTable(41, 2) = 13;
  // Effect 13 of the magic spells shows this field 20 higher and starts again at 1 after 100, so
  // 81 becomes 101 and prints as 1.
  magic.tables->SpellTable(41, 4) = 81;
  magic.run();
  EXPECT_EQ(magic.at(21, 1).substr(0, 24), "1 13   0   1   0 100 1 1");
}

TEST(SpellEditor, TheHeaderFollowsTheSchoolsAndThePointSystem) {
  struct Case {
    double schools, system;
    std::string at49;
    int colour49;
  };
  // The settings act separately: schools at 1 adds the school heading, system at 2 adds the points
  // heading, and both together print them side by side.
  for (const Case& c : std::vector<Case>{{1, 2, "系統ＭＰ", 7}, {0, 2, "ＭＰ", 7}, {1, 1, "系統", 7}, {0, 1, "", 0}}) {
    SpellRig r{Script()};
    r.tables->SystemSettings(kSchoolsCell) = c.schools;
    r.tables->SystemSettings(kSpellSystemCell) = c.system;
    r.run();
    EXPECT_EQ(r.at(49, 0).substr(0, c.at49.size()), c.at49) << c.schools << " " << c.system;
    if (c.colour49 != 0) {
      EXPECT_EQ(r.colourAt(49, 0), c.colour49);
    }
    if (c.schools == 1 && c.system == 2) {
      // The school heading fills columns 49 to 52, so the points heading starts at 53, in its own
      // colour.
      EXPECT_EQ(r.colourAt(53, 0), 6);
      EXPECT_EQ(r.at(21, 1).substr(0, 29), "1  0   0   0   0 100 1 1 0  1");
    }
  }
}

TEST(SpellEditor, TheMagicListAndTheDimmedIdentification) {
  SpellRig magic{Script(), 2};
  magic.run();
  EXPECT_EQ(magic.at(50, 1).substr(0, std::string("火炎でダメージ与える(戦闘中)").size()), "火炎でダメージ与える(戦闘中)");
  EXPECT_EQ(magic.at(0, 1).substr(0, 1), "1");

  SpellRig holy{Script()};
  // This setting dims effect 13 alone, both its number at column 78 and its text at column 50.
  // Rows 12 and 14 are read to show that their colours stay.
  holy.tables->SystemSettings(kTrueNamesCell) = 1;
  holy.run();
  EXPECT_EQ(holy.colourAt(78, 13), 2);
  EXPECT_EQ(holy.colourAt(50, 13), 2);
  EXPECT_EQ(holy.colourAt(78, 12), 7);
  EXPECT_EQ(holy.colourAt(50, 14), 6);
}

TEST(SpellEditor, PagingAndLeaving) {
  // After the page change both clicks miss by one pixel: the page button starts at x 64 and the
  // name column at 13. The list must still be waiting afterwards.
  SpellRig r{Script().key("m").click(63, 420).click(12, 18)};
  // Spell 21 is the first of the second page, so its name at y 18 proves that the page was turned.
  r.tables->SpellNames(21) = "ホーリー"_sj;
  EXPECT_FALSE(r.run());
  EXPECT_TRUE(r.drawn("18 18 1x1 5 ホーリー"));
  EXPECT_EQ(r.at(4, 21), "どの呪文を変更しますか ?");

  SpellRig leave{Script().key("o")};
  EXPECT_TRUE(leave.run());
}

TEST(SpellEditor, TheMenuOfASpellNotInUse) {
  SpellRig r{Script().key("2")};
  r.run();
  EXPECT_EQ(r.at(2, 21).substr(0, 6), "No  2 ");
  EXPECT_EQ(r.at(0, 2).substr(0, 2), " 2");
  EXPECT_EQ(r.at(22, 21).substr(0, std::string("どれを変更しますか ?").size()), "どれを変更しますか ?");
  EXPECT_EQ(r.at(1, 22).substr(0, std::string("1 使用不使用").size()), "1 使用不使用");
  EXPECT_EQ(r.at(17, 22), "2 名称          3 呪文レベル    4 効果          5 習得率");
  EXPECT_EQ(r.at(1, 23).substr(0, std::string("6 記憶          7 制限").size()), "6 記憶          7 制限");
  EXPECT_EQ(r.at(33, 23).substr(0, std::string("8 系統").size()), "8 系統");
  EXPECT_EQ(r.at(49, 23).substr(0, std::string("9 必要ＭＰ").size()), "9 必要ＭＰ");
  EXPECT_EQ(r.at(65, 23), "A 登録順の変更");
  EXPECT_EQ(r.at(49, 21), "0   戻る");
  // Colour 2 is a command that cannot be chosen, here the name of a spell that is off. The use
  // switch stays in colour 6.
  EXPECT_EQ(r.colourAt(17, 22), 2);
  EXPECT_EQ(r.colourAt(1, 22), 6);

  // Commands 2 and 9 are not offered for a spell that is off, the letter o does not leave this
  // menu as it leaves the list, and x 400 is one pixel short of the return button.
  SpellRig refused{Script().key("2").key("2").key("9").key("o").click(400, 380)};
  refused.run();
  EXPECT_EQ(refused.at(22, 21).substr(0, std::string("どれを変更しますか ?").size()), "どれを変更しますか ?");

  SpellRig back{Script().key("2").click(401, 380)};
  back.run();
  EXPECT_EQ(back.at(4, 21), "どの呪文を変更しますか ?");
}

TEST(SpellEditor, TheUseSwitchAndTheClearQuestion) {
  SpellRig on{Script().key("2").key("1")};
  on.run();
  // The first drawing of the list puts a name at x 18 and a redrawn row puts it at 20, so this
  // text comes from the switch and not from the opening screen.
  EXPECT_TRUE(on.drawn("20 36 1x1 13 キュア"));
  EXPECT_EQ(on.cell(2, 0), 1001);

  // The first 1 turns the spell on and the second turns it off, which raises the question. The
  // keys 5 and 0 are no answer to it, so it stays.
  SpellRig no{Script().key("2").key("1").key("1").key("5").key("0")};
  no.run();
  EXPECT_EQ(no.at(23, 21), "データをクリアしますか ?");
  EXPECT_TRUE(no.drawn("240 406 1x1 13 Y  Yes     N   No"));

  // Answering no keeps the name and the fields. Only the use digit has gone, from 1001 back to
  // 1000.
  SpellRig kept{Script().key("2").key("1").key("1").key("n")};
  kept.run();
  EXPECT_TRUE(kept.drawn("20 36 1x1 5 キュア"));
  EXPECT_EQ(kept.tables->SpellNames(2), "キュア"_sj);
  EXPECT_EQ(kept.cell(2, 0), 1000);

  SpellRig cleared{Script().key("2").key("1").key("1").key("y")};
  // These values give the clear something to remove. Afterwards field 1 is 1, which is level 1
  // with no cost, school or restriction.
  cleared.tables->SpellTable(2, 1) = 12345;
  cleared.tables->SpellTable(2, 2) = 6;
  cleared.run();
  EXPECT_EQ(cleared.at(21, 2).substr(0, 24), "1  0   0   0   0 100 1 1");
  EXPECT_EQ(cleared.tables->SpellNames(2), "");
  EXPECT_EQ(cleared.cell(2, 1), 1);
}

// The use digit 5 is not 1, so the spell counts as off and the switch turns it on. The digit is
// replaced, not added to: 1005 becomes 1001 and the rate of 100 survives.
TEST(SpellEditor, TheSwitchOnADamagedUseDigitKeepsTheRate) {
  SpellRig r{Script().key("2").key("1")};
  r.tables->SpellTable(2, 0) = 1005;
  r.run();
  EXPECT_TRUE(r.drawn("20 36 1x1 13 キュア"));
  EXPECT_EQ(r.at(38, 2).substr(0, 3), "100");
  EXPECT_EQ(r.cell(2, 0), 1001);
}

TEST(SpellEditor, TheLearningRate) {
  SpellRig typed{Script().key("1").key("5").line("75")};
  // 20501 is memory 2, rate 50 and use 1. With a rate of 75 it becomes 20000+750+1=20751.
  typed.tables->SpellTable(1, 0) = 20501;
  typed.run();
  EXPECT_EQ(typed.at(38, 1).substr(0, 3), " 75");
  EXPECT_EQ(typed.at(50, 1).substr(0, std::string("ＨＰの回復").size()), "ＨＰの回復");
  EXPECT_EQ(typed.cell(1, 0), 20751);

  SpellRig asked{Script().key("1").key("5")};
  asked.tables->SpellTable(1, 0) = 20501;
  asked.run();
  EXPECT_EQ(asked.at(5, 22).substr(0, 6), "No  1 ");
  EXPECT_EQ(asked.at(15, 22), "習得率はいくつにしますか ?");
  EXPECT_EQ(asked.at(30, 23), "Input  0 - 100");

  // A fraction is rounded down: the use digit stays, and the menu still offers 5.
  SpellRig fraction{Script().key("1").key("5").line("0.5").key("5")};
  fraction.tables->SpellTable(1, 0) = 20501;
  fraction.run();
  // Stored unrounded, 0.5 would add 5 to the last digit and give 20006, a spell that no longer
  // counts as in use.
  EXPECT_EQ(fraction.cell(1, 0), 20001);
  EXPECT_EQ(fraction.at(15, 22), "習得率はいくつにしますか ?");

  // The same point is used twice. In the menu it falls on command 5, and choosing by click brings
  // up the boxes. On the pad it falls on 102, which has no box, so the pad keeps waiting.
  SpellRig clicked{Script().key("1").click(560, 400).click(560, 400)};
  clicked.tables->SpellTable(1, 0) = 20501;
  clicked.run();
  EXPECT_TRUE(clicked.drawn("395 33 1x1 13  0"));
  EXPECT_TRUE(clicked.drawn("459 397 1x1 13  100"));
}

TEST(SpellEditor, ThePointCost) {
  SpellRig r{Script().key("1").key("9").line("12")};
  r.tables->SystemSettings(kSchoolsCell) = 1;
  r.tables->SystemSettings(kSpellSystemCell) = 2;
  // 2305 is cost 2, school 3, no restriction and level 5. The answer 12 replaces only the
  // thousands: 12*1000+305=12305.
  r.tables->SpellTable(1, 1) = 2305;
  r.run();
  EXPECT_EQ(r.at(21, 1).substr(0, 29), "5  0   0   0   0 100 1 1 3 12");
  EXPECT_EQ(r.cell(1, 1), 12305);

  SpellRig asked{Script().key("1").key("9")};
  asked.tables->SystemSettings(kSpellSystemCell) = 2;
  asked.tables->SpellTable(1, 1) = 2305;
  asked.run();
  EXPECT_EQ(asked.at(14, 23).substr(0, std::string("現在は  2").size()), "現在は  2");
  EXPECT_EQ(asked.at(40, 23), "Input  1 - 30");

  SpellRig fraction{Script().key("1").key("9").line("1.5")};
  fraction.tables->SystemSettings(kSpellSystemCell) = 2;
  fraction.tables->SpellTable(1, 1) = 2305;
  fraction.run();
  // Without rounding, 1.5*1000+305=1805 would turn school 3 into 8.
  EXPECT_EQ(fraction.cell(1, 1), 1305) << "the school digit stays";
}

// The command asks two questions and stores one code from both. Answers 2 and then 1 give code 2,
// so 751 becomes 20751, and the row shows the code one higher, as 3.
TEST(SpellEditor, Memory) {
  SpellRig r{Script().key("1").key("6").key("2").key("1")};
  r.tables->SpellTable(1, 0) = 751;
  r.run();
  EXPECT_EQ(r.at(42, 1).substr(0, 1), "3");
  EXPECT_EQ(r.cell(1, 0), 20751);

  struct Case {
    int x1, x2;
    double code;  ///< -1: not answered
  };
  // The first question takes x 64 to 616 and divides after 255, the second takes 72 to 592 and
  // divides after 331. When the first click misses, the second can at most answer the first
  // question, so nothing is stored.
  for (const Case& c : std::vector<Case>{{241, 313, 0}, {255, 331, 0}, {256, 332, 3}, {616, 592, 3}, {64, 72, 0},
                                        {63, 72, -1}, {617, 72, -1}, {64, 593, -1}}) {
    SpellRig m{Script().key("1").key("6").click(c.x1, 420).click(c.x2, 431)};
    m.run();
    EXPECT_EQ(m.cell(1, 0), c.code < 0 ? 1001 : c.code * 10000 + 1001) << c.x1 << " " << c.x2;
  }
}

TEST(SpellEditor, RestrictionAndSchool) {
  // Key 5 chooses the fifth restriction, stored one lower as 4, while key 1 stores school 1 as it
  // is. Cost 2 and level 5 stay, so 2305 becomes 2145.
  SpellRig r{Script().key("1").key("7").key("5").key("8").key("1")};
  r.tables->SystemSettings(kSchoolsCell) = 1;
  r.tables->SystemSettings(kSpellSystemCell) = 2;
  r.tables->SpellTable(1, 1) = 2305;
  r.run();
  EXPECT_EQ(r.at(21, 1).substr(0, 29), "5  0   0   0   0 100 1 5 1  2");
  EXPECT_EQ(r.cell(1, 1), 2145);
  EXPECT_EQ(r.colourAt(46, 1), 7);

  SpellRig asked{Script().key("1").key("7")};
  asked.tables->SpellTable(1, 1) = 2305;
  asked.run();
  // The current choice is shown as a word for the restriction digit 0, while the school question
  // below shows its digit 3.
  EXPECT_EQ(asked.at(14, 23), "現在は共通");
  EXPECT_EQ(asked.at(12, 22).substr(0, std::string("使用制限はどれにしますか ?").size()), "使用制限はどれにしますか ?");
  EXPECT_EQ(asked.at(53, 22), "7 モンスターのみ使用");

  SpellRig school{Script().key("1").key("8")};
  school.tables->SystemSettings(kSchoolsCell) = 1;
  school.tables->SpellTable(1, 1) = 2305;
  school.run();
  EXPECT_EQ(school.at(63, 22), "現在は  3");
  EXPECT_EQ(school.at(20, 21), "呪文の系統はどれにしますか ?");
  EXPECT_TRUE(school.drawn("172 414 1x1 13  1"));
  EXPECT_TRUE(school.drawn("184 414 2x1 13  1"));
}

TEST(SpellEditor, RestrictionAndSchoolClickEdges) {
  struct Case {
    int x, y;
    double casters;  ///< -1: still waiting
  };
  // A restriction box covers x 433 to 625 and 39 pixels of height, and the boxes start 54 pixels
  // apart. The seventh therefore runs from 62+6*54=386 to 424 and stores 6.
  for (const Case& c : std::vector<Case>{{433, 62, 0}, {625, 100, 0}, {432, 80, -1}, {626, 80, -1}, {500, 61, -1},
                                        {500, 101, -1}, {500, 115, -1}, {500, 116, 1}, {428, 80, -1}, {500, 424, 6}}) {
    SpellRig r{Script().key("1").key("7").click(c.x, c.y)};
    r.tables->SpellTable(1, 1) = 2305;
    r.run();
    EXPECT_EQ(r.cell(1, 1), c.casters < 0 ? 2305 : 2305 + 10 * c.casters) << c.x << "," << c.y;
  }
  // Here casters holds the expected school digit. School 1 covers x 192 to 224, and the wide box
  // from 400 to 560 stores 0. A miss leaves the 3 already in 2305.
  for (const Case& c : std::vector<Case>{{191, 420, -1}, {192, 420, 1}, {224, 431, 1}, {225, 420, -1}, {399, 420, -1},
                                        {400, 420, 0}, {560, 420, 0}, {561, 420, -1}, {300, 412, -1}, {180, 420, -1}}) {
    SpellRig r{Script().key("1").key("8").click(c.x, c.y)};
    r.tables->SystemSettings(kSchoolsCell) = 1;
    r.tables->SpellTable(1, 1) = 2305;
    r.run();
    EXPECT_EQ(r.cell(1, 1), c.casters < 0 ? 2305 : 2005 + 100 * c.casters) << c.x << "," << c.y;
  }
}

TEST(SpellEditor, TheHighestLevel) {
  SpellRig r{Script().key("L").key("4").key("5")};
  // Level 5 in spell 3 forbids a highest level of 4 but allows 5, so the first answer is refused
  // and the second taken.
  r.tables->SpellTable(3, 1) = 1005;
  std::vector<std::string> during;
  // The refusal is shown only for a pause and is gone when run() returns, so the observer reads
  // its row during each pause.
  r.rig.platform.setPauseObserver([&](int) { during.push_back(r.at(19, 22)); });
  r.run();
  EXPECT_EQ(std::count(during.begin(), during.end(), "それより高レベルの呪文があるため変更できません"), 1);
  EXPECT_EQ(r.at(57, 20), "最高 5 レベル");
  EXPECT_EQ(r.at(4, 21), "どの呪文を変更しますか ?");
  EXPECT_EQ(data::settings::highestHolySpellLevel(*r.tables), 5);

  SpellRig asked{Script().key("l")};
  asked.run();
  EXPECT_EQ(asked.at(65, 22), "現在は  9");
  EXPECT_EQ(asked.at(19, 22).substr(0, std::string("呪文レベルは最高いくつにしますか ?").size()), "呪文レベルは最高いくつにしますか ?");
  EXPECT_TRUE(asked.drawn("184 414 2x1 13  1"));
  EXPECT_TRUE(asked.drawn("504 414 2x1 13  9"));

  struct Case {
    int x, y;
    double level;  ///< 9: not changed
  };
  // The boxes start 40 pixels apart from x 192 and are 33 wide: 1 ends at 224 and 2 starts at 232.
  // The click at 544 chooses 9, which was set already.
  for (const Case& c : std::vector<Case>{{224, 420, 1}, {225, 420, 9}, {232, 420, 2}, {544, 431, 9}, {545, 420, 9},
                                        {300, 413, 9}, {300, 414, 3}}) {
    SpellRig click{Script().key("L").click(c.x, c.y)};
    data::settings::setHighestHolySpellLevel(*click.tables, 9);
    click.tables->SpellTable(45, 1) = 8;  // the other school's spells do not count
    click.run();
    EXPECT_EQ(data::settings::highestHolySpellLevel(*click.tables), c.level) << c.x << "," << c.y;
  }
}

TEST(SpellEditor, MovingASpell) {
  const auto named = [](SpellRig& r) {
    const std::vector<std::string> names{"P", "Q", "R", "S"};
    for (int s = 2; s <= 5; ++s) r.tables->SpellNames(s) = names[s - 2];
  };
  SpellRig asked{Script().key("5").key("A").line("41").line("0")};
  asked.run();
  EXPECT_EQ(asked.at(31, 23), "Input 1 - 40");
  EXPECT_EQ(asked.at(27, 22).substr(0, std::string("何番目の呪文にしますか ?").size()), "何番目の呪文にしますか ?");

  // 41 and 0 are out of range and asked again, and 2.5 counts as 2. S moves from 5 to 2, and P, Q
  // and R each go one number down the list. The menu then stays with the moved spell, now number
  // 2.
  SpellRig r{Script().key("5").key("A").line("41").line("0").line("2.5")};
  named(r);
  r.run();
  EXPECT_EQ(r.at(2, 21).substr(0, 6), "No  2 ");
  EXPECT_TRUE(r.drawn("20 36 1x1 5 S"));
  EXPECT_TRUE(r.drawn("20 54 1x1 5 P"));
  EXPECT_TRUE(r.drawn("20 90 1x1 5 R"));

  SpellRig magic{Script().key("1").key("A"), 1};
  magic.run();
  EXPECT_EQ(magic.at(31, 23), "Input 41 - 80");

  SpellRig short_{Script().key("1").key("A")};
  // A field 1 of 0 ends the occupied numbers, so the range offered stops just before spell 31.
  short_.tables->SpellTable(31, 1) = 0;
  short_.run();
  EXPECT_EQ(short_.at(31, 23), "Input 1 - 30");

  SpellRig none{Script().key("1").key("A")};
  // With the first spell empty the range would be 1 to 0. Nothing is asked, and the command menu
  // comes back.
  none.tables->SpellTable(1, 1) = 0;
  none.run();
  EXPECT_EQ(none.at(22, 21).substr(0, std::string("どれを変更しますか ?").size()), "どれを変更しますか ?");
}

TEST(SpellEditor, TheName) {
  SpellRig asked{Script().key("1").key("2")};
  asked.run();
  EXPECT_EQ(asked.at(29, 23), "１８字（全角９字）以内");
  EXPECT_EQ(asked.at(5, 22).substr(0, 6), "No  1 ");
  EXPECT_EQ(asked.at(19, 22), "新しい名称は ?");

  struct Case {
    std::vector<std::string> lines;
    std::string before, after;
  };
  // The limit of 18 counts bytes in Shift-JIS. The third name has 1+9*2=19, and a cut at 18 would
  // split its last character, so 17 bytes are kept.
  const std::vector<Case> cases{
      {{"ABCDEFGHIJKLMNOPQR"}, "", "ABCDEFGHIJKLMNOPQR"},
      {{"ABCDEFGHIJKLMNOPQRST"}, "", "ABCDEFGHIJKLMNOPQR"},
      {{"Aヒールヒールヒール"}, "", "Aヒールヒールヒー"},     // no lead byte left alone
      {{"A,B", "ヒール"}, "", "ヒール"},                      // the file could not hold it
      {{"", "キュア"}, "", "キュア"},                         // no name yet: asked again
      {{""}, "ヒール", "ヒール"},                             // kept
  };
  for (const Case& c : cases) {
    Script script = Script().key("1").key("2");
    for (const std::string& l : c.lines) script.line(l);
    SpellRig r{std::move(script)};
    // The tables hold names in Shift-JIS and the cases are UTF-8, so the text is converted on the
    // way in and again on the way out.
    r.tables->SpellNames(1) = sjis::fromUtf8(c.before);
    r.run();
    EXPECT_EQ(sjis::toUtf8(r.tables->SpellNames(1)), c.after) << c.lines.front();
  }
  SpellRig shown{Script().key("1").key("2").line("Aヒールヒールヒール")};
  shown.run();
  EXPECT_TRUE(shown.drawn("20 18 1x1 13 Aヒールヒールヒー"));
}

TEST(SpellEditor, TheLevel) {
  // With the highest level at 3, neither the key 4 nor the click where box 4 would be is accepted.
  // The key 2 then answers the question.
  SpellRig r{Script().key("1").key("3").key("4").click(260, 420).key("2")};
  data::settings::setHighestHolySpellLevel(*r.tables, 3);
  r.run();
  EXPECT_TRUE(r.drawn("26 397 4x2 13  1"));
  EXPECT_TRUE(r.drawn("154 397 4x2 13  3"));
  // No drawn text may begin at the place of box 4. rfind with position 0 returns 0 only for a text
  // that starts with these words.
  for (const std::string& text : r.graphicTexts()) EXPECT_NE(text.rfind("218 397", 0), 0u) << text;
  EXPECT_EQ(r.at(21, 1).substr(0, 1), "2");
  EXPECT_EQ(r.cell(1, 1), 1002);
  EXPECT_EQ(r.at(22, 21).substr(0, std::string("どれを変更しますか ?").size()), "どれを変更しますか ?");

  SpellRig damaged{Script().key("1").key("3").key("1")};
  // Even with a highest level of 0 the box for level 1 is drawn and can be chosen, so the spell's
  // level can still be set.
  damaged.tables->SystemSettings(44) = 0;
  damaged.tables->SpellTable(1, 1) = 5;
  damaged.run();
  EXPECT_TRUE(damaged.drawn("26 397 4x2 13  1"));
  EXPECT_EQ(damaged.cell(1, 1), 1);

  struct Case {
    int x, y;
    double level;  ///< 5: not changed
  };
  // Level boxes start 64 pixels apart from x 44 and are 61 wide, which leaves 105 to 107 empty.
  // Box 9 starts at 44+8*64=556 and ends at 616.
  for (const Case& c : std::vector<Case>{{43, 420, 5}, {44, 420, 1}, {104, 420, 1}, {105, 420, 5}, {107, 420, 5},
                                        {108, 420, 2}, {616, 420, 9}, {617, 420, 5}, {280, 394, 5}, {280, 395, 4}}) {
    SpellRig click{Script().key("1").key("3").click(c.x, c.y)};
    click.tables->SpellTable(1, 1) = 5;
    click.run();
    EXPECT_EQ(click.cell(1, 1), c.level) << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace tarno::editor::spell

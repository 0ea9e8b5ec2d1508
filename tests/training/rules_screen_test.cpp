// The scenario's rules in-process: the general page's rows for each value
// of its settings and words, and the class page's lines for each field of
// a class, read from the screen each leaves while it waits.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/fields/classes_races.hpp"
#include "data/fields/terms.hpp"
#include "guild_rig.hpp"
#include "support/tool_report.hpp"

namespace tarno::training::test {
namespace {

using platform::Script;
namespace classes = data::classes;

using tarno::test::PlacedText;

/// The rig waiting on the general page ("6"), or with `keysAfter` more.
std::unique_ptr<GuildRig> onRules(const std::function<void(data::Tables&)>& setUp, int keysAfter = 0) {
  // The script has to hold its keys before the rig is built, since it is moved in. After the last
  // key the page is left waiting, and that screen is what the tests read.
  Script script;
  script.key("6");
  for (int i = 0; i < keysAfter; ++i) script.key("x");
  auto r = std::make_unique<GuildRig>(std::move(script));
  const std::vector<std::string> names{"戦士", "僧侶", "魔法使い", "盗賊"};
  for (std::size_t cls = 0; cls < names.size(); ++cls) r->t.ClassNames(static_cast<int>(cls)) = sjis::fromUtf8(names[cls]);
  // The case's settings come after the class names, so a case can replace them, and before
  // `train`, because the pages are drawn from the tables while it runs.
  setUp(r->t);
  r->train();
  return r;
}

TEST(RulesGeneralPage, ShowsEachSettingByItsRowsRule) {
  struct Case {
    const char* name;
    std::function<void(data::Tables&)> setUp;
    std::vector<PlacedText> expected;
  };
  // The returned function keeps its own copy of the values, as it is called long after this one
  // has returned.
  const auto cells = [](std::vector<std::pair<int, double>> values) {
    return [values](data::Tables& t) {
      for (const auto& [cell, v] : values) t.SystemSettings(cell) = v;
    };
  };
  // Trailing blanks in an expected text are part of the check: they prove that nothing is printed
  // after a short value. A maximum of 40 gives 40 - 50 = -10, and the plus sign of the wording
  // stays in front of it. For the weight rule, 12 counts as 2.
  const std::vector<Case> cases{
      {"a new scenario, the value columns in yellow",
       cells({{3, 1}, {32, 0}, {63, 1}, {66, 0}}),
       {{41, 3, " 8  人"}, {55, 7, "不可能"}, {41, 21, "経験値を得られない"}}},
      {"the other values",
       cells({{28, 10}, {3, 1}, {32, 1}, {40, 1}, {55, 1}, {36, 1}, {72, 1}, {63, 15}, {66, 11}}),
       {{41, 1, "地下 10 階まで"},
        {55, 7, "可能"},
        {41, 13, "あり"},
        {41, 15, "装備アイテムのみ対象"},
        {41, 17, "不可能"},
        {41, 19, "系統に分かれている"},
        {41, 21, "経験値を得られる"}}},
      {"a vanguard as large as the party", cells({{30, 6}, {31, 6}}), {{27, 5, "( 前衛  6  人      後衛  0  人 )"}}},
      {"no alignments", cells({{3, 0}, {32, 1}}), {{21, 7, "善悪の性格    "}, {41, 7, "使いません              "}}},
      {"a maximum by race", cells({{13, 60}}), {{41, 9, "種族固有の能力値 ＋ 10  まで"}}},
      {"a maximum by race below the race", cells({{13, 40}}), {{41, 9, "種族固有の能力値 ＋-10  まで"}}},
      {"the armour class on damage",
       [](data::Tables& t) {
         t.SystemSettings(38) = 2;
         data::terms::setTerm(t, data::terms::kDamage, sjis::fromUtf8("ダメ"));
       },
       {{41, 11, "ダメに影響"}}},
      {"only the units digit of the weight rule", cells({{55, 12}}), {{41, 15, "所持アイテムすべて対象"}}},
      {"nobody dispels", cells({{63, 21}, {66, 1}}), {{41, 21, "不可能   "}}},
      {"a long word under the value",
       [](data::Tables& t) {
         // The label fills columns 21-54 up to 冒険 and runs on past column 55. The value is printed
         // over it there and covers six columns, 55-60, so the label's last character 在 is still
         // seen at 61.
         t.SystemSettings(3) = 1;
         t.SystemSettings(32) = 0;
         data::terms::setTerm(t, data::terms::kAdventurer, sjis::fromUtf8("ながいながいながい冒険者"));
       },
       {{21, 7, "善悪の性格のながいながいながい冒険"}, {55, 7, "不可能在"}}},
  };
  for (const Case& c : cases) {
    const auto r = onRules(c.setUp);
    for (const PlacedText& p : c.expected) EXPECT_TRUE(r->textAt(p.column, p.row, p.text)) << c.name << ": " << p.text;
    // The page writes on odd rows only, so every even row must be blank whatever the settings are.
    for (int row = 0; row <= 22; row += 2) EXPECT_EQ(r->row(row), "") << c.name << " row " << row;
    // Colour 6 is the value column's, checked at one value that each case shows.
    EXPECT_EQ(r->colourAt(41, 3), 6) << c.name;
  }
}

/// Classes 0-3 in use as a new scenario has them, with the fields of the
/// case on top.
std::unique_ptr<GuildRig> onClasses(const std::function<void(data::Tables&)>& setUp) {
  // One key more than the general page needs brings up the class page.
  return onRules(setUp, 1);
}

TEST(RulesClassPage, DrawsTheHeaderAndOneNumberedLineForEachClassInUse) {
  const auto r = onClasses([](data::Tables& t) {
    t.SystemSettings(3) = 1;
    t.SystemSettings(34) = 0;
    t.SystemSettings(72) = 0;
  });
  EXPECT_TRUE(r->textAt(1, 0, "選択可能なクラス"));
  EXPECT_EQ(r->colourAt(1, 0), 7);
  EXPECT_TRUE(r->textAt(5, 2, "    　　    戦  神　魔　盗　　　    必要能力値"));
  EXPECT_TRUE(r->textAt(5, 3, "            闘　聖　法　賊"));
  EXPECT_TRUE(r->textAt(5, 4, "名称        技　呪　呪　技    体 健 知 信 敏 器 幸 魅"));
  EXPECT_TRUE(r->textAt(5, 5, "  　        能  文　文  能  　力 康 識 仰 捷 用 運 力"));
  EXPECT_TRUE(r->textAt(63, 2, "クラス選択可能な"));
  EXPECT_TRUE(r->textAt(64, 3, "性格"));
  EXPECT_TRUE(r->textAt(61, 5, "善 中立 悪"));
  EXPECT_EQ(r->row(6), "");
  // The required values stand three columns apart from column 35, two digits wide, so ability a
  // begins at 35 + 3 x (a - 1): the eighth at 56.
  for (const PlacedText& p : std::vector<PlacedText>{{0, 7, " 1  戦士"}, {17, 7, "Ｏ"}, {35, 7, " 1  1  1  1  1  1  1  1"},
                                                      {61, 7, "Ｏ  Ｏ  Ｏ"}, {0, 8, " 2  僧侶"}, {21, 8, "Ｏ"},
                                                      {4, 9, "魔法使い"}, {25, 9, "Ｏ"}, {0, 10, " 4"}, {29, 10, "Ｏ"}}) {
    EXPECT_TRUE(r->textAt(p.column, p.row, p.text)) << p.text;
  }
  EXPECT_EQ(r->row(11), "");
}

TEST(RulesClassPage, NumbersTheLinesConsecutivelyWhateverClassesAreInUse) {
  struct Case {
    std::vector<int> inUse;
    int lastRow;
  };
  // Lines start at row 7, so the last used row is 6 plus the number of classes: 6 with none, where
  // the header still shows, and 21 with all fifteen. For {1, 3} the lines read 1 C1 and 2 C3.
  for (const Case& c : std::vector<Case>{{{}, 6}, {{1, 3}, 8}, {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, 21}}) {
    const auto r = onClasses([&](data::Tables& t) {
      for (int cls = 0; cls < data::kClassCount; ++cls) {
        // The rig starts with classes 0-3 in use, so all are switched off before the case's own
        // are switched on. The names are replaced so that each line tells which class it shows.
        classes::setInUse(t, cls, false);
        t.ClassNames(cls) = "C" + std::to_string(cls);
      }
      for (int cls : c.inUse) classes::setInUse(t, cls, true);
    });
    EXPECT_TRUE(r->textAt(5, 5, "  　        能")) << c.lastRow;
    for (std::size_t i = 0; i < c.inUse.size(); ++i) {
      const int row = 7 + static_cast<int>(i);
      const std::string number = (i + 1 < 10 ? " " : "") + std::to_string(i + 1);
      EXPECT_TRUE(r->textAt(0, row, number + "  C" + std::to_string(c.inUse[i]))) << row;
    }
    EXPECT_EQ(r->row(c.lastRow + 1), "") << c.lastRow;
    EXPECT_EQ(r->row(22), "");
  }
}

TEST(RulesClassPage, ShowsEachFieldOfAClassLine) {
  // Class 7 (holy and magic) on the first line, alone in use.
  struct Case {
    const char* name;
    std::function<void(data::Tables&)> setUp;
    std::vector<PlacedText> expected;
  };
  // The school code stands in the hundreds of fields 9 and 10, so a code of 2 is stored as 200.
  // The returned function copies both codes, since they are gone when it runs.
  const auto schools = [](int holy, int magic) {
    return [=](data::Tables& t) {
      t.SystemSettings(72) = 1;
      t.ClassTable(7, 9) = 100 * holy;
      t.ClassTable(7, 10) = 100 * magic;
    };
  };
  // With schools on, 0 shows ALL, 7 shows 共, and 4 and 6 show pairs of schools, while a code
  // without text falls back to the plain mark. Code 10 is stored as 1000: if only its hundreds
  // digit were read it would be 0 and show ALL.
  const std::vector<Case> cases{
      {"schools off", [](data::Tables& t) { t.ClassTable(7, 9) = 200; }, {{21, 7, "Ｏ  Ｏ"}, {22, 6, "    "}}},
      {"any school and school 2", schools(0, 2), {{21, 7, "ALL  2 "}, {22, 6, "系統"}}},
      {"common only and a code without text", schools(7, 9), {{21, 7, "共  Ｏ"}}},
      {"two schools", schools(4, 6), {{21, 7, "1,2 2,3"}}},
      {"a code above 9 is read whole", schools(10, 13), {{21, 7, "Ｏ  Ｏ"}}},
      {"a skill digit of 2 shows no mark nor code",
       [](data::Tables& t) {
         t.SystemSettings(72) = 1;
         // The sixteen blanks expected below span columns 17-32, which takes in all four skill
         // marks, so the school codes at 21 and 25 must be missing too although schools are on.
         t.ClassTable(7, 0) = 2201;
       },
       {{17, 7, "                "}}},
      {"required values",
       [](data::Tables& t) {
         // Abilities are numbered from 1 and the list from 0, hence the a - 1. Both 0 and -3 show
         // as ＊, and the fifth ability, left alone, still shows its 1.
         const std::vector<int> required{0, 7, 40, -3};
         for (int a = 1; a <= 4; ++a) classes::setRequiredAbility(t, 7, a, required[a - 1]);
       },
       {{35, 7, "＊  7 40 ＊  1"}}},
      {"sexes: either", [](data::Tables& t) { t.SystemSettings(34) = 1; }, {{74, 7, "Ｏ  Ｏ"}}},
      {"sexes: women only",
       [](data::Tables& t) {
         t.SystemSettings(34) = 1;
         t.ClassTable(7, 11) = 100;
       },
       {{74, 7, "    Ｏ"}}},
      {"sexes: men only",
       [](data::Tables& t) {
         t.SystemSettings(34) = 1;
         // One field serves both groups of marks: in 201 the hundreds digit 2 leaves only the
         // men's mark, and the units digit 1 drops the third alignment mark at column 69.
         t.ClassTable(7, 11) = 201;
       },
       {{74, 7, "Ｏ    "}, {61, 7, "Ｏ  Ｏ    "}}},
      {"alignments off, sexes on",
       [](data::Tables& t) {
         t.SystemSettings(3) = 0;
         t.SystemSettings(34) = 1;
       },
       {{63, 2, "クラス選択可能な"}, {64, 3, "    "}, {75, 3, "性別"}, {61, 5, "    "}, {74, 5, "男　女"},
        {61, 7, "          "}, {74, 7, "Ｏ  Ｏ"}}},
      {"neither alignments nor sexes",
       [](data::Tables& t) {
         t.SystemSettings(3) = 0;
         t.SystemSettings(34) = 0;
       },
       {{61, 2, "                   "}}},
  };
  for (const Case& c : cases) {
    const auto r = onClasses([&](data::Tables& t) {
      // Class 7 alone is in use, so it stands on the first line, row 7, in every case.
      for (int cls = 0; cls < data::kClassCount; ++cls) classes::setInUse(t, cls, cls == 7);
      t.ClassNames(7) = sjis::fromUtf8("司祭");
      t.SystemSettings(3) = 1;
      t.SystemSettings(34) = 0;
      t.SystemSettings(72) = 0;
      // The case runs last because it changes the common settings above: put earlier, its switches
      // for alignments, sexes and schools would be overwritten.
      c.setUp(t);
    });
    EXPECT_TRUE(r->textAt(0, 7, " 1  司祭")) << c.name;
    for (const PlacedText& p : c.expected) EXPECT_TRUE(r->textAt(p.column, p.row, p.text)) << c.name << ": " << p.text;
  }
}

TEST(RulesClassPage, ShowsTheValuesOfAnAbilityNotInUseInRedAndTheSchoolLabelInItsOwnColour) {
  const auto r = onClasses([](data::Tables& t) {
    // Cell 5 belongs to the second ability, whose values stand at column 38. Only that column
    // turns to colour 2; its neighbours at 35 and 41 keep 6.
    t.SystemSettings(5) = 0;
    t.SystemSettings(72) = 1;
  });
  EXPECT_EQ(r->colourAt(38, 7), 2);
  EXPECT_EQ(r->colourAt(35, 7), 6);
  EXPECT_EQ(r->colourAt(41, 10), 6);
  EXPECT_EQ(r->colourAt(22, 6), 4);
  EXPECT_EQ(r->colourAt(21, 8), 6);
  EXPECT_EQ(r->colourAt(61, 7), 6);
}

TEST(RulesClassPage, RenamedTitlesArePrintedOverTheHeaderTwoBytesARow) {
  const auto r = onClasses([](data::Tables& t) {
    // A title runs downwards, one full-width character a row, and covers only as many header rows
    // as it has characters. 祈り takes rows 2 and 3 and leaves 呪文 below it; 頑 takes row 4 and leaves
    // 康 in row 5.
    data::terms::setTerm(t, data::terms::kHolySchool, sjis::fromUtf8("祈り"));
    // Five characters meet four header rows, 2-5, so the checks below end with the fourth, 動. The
    // ability names have just two rows, 4 and 5, so 知恵者 shows as 知恵.
    data::terms::setTerm(t, data::terms::kThiefSkill, sjis::fromUtf8("隠密行動術"));
    data::terms::setAbilityName(t, 2, sjis::fromUtf8("頑"));
    data::terms::setAbilityName(t, 3, sjis::fromUtf8("知恵者"));
  });
  for (const PlacedText& p : std::vector<PlacedText>{{21, 2, "祈"}, {21, 3, "り"}, {21, 4, "呪"}, {21, 5, "文"},
                                                      {25, 2, "魔"}, {29, 2, "隠"}, {29, 3, "密"}, {29, 4, "行"},
                                                      {29, 5, "動"}, {38, 4, "頑"}, {38, 5, "康"}, {41, 4, "知"},
                                                      {41, 5, "恵"}, {35, 4, "体"}}) {
    EXPECT_TRUE(r->textAt(p.column, p.row, p.text)) << p.text;
  }
}

}  // namespace
}  // namespace tarno::training::test

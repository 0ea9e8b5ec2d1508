// The settings inspector driven from the system editor's menu as an author
// drives it: its menu's keys and click edges, and each view's pages on the
// screen, on tables set up like a small scenario.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../editor_rig.hpp"
#include "core/sjis.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "editor/treasure/inspector.hpp"
#include "platform/headless/script.hpp"

namespace tarno::editor::treasure {
namespace {

using platform::Script;
using test::EditorRig;
namespace set = data::settings;
namespace cells = data::settings::cells;
namespace classes = data::classes;
namespace mods = data::modifiers;

/// A small scenario: four classes in use (base 1000, factor 2, growth to
/// level 16), abilities up to 20, the first class with its own level rule 4,
/// the thief's and the seventh class's trap skills, every modifier 0.
void smallScenario(data::Tables& t) {
  // This rule decides what the columns of both hit tables run over: armour classes here, the
  // target's level under kArmourLowersDamage. Tests of the second kind override it through `more`.
  set::setArmourClassRule(t, set::kArmourLowersHitRate);
  set::setAbilityUsed(t, 6, true);
  // The two maxima also act as mode switches: 20 is a common cap, while the tests below use 41 and
  // 52 to make the cap depend on the race.
  set::setNormalAbilityMaximum(t, 20);
  set::setSpecialAbilityMaximum(t, 20);
  set::setExperienceGrowthLimit(t, 15);
  const char* names[] = {"戦士", "僧侶", "魔法使い", "盗賊"};
  for (int cls = 0; cls < 4; ++cls) {
    classes::setInUse(t, cls, true);
    t.ClassNames(cls) = sjis::fromUtf8(names[cls]);
    classes::setExperienceForLevel2(t, cls, 1000);
    classes::setLevelCoefficient(t, cls, 2);
  }
  classes::setHitRateGrowth(t, 0, 4);
  classes::setTrapIdentifySkill(t, 0, 1);
  classes::setTrapIdentifySkill(t, 3, 6);
  classes::setTrapDisarmSkill(t, 3, 5);
  // Index 6 is not switched on and gets no name here, yet the trap pages are expected to list it,
  // as its skills are set. Filtering those pages by classes in use would break both page tests.
  classes::setTrapIdentifySkill(t, 6, 4);
  classes::setTrapDisarmSkill(t, 6, 5);
}

// The constructor does the whole run: it fills the tables, plays the script and returns with the
// last screen still standing. Tests only read what was left there, so a script has to stop on the
// page under test.
struct Inspector {
  explicit Inspector(Script script, const std::function<void(data::Tables&)>& more = {}) : e(std::move(script)) {
    smallScenario(*e.tables);
    // `more` comes after the scenario so that it can override it, and before the run so that the
    // views see its values. The default is an empty std::function, and calling one throws, hence
    // the test.
    if (more) more(*e.tables);
    e.run(EditorStep::SystemEditor);
  }
  std::string at(int column, int row) { return e.at(column, row); }
  /// The text from `column` of `row`, `length` bytes of it.
  std::string from(int column, int row, std::size_t length) {
    // In CP932 a half-width character takes one byte and a full-width one two, just as many as the
    // columns they fill, so a byte offset is a column. In UTF-8 a kanji takes three bytes. A slice
    // must therefore not begin or end inside a full-width character.
    const std::string cp932 = sjis::fromUtf8(e.row(row));
    // substr throws when the start lies beyond the end of the string, so a row shorter than
    // `column` yields "" instead.
    return column < static_cast<int>(cp932.size()) ? sjis::toUtf8(cp932.substr(column, length)) : "";
  }
  /// The correction table's columns 0-19 of `row`, without trailing blanks.
  std::string corrections(int row) {
    std::string text = from(0, row, 20);
    // On an all-blank slice find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
    // text is erased and an empty table row compares equal to "".
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
  }
  int colourAt(int column, int row) { return e.screen().cell(column, row).colour; }
  bool onMenu() { return e.at(27, 1) == "どのデータを見ますか  ?"; }
  // This prompt has nearly the same wording as others in the editor; the position (29, 5) is what
  // tells the system menu from the menu above it, which has it at (27, 8).
  bool onSystemMenu() { return e.at(29, 5) == "どれを変更しますか ?"; }
  EditorRig e;
};

Script inspector() { return Script().key("I"); }

TEST(SettingsInspector, DrawsItsMenu) {
  Inspector v(inspector());
  EXPECT_TRUE(v.onMenu());
  EXPECT_EQ(v.colourAt(27, 1), 7);
  // Each graphic text is one string with its position, size and colour in front of the label, and
  // std::find compares it whole, so moving or recolouring a button fails here too.
  const std::vector<std::string> texts = v.e.graphicTexts();
  for (const char* label : {"160 60 2x2 13 1 命中率（キャラクター）", "160 140 2x2 13 2 命中率（モンスター）",
                            "160 220 2x2 13 3 必要経験値", "160 300 2x2 13 4 罠判別・解除成功率", "160 380 2x2 13 0 戻る"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), label), texts.end()) << label;
  }
}

TEST(SettingsInspector, ClicksAndKeysChooseByTheMenusBands) {
  struct Case {
    const char* what;
    Script script;
    std::string view;  // what stands at (20, 0) or (2, 0); "" the menu stays, "system" back
  };
  // The clicks sit on the edges: x counts from 180 to 530, y 117 still belongs to view 1 and 118
  // already to view 2. The gap at y 360 and the points one step outside must leave the menu
  // standing.
  const Case cases[] = {
      {"(180, 117): view 1", inspector().click(180, 117), "FIGHTER"},
      {"(180, 118): view 2", inspector().click(180, 118), "戦闘時"},
      {"(530, 277): view 3", inspector().click(530, 277), "LEVEL"},
      {"(530, 346): view 4", inspector().click(530, 346), "罠判別"},
      {"(300, 360): between the buttons", inspector().click(300, 360), ""},
      {"(531, 200): right of the buttons", inspector().click(531, 200), ""},
      {"(179, 200): left of the buttons", inspector().click(179, 200), ""},
      {"(300, 49): above the buttons", inspector().click(300, 49), ""},
      {"(300, 370): back", inspector().click(300, 370), "system"},
      {"(530, 426): back", inspector().click(530, 426), "system"},
      {"(300, 427): below the back button", inspector().click(300, 427), ""},
      {"key 5", inspector().key("5"), ""},
      {"key a", inspector().key("a"), ""},
      {"key I", inspector().key("I"), ""},
      {"key 1", inspector().key("1"), "FIGHTER"},
      {"key 2", inspector().key("2"), "戦闘時"},
      {"key 3", inspector().key("3"), "LEVEL"},
      {"key 4", inspector().key("4"), "罠判別"},
      {"key 0", inspector().key("0"), "system"},
  };
  for (const Case& c : cases) {
    Inspector v(c.script);
    if (c.view.empty()) {
      EXPECT_TRUE(v.onMenu()) << c.what;
    } else if (c.view == "system") {
      EXPECT_TRUE(v.onSystemMenu()) << c.what;
    } else {
      // The views' titles start at different columns, so the whole top row is searched for the
      // expected word.
      const std::string shown = v.e.row(0);
      EXPECT_NE(shown.find(c.view), std::string::npos) << c.what << ": " << shown;
    }
  }
}

TEST(SettingsInspector, EachViewComesBackToTheMenuAndZeroLeavesTheSystemEditor) {
  // Views 1, 2 and 4 have two pages and need two events to return, where a click turns a page as
  // well as a key. View 3 needs one, since this scenario has no class for its second page.
  for (const Script& s : {inspector().key("1").key(" ").key(" "), inspector().key("2").key(" ").key(" "),
                          inspector().key("3").key(" "), inspector().key("4").click(10, 10).key(" ")}) {
    Inspector v(s);
    EXPECT_TRUE(v.onMenu());
  }
  // The first 0 leaves the inspector for the system menu, the second leaves the system editor.
  Inspector v(inspector().key("3").key(" ").key("0").key("0"));
  EXPECT_EQ(v.at(27, 8), "どれを変更しますか ?");
}

// A first class with bonuses: one point of modifier at value 18 for each of abilities 1, 5 and 7,
// which the factors page shows as 5% apiece. With this setup level 1 against armour class 10 reads
// 70, without it 45.
void workedCharacter(data::Tables& t) {
  cells::setValue(t, set::kHitRateRulesCell, 10);
  classes::setBaseHitRateSteps(t, 0, 2);
  mods::setModifier(t, mods::kAbility1HitRate, 18, 1);
  mods::setModifier(t, mods::kAbility5HitRate, 18, 1);
  mods::setModifier(t, mods::kAbility7HitRate, 18, 1);
}

TEST(CharacterHitsView, TheTablePage) {
  Inspector v(inspector().key("1"), workedCharacter);
  EXPECT_EQ(v.at(2, 0), "FIGHTER　能力値全て１８　状態健全　能力値付加アイテム無　先頭モンスター対象");
  EXPECT_EQ(v.colourAt(2, 0), 6);
  EXPECT_EQ(v.at(69, 2), "モンスター");
  EXPECT_EQ(v.at(69, 3), "のＡＣ");
  EXPECT_EQ(v.colourAt(69, 3), 7);
  // The 21 armour classes stand three columns apart, so class a is at 4 + 3 × (10 − a): 10 at
  // column 4, 0 at 34, −10 at 64. Level n is on row n + 2.
  EXPECT_EQ(v.from(4, 2, 3), " 10");
  EXPECT_EQ(v.from(64, 2, 3), "-10");
  EXPECT_EQ(v.colourAt(64, 2), 7);
  EXPECT_EQ(v.from(0, 3, 2), " 1");
  EXPECT_EQ(v.from(4, 3, 3), " 70");
  EXPECT_EQ(v.colourAt(5, 3), 6);
  // Each point of armour class takes 5: 70 at class 10 leaves 20 at class 0. Class −10 would come
  // to −30, but the table goes no lower than 5; at the other end it stops at 95.
  EXPECT_EQ(v.from(34, 3, 3), " 20");
  EXPECT_EQ(v.from(64, 3, 3), "  5");
  EXPECT_EQ(v.from(4, 12, 3), " 95");
  EXPECT_EQ(v.from(49, 22, 3), " 90");
  EXPECT_EQ(v.at(0, 23).substr(0, std::string("キャラクターレベル").size()), "キャラクターレベル");
}

TEST(CharacterHitsView, TheTablePageByTheTargetsLevel) {
  Inspector v(inspector().key("1"), [](data::Tables& t) {
    workedCharacter(t);
    set::setArmourClassRule(t, set::kArmourLowersDamage);
  });
  EXPECT_EQ(v.at(69, 3), "のレベル");
  EXPECT_EQ(v.from(4, 2, 3), "  1");
  EXPECT_EQ(v.from(64, 2, 3), " 21");
  // When armour lowers damage instead, the columns no longer change the rate: both ends show 20,
  // the value that class 0 has in the table by armour class.
  EXPECT_EQ(v.from(4, 3, 3), " 20");
  EXPECT_EQ(v.from(64, 3, 3), " 20");
}

TEST(CharacterHitsView, TheBattlesLevelRuleOfTheClass) {
  Inspector v(inspector().key("1"));
  // The class's own growth value 4 is at work: level 2 still has level 1's 45, and level 5 has
  // gained one step of 5. At class 0 the rate would be 45 − 50 = −5, so the floor of 5 shows.
  EXPECT_EQ(v.from(4, 3, 3), " 45");
  EXPECT_EQ(v.from(4, 4, 3), " 45");
  EXPECT_EQ(v.from(4, 7, 3), " 50");
  EXPECT_EQ(v.from(34, 3, 3), "  5");
}

TEST(CharacterHitsView, TheFactorsPage) {
  Inspector v(inspector().key("1").key(" "), workedCharacter);
  EXPECT_EQ(v.at(29, 1), "キャラクター側の命中率に影響する要素");
  EXPECT_EQ(v.at(27, 5).substr(0, std::string("シナリオ構成（２）－ ３　（ＡＣの効果）").size()),
            "シナリオ構成（２）－ ３　（ＡＣの効果）");
  EXPECT_EQ(v.at(27, 14), "能力値 ４ － ７  （幸運度による補正）");
  EXPECT_EQ(v.at(31, 18), "☆の要素は前ページの表には反映されません");
  EXPECT_EQ(v.at(6, 0), "体    敏    幸");
  EXPECT_EQ(v.at(6, 2), "度    度    度");
  EXPECT_EQ(v.at(3, 23).substr(0, std::string("能力値による補正").size()), "能力値による補正");
  EXPECT_EQ(v.from(0, 5, 2), "18");
  // Ability value n stands on row 23 − n: 18 on row 5, 20 on row 3 and 1 on row 22.
  EXPECT_EQ(v.corrections(5), "18    5%    5%    5%");
  EXPECT_EQ(v.corrections(22), " 1    0%    0%    0%");
  EXPECT_EQ(v.corrections(3), "20    0%    0%    0%");
  EXPECT_EQ(v.colourAt(0, 5), 6);
}

// Rows above a maximum must be blank, and where the maxima differ each column stops at its own.
TEST(CharacterHitsView, TheCorrectionsStopAtTheirMaxima) {
  struct Case {
    const char* what;
    std::function<void(data::Tables&)> setup;
    std::vector<std::pair<int, std::string>> rows;
  };
  const Case cases[] = {
      {"a common maximum of 18", [](data::Tables& t) { set::setSpecialAbilityMaximum(t, 18); },
       {{3, ""}, {4, ""}, {5, "18    0%    0%    0%"}}},
      {"a maximum above 20 shows 1-20", [](data::Tables& t) { set::setSpecialAbilityMaximum(t, 30); },
       {{3, "20    0%    0%    0%"}, {2, "      度    度    度"}}},
      {"by race: strength to 12, agility to 14, luck to 11",
       [](data::Tables& t) {
         // With 52 each column ends at the highest base among the races in use plus 2: bases 8 and
         // 10 give 12, 12 and 9 give 14, 9 and 7 give 11. Row 23 − 14 = 9 thus holds the second
         // column alone.
         set::setSpecialAbilityMaximum(t, 52);
         const int bases[2][3] = {{8, 12, 9}, {10, 9, 7}};
         for (int race = 0; race < 2; ++race) {
           data::races::setInUse(t, race, true);
           data::races::setBaseAbility(t, race, 1, bases[race][0]);
           data::races::setBaseAbility(t, race, 5, bases[race][1]);
           data::races::setBaseAbility(t, race, 7, bases[race][2]);
         }
       },
       {{8, ""}, {9, "14          0%"}, {10, "13          0%"}, {11, "12    0%    0%"}, {12, "11    0%    0%    0%"}}},
      {"no race in use", [](data::Tables& t) { set::setSpecialAbilityMaximum(t, 52); }, {{22, ""}, {3, ""}}},
  };
  for (const Case& c : cases) {
    Inspector v(inspector().key("1").key(" "), c.setup);
    for (const auto& [row, text] : c.rows) EXPECT_EQ(v.corrections(row), text) << c.what << ", row " << row;
  }
}

TEST(MonsterHitsView, TheTableAndTheFactors) {
  Inspector v(inspector().key("2"));
  EXPECT_EQ(v.at(5, 0), "戦闘時に攻撃を行う場合 （戦闘時に防御に徹したときは 10 ％命中率低下）");
  EXPECT_EQ(v.at(69, 2), "キャラクタ");
  EXPECT_EQ(v.at(69, 3), "のＡＣ");
  EXPECT_EQ(v.at(0, 23).substr(0, std::string("モンスターレベル").size()), "モンスターレベル");
  // A monster's rate also falls by 5 per point of armour class: 55 at class 10, 50 at 9, 5 at 0.
  EXPECT_EQ(v.from(4, 3, 3), " 55");
  EXPECT_EQ(v.from(7, 3, 3), " 50");
  EXPECT_EQ(v.from(34, 3, 3), "  5");
  // Level 20 has gained 19 × 5 = 95 over level 1. Against class 0 that would be 100, so the cap of
  // 95 holds through class −1 (column 37); class −2 gives 90 and class −10 gives 50.
  EXPECT_EQ(v.from(37, 22, 3), " 95");
  EXPECT_EQ(v.from(40, 22, 3), " 90");
  EXPECT_EQ(v.from(64, 22, 3), " 50");

  Inspector factors(inspector().key("2").key(" "));
  EXPECT_EQ(factors.at(24, 3), "モンスター側の命中率に影響する要素");
  EXPECT_EQ(factors.at(20, 7), "シナリオ構成（２）－ ３　　（ＡＣの効果）");
  EXPECT_EQ(factors.at(20, 17), "難易度（１）－ Ａ　      　（命中率基本値）");
}

TEST(MonsterHitsView, TheTargetsLevelAndTheGuardEffect) {
  Inspector v(inspector().key("2"), [](data::Tables& t) { set::setArmourClassRule(t, set::kArmourLowersDamage); });
  EXPECT_EQ(v.at(69, 3), "のレベル");
  EXPECT_EQ(v.from(4, 3, 3), "  5");

  // The stored code t stands for t + 2 below 4, else t − 4.
  for (const auto& [code, shown] : {std::pair{0, " 10 "}, std::pair{1, " 15 "}, std::pair{3, " 25 "},
                                    std::pair{4, " 0 "}, std::pair{5, " 5 "}}) {
    // The init-capture copies `code`, as a structured binding cannot be captured by name before
    // C++20.
    Inspector g(inspector().key("2"), [code = code](data::Tables& t) {
      // The guard effect is the ten-thousands digit of this cell, in steps of 5 %: code 0 means 2
      // steps and shows 10, code 3 means 5 steps and shows 25, code 4 shows 0.
      cells::setValue(t, set::kAbilityChangeAvoidanceGuardCell, 10000 * code);
    });
    EXPECT_EQ(g.at(5, 0), std::string("戦闘時に攻撃を行う場合 （戦闘時に防御に徹したときは") + shown + "％命中率低下）")
        << code;
  }
}

TEST(ExperienceView, TheFirstPage) {
  Inspector v(inspector().key("3"));
  EXPECT_EQ(v.at(0, 0).substr(0, 5), "LEVEL");
  EXPECT_EQ(v.from(9, 0, 4), "戦士");
  EXPECT_EQ(v.from(18, 0, 4), "僧侶");
  EXPECT_EQ(v.colourAt(9, 0), 7);
  EXPECT_EQ(v.from(0, 2, 2), " 2");
  EXPECT_EQ(v.from(6, 2, 9), "     1000");
  EXPECT_EQ(v.colourAt(14, 2), 6);
  // Level n is on row n. Doubling from 1000 reaches 16384000 at level 16; after that every level
  // adds 8192000, the difference between levels 16 and 15, so level 20 needs 16384000 + 4 ×
  // 8192000 = 49152000.
  EXPECT_EQ(v.from(7, 20, 8), "49152000");
  EXPECT_EQ(v.from(0, 21, 6), "21以降");
  EXPECT_EQ(v.from(7, 21, 8), "+8192000");
  EXPECT_EQ(v.from(0, 22, 10), "レベル上限");
  // The limit fits a total of at most nine digits: 49152000 + 116 × 8192000 = 999424000 is level
  // 136, and one more level would pass 999999999.
  EXPECT_EQ(v.from(12, 22, 3), "136");
  EXPECT_EQ(v.from(21, 22, 3), "136");
  // Class index c has its column at 9 × (c + 1), so index 4 would start at 45.
  EXPECT_EQ(v.at(45, 0), "");  // class 5 is not in use
}

struct ColumnCase {
  const char* what;
  int base;
  double factor;
  int growthLimit;
  std::vector<std::tuple<int, int, std::string>> texts;  // column, row, text from there
};

TEST(ExperienceView, ColumnsByBaseFactorAndGrowth) {
  // Each level multiplies the rounded need of the level before, ties going to the even number: 15
  // × 1.5 = 22.5 gives 22, then 33, then 49.5 gives 50. Working from the unrounded power would
  // give 34 at level 4. A need of more than nine digits prints as not displayable, and once two
  // neighbouring needs are both saturated their difference is 0.
  const ColumnCase cases[] = {
      {"100 / 2 / 15", 100, 2, 15, {{6, 16, "  1638400"}, {6, 17, "  2457600"}, {6, 20, "  4915200"}, {8, 21, "+819200"},
                                    {12, 22, "999"}}},
      {"5000 / 2 / 19", 5000, 2, 19, {{6, 19, "655360000"}, {6, 20, "表示不能"}, {6, 21, "655360000"},
                                      {12, 22, " 20"}}},
      {"1000 / 2 / 15", 1000, 2, 15, {{6, 20, " 49152000"}, {7, 21, "+8192000"}, {12, 22, "136"}}},
      {"10 / 1.1 / 4", 10, 1.1, 4, {{6, 5, "       13"}, {6, 20, "       28"}, {13, 21, "+1"}, {12, 22, "999"}}},
      {"15 / 1.5 / 10: halves to the even neighbour", 15, 1.5, 10,
       {{6, 3, "       22"}, {6, 4, "       33"}, {6, 5, "       50"}, {6, 6, "       75"}, {6, 7, "      112"}}},
      {"a ten-digit increment", 120, 2.5, 19, {{6, 19, "698565625"}, {6, 20, "表示不能"}, {6, 21, "% 1047848437"},
                                               {12, 22, " 20"}}},
      {"a need beyond 32 bits saturates", 5000, 3, 19, {{6, 8, "  3645000"}, {6, 13, "885735000"},
                                                        {6, 14, "表示不能"}, {6, 20, "表示不能"},
                                                        {0, 21, "21以降 +     +0"}, {12, 22, " 20"}}},
  };
  for (const ColumnCase& c : cases) {
    Inspector v(inspector().key("3"), [&c](data::Tables& t) {
      // Only the first class stays in use, so the column under test is the only one on the page.
      for (int cls = 1; cls < 4; ++cls) classes::setInUse(t, cls, false);
      classes::setExperienceForLevel2(t, 0, c.base);
      classes::setLevelCoefficient(t, 0, c.factor);
      set::setExperienceGrowthLimit(t, c.growthLimit);
    });
    for (const auto& [column, row, text] : c.texts) {
      EXPECT_EQ(v.at(column, row), text) << c.what << " at " << column << ", " << row;
    }
  }
}

TEST(ExperienceView, TheSecondPageOnlyWithAClassOfItsOwn) {
  // A second page exists only if a class from its half is in use; otherwise the first key already
  // ends the view.
  Inspector without(inspector().key("3").key(" "));
  EXPECT_TRUE(without.onMenu());

  const auto ninthClass = [](data::Tables& t) {
    classes::setInUse(t, 9, true);
    t.ClassNames(9) = "ABCDEFGHI";
    classes::setExperienceForLevel2(t, 9, 1000);
    classes::setLevelCoefficient(t, 9, 2);
    classes::setInUse(t, 12, true);
    // Seven letters leave one byte of the eight, too little for the two-byte kanji, which must be
    // dropped whole.
    t.ClassNames(12) = sjis::fromUtf8("ABCDEFG戦士");
  };
  Inspector with(inspector().key("3").key(" "), ninthClass);
  EXPECT_EQ(with.at(0, 0).substr(0, 5), "LEVEL");
  EXPECT_EQ(with.from(18, 0, 9), "ABCDEFGH ");  // class 10 at p = 9, its name cut to 8 bytes
  EXPECT_EQ(with.at(45, 0), "ABCDEFG");  // class 13: no half of a character
  EXPECT_EQ(with.from(15, 2, 9), "     1000");
  EXPECT_EQ(with.at(0, 1), "");
  Inspector back(inspector().key("3").key(" ").key(" "), ninthClass);
  EXPECT_TRUE(back.onMenu());
}

TEST(TrapRatesView, TheIdentifyingPage) {
  Inspector v(inspector().key("4"));
  EXPECT_EQ(v.from(20, 0, 12), "罠判別成功率");
  EXPECT_EQ(v.colourAt(20, 0), 5);
  EXPECT_EQ(v.at(36, 0), "（キャラクターレベル１０　　地下１階）");
  EXPECT_EQ(v.from(0, 4, 20), "盗賊技能のみのクラス");
  EXPECT_EQ(v.at(0, 5).substr(0, std::string("（盗賊）").size()), "（盗賊）");
  EXPECT_EQ(v.from(0, 12, 4), "（）");  // class 7 has no name here
  EXPECT_EQ(v.at(0, 15).substr(0, std::string("（戦士）").size()), "（戦士）");
  // At ability value 8 the first column equals skill × 8: 6 gives 48, 4 gives 32 and 1 gives 8.
  // Every further column, ten places on, takes off 5, so the fifth shows 48 − 20 = 28.
  EXPECT_EQ(v.from(21, 4, 4), " 48%");
  EXPECT_EQ(v.from(31, 4, 4), " 43%");
  EXPECT_EQ(v.from(61, 4, 4), " 28%");
  EXPECT_EQ(v.at(65, 4), "   能力値　８");
  EXPECT_EQ(v.from(41, 5, 4), " 38%");
  EXPECT_EQ(v.at(65, 5), " （地下１０階）");
  // At the highest ability, 20, the same product is 6 × 20 = 120, and the page shows its cap of
  // 95.
  EXPECT_EQ(v.from(21, 7, 4), " 95%");
  EXPECT_EQ(v.at(65, 7), "   能力値最大時");
  EXPECT_EQ(v.from(21, 11, 4), " 32%");
  EXPECT_EQ(v.from(61, 11, 4), " 12%");
  EXPECT_EQ(v.from(21, 14, 4), "  8%");
  EXPECT_EQ(v.from(31, 14, 4), "  3%");
  // The third column would be 8 − 10 = −2 and is held at 0.
  EXPECT_EQ(v.from(41, 14, 4), "  0%");
  EXPECT_EQ(v.at(8, 18), "罠判別成功率に影響する要素　　　　シナリオ構成（１）－Ｍ");
  EXPECT_EQ(v.at(42, 22), "宝箱の罠　レベル");
}

TEST(TrapRatesView, TheDisarmingPage) {
  Inspector v(inspector().key("4").key(" "));
  EXPECT_EQ(v.from(20, 0, 12), "罠解除成功率");
  EXPECT_EQ(v.colourAt(20, 0), 4);
  EXPECT_EQ(v.from(21, 4, 4), " 68%");
  // Disarming loses 7 per column instead of 5: 68, 61 and, four columns on, 68 − 28 = 40.
  EXPECT_EQ(v.from(31, 4, 4), " 61%");
  EXPECT_EQ(v.from(61, 4, 4), " 40%");
  EXPECT_EQ(v.at(65, 4), "  能力値　８");
  EXPECT_EQ(v.at(65, 7), "  能力値最大時");
  // The thief and the seventh class share disarming skill 5 and so the same 68; the first class
  // has no such skill and shows 0.
  EXPECT_EQ(v.from(21, 11, 4), " 68%");
  EXPECT_EQ(v.from(21, 14, 4), "  0%");
  EXPECT_EQ(v.at(8, 18), "罠解除成功率に影響する要素　　　　シナリオ構成（１）－ Ｍ");
}

TEST(TrapRatesView, ALimitByRaceLeavesTheLimitLinesForANote) {
  Inspector v(inspector().key("4"), [](data::Tables& t) { set::setNormalAbilityMaximum(t, 41); });
  for (const int row : {12, 15}) EXPECT_EQ(v.at(21, row), "") << row;
  // The note's 18 full-width characters end at column 59 and the label's text starts at 65 with
  // its own three leading blanks, which makes nine blanks between them. On the disarming page the
  // label has only two, hence eight.
  EXPECT_EQ(v.at(23, 7), "能力値の上限が種族によって異なるので         能力値最大時");
  EXPECT_EQ(v.at(23, 8), "成功率も種族によって異なります");
  Inspector second(inspector().key("4").key(" "), [](data::Tables& t) { set::setNormalAbilityMaximum(t, 41); });
  EXPECT_EQ(second.at(23, 7), "能力値の上限が種族によって異なるので        能力値最大時");
}

TEST(TrapRatesView, ADamagedLimitShowsNothingAndEndsNothing) {
  // A limit far below zero must still give 0% lines and let the page finish, so all 24 rows are
  // searched for the message of an unrecoverable error.
  Inspector v(inspector().key("4"), [](data::Tables& t) { set::setNormalAbilityMaximum(t, -300); });
  EXPECT_EQ(v.from(21, 7, 4), "  0%");
  EXPECT_EQ(v.from(21, 15, 4), "  0%");
  for (int row = 0; row < 24; ++row) {
    EXPECT_EQ(v.e.row(row).find("回復不可能なエラーが発生しました"), std::string::npos) << row;
  }
}

}  // namespace
}  // namespace tarno::editor::treasure

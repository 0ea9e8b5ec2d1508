// The sex settings: the use question, the choice of the two pages, and the
// pages of the sexes' ability and crisis-avoidance modifiers with their
// value rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "align_sex_rig.hpp"
#include "platform/keys.hpp"

namespace tarno::editor::classes_races {
namespace {

using test::AlignSexRun;
using test::sexes;
using test::withCell;

// The cell of the use switch: the answer Yes writes 1 to it and No writes 0.
constexpr int kUsed = 34;
const std::string kUp(1, platform::keycode::kUp);
const std::string kDown(1, platform::keycode::kDown);

// A run is placed by the question left on the screen when its input is used up, so these checks
// depend on the exact column, row and wording of each page.
bool onChoice(AlignSexRun& r) { return r.shows(27, 6, "どちらを変更しますか  ?"); }
bool onAbilities(AlignSexRun& r) { return r.shows(21, 21, "どの能力値修正を変更しますか ?"); }
bool onCrisis(AlignSexRun& r) { return r.shows(17, 21, "どの危機回避判定値修正を変更しますか ?"); }
// The prompt begins with the name of the chosen ability, so only the part shared by the abilities
// is searched for.
bool onAbilityValues(AlignSexRun& r) { return r.e.at(27, 20).find("度修正はいくつにしますか ?") != std::string::npos; }
bool onCrisisValues(AlignSexRun& r) { return r.shows(10, 20, "危機回避判定値修正はいくつにしますか ?"); }

TEST(SexQuestion, SplitAndKeys) {
  AlignSexRun shown = sexes({});
  EXPECT_TRUE(shown.shows(27, 6, "性別を使用しますか  ?"));
  EXPECT_TRUE(shown.shows(33, 16, "現在  No"));
  EXPECT_TRUE(shown.drawn("200 180 2x2 13 Ｙｅｓ"));

  enum class Then { Yes, No, Waits };
  struct Case {
    std::string input;
    Then then;
  };
  // The two answers share y 160 to 236 and meet without a gap: x 180 to 320 is Yes, 321 to 460 is
  // No. One pixel outside these edges the question keeps waiting.
  const std::vector<Case> cases{
      {"click 318 200", Then::Yes}, {"click 320 160", Then::Yes},   {"click 180 236", Then::Yes},
      {"click 321 200", Then::No},  {"click 322 200", Then::No},    {"click 460 200", Then::No},
      {"click 179 200", Then::Waits}, {"click 461 200", Then::Waits}, {"click 300 159", Then::Waits},
      {"click 300 237", Then::Waits}, {"y", Then::Yes},             {"5", Then::Yes},
      {"+", Then::Yes},             {"n", Then::No},                {"0", Then::No},
      {"-", Then::No},              {"x", Then::Waits},
  };
  for (const Case& c : cases) {
    // The switch starts at 2, which neither answer writes, so a 1 or a 0 afterwards proves a
    // store. While the question waits, 2 is shown as Yes.
    AlignSexRun r = sexes({c.input}, [](data::Tables& t) {
      data::settings::cells::setValue(t, kUsed, 2);
      // An odd value in a modifier cell shows that answering the question does not reset the
      // modifiers.
      data::settings::cells::setValue(t, 47, 12345);
    });
    EXPECT_EQ(r.cell(47), 12345) << c.input;
    switch (c.then) {
      case Then::Yes:
        EXPECT_TRUE(onChoice(r)) << c.input;
        EXPECT_EQ(r.cell(kUsed), 1) << c.input;
        break;
      case Then::No:
        EXPECT_TRUE(r.left) << c.input;
        EXPECT_EQ(r.cell(kUsed), 0) << c.input;
        break;
      case Then::Waits:
        EXPECT_FALSE(r.left) << c.input;
        EXPECT_TRUE(r.shows(33, 16, "現在  Yes")) << c.input;
        break;
    }
  }
}

TEST(SexChoice, BandsAndKeys) {
  AlignSexRun shown = sexes({"y"});
  EXPECT_TRUE(shown.drawn("160 180 2x2 13 1 能力値修正"));
  EXPECT_TRUE(shown.drawn("160 260 2x2 13 2 危機回避判定値修正"));
  EXPECT_TRUE(shown.drawn("160 340 2x2 13 0 戻る"));

  enum class Then { Abilities, Crisis, Back, Waits };
  struct Case {
    std::string input;
    Then then;
  };
  // The first two bands touch, with y 160 to 237 for the abilities and 238 to 316 for crisis
  // avoidance. Then 317 to 319 is dead and 320 to 396 goes back. Unlike on the modifier pages, the
  // letter o does nothing here.
  const std::vector<Case> cases{
      {"click 300 236", Then::Abilities}, {"click 300 237", Then::Abilities}, {"click 300 160", Then::Abilities},
      {"click 300 238", Then::Crisis},    {"click 300 239", Then::Crisis},    {"click 300 316", Then::Crisis},
      {"click 300 317", Then::Waits},     {"click 300 319", Then::Waits},     {"click 300 320", Then::Back},
      {"click 500 396", Then::Back},      {"click 300 397", Then::Waits},     {"click 179 200", Then::Waits},
      {"click 501 300", Then::Waits},     {"click 300 159", Then::Waits},     {"1", Then::Abilities},
      {"2", Then::Crisis},                {"0", Then::Back},                  {"o", Then::Waits},
      {"3", Then::Waits},
  };
  for (const Case& c : cases) {
    AlignSexRun r = sexes({"y", c.input});
    switch (c.then) {
      case Then::Abilities: EXPECT_TRUE(onAbilities(r)) << c.input; break;
      case Then::Crisis: EXPECT_TRUE(onCrisis(r)) << c.input; break;
      case Then::Back: EXPECT_TRUE(r.left) << c.input; break;
      case Then::Waits:
        EXPECT_FALSE(r.left) << c.input;
        EXPECT_TRUE(onChoice(r)) << c.input;
        break;
    }
  }
  // Both ways back from a page are walked: 0 leaves the abilities and o the crisis page. The last
  // 0 ends the run only if o had already returned to the choice; otherwise it would merely get
  // there.
  AlignSexRun back = sexes({"y", "1", "0", "2", "o", "0"});
  EXPECT_TRUE(back.left);
}

TEST(AbilityModifiers, ThePage) {
  AlignSexRun r = sexes({"y", "1"});
  EXPECT_TRUE(r.shows(35, 2, "男性　　　　　 女性"));
  EXPECT_TRUE(r.shows(19, 8, "知識度"));
  // Text read from a column runs on to the end of the row, so only its first character, the row's
  // key, is compared. Men's rows have digits as keys and women's have letters.
  EXPECT_EQ(r.e.at(32, 8).substr(0, 1), "3");
  EXPECT_EQ(r.e.at(47, 8).substr(0, 1), "C");
  EXPECT_TRUE(r.shows(36, 8, " 0 "));
  EXPECT_TRUE(r.shows(51, 8, " 0"));
  EXPECT_TRUE(r.shows(58, 21, "0   戻る"));

  AlignSexRun prompt = sexes({"y", "1", "3"});
  EXPECT_TRUE(prompt.shows(27, 20, "知識度修正はいくつにしますか ?"));
  // The seven values run from A for -3 to G for 3, so D is 0.
  EXPECT_TRUE(prompt.drawn("460 405 1x1 13 G"));
  EXPECT_TRUE(prompt.drawn("472 405 2x1 13  3"));
  EXPECT_TRUE(prompt.drawn("24 405 2x1 13 -3"));
  EXPECT_EQ(prompt.e.at(21, 21), "") << "the question and the back button give way";
  EXPECT_EQ(prompt.e.at(32, 8).substr(0, 1), " ") << "the keys give way, the values stay";
  EXPECT_TRUE(prompt.shows(36, 8, " 0"));
}

TEST(AbilityModifiers, StoresOnTheirDigits) {
  // Each ability has one digit that holds its modifier plus 5, so 5555 means four zeros. Men's
  // ability 3 is the hundreds digit of cell 47, and G makes it 5 + 3 = 8, giving 5855.
  AlignSexRun men = sexes({"y", "1", "3", "G"});
  EXPECT_EQ(men.cell(47), 5855);
  EXPECT_TRUE(men.shows(36, 8, " 3"));
  EXPECT_TRUE(onAbilities(men));
  // Small letters work like capitals. Women's eighth ability is the thousands digit of cell 50,
  // and -3 turns its 5 into 2.
  AlignSexRun women = sexes({"y", "1", "h", "a"});
  EXPECT_EQ(women.cell(50), 2555);
  EXPECT_TRUE(women.shows(51, 18, "-3"));

  struct Case {
    std::string row, value;
    int cell, before, after;
  };
  // Abilities 1 to 4 lie in cell 47 for men and 49 for women, 5 to 8 in 48 and 50, units first.
  // The fourth ability takes everything from 1000 up: 12345 with D becomes 5345 and loses its
  // leading 1, while a store to the units keeps it, giving 12348.
  const std::vector<Case> cases{
      {"4", "D", 47, 12345, 5345},  {"1", "G", 47, 12345, 12348}, {"B", "e", 49, 5555, 5565},
      {"7", "c", 48, 5555, 5455},   {"5", "a", 48, 5555, 5552},   {"D", "g", 49, 5555, 8555},
  };
  for (const Case& c : cases) {
    AlignSexRun r = sexes({"y", "1", c.row, c.value}, withCell(c.cell, c.before));
    EXPECT_EQ(r.cell(c.cell), c.after) << c.row << c.value;
  }
  // The digits 5, 4, 3 and 2 less 5 are shown as 0, -1, -2 and -3; the leading 1 does not reach
  // the fourth row.
  AlignSexRun damaged = sexes({"y", "1"}, withCell(47, 12345));
  EXPECT_TRUE(damaged.shows(36, 4, " 0"));
  EXPECT_TRUE(damaged.shows(36, 6, "-1"));
  EXPECT_TRUE(damaged.shows(36, 8, "-2"));
  EXPECT_TRUE(damaged.shows(36, 10, "-3"));
}

TEST(AbilityModifiers, InputsThatDoNothing) {
  // The clicks lie between the two columns, between the rows and just outside the outer edges; the
  // keys are those past the eighth row.
  const std::vector<std::string> page{"click 360 100", "click 331 80",  "click 389 80",  "click 300 97",
                                      "click 300 101", "click 269 80",  "click 451 80",  "click 300 349",
                                      "9",             "I",             "i",             kUp};
  for (const std::string& input : page) {
    AlignSexRun r = sexes({"y", "1", input});
    EXPECT_FALSE(r.left) << input;
    EXPECT_TRUE(onAbilities(r)) << input;
  }
  // The value boxes have gaps too: A ends at x 66 and B begins at 90. Digits are no values, and 0
  // does not lead back from this prompt.
  const std::vector<std::string> values{"click 67 410", "click 89 410", "click 13 410", "click 523 410",
                                        "click 30 398", "H",            "0",            "3"};
  for (const std::string& input : values) {
    AlignSexRun r = sexes({"y", "1", "1", input});
    EXPECT_TRUE(onAbilityValues(r)) << input;
    EXPECT_EQ(r.cell(47), 5555) << input;
  }
  struct Chosen {
    std::string click;
    int after;
  };
  // Opposite corners of box A both give -3, so its edges are x 14 to 66 and y 399 to 431; 5 - 3
  // leaves 2 in the units.
  const std::vector<Chosen> chosen{{"click 14 399", 5552}, {"click 66 431", 5552}, {"click 90 410", 5553},
                                   {"click 522 420", 5558}, {"click 242 430", 5555}};
  for (const Chosen& c : chosen) {
    AlignSexRun r = sexes({"y", "1", "1", c.click});
    EXPECT_EQ(r.cell(47), c.after) << c.click;
  }
  // The same value click, +2, lands on a different digit according to the row chosen before it:
  // the units of cell 47 here, the tens of cell 49 for the women's second row.
  AlignSexRun byClick = sexes({"y", "1", "click 300 80", "click 420 410"});
  EXPECT_EQ(byClick.cell(47), 5557);
  AlignSexRun women = sexes({"y", "1", "click 420 130", "click 420 410"});
  EXPECT_EQ(women.cell(49), 5575);
}

TEST(AbilityModifiers, AbilitiesOutOfUse) {
  // Had the 3 been taken, C would have answered its prompt with -1 and left 5455 on the same page,
  // so the cell is checked as well as the question.
  AlignSexRun r = sexes({"y", "1", "3", "C", "click 300 150", "click 420 150"},
                        [](data::Tables& t) { data::settings::setAbilityUsed(t, 3, false); });
  EXPECT_TRUE(onAbilities(r));
  EXPECT_EQ(r.colourAt(19, 8), 2);
  EXPECT_EQ(r.colourAt(19, 6), 6);
  EXPECT_EQ(r.cell(47), 5555);

  AlignSexRun none = sexes({"y", "1", "1", "A", "8", "click 300 80", "o"}, [](data::Tables& t) {
    for (int a = 1; a <= 8; ++a) data::settings::setAbilityUsed(t, a, false);
  });
  EXPECT_TRUE(onChoice(none)) << "only the way back is taken";
  EXPECT_EQ(none.cell(47), 5555);
  AlignSexRun drawn = sexes({"y", "1"}, [](data::Tables& t) {
    for (int a = 1; a <= 8; ++a) data::settings::setAbilityUsed(t, a, false);
  });
  // Ability a stands in row 2a + 2, so the eight of them fill rows 4 to 18.
  for (int row = 4; row <= 18; row += 2) EXPECT_EQ(drawn.colourAt(19, row), 2) << row;
}

TEST(CrisisModifiers, ThePageAndItsStores) {
  AlignSexRun r = sexes({"y", "2"});
  EXPECT_TRUE(r.shows(19, 4, "異常"));
  EXPECT_EQ(r.e.at(32, 4).substr(0, 1), "1");
  EXPECT_EQ(r.e.at(47, 4).substr(0, 1), "A");
  EXPECT_TRUE(r.shows(17, 21, "どの危機回避判定値修正を変更しますか ?"));

  // Crisis modifiers are stored as they are, without the 5 added for abilities: A is 0 and C is 2,
  // and the fourth kind is the thousands digit, so an empty cell 86 becomes 2000.
  AlignSexRun men = sexes({"y", "2", "4", "C"});
  EXPECT_EQ(men.cell(86), 2000);
  EXPECT_TRUE(men.shows(36, 10, " 2"));
  // H lies past the last value, and neither 0 nor 5 is a value key or a way back, so the prompt
  // outlasts all three.
  AlignSexRun prompt = sexes({"y", "2", "a", "H", "0", "5"});
  EXPECT_TRUE(onCrisisValues(prompt));
  EXPECT_TRUE(prompt.drawn("16 405 2x1 13  0"));
  EXPECT_TRUE(prompt.drawn("4 405 1x1 13 A"));
  EXPECT_EQ(prompt.colourAt(37, 4), 7) << "the values stand in the question's colour";
  AlignSexRun women = sexes({"y", "2", "a", "H", "0", "g"});
  EXPECT_EQ(women.cell(87), 6);
  EXPECT_TRUE(women.shows(51, 4, " 6"));
  AlignSexRun back = sexes({"y", "2", "0", "0"});
  EXPECT_TRUE(back.left);

  // With five kinds the 10^4 digit is in use, so a store to the fourth keeps it: 12345 becomes
  // 16345.
  AlignSexRun kept = sexes({"y", "2", "D", "G"}, withCell(87, 12345));
  EXPECT_EQ(kept.cell(87), 16345);
  const char* shown[] = {" 5", " 4", " 3", " 6", " 1"};
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(kept.shows(51, 2 * k + 4, shown[k])) << k;
  // The fifth kind replaces everything from 10^4 up, so the 12 of 123456 gives way to a single 2.
  AlignSexRun dropped = sexes({"y", "2", "5", "c"}, withCell(86, 123456));
  EXPECT_EQ(dropped.cell(86), 23456);
}

TEST(CrisisModifiers, InputsThatDoNothing) {
  // There are five rows here, so 6 and F are already past the end, and clicks below y 240 miss.
  const std::vector<std::string> page{"click 360 80", "click 331 80", "click 389 80", "click 300 241",
                                      "click 300 348", "click 300 99", "6", "9", "F", "f", kDown};
  for (const std::string& input : page) {
    AlignSexRun r = sexes({"y", "2", input});
    EXPECT_FALSE(r.left) << input;
    EXPECT_TRUE(onCrisis(r)) << input;
  }
  // This is the last pixel of the fifth men's row, one short of the points refused above on both
  // axes; the value 5 goes to the 10^4 digit.
  AlignSexRun box = sexes({"y", "2", "click 330 240", "click 400 430"});
  EXPECT_EQ(box.cell(86), 50000);
}

}  // namespace
}  // namespace tarno::editor::classes_races

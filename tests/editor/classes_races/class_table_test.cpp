// The class table's wording: the cells of the three pages as the rules and
// the fields give them.

#include <gtest/gtest.h>

#include "class_rig.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "editor/classes_races/class_rules.hpp"
#include "editor/classes_races/class_table.hpp"

namespace tarno::editor::classes_races {
namespace {

namespace cls = data::classes;
namespace settings = data::settings;

// The colour passed in is used unless nobody dispels, which gives 2. Under the holy-class rule
// class 0 shows X whatever its steps; under the spell-point rule the same class shows its 2 steps
// as a minus value.
TEST(ClassTable, DispelCellByTheRuleAndTheClass) {
  struct Case {
    const char* what;
    int dispellers;
    int cls;
    int steps;
    const char* text;
    int colour;
  };
  const Case cases[] = {
      {"nobody dispels", settings::kDispelNobody, 1, 3, " X", 2},
      {"holy classes only, a class without holy spells", settings::kDispelHolyClasses, 0, 3, " X", 6},
      {"holy classes only, a holy class", settings::kDispelHolyClasses, 1, 6, "-6 ", 6},
      {"every holy caster", settings::kDispelHolySpellPoints, 0, 2, "-2 ", 6},
      {"no modifier", settings::kDispelHolySpellPoints, 1, 0, " 0", 6},
  };
  for (const Case& c : cases) {
    data::Tables t;
    test::fourClasses(t);
    settings::setUndeadDispellers(t, c.dispellers);
    cls::setDispelModifierSteps(t, c.cls, c.steps);
    const ColouredText cell = dispelCell(t, c.cls, 6);
    EXPECT_EQ(cell.text, c.text) << c.what;
    EXPECT_EQ(cell.colour, c.colour) << c.what;
  }
}

// School code 5 stands for schools 1 and 3 together, and 8, past the last code, gives an empty
// label. A growth code is not the rate itself: 2 reads 2.5 % a level and 9 reads .1 %.
TEST(ClassTable, SchoolLabelsAndGrowthTexts) {
  EXPECT_EQ(schoolLabel(0), "ALL");
  EXPECT_EQ(schoolLabel(2), " 2 ");
  EXPECT_EQ(schoolLabel(5), "1,3");
  EXPECT_EQ(sjis::toUtf8(schoolLabel(7)), "共 ");
  EXPECT_EQ(schoolLabel(8), "");
  EXPECT_EQ(hitGrowthText(2), "2.5%/LV");
  EXPECT_EQ(hitGrowthText(9), ".1%/LV");
}

// Whole values are padded on the left to line up in their column. A fraction is written in full
// even where it is longer than the width, so that no stored digit is hidden.
TEST(ClassTable, FieldsKeepWholeValuesInTheirPositionsAndFractionsAsStored) {
  EXPECT_EQ(fieldText(7, 2), " 7");
  EXPECT_EQ(fieldText(40, 2), "40");
  EXPECT_EQ(fieldText(2.5, 2), "2.5");
  EXPECT_EQ(fieldText(1.72413, 2), "1.72413");
}

// The key is the row plus one in a single character, so row 9 is A and the last row, 14, is F.
TEST(ClassTable, RowKeysCountPastNineInLetters) {
  EXPECT_EQ(classKey(8), "9");
  EXPECT_EQ(classKey(9), "A");
  EXPECT_EQ(classKey(14), "F");
}

TEST(ClassTable, WhileEditingTheOtherClassesStandApart) {
  // Class rows begin at screen row 4. Class 4 is off and has no name in the rig, so it gets one
  // here to put a coloured text in row 8.
  const auto named = [](data::Tables& t) { t.ClassNames(4) = "X"; };
  test::ClassRig r(test::keys({"2"}), named);
  r.run();
  EXPECT_EQ(r.colourAt(17, 5), 6);  // the class being edited
  EXPECT_EQ(r.colourAt(17, 4), 1);  // another class in use
  EXPECT_EQ(r.colourAt(17, 8), 2);  // a class not in use, on page 1
  // The keys in front of the rows are gone while a class is being edited.
  EXPECT_FALSE(r.shows(15, 4, "1"));
  test::ClassRig pageTwo(test::keys({"g", "2"}), named);
  pageTwo.run();
  EXPECT_EQ(pageTwo.colourAt(17, 8), 1);  // not in use, on page 2
}

TEST(ClassTable, PageOneColumnsFollowTheRules) {
  // With no keys the script runs out at the first screen, and that screen is what the checks read.
  // A required ability of 0 shows as a star, and a coefficient with five decimals is written
  // whole.
  test::ClassRig r(test::keys({}), [](data::Tables& t) {
    settings::setAbilityUsed(t, 3, false);
    settings::setSexesUsed(t, true);
    cls::setSexRule(t, 0, cls::kFemaleOnly);
    cls::setSexRule(t, 1, cls::kMaleOnly);
    cls::setRequiredAbility(t, 2, 1, 0);
    cls::setLevelCoefficient(t, 3, 1.72413);
  });
  r.run();
  EXPECT_EQ(r.colourAt(37, 4), 2);  // ability 3 off
  EXPECT_TRUE(r.shows(71, 4, "   Ｏ"));  // women only
  EXPECT_TRUE(r.shows(71, 5, "Ｏ"));
  EXPECT_FALSE(r.shows(74, 5, "Ｏ"));
  EXPECT_TRUE(r.shows(31, 6, "＊"));
  EXPECT_TRUE(r.shows(63, 7, "1.72413"));
}

TEST(ClassTable, PageTwoSchoolsAndLevels) {
  test::ClassRig r(test::keys({"g"}), [](data::Tables& t) {
    settings::setSpellSchoolsUsed(t, true);
    cls::setSchoolCode(t, 1, cls::Spells::Holy, cls::kSchools1And3);
    cls::setSpellLevelLimit(t, 1, cls::Spells::Holy, 3);
    cls::setHpStartDie(t, 1, 8);
    cls::setHpBaseConstant(t, 1, 12);
    cls::setHpIncreaseDie(t, 1, 4);
  });
  r.run();
  EXPECT_TRUE(r.shows(52, 5, "1,3"));
  EXPECT_TRUE(r.shows(56, 5, "3"));
  EXPECT_TRUE(r.shows(32, 5, "D 8 + 12  D 4"));
  // Class 1 has the holy skill alone, so its magic school cell stays blank, while class 2 casts
  // magic and shows ALL for code 0.
  EXPECT_FALSE(r.shows(64, 5, "ALL"));  // no magic spells, no label
  EXPECT_TRUE(r.shows(64, 6, "ALL"));
}

TEST(ClassRules, WriteFormsKeepTheOtherDigits) {
  data::Tables t;
  test::fourClasses(t);
  // The rule is the hundreds digit: 111 becomes 201 for men only, with the tens digit cleared and
  // the units digit kept.
  t.ClassTable(1, cls::kSexRuleField) = 111;
  writeSexRule(t, 1, cls::kMaleOnly);
  EXPECT_EQ(static_cast<double>(t.ClassTable(1, cls::kSexRuleField)), 201);
  // Six significant digits remain, so 1.7241349 becomes 1.72413, while 2.5 is short enough to stay
  // as it is.
  EXPECT_EQ(asFileKeeps(1.7241349), 1.72413);
  EXPECT_EQ(asFileKeeps(2.5), 2.5);
}

TEST(ClassRules, RecommendationsByRow) {
  EXPECT_EQ(sjis::toUtf8(dispelRecommendation(1)), "０％を推奨");
  EXPECT_EQ(sjis::toUtf8(dispelRecommendation(7)), "－２０％を推奨");
  EXPECT_EQ(sjis::toUtf8(dispelRecommendation(13)), "－４０％を推奨");
  EXPECT_EQ(sjis::toUtf8(dispelRecommendation(12)), "－６０％を推奨");
  EXPECT_EQ(sjis::toUtf8(coefficientRecommendation(3)), "【1.7241推奨】");
  EXPECT_EQ(sjis::toUtf8(coefficientRecommendation(9)), "【1.7543推奨】");
  EXPECT_EQ(sjis::toUtf8(coefficientRecommendation(10)), "【1.7845推奨】");
}

}  // namespace
}  // namespace tarno::editor::classes_races

// The class editor's items of pages 2 and 3: spell learning with its
// pickers, HP dice, alignments, hit rate, attacks and chest-trap skills.

#include <gtest/gtest.h>

#include "class_rig.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "editor/classes_races/class_menus.hpp"
#include "editor/classes_races/class_pickers.hpp"
#include "editor/classes_races/class_rules.hpp"
#include "editor/classes_races/spell_items.hpp"

namespace tarno::editor::classes_races {
namespace {

using test::ClassRig;
using test::keys;
namespace cls = data::classes;
namespace settings = data::settings;

double field(ClassRig& r, int c, int f) { return r.t().ClassTable(c, f); }

// --- the write forms ---

TEST(ClassWrites, KeepEveryOtherDigit) {
  // A class cell packs several settings as decimal digits of one number, so each expected value
  // also proves that the neighbouring digits were kept.
  data::Tables t;
  test::fourClasses(t);
  // The holy limit is the tens digit and the magic limit the hundreds digit, over a units digit
  // that neither write may change. So 64 becomes 34 with holy 3 and 234 with magic 2, and a magic
  // limit equal to the scenario's 9 clears its digit again.
  t.ClassTable(1, cls::kDispelAndSpellLevelsField) = 64;
  settings::setHighestHolySpellLevel(t, 9);
  settings::setHighestMagicSpellLevel(t, 9);
  writeSpellLevelLimit(t, 1, cls::Spells::Holy, 3);
  EXPECT_EQ(static_cast<double>(t.ClassTable(1, cls::kDispelAndSpellLevelsField)), 34);
  writeSpellLevelLimit(t, 1, cls::Spells::Magic, 2);
  EXPECT_EQ(static_cast<double>(t.ClassTable(1, cls::kDispelAndSpellLevelsField)), 234);
  writeSpellLevelLimit(t, 1, cls::Spells::Magic, 9);  // the top: 0
  EXPECT_EQ(static_cast<double>(t.ClassTable(1, cls::kDispelAndSpellLevelsField)), 34);

  // The school code is the hundreds digit, so 1 with code 5 gives 501. Writing code 0 over 511
  // leaves 1: the units digit is kept, the tens digit is not.
  t.ClassTable(1, cls::kHolySchoolField) = 1;
  writeSchoolRule(t, 1, cls::Spells::Holy, 5);
  EXPECT_EQ(static_cast<double>(t.ClassTable(1, cls::kHolySchoolField)), 501);
  t.ClassTable(1, cls::kHolySchoolField) = 511;
  writeSchoolRule(t, 1, cls::Spells::Holy, 0);
  EXPECT_EQ(static_cast<double>(t.ClassTable(1, cls::kHolySchoolField)), 1);

  // The rule is split over two cells. The first takes the starting die whole, then the units
  // digits of the constant and the increase die: 20, 15 and 20 give 2050 under the kept 30000. The
  // second takes the tens digits 1 and 2, giving 12 under the kept 1200.
  t.ClassTable(1, cls::kHpUnitsField) = 30101;
  t.ClassTable(1, cls::kHpTensAndHitField) = 1234;
  writeHpRule(t, 1, 20, 15, 20);
  EXPECT_EQ(static_cast<double>(t.ClassTable(1, cls::kHpUnitsField)), 32050);
  EXPECT_EQ(static_cast<double>(t.ClassTable(1, cls::kHpTensAndHitField)), 1212);

  // The skill stands from the ten-thousands digit up, so the 12 of 124514 is replaced whole by 3.
  t.ClassTable(1, cls::kCombatField) = 124514;
  writeTrapDisarmSkill(t, 1, 3);
  EXPECT_EQ(static_cast<double>(t.ClassTable(1, cls::kCombatField)), 34514);
}

TEST(ClassWrites, AlignmentChoicesSetTheThreeRefusals) {
  struct Case {
    int choice;
    bool good, neutral, evil;
  };
  const Case cases[] = {{0, false, false, false}, {1, false, true, true},  {2, true, false, true},
                        {3, true, true, false},   {4, false, false, true}, {5, true, false, false},
                        {6, false, true, false}};
  for (const Case& c : cases) {
    data::Tables t;
    // The good refusal shares its cell with the holy school code, here the hundreds digit 5, which
    // must still read 5 after each choice.
    t.ClassTable(2, cls::kGoodExcludedField) = 510;
    writeAlignmentChoice(t, 2, c.choice);
    EXPECT_EQ(cls::alignmentExcluded(t, 2, 1), c.good) << c.choice;
    EXPECT_EQ(cls::alignmentExcluded(t, 2, 2), c.neutral) << c.choice;
    EXPECT_EQ(cls::alignmentExcluded(t, 2, 3), c.evil) << c.choice;
    EXPECT_EQ(cls::schoolCodeAsShown(t, 2, cls::Spells::Holy), 5) << c.choice;
  }
}

TEST(ClassRecommendations, ByRow) {
  EXPECT_EQ(sjis::toUtf8(hitRateRecommendation(13)), "０％を推奨");
  EXPECT_EQ(sjis::toUtf8(hitRateRecommendation(14)), "１０％を推奨");
  const char* identify[] = {"１を推奨",   "無しを推奨", "無しを推奨", "６を推奨", "無しを推奨",
                            "無しを推奨", "４を推奨",   "無しを推奨", "３を推奨", "３を推奨",
                            "無しを推奨", "３を推奨",   "３を推奨",   "２を推奨", "２を推奨"};
  for (int c = 0; c < data::kClassCount; ++c) EXPECT_EQ(sjis::toUtf8(identifyRecommendation(c)), identify[c]) << c;
  data::Tables t;
  test::fourClasses(t);
  EXPECT_EQ(sjis::toUtf8(disarmRecommendation(t, 3)), "５を推奨");
  EXPECT_EQ(sjis::toUtf8(disarmRecommendation(t, 0)), "０を推奨");
}

// --- the pickers' reading ---

TEST(ClassPickers, ClicksAndKeys) {
  // Choices are drawn 64 pixels apart and the gap between two, here 125 to 132, belongs to
  // neither. The second argument is the last choice offered: at x 530, where an 8 would stand, a
  // top of 7 gives nothing.
  EXPECT_EQ(digitAt(1, 9, 124, 400), 1);
  EXPECT_EQ(digitAt(1, 9, 125, 400), std::nullopt);
  EXPECT_EQ(digitAt(1, 9, 132, 400), std::nullopt);
  EXPECT_EQ(digitAt(1, 9, 133, 400), 2);
  EXPECT_EQ(digitAt(1, 9, 100, 384), std::nullopt);
  EXPECT_EQ(digitAt(1, 7, 530, 400), std::nullopt);

  // Four columns, 144 pixels apart, stand in two rows; from y 405 a school is its column plus 4,
  // so column 1 at x 224 gives 5.
  EXPECT_EQ(schoolAt(79, 390), std::nullopt);
  EXPECT_EQ(schoolAt(80, 390), 0);
  EXPECT_EQ(schoolAt(192, 404), 0);
  EXPECT_EQ(schoolAt(193, 390), std::nullopt);
  EXPECT_EQ(schoolAt(224, 405), 5);
  EXPECT_EQ(schoolAt(624, 431), 7);
  EXPECT_EQ(schoolAt(625, 390), std::nullopt);

  // Dice 1 to 10 fill the upper row, and the lower row goes on with 11 from y 402. Keys count on
  // in letters from A for 10 to K for 20, in either case.
  EXPECT_EQ(diceAt(59, 380), std::nullopt);
  EXPECT_EQ(diceAt(582, 380), 10);
  EXPECT_EQ(diceAt(638, 401), 10);
  EXPECT_EQ(diceAt(600, 402), std::nullopt);
  EXPECT_EQ(diceAt(10, 402), 11);
  EXPECT_EQ(diceAt(10, 373), std::nullopt);
  EXPECT_EQ(diceOfKey("K"), 20);
  EXPECT_EQ(diceOfKey("k"), 20);
  EXPECT_EQ(diceOfKey("L"), 0);
  EXPECT_EQ(diceOfKey("a"), 10);
  EXPECT_EQ(diceOfKey("7"), 7);

  EXPECT_EQ(alignmentAt(483, 390), 3);
  EXPECT_EQ(alignmentAt(605, 390), 3);
  EXPECT_EQ(alignmentAt(483, 405), std::nullopt);
  EXPECT_EQ(alignmentAt(50, 390), std::nullopt);
  EXPECT_EQ(alignmentOfKey("o"), 0);
  EXPECT_EQ(alignmentOfKey("7"), std::nullopt);
  EXPECT_EQ(alignmentOfKey("x"), std::nullopt);
}

// Holy entries 1 to 4 stand on the left and magic entries 5 to 8 on the right; an entry the class
// cannot use gives an empty item. Class 7 casts both kinds, class 1 holy alone, class 2 magic
// alone. The halves meet at x 325 on the first line but at 250 on the bottom line, where entry 0
// follows from 530.
TEST(SpellMenu, RefusalsByRowAndSchoolsAndItsClickAreas) {
  data::Tables t;
  test::fourClasses(t);
  settings::setSpellSchoolsUsed(t, true);
  struct Case {
    int cls, x, y;
    const char* item;
  };
  const Case cases[] = {
      {7, 249, 420, "4"}, {7, 250, 420, "8"}, {7, 529, 420, "8"}, {7, 530, 420, "0"}, {7, 324, 350, "1"},
      {7, 325, 350, "5"}, {7, 100, 343, ""},  {7, 100, 367, "1"}, {7, 100, 368, "2"}, {7, 100, 391, "2"},
      {7, 100, 392, "3"}, {7, 100, 414, "3"}, {7, 100, 415, "4"}, {2, 100, 350, ""},  {1, 400, 350, ""},
      {2, 400, 350, "5"}, {1, 100, 350, "1"},
  };
  for (const Case& c : cases) EXPECT_EQ(itemAt(spellMenuEntries(t, c.cls), c.x, c.y), c.item) << c.cls << " " << c.x << "," << c.y;
  settings::setSpellSchoolsUsed(t, false);
  EXPECT_EQ(itemAt(spellMenuEntries(t, 7), 100, 420), "");
  EXPECT_EQ(itemAt(spellMenuEntries(t, 7), 300, 420), "");
}

// --- the spell items ---

TEST(SpellItems, TheMenuShowsItsGroups) {
  // Class 1 has no magic spells, so key 5 and the click on its area are both refused and the menu
  // stays. The number before the words is their colour, 13 for an open entry and 5 for a refused
  // one.
  ClassRig r(keys({"g", "2", "2", "5", "click 400 350"}), [](data::Tables& t) {
    settings::setSpellSchoolsUsed(t, true);
    settings::setHighestHolySpellLevel(t, 7);
  });
  r.run();
  EXPECT_TRUE(r.drawn("12 346 1x1 13 神聖呪文を覚え始めるキャラクターレベル"));
  EXPECT_TRUE(r.drawn("333 346 1x1 5 魔法呪文を覚え始めるキャラクターレベル"));
  EXPECT_TRUE(r.drawn("545 416 1x1 13 戻る"));
}

TEST(SpellItems, LevelsByKeyAndClick) {
  // Key 0 lies outside the first picker's choices and is passed over before the 3. In the second
  // picker x 125 falls into the gap after choice 1, so the picker stays open until x 124.
  ClassRig r(keys({"g", "2", "2", "1", "0", "3", "2", "click 125 400", "click 124 400"}));
  r.run();
  EXPECT_EQ(field(r, 1, cls::kHolyStartField), 3);
  EXPECT_EQ(field(r, 1, cls::kHolyStageField), 1);
  EXPECT_TRUE(r.shows(47, 5, "3  1"));
  EXPECT_TRUE(r.drawn("82 390 4x2 13 1"));
  EXPECT_TRUE(r.drawn("594 390 4x2 13 9"));
}

TEST(SpellItems, TheHighestLevelStoresZeroForTheScenariosTop) {
  // Key 8 is above the top of 7 and is ignored. The 7 equals the top and is stored as 0, yet the
  // table shows 7, taken from the scenario's setting.
  ClassRig top(keys({"g", "2", "2", "3", "8", "7"}), [](data::Tables& t) { settings::setHighestHolySpellLevel(t, 7); });
  top.run();
  EXPECT_TRUE(top.drawn("466 390 4x2 13 7"));
  EXPECT_FALSE(top.drawn("530 390 4x2 13 8"));
  EXPECT_TRUE(top.shows(56, 5, "7"));
  EXPECT_EQ(field(top, 1, cls::kDispelAndSpellLevelsField), 0);
  ClassRig below(keys({"g", "2", "2", "3", "5", "0"}), [](data::Tables& t) { settings::setHighestHolySpellLevel(t, 7); });
  below.run();
  EXPECT_EQ(field(below, 1, cls::kDispelAndSpellLevelsField), 50);
  EXPECT_TRUE(below.shows(56, 5, "5"));  // page 2 again, from the tables
}

TEST(SpellItems, ADamagedTopStillOffersAChoice) {
  // The picker keeps its last choice between 1 and 9 whatever the scenario holds: a top of 0 still
  // offers 1, and a top of 12 ends at 9.
  ClassRig none(keys({"g", "2", "2", "3", "1"}), [](data::Tables& t) { settings::setHighestHolySpellLevel(t, 0); });
  none.run();
  EXPECT_TRUE(none.drawn("82 390 4x2 13 1"));
  EXPECT_FALSE(none.drawn("146 390 4x2 13 2"));
  EXPECT_TRUE(none.shows(56, 5, "1"));
  ClassRig wide(keys({"g", "2", "2", "3"}), [](data::Tables& t) { settings::setHighestHolySpellLevel(t, 12); });
  wide.run();
  EXPECT_TRUE(wide.drawn("594 390 4x2 13 9"));
  EXPECT_FALSE(wide.drawn("658 390 4x2 13 10"));
}

TEST(SpellItems, SchoolsByClick) {
  ClassRig r(keys({"g", "2", "2", "4", "click 200 390", "click 230 405"}), [](data::Tables& t) {
    settings::setSpellSchoolsUsed(t, true);
  });
  r.run();
  EXPECT_EQ(field(r, 1, cls::kHolySchoolField), 500);
  EXPECT_TRUE(r.shows(52, 5, "1,3"));
}

// --- HP and alignments ---

TEST(HpItem, NoDieAndNoConstantAsksAgainThenStoresTheRule) {
  // The first two zeros mean no starting die and no constant, which would leave no starting HP, so
  // the questions begin again. Then 8, C for 12 and 4 become 824, with the tens digit of 12 in the
  // other cell as 10.
  ClassRig r(keys({"g", "2", "1", "0", "0", "8", "c", "4"}));
  r.run();
  EXPECT_EQ(field(r, 1, cls::kHpUnitsField), 824);
  EXPECT_EQ(field(r, 1, cls::kHpTensAndHitField), 10);
  EXPECT_TRUE(r.shows(32, 5, "D 8 + 12  D 4"));
}

TEST(AlignmentItem, ClicksAndKeys) {
  ClassRig r(keys({"g", "2", "3", "click 500 420", "click 500 390"}));
  r.run();
  EXPECT_TRUE(r.drawn("40 383 1x1 13 0  制限なし       1  善のみ         2  中立のみ       3  悪のみ"));
  EXPECT_TRUE(r.shows(78, 5, "Ｏ"));
  EXPECT_FALSE(r.shows(70, 5, "Ｏ"));
  EXPECT_FALSE(r.shows(74, 5, "Ｏ"));
  ClassRig all(keys({"g", "2", "3", "click 500 390", "3", "o"}));
  all.run();
  EXPECT_TRUE(all.shows(70, 5, "Ｏ"));
  EXPECT_TRUE(all.shows(74, 5, "Ｏ"));
}

// --- hit rate, attacks, chest traps ---

TEST(HitRateItem, BaseThenGrowth) {
  // The base goes up in steps of 5 %, so 6 is stored for 30 %; the 7 before it is ignored. A is
  // the tenth growth choice and is stored as code 9.
  ClassRig r(keys({"h", "2", "1", "7", "6", "0", "a"}));
  r.run();
  EXPECT_EQ(cls::baseHitRateSteps(r.t(), 1), 6);
  EXPECT_EQ(cls::hitRateGrowth(r.t(), 1), 9);
  EXPECT_TRUE(r.shows(31, 5, "30"));
  EXPECT_TRUE(r.shows(35, 5, ".1%/LV"));
}

TEST(AttackCountItem, BaseAndIntervalWhileTheClassesSetIt) {
  // With 0 levels per attack the interval is left to the classes, so a second question follows the
  // base. From 56514 the base 2 goes to the tens digit and the interval 9 to the hundreds digit,
  // giving 56924. Under the rig's fixed 5 the base alone changes, giving 56534.
  ClassRig r(keys({"h", "4", "2", "2", "9"}), [](data::Tables& t) { settings::setLevelsPerAttack(t, 0); });
  r.run();
  EXPECT_EQ(field(r, 3, cls::kCombatField), 56924);
  EXPECT_TRUE(r.shows(44, 7, "2"));
  EXPECT_TRUE(r.shows(48, 7, "9"));
  ClassRig fixed(keys({"h", "4", "2", "3"}));
  fixed.run();
  EXPECT_EQ(field(fixed, 3, cls::kCombatField), 56534);
  EXPECT_TRUE(fixed.shows(44, 7, "3"));
}

TEST(ChestTrapsItem, IdentificationThenDisarming) {
  // Identification is the thousands digit and disarming the ten-thousands digit, so 2 and then 3
  // turn 56514 into 32514.
  ClassRig r(keys({"h", "4", "3", "2", "3"}));
  r.run();
  EXPECT_EQ(field(r, 3, cls::kCombatField), 32514);
  EXPECT_TRUE(r.shows(55, 7, "2"));
  EXPECT_TRUE(r.shows(59, 7, "3"));
}

}  // namespace
}  // namespace tarno::editor::classes_races

// The character editor on a sample adventurer: the choice screen's offers,
// refusals and click map, the sheet, and the field editors.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"
#include "platform/headless/script.hpp"
#include "roster_rig.hpp"

namespace tarno::editor {
namespace {

using platform::Script;
using test::RosterRig;
namespace adv = data::adventurers;
namespace settings = data::settings;
namespace pb = data::pb;
namespace field = adv::field;

using Rules = std::function<void(data::Tables&)>;

/// The rig after the character editor ran on row 0 with `script`;
/// `returned` says whether it left (rather than the script running out).
struct Edited {
  // Held by pointer so that the rig keeps its address while the result is moved out of edit().
  std::unique_ptr<RosterRig> rig;
  bool returned;
  data::Tables& t() { return *rig->tables; }
  double at(int f) { return rig->tables->CharacterTable(0, f); }
};

// The rules change the tables before the editor opens, so its first drawing already follows them.
// An empty function means the sample adventurer is used as the rig made it.
Edited edit(const Script& script, const Rules& rules = {}) {
  auto rig = std::make_unique<RosterRig>(script);
  if (rules) rules(*rig->tables);
  const bool returned = rig->edit(0);
  return {std::move(rig), returned};
}

/// Every class in use, with both kinds of spells.
void everyClassCastsBoth(data::Tables& t) {
  for (int cls = 0; cls < data::kClassCount; ++cls) t.ClassTable(cls, 0) = 1101;
}

// --- the choice screen ---

TEST(CharacterChoice, EntriesThatTheRulesSwitchOffAreHiddenAndRefused) {
  // The return flag tells whether the key was accepted. An offered entry opens its own editor,
  // which takes the "0", and the script runs out; a refused one leaves "0" to the choice screen,
  // which then returns.
  struct Case {
    const char* what;
    Rules rules;
    std::string key;
    bool offered;
  };
  // Builds a rule that empties the slots and puts item 2 into the listed ones. The count and list
  // are captured by value because the rule runs after this helper has returned.
  const auto slots = [](int count, std::vector<int> filled) {
    return [count, filled](data::Tables& t) {
      settings::setItemSlots(t, count);
      for (int slot = 1; slot <= adv::kItemSlotCount; ++slot) adv::setItemNumber(t, 0, slot, 0);
      for (int slot : filled) adv::setItemNumber(t, 0, slot, 2);
    };
  };
  // Keys N onwards stand for item slots 1 onwards, so P is slot 3, Q slot 4 and V slot 9. What
  // counts is the slot before: with 1 and 3 filled, P is refused because slot 2 is empty, although
  // slot 3 holds an item, and Q is offered because slot 3 is filled.
  const std::vector<Case> cases{
      {"no alignments", [](data::Tables& t) { settings::setAlignmentUsed(t, false); }, "3", false},
      {"alignments", [](data::Tables& t) { settings::setAlignmentUsed(t, true); }, "3", true},
      {"no sexes", [](data::Tables& t) { settings::setSexesUsed(t, false); }, "4", false},
      {"no races", [](data::Tables& t) { settings::setNoRaces(t, true); }, "5", false},
      {"ability 2 off", [](data::Tables& t) { settings::setAbilityUsed(t, 2, false); }, "b", false},
      {"ability 2 on", [](data::Tables& t) { settings::setAbilityUsed(t, 2, true); }, "B", true},
      {"first empty slot", slots(8, {1, 2}), "P", true},
      {"slot after an empty one", slots(8, {1, 2}), "Q", false},
      {"slot beyond the count", slots(8, {1, 2, 3, 4, 5, 6, 7, 8}), "V", false},
      {"slot after an emptied one", slots(8, {1, 3}), "P", false},
      {"slot after a filled one", slots(8, {1, 3}), "Q", true},
  };
  for (const Case& c : cases) {
    Edited e = edit(Script().key(c.key).key("0"), c.rules);
    EXPECT_EQ(e.returned, !c.offered) << c.what;
  }
  // With one rule off and the next on, row 3 must stay blank while row 4 keeps its key: hiding an
  // entry doesn't shift those below it.
  Edited hidden = edit(Script().key("0"), [](data::Tables& t) {
    settings::setAlignmentUsed(t, false);
    settings::setSexesUsed(t, true);
  });
  EXPECT_EQ(hidden.rig->screen().cell(0, 3).text, " ");
  EXPECT_EQ(hidden.rig->screen().cell(0, 4).text, "4");
}

// The right column's button spans x 324 to 396, and clicks count from 320 to 400, four pixels more
// on both sides. Text rows are 18 pixels high, so y 17 is still row 0, which has no entry, and y
// 20 is row 1.
TEST(CharacterChoice, ClicksTakeTheColumnsFourPixelsWiderThanTheButtons) {
  struct Case {
    int x, y;
    bool opensEditor;
  };
  const std::vector<Case> cases{{86, 20, true},   {8, 20, true},    {7, 20, false},   {89, 20, false},
                                {300, 100, false}, {50, 330, false}, {50, 17, false},  {400, 20, true},
                                {401, 20, false},  {320, 20, true}};
  for (const Case& c : cases) {
    Edited e = edit(Script().click(c.x, c.y).key("0"));
    EXPECT_EQ(e.returned, !c.opensEditor) << c.x << "," << c.y;
  }
  // A click on the leaving button ends the editor without a key press.
  EXPECT_TRUE(edit(Script().click(494, 386)).returned);
}

TEST(CharacterChoice, TheFillRowShowsItsKeyAndButtonWhateverTheItemSlots) {
  for (const int itemSlots : {8, 10}) {
    Edited e = edit(Script().key("0"), [itemSlots](data::Tables& t) { settings::setItemSlots(t, itemSlots); });
    EXPECT_EQ(e.rig->screen().cell(39, 16).text, "X") << itemSlots;
    const auto& log = e.rig->screen().drawLog();
    EXPECT_NE(std::find_if(log.begin(), log.end(),
                           [](const platform::DrawOp& op) {
                             // Row 16 begins at 16 * 18 = 288 and ends at 305, so the button frame
                             // lines up with the key letter checked above.
                             return op.kind == platform::DrawOp::Kind::Box && op.colour == 15 && op.x1 == 324 &&
                                    op.y1 == 288 && op.x2 == 396 && op.y2 == 305;
                           }),
              log.end())
        << itemSlots;
  }
}

// The click at (330, 300) falls in the right column on row 16 (300 / 18), the same entry as key X.
// Bringing home removes the thousands from 3005 and leaves level 5.
TEST(CharacterChoice, XFillsTheAbilitiesAndYBringsAnAdventurerOutsideThePartyToTown) {
  Edited filled = edit(Script().click(330, 300).key("0"), [](data::Tables& t) { settings::setNormalAbilityMaximum(t, 18); });
  for (int a = 1; a <= 8; ++a) EXPECT_EQ(adv::ability(filled.t(), 0, a), 18) << a;

  Edited outside = edit(Script().key("Y").key("0"), [](data::Tables& t) { t.CharacterTable(0, field::kPlaceAndLevel) = 3005; });
  EXPECT_EQ(outside.at(field::kPlaceAndLevel), 5);
  EXPECT_EQ(outside.rig->at(39, 17).find("Y"), std::string::npos);

  // PartyState names this adventurer as a party member, so Y must be refused and the place digit 3
  // stays.
  Edited member = edit(Script().key("y").key("0"), [](data::Tables& t) {
    t.CharacterTable(0, field::kPlaceAndLevel) = 3005;
    t.PartyState(0) = 2;
    t.PartyState(2) = 1;
  });
  EXPECT_EQ(member.at(field::kPlaceAndLevel), 3005);
}

// --- the sheet ---

TEST(CharacterSheet, ShowsTheConditionWordsPoisonFirst) {
  // The condition is read digit by digit: the thousands mean poison and the hundreds paralysis, so
  // 1101 shows both words. 20000 is dead and 30000 lost. 11 has neither of these digits, yet is
  // not the plain 1 of a normal condition, so the line stays empty.
  struct Case {
    double condition;
    std::string words;
  };
  const std::vector<Case> cases{{1, "正常"},        {1101, "毒     麻痺"}, {11, ""},
                                {20000, "死亡"},    {30000, "消失"},        {1001, "毒"}};
  for (const Case& c : cases) {
    Edited e = edit(Script().key("0"), [&c](data::Tables& t) { t.CharacterTable(0, field::kCondition) = c.condition; });
    EXPECT_EQ(e.rig->span(13, 9, 20), c.words) << c.condition;
  }
  // 11000 combines a ten-thousands digit of 1 with poison. The word for the former comes from the
  // names table, stored as Shift-JIS, so it is converted before the comparison.
  Edited stoned = edit(Script().key("0"), [](data::Tables& t) { t.CharacterTable(0, field::kCondition) = 11000; });
  EXPECT_EQ(stoned.rig->span(13, 9, 20), "毒     " + sjis::toUtf8(stoned.t().ConditionNames(5)));
}

// Under spell system 1 the counter holds one digit per level with level 1 lowest, so 321 is
// printed as 1 2 3. Under system 2 the same 321 is a total. An age of -32000 is the starting point
// and shows as 15 years.
TEST(CharacterSheet, ShowsNumbersInTheScreensFormAndPointsByLevelOrAsATotal) {
  Edited byLevel = edit(Script().key("0"), [](data::Tables& t) {
    settings::setSpellSystem(t, 1);
    settings::setHighestHolySpellLevel(t, 3);
    t.CharacterCounters(0, adv::counter::kHolyPointsMax) = 321;
    t.CharacterTable(0, field::kAge) = -32000;
    adv::setAbility(t, 0, 1, 5);
    adv::setAbility(t, 0, 2, 0);
  });
  EXPECT_EQ(byLevel.rig->at(17, 0), "Character  No.  1");
  EXPECT_EQ(byLevel.rig->span(2, 8, 14), "年齢　     15");
  EXPECT_EQ(byLevel.rig->at(41, 3), "ＭＰ(神)   1  2  3");
  // Abilities are padded to two cells, and a zero is printed as a digit rather than left blank.
  EXPECT_EQ(byLevel.rig->at(13, 10).substr(0, 2), " 5");
  EXPECT_EQ(byLevel.rig->at(13, 11).substr(0, 2), " 0");

  Edited total = edit(Script().key("0"), [](data::Tables& t) {
    settings::setSpellSystem(t, 2);
    t.CharacterCounters(0, adv::counter::kHolyPointsMax) = 321;
  });
  EXPECT_EQ(total.rig->at(41, 3), "ＭＰ(神)     321");
}

// --- name, class, alignment, sex, race ---

TEST(NameEditor, CutsTheNameToTwelveBytesNeverInsideACharacter) {
  struct Case {
    std::string answer, name;
  };
  const std::vector<Case> cases{
      {"ABCDEFGHIJKLMN", "ABCDEFGHIJKL"},
      {"あいうえおかき", "あいうえおか"},
      {"Aあいうえおか", "Aあいうえお"},  // the sixth character would be split
  };
  for (const Case& c : cases) {
    Edited e = edit(Script().key("1").line(c.answer).key("0"));
    EXPECT_EQ(sjis::toUtf8(e.t().CharacterNames(0)), c.name);
    EXPECT_TRUE(e.returned);
  }
}

TEST(NameEditor, AnEmptyAnswerKeepsANameAndIsAskedAgainWithoutOne) {
  // An empty answer means "no change", which is possible only while there is a name to keep. The
  // second half starts without one, so the question has to come back until a usable name is typed.
  Edited kept = edit(Script().key("1").line("").key("0"), [](data::Tables& t) { t.CharacterNames(0) = "Old"; });
  EXPECT_EQ(kept.t().CharacterNames(0), "Old");
  EXPECT_TRUE(kept.returned);

  // A name the user file cannot hold as one item is refused by the line input.
  Edited asked = edit(Script().key("1").line("").line("A,B").line("New").key("0"),
                      [](data::Tables& t) { t.CharacterNames(0) = ""; });
  EXPECT_EQ(asked.t().CharacterNames(0), "New");
  EXPECT_TRUE(asked.returned);
}

// The script ends right after the refused answer, which freezes the screen at the repeated
// question. The prompt must still be on row 20 with the notice on row 21; a second prompt on row
// 22 would mean that the screen had moved on.
TEST(NameEditor, ANameTheFileCannotHoldIsAskedAgainInItsPlace) {
  for (const std::string refused : {"Bob,Jr", "\"Q", "a:b"}) {
    Edited e = edit(Script().key("1").line(refused));
    EXPECT_FALSE(e.returned) << refused;
    EXPECT_EQ(e.rig->at(0, 21), "もう一度入力してください") << refused;
    EXPECT_EQ(e.rig->at(23, 20), "名前は何にしますか ?") << refused;
    EXPECT_EQ(e.rig->at(0, 22).find("名前"), std::string::npos) << refused;
  }
}

// Classes are laid out five to a row from y 378, 18 pixels high: y 395 is still the first row, 396
// starts class 5 and 414 class 10. The first column takes x 8 to 120. Keys run from 1 to 9 and on
// through A to F, so "a" is class 9 and "F" class 14; "Z" is ignored.
TEST(ClassEditor, ClicksAndKeysChooseAClassInUse) {
  struct Case {
    Script input;
    int cls;
  };
  const std::vector<Case> cases{
      {Script().click(7, 380).click(8, 380), 0},     {Script().click(121, 380).click(120, 380), 0},
      {Script().click(60, 377).click(60, 395), 0},   {Script().click(60, 396), 5},
      {Script().click(60, 414), 10},                 {Script().click(520, 420), 14},
      {Script().key("a"), 9},                        {Script().key("Z").key("F"), 14},
      {Script().key("3").key("2"), 1},  // class 2 is not in use
  };
  for (const Case& c : cases) {
    Script s = test::joined(Script().key("2"), c.input);
    s.key("0");
    Edited e = edit(s, [](data::Tables& t) {
      // Class 2 is switched off, so key 3 does nothing and the following key 2 chooses class 1.
      for (int cls = 0; cls < data::kClassCount; ++cls) data::classes::setInUse(t, cls, cls != 2);
      // With schools unused the class change must not ask for them, and the stored 12000 has to
      // survive.
      settings::setSpellSchoolsUsed(t, false);
      t.CharacterTable(0, field::kSpellSchools) = 12000;
    });
    EXPECT_EQ(adv::classRow(e.t(), 0), c.cls);
    EXPECT_EQ(e.at(field::kSpellSchools), 12000);
    EXPECT_TRUE(e.returned);
  }
}

// The holy school is the thousands digit and the magic one the ten-thousands digit. A click left
// of 288 gives 0, 288 to 352 gives 1, and 353 gives 2. Holy at 287 and magic at 353 thus store
// 20000, while the reverse stores 2000.
TEST(ClassEditor, WithSchoolsAsksTheHolySchoolThenTheMagicOne) {
  struct Case {
    int holyX, magicX;
    double schools;
  };
  const std::vector<Case> cases{{287, 353, 20000}, {288, 352, 11000}, {353, 287, 2000}};
  for (const Case& c : cases) {
    Edited e = edit(Script().key("2").key("1").click(c.holyX, 400).click(c.magicX, 431).key("0"), [](data::Tables& t) {
      everyClassCastsBoth(t);
      settings::setSpellSchoolsUsed(t, true);
      t.CharacterTable(0, field::kSpellSchools) = 0;
    });
    EXPECT_EQ(e.at(field::kSpellSchools), c.schools) << c.holyX;
    EXPECT_TRUE(e.returned);
  }
  // The keys are one above the stored digit: 3 for holy stores 2000 and 2 for magic adds 10000,
  // together 12000.
  Edited keys = edit(Script().key("2").key("1").key("3").key("2").key("0"), [](data::Tables& t) {
    everyClassCastsBoth(t);
    settings::setSpellSchoolsUsed(t, true);
    t.CharacterTable(0, field::kSpellSchools) = 0;
  });
  EXPECT_EQ(keys.at(field::kSpellSchools), 12000);
}

// In 12314 the ten-thousands digit is the sex, the thousands the race and the hundreds the
// alignment; an edit replaces its own digit and leaves the final 14 alone. Key 1 stores 1 for the
// alignment but 0 for sex and race. Where a case has several clicks or keys, the earlier ones miss
// and the last one chooses.
TEST(ButtonChoosers, AlignmentSexAndRaceTakeTheirClickBoundsAndKeys) {
  struct Case {
    std::string entry;
    Script input;
    double identity;  ///< field 1 after, from 12314
  };
  const std::vector<Case> cases{
      {"3", Script().click(267, 400), 12114}, {"3", Script().click(268, 400), 12214},
      {"3", Script().click(372, 400), 12214}, {"3", Script().click(373, 400), 12314},
      {"3", Script().click(300, 397).key("1"), 12114},
      {"4", Script().click(327, 400), 2314},  {"4", Script().click(328, 400), 12314},
      {"4", Script().key("1"), 2314},
      {"5", Script().click(190, 380).click(100, 414).click(200, 396), 15314},
      {"5", Script().key("9").key("1"), 10314},
  };
  for (const Case& c : cases) {
    Script s = test::joined(Script().key(c.entry), c.input);
    s.key("0");
    Edited e = edit(s, [](data::Tables& t) {
      t.CharacterTable(0, field::kIdentity) = 12314;
      settings::setAlignmentUsed(t, true);
      settings::setSexesUsed(t, true);
      settings::setNoRaces(t, false);
      for (int race = 0; race < data::kRaceCount; ++race) data::races::setInUse(t, race, true);
    });
    EXPECT_EQ(e.at(field::kIdentity), c.identity) << c.entry;
    EXPECT_TRUE(e.returned) << c.entry;
  }
}

// --- typed numbers ---

TEST(TypedFields, LevelHpAndAgeTakeTheWholePartWithinTheirRange) {
  // Unacceptable answers are asked again, so a case passes through its refusals and ends with the
  // one that counts. Fractions are cut, not rounded: 12.9 becomes level 12, and place 3 stays in
  // front as 3012. Age is stored in days of 365-day years from -32000 at 15, so 180 gives -32000 +
  // 165 * 365 = 28225.
  struct Case {
    std::string entry;
    std::vector<std::string> answers;
    int f;
    double value;
  };
  const std::vector<Case> cases{
      {"6", {"0", "1000", "abc", "", "12.9"}, field::kPlaceAndLevel, 3012},
      {"6", {"999"}, field::kPlaceAndLevel, 3999},
      {"7", {"0", "10000", "5000"}, field::kHitPoints, 5000},
      {"8", {"14", "181", "123456789012", "15"}, field::kAge, -32000},
      {"8", {"180"}, field::kAge, 28225},
  };
  for (const Case& c : cases) {
    Script s = Script().key(c.entry);
    for (const std::string& a : c.answers) s.line(a);
    s.key("0");
    Edited e = edit(s, [](data::Tables& t) { t.CharacterTable(0, field::kPlaceAndLevel) = 3005; });
    EXPECT_EQ(e.at(c.f), c.value) << c.answers.back();
    EXPECT_TRUE(e.returned) << c.answers.back();
  }
  // Typing hit points sets the maximum along with the current value.
  Edited hp = edit(Script().key("7").line("5000").key("0"));
  EXPECT_EQ(hp.at(field::kMaxHitPoints), 5000);
  // The script stops after the refused 0, so the range hint and the repeated question can be read
  // from the screen. The rfind at position 0 tests how the line begins, whatever follows it.
  Edited asked = edit(Script().key("7").line("0"));
  EXPECT_EQ(asked.rig->at(23, 22), "Input  1 - 9999");
  EXPECT_EQ(asked.rig->at(19, 20).rfind("ＨＰをいくつにしますか ?  ", 0), 0u);
}

// Unlike the level, these counters round, so 12.6 becomes 13, and an empty answer is taken as 0.
// 1E20 is far more than an int can hold, so the range has to be judged before the number is
// narrowed.
TEST(TypedFields, ExperienceAndGoldRoundToTheNearestAndRefuseWhatIsBeyond) {
  struct Case {
    std::string entry;
    std::vector<std::string> answers;
    int counter;
    int value;
  };
  const std::vector<Case> cases{
      {"I", {"2000000000", "1E20", "-1", "1999999999"}, adv::counter::kExperience, 1999999999},
      {"i", {""}, adv::counter::kExperience, 0},
      {"I", {"12.6"}, adv::counter::kExperience, 13},
      {"J", {"1000000000", "999999999"}, adv::counter::kGold, 999999999},
  };
  for (const Case& c : cases) {
    Script s = Script().key(c.entry);
    for (const std::string& a : c.answers) s.line(a);
    s.key("0");
    Edited e = edit(s);
    EXPECT_EQ(e.t().CharacterCounters(0, c.counter).value(), c.value) << c.answers.back();
    EXPECT_TRUE(e.returned);
  }
}

// One pixel separates the two choices: y 414 is row 23, lost, and y 413 is row 22, normal.
// Choosing lost leaves the hit points at 3.
TEST(ConditionEditor, LostChangesOnlyTheConditionAndNormalRepairs) {
  Edited lost = edit(Script().key("9").click(300, 414).key("0"), [](data::Tables& t) {
    t.CharacterTable(0, field::kHitPoints) = 3;
    t.CharacterTable(0, field::kMaxHitPoints) = 10;
  });
  EXPECT_EQ(lost.at(field::kCondition), 30000);
  EXPECT_EQ(lost.at(field::kHitPoints), 3);

  // Every field starts out unfit for a living adventurer. Repair raises a zero alignment, level
  // and maximum to 1 (identity 1 becomes 101, and 2000 becomes 2001), then hit points 7 are
  // brought down to the new maximum of 1.
  Edited repaired = edit(Script().key("9").click(300, 413).key("0"), [](data::Tables& t) {
    t.CharacterTable(0, field::kCondition) = 30000;
    t.CharacterTable(0, field::kIdentity) = 1;
    t.CharacterTable(0, field::kPlaceAndLevel) = 2000;
    t.CharacterTable(0, field::kMaxHitPoints) = 0;
    t.CharacterTable(0, field::kHitPoints) = 7;
  });
  EXPECT_EQ(repaired.at(field::kCondition), 1);
  EXPECT_EQ(repaired.at(field::kIdentity), 101);
  EXPECT_EQ(repaired.at(field::kPlaceAndLevel), 2001);
  EXPECT_EQ(repaired.at(field::kMaxHitPoints), 1);
  EXPECT_EQ(repaired.at(field::kHitPoints), 1);
}

// --- abilities and points ---

TEST(AbilityEditor, TypedValuesReplaceOnePairAndKeepTheRest) {
  struct Case {
    std::string key;
    std::vector<std::string> answers;
    double field10;
  };
  const std::vector<Case> cases{
      {"A", {"12"}, 31215},
      {"b", {"9"}, 30809},
      {"A", {"0", "19", "", "15.7"}, 31515},
  };
  for (const Case& c : cases) {
    Script s = Script().key(c.key);
    for (const std::string& a : c.answers) s.line(a);
    s.key("0");
    Edited e = edit(s, [](data::Tables& t) {
      settings::setSpecialAbilityMaximum(t, 18);
      settings::setAbilityUsed(t, 1, true);
      settings::setAbilityUsed(t, 2, true);
      t.CharacterTable(0, field::kFirstAbilities) = 30815;
    });
    EXPECT_EQ(e.at(field::kFirstAbilities), c.field10) << c.answers.back();
    EXPECT_TRUE(e.returned);
  }
}

// These maximum settings are offsets from the race's base, with 50 as zero: 45 on a base of 12
// allows 12 - 5 = 7, so 8 is refused. In the fill case 53 adds 3, which takes a base of 10 + a to
// 13 + a.
TEST(AbilityEditor, ARelativeMaximumFollowsTheRace) {
  const Rules relative = [](data::Tables& t) {
    settings::setSpecialAbilityMaximum(t, 45);
    settings::setAbilityUsed(t, 1, true);
    data::races::setBaseAbility(t, adv::race(t, 0), 1, 12);
  };
  Edited asked = edit(Script().key("A").line("8"), relative);
  EXPECT_EQ(asked.rig->at(23, 21), "Input 1 - 7");
  Edited e = edit(Script().key("A").line("8").line("7").key("0"), relative);
  EXPECT_EQ(adv::ability(e.t(), 0, 1), 7);

  Edited filled = edit(Script().key("X").key("0"), [](data::Tables& t) {
    settings::setNormalAbilityMaximum(t, 53);
    for (int a = 1; a <= 8; ++a) data::races::setBaseAbility(t, adv::race(t, 0), a, 10 + a);
  });
  for (int a = 1; a <= 8; ++a) EXPECT_EQ(adv::ability(filled.t(), 0, a), 13 + a) << a;
}

// A setting of 99 means base + 49, here 70 + 49 = 119. An ability has two digits in the packed
// field, so without the stop at 99 it would spill into its neighbour or into the marks digit 3.
TEST(AbilityEditor, AMaximumBeyondTwoDigitsStopsAt99AndKeepsTheOneTimeMarks) {
  Edited filled = edit(Script().key("X").key("0"), [](data::Tables& t) {
    settings::setNormalAbilityMaximum(t, 99);
    for (int a = 1; a <= 8; ++a) data::races::setBaseAbility(t, adv::race(t, 0), a, 70);
    t.CharacterTable(0, field::kFirstAbilities) = 30815;
  });
  EXPECT_EQ(filled.at(field::kFirstAbilities), 39999);

  Edited typed = edit(Script().key("A").line("100").line("99").key("0"), [](data::Tables& t) {
    settings::setSpecialAbilityMaximum(t, 99);
    settings::setAbilityUsed(t, 1, true);
    data::races::setBaseAbility(t, adv::race(t, 0), 1, 70);
    t.CharacterTable(0, field::kFirstAbilities) = 30815;
  });
  EXPECT_EQ(typed.at(field::kFirstAbilities), 39915);
}

// A click on the ability opens a grid instead of the typed question, and key 5 has no effect
// there. Numbers stand 36 pixels apart, 17 to a row, so 12 is drawn at 52 + 11 * 36 = 448 and 18
// starts the second row at 52.
TEST(AbilityEditor, AClickOffersTheGridFromOneToTheMaximum) {
  const Rules abilityRules = [](data::Tables& t) {
    settings::setSpecialAbilityMaximum(t, 18);
    settings::setAbilityUsed(t, 1, true);
    adv::setAbility(t, 0, 1, 3);
  };
  Edited chosen = edit(Script().click(50, 185).key("5").click(448, 210).click(449, 210).key("0"), abilityRules);
  EXPECT_EQ(adv::ability(chosen.t(), 0, 1), 12);
  EXPECT_EQ(chosen.rig->at(13, 10).substr(0, 2), "12");
  EXPECT_TRUE(chosen.returned);

  // Leaving the grid open lets its texts be checked: 18 is the last number drawn, and 19 must be
  // absent.
  Edited shown = edit(Script().click(50, 185), abilityRules);
  EXPECT_EQ(shown.rig->at(19, 5), "能力値をいくつにしますか ?");
  EXPECT_EQ(shown.rig->at(19, 7), "（キーボード入力はできません）");
  EXPECT_EQ(shown.rig->at(19, 9), "現在は  3");
  const std::vector<std::string> texts = shown.rig->graphicTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "448 205 1x1 13  12"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "52 241 1x1 13  18"), texts.end());
  EXPECT_EQ(std::find(texts.begin(), texts.end(), "88 241 1x1 13  19"), texts.end());
}

// Under system 1 a full school is a 9 for each level, so seven levels give 9999999 and nine give
// 999999999, still within an int. Under system 2 the counter is a plain total, 252 for seven
// levels. A refusal leaves the 5 and 6 set beforehand; "-" and "0" count as no.
TEST(SpellPoints, YesFillsEveryLevelOfTheSchoolAndNoChangesNothing) {
  struct Case {
    std::string entry;
    int system, levels;
    Script answer;
    int left, maximum;  ///< the school's counters after, from 5 and 6
  };
  const std::vector<Case> cases{
      {"K", 1, 7, Script().click(256, 398), 9999999, 9999999},
      {"L", 1, 9, Script().key("y"), 999999999, 999999999},
      {"K", 2, 7, Script().click(312, 431), 252, 252},
      {"K", 2, 7, Script().click(313, 400), 5, 6},
      {"K", 2, 7, Script().click(250, 400).click(300, 397).key("n"), 5, 6},
      {"K", 1, 7, Script().key("-"), 5, 6},
      {"K", 1, 7, Script().key("0"), 5, 6},
  };
  for (const Case& c : cases) {
    Script s = test::joined(Script().key(c.entry), c.answer);
    s.key("0");
    const int school = c.entry == "K" ? 0 : 1;
    Edited e = edit(s, [&c, school](data::Tables& t) {
      settings::setSpellSystem(t, c.system);
      // The other school gets a highest level of 1, so filling by the wrong school's limit would
      // show up in the result.
      settings::setHighestHolySpellLevel(t, school == 0 ? c.levels : 1);
      settings::setHighestMagicSpellLevel(t, school == 1 ? c.levels : 1);
      // The counters of the magic school lie two places after those of the holy one, hence the 2 *
      // school.
      t.CharacterCounters(0, adv::counter::kHolyPointsLeft + 2 * school) = 5;
      t.CharacterCounters(0, adv::counter::kHolyPointsMax + 2 * school) = 6;
    });
    EXPECT_EQ(e.t().CharacterCounters(0, adv::counter::kHolyPointsLeft + 2 * school).value(), c.left);
    EXPECT_EQ(e.t().CharacterCounters(0, adv::counter::kHolyPointsMax + 2 * school).value(), c.maximum);
    EXPECT_TRUE(e.returned);
  }
}

// --- spell memory and items ---

TEST(SpellMemory, AClickAnywhereInASpellsColumnRowTogglesItsDigit) {
  Edited e = edit(Script().key("M").key("5").click(150, 80).click(20, 95).click(639, 350).click(20, 110).click(500, 400).key("0"),
                  [](data::Tables& t) {
                    // Spell 7 is switched off, so the click on its row must leave the tens digit
                    // of field 25 at 0.
                    for (int spell = 1; spell <= 80; ++spell) data::spells::setUseFlag(t, spell, spell != 7);
                    for (int f = 24; f <= 39; ++f) t.CharacterTable(0, f) = 0;
                  });
  EXPECT_EQ(e.at(24), 10000);  // spell 5
  EXPECT_EQ(e.at(25), 1);      // spell 6; spell 7 is not in use
  EXPECT_EQ(e.at(39), 10000);  // spell 80
  EXPECT_TRUE(e.returned);
}

// A chosen item is stored as 10000 plus its number, the 10000 marking it identified. A page holds
// 120 items: the last cell of the first page is 120, two page turns lead to 241, and a third comes
// round to item 1. Clearing stores a bare 0.
TEST(ItemSlots, ACellChoosesTheItemIdentifiedAndNothingEmptiesTheSlot) {
  struct Case {
    Script clicks;
    double slot1;
  };
  const std::vector<Case> cases{
      {Script().click(639, 359), 10120},
      {Script().click(600, 400).click(496, 425).click(26, 0), 10241},
      {Script().click(600, 400).click(600, 400).click(600, 400).click(109, 17), 10001},
      {Script().click(300, 370).click(110, 400), 0},
  };
  for (const Case& c : cases) {
    Script s = test::joined(Script().key("N").key("5"), c.clicks);
    s.key("0");
    // The old 1005 has a thousands digit and another number, so the expected values also prove
    // that nothing of the former content is carried over.
    Edited e = edit(s, [](data::Tables& t) { t.CharacterTable(0, field::kFirstItemSlot) = 1005; });
    EXPECT_EQ(e.at(field::kFirstItemSlot), c.slot1);
    EXPECT_TRUE(e.returned);
  }
}

// The script ends with the list open. With the parameter at 1, both the number and the name of
// item 1 are drawn with 5, and the name is cut to ten characters.
TEST(ItemSlots, ItemOneIsDimmedOnlyAfterTheEndItemQuestion) {
  Edited e = edit(Script().key("N"), [](data::Tables& t) { t.ParameterBlock(pb::kItemOneDimmed) = 1; });
  const std::vector<std::string> texts = e.rig->graphicTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "10 0 1x1 5  1"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "28 0 1x1 5 Broken Ite"), texts.end());
}

}  // namespace
}  // namespace tarno::editor

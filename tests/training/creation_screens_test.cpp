// The creation's screens in-process: the answer buttons' click bounds, the
// race list's numbering, the allocation's click areas and its value printed
// after a renamed ability, the class choice's rows, the school bar's clicks
// and keys, and the shared parameter block left alone.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"
#include "data/parameter_block.hpp"
#include "guild_rig.hpp"

namespace tarno::training::test {
namespace {

using platform::Script;
namespace adv = data::adventurers;
namespace classes = data::classes;
namespace races = data::races;
namespace settings = data::settings;

// The creation under test writes its adventurer to this row, and the tests read abilities, sex,
// class and school back from it.
constexpr int kRow = 0;

/// Into the provisional creation of row 0 (script lines).
const std::string kProvisional = "key 7\n";
/// On to the allocation: alignment good, race 1.
const std::string kToAllocation = kProvisional + "key 1\nkey 1\n";
/// Every bonus point spent (the refused raises change nothing), then on
/// to the class choice.
std::string toClassChoice() {
  // The raises all go to ability 1 and none to the others, which the class test's requirement on
  // ability 1 relies on.
  std::string s = kToAllocation;
  for (int i = 0; i < 40; ++i) s += "key 1\n";
  return s + "key 0\n";
}

// The cases pin both sides of the button edges. x counts from 200 to 328. The good button covers y
// 218 to 268, the next begins at 272 and has ended by 323, and the last covers 326 to 376, so the
// buttons start 54 pixels apart with a dead strip between them.
TEST(CreationScreens, TheAlignmentButtonsTakeTheirOwnPixelsOnly) {
  struct Case {
    int x, y;
    const char* shown;  // the alignment's word at (9, 3), blank when none was taken
  };
  const std::vector<Case> cases{
      {200, 240, "Ｇ"}, {328, 240, "Ｇ"}, {200, 218, "Ｇ"}, {200, 268, "Ｇ"}, {199, 240, " "}, {329, 240, " "},
      {200, 217, " "},  {200, 269, " "},  {200, 271, " "},  {200, 272, "Ｎ"}, {200, 323, " "}, {200, 325, " "},
      {200, 326, "Ｅ"}, {200, 376, "Ｅ"}, {200, 377, " "},
  };
  for (const Case& c : cases) {
    // A fresh rig per case keeps one click from following another. The script ends with that
    // click, so the cell read below shows what it alone brought about.
    GuildRig r(Script::parse(kProvisional + "click " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n"));
    r.train();
    EXPECT_TRUE(r.textAt(9, 3, c.shown)) << c.x << "," << c.y;
  }
}

TEST(CreationScreens, TheSexButtonsAndTheModifiersTheyShow) {
  struct Case {
    int x, y;
    const char* shown;
  };
  // x 208 and 320 are the outermost columns that count, with 207 and 321 just outside them. For
  // the second button y 300 is a hit and y 323 is already below it.
  const std::vector<Case> cases{{208, 240, "男性"}, {320, 240, "男性"}, {207, 240, "  "}, {321, 240, "  "},
                                {208, 300, "女性"}, {208, 323, "  "}};
  for (const Case& c : cases) {
    GuildRig r(Script::parse(kProvisional + "key 1\nclick " + std::to_string(c.x) + " " + std::to_string(c.y) + "\n"));
    settings::setSexesUsed(r.t, true);
    // With ability 3 off, its column has to stay blank instead of closing up: the modifiers stand
    // 5 columns apart from 42, so the fourth is still expected at 57 and not at 52.
    settings::setAbilityUsed(r.t, 3, false);
    r.t.SystemSettings(47) = 98;  // a man: +3, +4, (ability 3 unused), -5
    r.train();
    EXPECT_TRUE(r.textAt(9, 4, c.shown)) << c.x << "," << c.y;
    // A blank expectation means the click was refused and no sex was taken, so the modifiers are
    // read in those cases alone.
    if (c.shown[0] == ' ') {
      EXPECT_TRUE(r.textAt(42, 13, " 3 "));
      EXPECT_TRUE(r.textAt(47, 13, " 4 "));
      EXPECT_TRUE(r.textAt(51, 11, "    "));
      EXPECT_TRUE(r.textAt(52, 13, "   "));
      EXPECT_TRUE(r.textAt(57, 13, "-5 "));
    }
  }
}

TEST(CreationScreens, AnotherScreensParameterBlockCellsOutliveACreationWithSexes) {
  std::string keys = kProvisional + "key 1\nkey 2\nkey 1\n";
  // Thirty presses for each of abilities 1 to 8, 240 in all, so that points one ability would not
  // take can still go to another before key 0 moves on.
  for (const char* ability : {"1", "2", "3", "4", "5", "6", "7", "8"}) {
    for (int i = 0; i < 30; ++i) keys += std::string("key ") + ability + "\n";
  }
  GuildRig r(Script::parse(keys + "key 0\nkey 1\n"));
  settings::setSexesUsed(r.t, true);
  r.t.SystemSettings(49) = 9999;
  r.t.SystemSettings(50) = 9999;
  // A nonzero marker shows up a cell that was cleared as well as one that was overwritten with
  // another value.
  for (int e = 1; e <= 10; ++e) r.t.ParameterBlock(e) = 7;
  r.train();
  // These checks come before the marker check because untouched cells would prove nothing if the
  // creation had stopped early. The ability is compared with "at least" since raises may add to
  // the 1 + 4 = 5 it starts from.
  EXPECT_GE(r.t.CharacterTable(kRow, adv::field::kMaxHitPoints), 1) << "the creation went through to its class";
  EXPECT_EQ(adv::sex(r.t, kRow), adv::Sex::kFemale);
  EXPECT_GE(adv::ability(r.t, kRow, 1), 5) << "base 1 and a woman's +4";
  for (int e = 1; e <= 10; ++e) EXPECT_EQ(r.t.ParameterBlock(e), 7) << e;
}

TEST(CreationScreens, TheRaceListNumbersTheRacesInUseWithoutGaps) {
  struct Case {
    std::string extra;
    const char* race;  // shown at (9, 5) on the allocation; empty while still choosing
  };
  // Races 0, 3 and 5 become entries 1, 2 and 3, so key 3 takes Elf while keys 4 and 0 are refused.
  // Clicks follow the same numbering: y 174 hits the second entry, which is Dwarf and not race 1.
  // y 170 lies between two entries, and x 185 is just past the right edge at 184.
  std::vector<Case> cases;
  cases.push_back({"key 3\n", "Elf"});
  cases.push_back({"key 4\nkey 0\n", ""});
  cases.push_back({"click 24 138\n", "Human"});
  cases.push_back({"click 184 168\n", "Human"});
  cases.push_back({"click 100 170\n", ""});
  cases.push_back({"click 100 174\n", "Dwarf"});
  cases.push_back({"click 185 150\n", ""});
  for (Case& c : cases) {
    GuildRig r(Script::parse(kProvisional + "key 1\n" + c.extra));
    races::setInUse(r.t, 3, true);
    races::setInUse(r.t, 5, true);
    r.t.RaceNames(0) = "Human";
    r.t.RaceNames(3) = "Dwarf";
    r.t.RaceNames(5) = "Elf";
    r.train();
    // Row 5 holds the question until a race is taken and the race's name afterwards, so the same
    // row tells both outcomes apart.
    if (*c.race == '\0') {
      EXPECT_TRUE(r.rowHas(5, "種族は何にしますか ?")) << c.extra;
    } else {
      EXPECT_TRUE(r.textAt(9, 5, c.race)) << c.extra;
    }
  }
}

TEST(CreationScreens, TheAllocationsClickAreasAndItsLimits) {
  struct Case {
    const char* what;
    std::string extra;
    int value, points;  // ability 1 and the points left, from 1 and 10
  };
  std::string everyPoint;
  for (int i = 0; i < 11; ++i) everyPoint += "key 1\n";
  // UP reaches from x 152 to 199 and DOWN from 241 to 288. "DOWN after UP" goes 1, 2, 3 and back
  // to 2, which leaves 10 - 2 + 1 = 9 points. At the lower limit DOWN must not hand a point back,
  // so 10 stay.
  std::vector<Case> cases;
  cases.push_back({"UP's left edge", "click 152 140\n", 2, 9});
  cases.push_back({"UP's right edge", "click 199 168\n", 2, 9});
  cases.push_back({"between the buttons", "click 200 140\nclick 240 140\n", 1, 10});
  cases.push_back({"DOWN at its lower limit", "click 241 140\n", 1, 10});
  cases.push_back({"DOWN after UP", "key 1\nkey 1\nclick 288 140\n", 2, 9});
  cases.push_back({"right of DOWN", "key 1\nclick 289 140\n", 2, 9});
  cases.push_back({"above the bands", "click 160 137\n", 1, 10});
  cases.push_back({"between two bands", "click 160 169\nclick 160 173\n", 1, 10});
  // Eleven presses against ten points: the value stops at 1 + 10 = 11 and the last press is
  // refused.
  cases.push_back({"every point and one more", everyPoint, 11, 0});
  // The result depends on LEFT raising and RIGHT lowering: 1, 2, 1, 2. With the two swapped, the
  // first LEFT would be refused at the limit and the value would end at 1.
  cases.push_back({"the cursor keys", "key LEFT\nkey RIGHT\nkey LEFT\n", 2, 9});
  for (Case& c : cases) {
    GuildRig r(Script::parse(kToAllocation + c.extra));
    r.t.SystemSettings(80) = 1060;  // minimum and maximum 10: ten points without a draw
    r.train();
    EXPECT_EQ(adv::ability(r.t, kRow, 1), c.value) << c.what;
    // The blank after the number is part of the check: going from 10 to 9 without wiping the
    // second digit would leave "90" on the screen.
    EXPECT_TRUE(r.textAt(45, 18, "ボーナスポイント   " + std::to_string(c.points) + " ")) << c.what;
  }
}

// Japanese characters are two columns wide, so the name fills columns 2 and 3, 度 stands in 4 and
// 5, and after four blanks the raised value, 1 + 1 = 2, is in column 10.
TEST(CreationScreens, AChangedValueStandsAfterARenamedAbility) {
  GuildRig r(Script::parse(kToAllocation + "key 1\n"));
  r.t.AbilityNames(0) = sjis::fromUtf8("力");
  r.train();
  EXPECT_TRUE(r.textAt(2, 8, "力度    2"));
}

TEST(CreationScreens, TheClassChoiceRowsKeysAndRefusals) {
  struct Case {
    const char* what;
    std::string extra;
    int cls;  // the class taken, -1 when none was
  };
  // A row is 18 pixels high and starts at y 36, so the class is (y - 36) / 18: 53 gives 0, 54
  // gives 1, 305 gives 14, and 306 falls below the list. Keys 1 to 9 stand for classes 0 to 8 and
  // the letters go on from a for 9 to f for 14, in either case.
  std::vector<Case> cases;
  cases.push_back({"y 36", "click 328 36\n", 0});
  cases.push_back({"y 53", "click 440 53\n", 0});
  cases.push_back({"y 54", "click 400 54\n", 1});
  cases.push_back({"y 305", "click 400 305\n", 14});
  cases.push_back({"y 306", "click 400 306\n", -1});
  cases.push_back({"x 327", "click 327 40\n", -1});
  cases.push_back({"x 441", "click 441 40\n", -1});
  cases.push_back({"a", "key a\n", 9});
  cases.push_back({"F", "key F\n", 14});
  cases.push_back({"g", "key g\n", -1});
  cases.push_back({"9", "key 9\n", 8});
  cases.push_back({"a class closed to the adventurer", "key 3\n", -1});
  for (Case& c : cases) {
    GuildRig r(Script::parse(toClassChoice() + c.extra));
    // With the whole list in use, the refusal of key 3 can come only from the requirement set
    // next, not from a class that is switched off.
    for (int cls = 0; cls < data::kClassCount; ++cls) classes::setInUse(r.t, cls, true);
    classes::setRequiredAbility(r.t, 2, 1, 40);
    r.train();
    if (c.cls < 0) {
      EXPECT_TRUE(r.textAt(45, 19, "どのクラスにしますか ?")) << c.what;
    } else {
      EXPECT_EQ(adv::classRow(r.t, kRow), c.cls) << c.what;
      // The question must be gone as well, because a row that already held 0 would pass the
      // comparison for class 0 without any choice.
      EXPECT_FALSE(r.textAt(45, 19, "どのクラスにしますか ?")) << c.what;
    }
  }
}

TEST(CreationScreens, TheSchoolBarTakesItsButtonsAndKeysOnly) {
  struct Case {
    const char* what;
    std::string extra;
    int holySchool;  // the school stored, -1 while still choosing
  };
  // The three buttons share the band y 390 to 420. x 213 to 243 and 309 to 339 separate them, and
  // the last ends at 404. Keys 1 to 3 store schools 0 to 2, one less than the digit.
  std::vector<Case> cases;
  cases.push_back({"x 404", "click 404 400\n", 2});
  cases.push_back({"x 405", "click 405 400\n", -1});
  cases.push_back({"x 213 and 243", "click 213 400\nclick 243 400\n", -1});
  cases.push_back({"x 309 and 339", "click 309 400\nclick 339 400\n", -1});
  cases.push_back({"y 390", "click 150 390\n", 0});
  cases.push_back({"y 420", "click 300 420\n", 1});
  cases.push_back({"y 389 and 421", "click 150 389\nclick 150 421\n", -1});
  cases.push_back({"4 and the common button", "key 4\nclick 450 400\n", -1});
  cases.push_back({"0, 5 and letters", "key 0\nkey 5\nkey a\n", -1});
  cases.push_back({"2", "key 2\n", 1});
  for (Case& c : cases) {
    // Key 2 takes class 1, and with the schools switched on below the holy school question follows
    // it.
    GuildRig r(Script::parse(toClassChoice() + "key 2\n" + c.extra));
    settings::setSpellSchoolsUsed(r.t, true);
    r.train();
    if (c.holySchool < 0) {
      EXPECT_TRUE(r.textAt(19, 20, "使用できる神聖呪文の系統はどれにしますか ?")) << c.what;
    } else {
      EXPECT_EQ(adv::holySchool(r.t, kRow), c.holySchool) << c.what;
      // Once the school is stored the creation is over and the guild's menu is back.
      EXPECT_TRUE(r.textAt(30, 2, "どれにしますか ?")) << c.what;
    }
  }
}

}  // namespace
}  // namespace tarno::training::test

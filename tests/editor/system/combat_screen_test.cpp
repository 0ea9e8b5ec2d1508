// The composition (2) page driven from the system editor's menu: its
// drawing, keys and click edges, the refusals, and every rule editor's
// store on worked values, with the other digits of its cell kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "../editor_rig.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "platform/headless/script.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
using platform::Script;
using test::EditorRig;
namespace settings = data::settings;
namespace cells = data::settings::cells;
namespace classes = data::classes;

using Cells = std::vector<std::pair<int, int>>;

/// The settings of a new scenario that the page reads.
const Cells kNewScenario{
    {settings::kMaxPartySizeCell, 8},   {settings::kDirectAttackersCell, 4}, {settings::kArmourClassRuleCell, 1},
    {settings::kNegotiationInitiativeCell, 100}, {settings::kWeaponReachCell, 2}, {settings::kClassChangeDispelDisarmCell, 1},
    {settings::kBreathDamageIdentifyCell, 50},   {settings::kCarryWeightAttacksCell, 1005},
    {settings::kTargetsPoisonCell, 2},
};

/// The system editor's menu, then "2": the page.
Script page() { return Script().key("2"); }

/// The system editor run on `script` (from its menu) over a new scenario's
/// settings with `changed` set, class row 3 named and rows 0-3 in use.
struct CombatRun {
  // The order matters: the new scenario's cells go in first and the caller's changes last, so a
  // changed cell wins over its default. The whole script then runs inside the constructor, and a
  // test sees the state in which it ended; nothing can be prepared between construction and run.
  explicit CombatRun(const Script& script, const Cells& changed = {}) : e(script) {
    for (const auto& [cell, v] : kNewScenario) cells::setValue(*e.tables, cell, v);
    for (int cls = 0; cls < data::kClassCount; ++cls) {
      e.tables->ClassTable(cls, classes::kUseAndSkillsField) = kSkills[static_cast<std::size_t>(cls)] + (cls < 4 ? 1 : 0);
    }
    for (int cls = 0; cls < data::kClassCount; ++cls) e.tables->ClassNames(cls) = "C" + std::to_string(cls);
    e.tables->ClassNames(3) = "盗賊"_sj;
    for (const auto& [cell, v] : changed) cells::setValue(*e.tables, cell, v);
    e.run(EditorStep::SystemEditor);
  }
  // Four flags from the tens up, each 0 or 1: the fifteen entries are the fifteen combinations
  // with at least one flag set. The last digit is left 0, since the constructor adds it for rows
  // 0-3.
  static constexpr std::array<int, data::kClassCount> kSkills{
      10000, 1000, 100, 10, 11000, 10100, 10010, 1100, 1010, 110, 11100, 11010, 10110, 1110, 11110};
  int cell(int c) { return cells::value(*e.tables, c); }
  // The page and the menu ask with the same words, so the place tells them apart: column 59 of row
  // 23 here, column 29 of row 5 for the menu.
  bool onPage() { return e.at(59, 23) == "どれを変更しますか ?"; }
  bool onMenu() { return e.at(29, 5) == "どれを変更しますか ?"; }
  // The whole entry must match, the numbers in front included, so a text drawn one pixel off
  // counts as absent.
  bool hasGraphicText(const std::string& text) {
    const std::vector<std::string> texts = e.graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  EditorRig e;
};


bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// Rule n stands on row n - 1 with its value from column 40. The scenario's 100 has no thousands,
// which shows as an initiative of 6, and 1005 has 10 hundreds, which shows as 10 attacks.
TEST(CombatScreen, ShowsEveryRuleWithItsValue) {
  CombatRun r(page());
  EXPECT_TRUE(startsWith(r.e.at(46, 0), " 6 "));
  EXPECT_EQ(r.e.at(66, 0), "完全ランダム");
  EXPECT_EQ(r.e.at(40, 1), "常にランダム");
  EXPECT_EQ(r.e.at(40, 2), "命中率に影響");
  EXPECT_TRUE(startsWith(r.e.at(0, 5), "6 直接攻撃         "));
  EXPECT_EQ(r.e.at(40, 5), "前から  4 人目までのキャラクターが可能");
  EXPECT_EQ(r.e.at(40, 6), "射程なしの時は設定不可");
  EXPECT_EQ(r.e.screen().cell(40, 6).colour, 3);
  EXPECT_EQ(r.e.screen().cell(0, 6).colour, 2);
  EXPECT_EQ(r.e.at(40, 7), "最大 10 回まで");
  EXPECT_TRUE(startsWith(r.e.at(40, 10), " 95 ％"));
  EXPECT_EQ(r.e.at(56, 10), " 5 ％");
  EXPECT_EQ(r.e.at(40, 16), "モンスターレベル１につき５％増");
  EXPECT_TRUE(r.onPage());
  EXPECT_TRUE(r.hasGraphicText("368 414 1x1 13 0 戻る"));
}

// Rows are 18 pixels high: y 17 is still rule 1, y 18 is rule 2, and y 431 falls in row 23, rule
// 24. Rules take clicks from x 8 to 342, the back button from x 380 and y 381. The click at 100,
// 115 hits rule 7 (115 / 18 = 6, the seventh row), which is switched off here, so the page stays.
TEST(CombatScreen, ClickEdges) {
  struct Case {
    int x, y;
    const char* what;  // "page", "menu", "initiative", "targets", "pictures"
  };
  const Case cases[] = {
      {8, 0, "initiative"},   {200, 17, "initiative"}, {200, 18, "targets"}, {342, 431, "pictures"},
      {7, 100, "page"},       {343, 100, "page"},      {380, 381, "menu"},   {639, 431, "menu"},
      {379, 420, "page"},     {380, 380, "page"},      {100, 115, "page"},
  };
  for (const Case& c : cases) {
    CombatRun r(page().click(c.x, c.y));
    const std::string what = c.what;
    const std::string at = std::to_string(c.x) + "," + std::to_string(c.y);
    if (what == "page") {
      EXPECT_TRUE(r.onPage()) << at;
      EXPECT_EQ(r.e.at(0, 6).substr(0, 1), "7") << at;
    } else if (what == "menu") {
      EXPECT_TRUE(r.onMenu()) << at;
    } else if (what == "initiative") {
      EXPECT_EQ(r.e.at(24, 20), "キーボード入力はできません") << at;
    } else if (what == "targets") {
      EXPECT_EQ(r.e.at(18, 1), "モンスターの攻撃対象選択方法はどれにしますか ?") << at;
    } else {
      EXPECT_EQ(r.cell(settings::kMonsterPicturesCell), 1) << at;
      EXPECT_TRUE(startsWith(r.e.at(40, 23), "使用 ")) << at;
    }
  }
}

// The letters go on from 9 with a for rule 10, but o leaves the page like 0, so rule 24 is p and q
// is past the end. That makes l rule 21, on row 20.
TEST(CombatScreen, KeysLeaveChooseOrWait) {
  for (const char* key : {"0", "o", "O"}) {
    CombatRun r(page().key(key));
    EXPECT_TRUE(r.onMenu()) << key;
  }
  for (const Script& ignored : {page().key("q"), page().key("Q"), page().key("!"), page().keyCode(28),
                                page().keyCode(30), page().key("7"), page().key("Z")}) {
    CombatRun r(ignored);
    EXPECT_TRUE(r.onPage());
    EXPECT_EQ(r.e.at(0, 0).substr(0, 1), "1");
  }
  for (const char* key : {"l", "L"}) {
    CombatRun r(page().key(key));
    EXPECT_EQ(r.cell(settings::kDispelSleepSurpriseCell), 1) << key;
    EXPECT_EQ(r.e.at(40, 20), "経験値を得られる") << key;
  }
}

// A refusal is judged by the page still standing and the dispel cell still being 0. A click at y
// 110 is rule 7 and one at y 220 is rule 13; 121 has the tens digit 2, which puts rule 21 off.
TEST(CombatScreen, SwitchedOffRulesAreRefusedSilently) {
  struct Case {
    Script script;
    Cells set;
  };
  const Case cases[] = {
      {page().key("7"), {}},
      {page().click(100, 110), {}},
      {page().key("d"), {{settings::kArmourClassRuleCell, 2}}},
      {page().click(100, 220), {{settings::kArmourClassRuleCell, 3}}},
      {page().key("l"), {{settings::kClassChangeDispelDisarmCell, 121}}},
  };
  for (const Case& c : cases) {
    CombatRun r(c.script, c.set);
    EXPECT_TRUE(r.onPage());
    EXPECT_EQ(r.e.at(0, 0).substr(0, 1), "1");
    EXPECT_EQ(r.cell(settings::kDispelSleepSurpriseCell), 0);
  }
}

// Drawing the page can write a cell: a 1 in kSpellSchoolsCell sets kNoClassChangeCell to 1 before
// any rule is chosen, while a 2 leaves it alone. The third run goes back to the menu and opens 3,
// where the class change row then reads as switched off.
TEST(CombatScreen, SpellSchoolsPutClassChangeOffWhenThePageIsDrawn) {
  CombatRun schools(page(), {{settings::kSpellSchoolsCell, 1}, {settings::kNoClassChangeCell, 0}});
  EXPECT_EQ(schools.cell(settings::kNoClassChangeCell), 1);
  CombatRun none(page(), {{settings::kSpellSchoolsCell, 2}, {settings::kNoClassChangeCell, 0}});
  EXPECT_EQ(none.cell(settings::kNoClassChangeCell), 0);
  CombatRun back(page().key("0").key("3"), {{settings::kSpellSchoolsCell, 1}});
  EXPECT_EQ(back.e.at(40, 16), "クラス変更不採用の時は設定不可");
}

/// A rule's store on a worked value: the cell before and after, every
/// other digit kept.
struct Store {
  const char* what;
  Script script;
  int cell;
  int before;
  int after;
  // Cells a case needs besides the one under test, for example a weapon range of 1 so that rule 7
  // can be opened at all.
  Cells also = {};
};

void expectStores(std::span<const Store> cases) {
  for (const Store& c : cases) {
    Cells set = c.also;
    // Added last, so that the starting value holds even if also names the same cell.
    set.emplace_back(c.cell, c.before);
    CombatRun r(c.script, set);
    EXPECT_EQ(r.cell(c.cell), c.after) << c.what;
    // Each script has to end on the page: a question left open fails here even when the cell is
    // right.
    EXPECT_TRUE(r.onPage()) << c.what;
  }
}

// The first accepted click answers for the party, the second for the monsters. In the thousands a
// party score of 0 is stored as 10, 6 as 0, 15 as 9 and 16 as 16, so 6 turns 15075 into 75. The
// monsters' score is stored plus 1 in the last digit, with 9 wrapping to 0: 3 turns 12345 into
// 12344. Boxes are 36 pixels apart, so x 232 is 6 and x 556 is 15.
TEST(CombatScreen, InitiativeIsChosenByClicksOnBothScales) {
  const Store cases[] = {
      {"party 16", page().key("1").click(600, 214).click(30, 214), settings::kNegotiationInitiativeCell, 1075, 16075},
      {"party 0", page().key("1").click(30, 214).click(30, 214), settings::kNegotiationInitiativeCell, 1075, 10075},
      {"party 6", page().key("1").click(232, 214).click(30, 214), settings::kNegotiationInitiativeCell, 15075, 75},
      {"party 15", page().key("1").click(556, 214).click(30, 214), settings::kNegotiationInitiativeCell, 75, 9075},
      {"monsters 9", page().key("1").click(30, 214).click(350, 214), settings::kMonsterBehaviourCell, 12345, 12340},
      {"monsters 3", page().key("1").click(30, 214).click(130, 214), settings::kMonsterBehaviourCell, 12345, 12344},
      {"gaps and keys", page().key("1").key("5").click(49, 214).click(100, 201).click(100, 227).click(600, 214)
                            .key("3").click(400, 214).click(376, 214).click(30, 214),
       settings::kMonsterBehaviourCell, 12345, 12341},
  };
  expectStores(cases);
  CombatRun shown(page().key("1").click(600, 214).click(400, 214).click(30, 214));
  // substr counts UTF-8 bytes: the six characters of 完全ランダム take 18, and the rest of the row is
  // left out.
  EXPECT_EQ(shown.e.at(46, 0).substr(0, 18), "完全ランダム");
  EXPECT_EQ(shown.e.at(66, 0), " 0");
  CombatRun monsters(page().key("1").click(600, 214));
  EXPECT_EQ(monsters.e.at(21, 9), "モンスター側　　　　　現在は  完全ランダム");
  EXPECT_EQ(monsters.e.at(16, 15), "０は乱数要素なし　　　　  ９は完全ランダム");
}

// Options count from 1 but are stored from 0: target option 2 turns 57 into 51, and status option
// 4 turns 12345 into 13345. The level is stored as pressed, with x for 0. Rule 3 asks for it on
// switching to damage but not on going back to 1, which keeps the stored level.
TEST(CombatScreen, TargetsArmourClassAndConditions) {
  const Store cases[] = {
      {"targets 2", page().key("2").key("2"), settings::kTargetsPoisonCell, 57, 51},
      {"targets edges", page().key("2").click(300, 66).click(171, 80).click(300, 100).key("0").key("4").click(500, 207),
       settings::kTargetsPoisonCell, 50, 52},
      {"targets top", page().key("2").click(172, 67), settings::kTargetsPoisonCell, 57, 50},
      {"status 4", page().key("4").key("4"), settings::kMonsterBehaviourCell, 12345, 13345},
      {"status edges", page().key("4").click(300, 261).key("5").click(300, 224), settings::kMonsterBehaviourCell, 12345,
       13345},
      {"target level 7", page().key("3").key("7"), settings::kTargetLevelTrapKindsCell, 321, 327},
      {"target level x", page().key("3").key("9").key("x"), settings::kTargetLevelTrapKindsCell, 321, 320},
      {"target level box", page().key("3").click(300, 95).click(500, 382), settings::kTargetLevelTrapKindsCell, 321, 328},
      {"back to hit rate", page().key("3"), settings::kArmourClassRuleCell, 2, 1,
       {{settings::kTargetLevelTrapKindsCell, 321}}},
      {"level kept", page().key("3"), settings::kTargetLevelTrapKindsCell, 321, 321,
       {{settings::kArmourClassRuleCell, 2}}},
  };
  expectStores(cases);
  // The switch to 2 is stored before the level is asked, so it already holds while that question
  // is open. Starting from 0, the key stores 3 and asks the same question.
  CombatRun asked(page().key("3"));
  EXPECT_EQ(asked.cell(settings::kArmourClassRuleCell), 2);
  EXPECT_EQ(asked.e.at(36, 23), "現在は  0");
  CombatRun zero(page().key("3"), {{settings::kArmourClassRuleCell, 0}});
  EXPECT_EQ(zero.cell(settings::kArmourClassRuleCell), 3);
  EXPECT_EQ(zero.e.at(18, 1), "命中率に対する攻撃対象のレベルの影響はどれにしますか ?");
  // The d is refused, since rule 13 is off while the armour class affects damage, so the page is
  // still there to be read.
  CombatRun damage(page().key("3").key("x").key("d"));
  EXPECT_EQ(damage.e.at(40, 2), "ダメージに影響 (命中率へのレベル影響 0)");
  EXPECT_TRUE(damage.onPage());
  CombatRun status(page().key("4"), {{settings::kMonsterBehaviourCell, 12345}});
  EXPECT_EQ(status.e.at(36, 18), "現在は  3");
  CombatRun both(page().key("4").key("3"));
  EXPECT_EQ(both.e.at(40, 3), "命中率 増   ダメージ 増");
}

// The whole cell is the switch and 1 alone counts as on, so 1 turns to 0, while 0, 2 and -1 turn
// to 1. Rule 5 changes how rules 6 and 7 are shown but keeps the values stored for them.
TEST(CombatScreen, WholeCellSwitchesFlipAsThePageShowsThem) {
  struct Case {
    const char* key;
    int cell;
  };
  const Case switches[] = {{"5", settings::kWeaponRangeCell}, {"j", settings::kThievesStealCell},
                           {"p", settings::kMonsterPicturesCell}};
  for (const Case& s : switches) {
    for (const auto& [before, after] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {2, 1}, {-1, 1}}) {
      CombatRun r(page().key(s.key), {{s.cell, before}});
      EXPECT_EQ(r.cell(s.cell), after) << s.key << " " << before;
      EXPECT_EQ(r.cell(settings::kDirectAttackersCell), 4);
      EXPECT_EQ(r.cell(settings::kWeaponReachCell), 2);
    }
  }
  CombatRun range(page().key("5"));
  EXPECT_TRUE(startsWith(range.e.at(0, 5), "6 近距離武器で攻撃 "));
  EXPECT_EQ(range.e.at(40, 6), "前から  2 グループまでのモンスターに可能");
  CombatRun steal(page().key("j"), {{settings::kThievesStealCell, 2}});
  EXPECT_EQ(steal.e.at(40, 18), "パーティーのアイテムを盗む");
}

// Here the last digit is the switch and 0 alone turns to 1: 230 becomes 231, while 231 and 232
// both become 230. A 2 thus goes to 0, where the whole-cell switches take it to 1.
TEST(CombatScreen, DigitSwitchesKeepTheirNeighbours) {
  const Store cases[] = {
      {"L 230", page().key("l"), settings::kDispelSleepSurpriseCell, 230, 231},
      {"L 231", page().key("l"), settings::kDispelSleepSurpriseCell, 231, 230},
      {"L damaged", page().key("L"), settings::kDispelSleepSurpriseCell, 232, 230},
      {"M 12340", page().key("m"), settings::kFleeAvoidanceEscapeCell, 12340, 12341},
      {"M damaged", page().key("M"), settings::kFleeAvoidanceEscapeCell, 12349, 12340},
  };
  expectStores(cases);
}

// The ranks offered run from 1 to the party size, held between 1 and 8: a size of 0 still offers
// 1, and a size of 12 takes 8 but not 9. The first rank box starts at x 480 and y 395, so 479 and
// 394 miss. The reach goes up to 4 and replaces the last digit, 1532 becoming 1534.
TEST(CombatScreen, FrontRankAndShortReachAtTheFoot) {
  const Store cases[] = {
      {"rank by click", page().key("6").key("9").click(479, 400).click(480, 394).click(480, 395),
       settings::kDirectAttackersCell, 4, 1},
      {"rank 8", page().key("6").key("0").key("8"), settings::kDirectAttackersCell, 4, 8},
      {"rank last box", page().key("6").click(639, 431), settings::kDirectAttackersCell, 4, 8},
      {"rank of one", page().key("6").key("2").click(500, 400).key("1"), settings::kDirectAttackersCell, 4, 1,
       {{settings::kMaxPartySizeCell, 1}}},
      {"no party size", page().key("6").key("1"), settings::kDirectAttackersCell, 4, 1,
       {{settings::kMaxPartySizeCell, 0}}},
      {"huge party size", page().key("6").key("9").key("8"), settings::kDirectAttackersCell, 4, 8,
       {{settings::kMaxPartySizeCell, 12}}},
      {"reach 4", page().key("7").key("5").key("4"), settings::kWeaponReachCell, 1532, 1534,
       {{settings::kWeaponRangeCell, 1}}},
      {"reach edges", page().key("7").click(541, 400).click(562, 400).click(542, 400), settings::kWeaponReachCell, 1532,
       1531, {{settings::kWeaponRangeCell, 1}}},
  };
  expectStores(cases);
  CombatRun rank(page().key("6"));
  EXPECT_EQ(rank.e.at(1, 23), "直接攻撃が可能なキャラクターは前から何人目までですか ?");
  EXPECT_TRUE(rank.hasGraphicText("482 404 2x1 13 1"));
  EXPECT_TRUE(rank.hasGraphicText("622 404 2x1 13 8"));
  EXPECT_EQ(rank.e.at(40, 5), "前から  4 人目までのキャラクターが可能");
  CombatRun one(page().key("6"), {{settings::kMaxPartySizeCell, 0}});
  EXPECT_TRUE(one.hasGraphicText("482 404 2x1 13 1"));
  EXPECT_FALSE(one.hasGraphicText("502 404 2x1 13 2"));
  CombatRun reach(page().key("7"), {{settings::kWeaponRangeCell, 1}});
  EXPECT_EQ(reach.e.at(1, 23), "射程近距離の武器で攻撃可能なモンスターは何グループまでですか ?");
  EXPECT_TRUE(reach.hasGraphicText("567 404 2x1 13 2"));
}

// The option less one goes into the tens digit: from 1534, option 1 gives 1504 and option 5 gives
// 1544, and the stored 3 is shown as 4. The reach in the last digit is kept.
TEST(CombatScreen, RearAttackListsTheClassesOfEachOption) {
  const Store cases[] = {
      {"option 1", page().key("i").key("1"), settings::kWeaponReachCell, 1534, 1504},
      {"option 5", page().key("i").key("6").key("5"), settings::kWeaponReachCell, 1534, 1544},
      {"edges", page().key("i").click(300, 66).click(171, 80).click(481, 80).click(300, 100).click(300, 67),
       settings::kWeaponReachCell, 1534, 1504},
      {"last box", page().key("I").click(480, 387), settings::kWeaponReachCell, 1534, 1544},
  };
  expectStores(cases);
  CombatRun r(page().key("i"), {{settings::kWeaponReachCell, 1534}});
  EXPECT_EQ(r.e.at(36, 23), "現在は 4");
  EXPECT_EQ(r.e.at(61, 8), "盗賊");
  EXPECT_EQ(r.e.screen().cell(61, 8).colour, 6);
  EXPECT_EQ(r.e.at(61, 15).substr(0, 6), "盗賊");
  EXPECT_EQ(r.e.screen().cell(61, 19).colour, 6);
  EXPECT_EQ(r.e.screen().cell(61, 20).colour, 2);
}

TEST(CombatScreen, RearAttackCutsNamesAndListsNoMoreThanItsLayoutHolds) {
  // Set up without CombatRun, which would run the script before the names could be changed. Each
  // class gets the same skills and a long name, so the lists outgrow their room.
  EditorRig e(page().key("i"));
  for (int cls = 0; cls < data::kClassCount; ++cls) {
    e.tables->ClassTable(cls, classes::kUseAndSkillsField) = 11011;
    e.tables->ClassNames(cls) = "戦士盗賊忍者"_sj;
  }
  e.tables->ClassNames(3) = "ABCDEFGHIJKL";
  // Names are cut to 8 columns at a whole character: ABC and two full-width characters take 3 + 4
  // = 7, and a third would need 9, so it is dropped rather than halved.
  e.tables->ClassNames(5) = "ABC盗賊忍者"_sj;
  e.run(EditorStep::SystemEditor);
  EXPECT_EQ(e.at(61, 8), "ABCDEFGH");
  EXPECT_EQ(e.at(61, 11), "戦士盗賊 戦士盗賊");
  EXPECT_EQ(e.at(61, 12), "戦士盗賊 ABCDEFGH");
  EXPECT_EQ(e.at(61, 15), "ABCDEFGH 戦士盗賊");
  EXPECT_EQ(e.at(61, 17), "戦士盗賊 ABC盗賊");
  EXPECT_EQ(e.at(61, 22), "ABCDEFGH 戦士盗賊");
  // Two names of 8 with a blank between them, from column 61, end at column 77; text at 79 would
  // mean that more had been drawn.
  EXPECT_EQ(e.at(79, 11), "");
  EXPECT_EQ(e.at(79, 22), "");
  EXPECT_EQ(e.at(36, 23), "現在は 1");
}

// The most attacks go into the hundreds and above: 7 turns 1005 into 705, and 30 turns it into
// 3005. 31 and 0 are asked again, and 7.9 is cut to 7. The two item rules store the option less
// one, in the thousands of one cell and the last digit of another, so option 2 turns 23456 into
// 21456 and 37 into 31.
TEST(CombatScreen, AttackCountsAndTheItemsShare) {
  const Store cases[] = {
      {"most 7", page().key("8").line("31").line("0").line("7"), settings::kCarryWeightAttacksCell, 1005, 705},
      {"most 30", page().key("8").line("30"), settings::kCarryWeightAttacksCell, 1005, 3005},
      {"most fraction", page().key("8").line("7.9"), settings::kCarryWeightAttacksCell, 5, 705},
      {"most by the grid", page().click(100, 130).click(500, 240), settings::kCarryWeightAttacksCell, 1005, 3005},
      {"mode first", page().key("9").key("1"), settings::kAbilityChangeAvoidanceGuardCell, 23456, 20456},
      {"mode second", page().key("9").key("2"), settings::kAbilityChangeAvoidanceGuardCell, 23456, 21456},
      {"scope first", page().key("a").key("1"), settings::kAttackCountOverweightCell, 37, 30},
      {"scope second", page().key("A").key("2"), settings::kAttackCountOverweightCell, 37, 31},
      {"first box corners", page().key("a").click(232, 68), settings::kAttackCountOverweightCell, 37, 30},
      {"first box far corner", page().key("a").click(520, 112), settings::kAttackCountOverweightCell, 37, 30},
      {"second box corners", page().key("9").click(232, 140).key("9").click(520, 184),
       settings::kAbilityChangeAvoidanceGuardCell, 3456, 1456},
      {"misses", page().key("a").click(231, 90).click(521, 90).click(300, 113).click(300, 139).click(300, 185)
                     .key("0").key("3").key("a").key("2"),
       settings::kAttackCountOverweightCell, 30, 31},
  };
  expectStores(cases);
  CombatRun asked(page().key("8").line("31"), {{settings::kCarryWeightAttacksCell, 5}});
  EXPECT_EQ(asked.e.at(21, 9), "現在は  10");
  EXPECT_EQ(asked.e.at(29, 8), "Input 1 - 30");
  CombatRun shown(page().key("8").line("7"));
  EXPECT_EQ(shown.e.at(40, 7), "最大 7 回まで");
  CombatRun mode(page().key("9"), {{settings::kAbilityChangeAvoidanceGuardCell, 23456}});
  EXPECT_EQ(mode.e.at(40, 17), "追加される");
  EXPECT_TRUE(mode.hasGraphicText("210 81 1x1 13 1"));
  CombatRun scope(page().key("a"));
  EXPECT_EQ(scope.e.at(40, 17), "武器のみ");
  CombatRun added(page().key("9").key("2"));
  EXPECT_EQ(added.e.at(40, 8), "アイテムの攻撃回数が追加される");
}

// The last two digits hold the minimum as its distance from 5, the two above them the maximum as
// its distance from 95, both wrapping at 100. So 94 and 5 become 99 and 0, and 30508 turns into
// 39900 with its 3 kept; 40 and 40 give 4535. Neither bound may pass the other: 41 is refused
// under a maximum of 40, and 98 over a stored minimum of 5 + 94 = 99.
TEST(CombatScreen, HitRateBoundsAndLevelEffects) {
  const Store cases[] = {
      {"bounds 100 and 0", page().key("b").line("100").line("0"), settings::kHitRateBoundsCell, 0, 595},
      {"bounds 94 and 5", page().key("b").line("94").line("5"), settings::kHitRateBoundsCell, 30508, 39900},
      {"minimum above maximum", page().key("b").line("40").line("41").line("40"), settings::kHitRateBoundsCell, 0, 4535},
      {"maximum below minimum", page().key("b").line("98").line("99").line("99"), settings::kHitRateBoundsCell, 94, 494},
      {"fractions", page().key("b").line("40.9").line("3.5"), settings::kHitRateBoundsCell, 0, 4598},
      {"by class", page().key("c").key("1").click(200, 190), settings::kHitRateRulesCell, 1234, 1204},
      {"one rule for all", page().key("c").click(131, 190).click(332, 170).key("0").key("A").key("9"),
       settings::kHitRateRulesCell, 1234, 1294},
      {"party rule by box", page().key("c").click(509, 203).click(480, 301), settings::kHitRateRulesCell, 4, 94},
      {"monster rule A", page().key("h").key("a"), settings::kMonsterHitAlignmentCell, 1234, 1294},
      {"monster rule 1", page().key("h").key("0").key("B").key("1"), settings::kMonsterHitAlignmentCell, 1234, 1204},
      {"monster rule gap", page().key("h").click(300, 45).click(300, 13), settings::kMonsterHitAlignmentCell, 1234,
       1204},
  };
  expectStores(cases);
  CombatRun narrow(page().key("b"), {{settings::kHitRateBoundsCell, 94}});
  // The range line stands over the current value's line, as typed on the question's row.
  EXPECT_TRUE(startsWith(narrow.e.at(29, 8), "Input 99 - 100 "));
  CombatRun minimum(page().key("b").line("40"));
  EXPECT_TRUE(startsWith(minimum.e.at(29, 8), "Input 0 - 40 "));
  // Opened by a click (190 / 18 = 10, rule 11), the rule offers a grid instead of a typed line.
  // The 1 is not drawn, as the maximum may not go below the current minimum of 5.
  CombatRun grid(page().click(100, 190));
  EXPECT_EQ(grid.e.at(20, 8), "現在は  95 %                ９５を推奨");
  EXPECT_FALSE(grid.hasGraphicText("56 205 1x1 13  1"));
  EXPECT_TRUE(grid.hasGraphicText("200 205 1x1 13  5"));
  CombatRun gridMinimum(page().click(100, 190).click(500, 240).click(535, 385), {{settings::kHitRateBoundsCell, 94}});
  EXPECT_EQ(gridMinimum.e.at(20, 8), "現在は  99 %               １を推奨");
  CombatRun bounds(page().key("b").line("100").line("0"));
  EXPECT_TRUE(startsWith(bounds.e.at(40, 10), " 100 ％"));
  EXPECT_EQ(bounds.e.at(56, 10), " 0 ％");
  CombatRun second(page().key("c").click(400, 190), {{settings::kHitRateRulesCell, 50}});
  EXPECT_EQ(second.e.at(40, 20), "１レベルにつき５％増");
  CombatRun party(page().key("c").click(400, 190).key("9"));
  EXPECT_EQ(party.e.at(40, 11), "どのクラスもレベルの平方根につき３％増");
  CombatRun monsters(page().key("h"), {{settings::kMonsterHitAlignmentCell, 20}});
  EXPECT_EQ(monsters.e.at(40, 21), "１レベルにつき１％");
  EXPECT_EQ(monsters.e.at(27, 19).substr(0, 1), "A");
  CombatRun rootOne(page().key("h").key("a"));
  EXPECT_EQ(rootOne.e.at(40, 16), "モンスターレベルの平方根につき１％増");
}

// Armour, item and ability options are stored less one, in the last digit, the ten-thousands and
// the thousands. Level damage takes two digits: options 1 and 2 store 0 and 1, and from option 3
// on each has a block of 20 for its number of levels. Option 3 with 1 gives 10, option 6 with 20
// gives 70 + 19 = 89, and option 7 with 10 gives 90 + 9 = 99.
TEST(CombatScreen, ArmourEquipmentAndDamage) {
  const Store cases[] = {
      {"armour 3", page().key("d").key("3"), settings::kHitRateRulesCell, 1234, 1232},
      {"armour edges", page().key("d").click(231, 60).click(481, 60).click(300, 80).click(300, 224).key("6").click(232, 49),
       settings::kHitRateRulesCell, 1234, 1230},
      {"armour box 2 and 5", page().key("d").click(300, 85).key("d").click(480, 223), settings::kHitRateRulesCell, 1230,
       1234},
      {"items 8", page().key("e").key("8"), settings::kHitRateBoundsCell, 30508, 70508},
      {"items 1", page().key("e").key("1"), settings::kHitRateBoundsCell, 30508, 508},
      {"items damaged", page().key("e").key("9").key("4"), settings::kHitRateBoundsCell, 80000, 30000},
      {"items edges", page().key("e").click(300, 369).click(300, 117).click(200, 84), settings::kHitRateBoundsCell, 30508,
       508},
      {"items last", page().key("e").click(550, 368), settings::kHitRateBoundsCell, 508, 70508},
      {"level square root", page().key("f").key("2"), settings::kLevelDamageCell, 1234, 1201},
      {"level none", page().key("f").key("8").key("1"), settings::kLevelDamageCell, 1234, 1200},
      {"level every level", page().key("f").key("3").line("1"), settings::kLevelDamageCell, 0, 10},
      {"level 5 %", page().key("f").key("6").line("20"), settings::kLevelDamageCell, 1234, 1289},
      {"level 10 % by the grid", page().key("f").click(300, 240).click(391, 214), settings::kLevelDamageCell, 0, 99},
      {"level gaps", page().key("f").click(300, 260).click(300, 44).click(300, 13), settings::kLevelDamageCell, 5, 0},
      {"abilities 9", page().key("g").key("9"), settings::kBreathDamageIdentifyCell, 12345, 18345},
      {"abilities box 1", page().key("g").click(300, 117).click(590, 100), settings::kBreathDamageIdentifyCell, 12345,
       10345},
  };
  expectStores(cases);
  CombatRun armour(page().key("d"), {{settings::kHitRateRulesCell, 1234}});
  EXPECT_EQ(armour.e.at(40, 15), "５ＡＣ低下につき１％減");
  CombatRun items(page().key("e"), {{settings::kHitRateBoundsCell, 30508}});
  EXPECT_EQ(items.e.at(36, 22), "体力度と敏捷度");
  // An 8 in the ten-thousands has no wording, so the label stands alone; option 4 still stores its
  // 3 over it, as a case above shows.
  CombatRun noItems(page().key("e"), {{settings::kHitRateBoundsCell, 80000}});
  EXPECT_EQ(noItems.e.at(28, 22), "現在は");
  CombatRun shortened(page().key("f"), {{settings::kLevelDamageCell, 69}});
  EXPECT_EQ(shortened.e.at(40, 21), " 20 レベルにつき３％");
  CombatRun step(page().key("f").key("3").line("1"));
  EXPECT_EQ(step.e.at(40, 14), " 1 レベルにつき１増");
  CombatRun tenPercent(page().key("f").click(300, 240).click(391, 214));
  EXPECT_EQ(tenPercent.e.at(40, 14), " 10 レベルにつき１０％増");
  // The way the number is asked follows this page's own choice.
  CombatRun typed(page().click(100, 260).key("4"));
  EXPECT_EQ(typed.e.at(29, 8), "Input 1 - 20");
  CombatRun clicked(page().key("f").click(300, 130));
  EXPECT_EQ(clicked.e.at(7, 7), "何レベルごとにしますか ?");
  EXPECT_EQ(clicked.e.at(29, 8), "");
  EXPECT_TRUE(clicked.hasGraphicText("56 205 1x1 13  1"));
  CombatRun abilities(page().key("g"), {{settings::kBreathDamageIdentifyCell, 7050}});
  EXPECT_EQ(abilities.e.at(36, 23), "能力値はダメージに影響しない");
  CombatRun perScore(page().key("g").key("9"));
  EXPECT_EQ(perScore.e.at(40, 15), "能力値の項目で個々に設定する");
}

// Undead options are stored less one in the tens digit, so 3 turns 105 into 125. The group order
// is stored as pressed in the ten-thousands, with x for 0, and is worded as an intelligence of 10
// less the digit: 3 means 7 or more. A 9 is worded as all monsters.
TEST(CombatScreen, UndeadAndGroupOrderPages) {
  const Store cases[] = {
      {"undead 2", page().key("k").key("2"), settings::kClassChangeDispelDisarmCell, 105, 115},
      {"undead 2 then 3", page().key("k").click(300, 220).key("k").key("3"), settings::kClassChangeDispelDisarmCell, 105,
       125},
      {"undead edges", page().key("k").click(171, 150).click(300, 172).click(300, 320).key("0").key("4").key("a")
                           .click(172, 134),
       settings::kClassChangeDispelDisarmCell, 125, 105},
      {"undead last corner", page().key("k").click(480, 315), settings::kClassChangeDispelDisarmCell, 105, 125},
      {"order 3", page().key("n").key("3"), settings::kMonsterBehaviourCell, 51234, 31234},
      {"order x", page().key("n").key("x"), settings::kMonsterBehaviourCell, 31234, 1234},
      {"order 9", page().key("n").key("9"), settings::kMonsterBehaviourCell, 1234, 91234},
      {"order edges", page().key("n").click(481, 60).click(300, 82).click(232, 403), settings::kMonsterBehaviourCell,
       1234, 91234},
  };
  expectStores(cases);
  CombatRun undead(page().key("k"), {{settings::kClassChangeDispelDisarmCell, 105}});
  EXPECT_EQ(undead.e.at(36, 20), "現在は 1");
  // Option 3 puts a 2 in the tens digit, which switches rule 21 off at once, so the l that follows
  // is refused and the dispel cell stays 0.
  CombatRun none(page().key("k").key("3").key("l"));
  EXPECT_EQ(none.e.at(40, 19), "すべてのクラスで不可");
  EXPECT_EQ(none.e.at(40, 20), "解呪なしの時は設定不可");
  EXPECT_EQ(none.cell(settings::kDispelSleepSurpriseCell), 0);
  CombatRun order(page().key("n"), {{settings::kMonsterBehaviourCell, 51234}});
  EXPECT_EQ(order.e.at(32, 23), "現在は知性度 5 以上");
  CombatRun all(page().key("n"), {{settings::kMonsterBehaviourCell, 91234}});
  EXPECT_EQ(all.e.at(32, 23), "現在はすべて");
  CombatRun seven(page().key("n").key("3"));
  EXPECT_EQ(seven.e.at(40, 22), "知性度 7 以上のモンスターのみ");
}

}  // namespace
}  // namespace tarno::editor::system

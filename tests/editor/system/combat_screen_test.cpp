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
  static constexpr std::array<int, data::kClassCount> kSkills{
      10000, 1000, 100, 10, 11000, 10100, 10010, 1100, 1010, 110, 11100, 11010, 10110, 1110, 11110};
  int cell(int c) { return cells::value(*e.tables, c); }
  bool onPage() { return e.at(59, 23) == "どれを変更しますか ?"; }
  bool onMenu() { return e.at(29, 5) == "どれを変更しますか ?"; }
  bool hasGraphicText(const std::string& text) {
    const std::vector<std::string> texts = e.graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  EditorRig e;
};


bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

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
  Cells also = {};
};

void expectStores(std::span<const Store> cases) {
  for (const Store& c : cases) {
    Cells set = c.also;
    set.emplace_back(c.cell, c.before);
    CombatRun r(c.script, set);
    EXPECT_EQ(r.cell(c.cell), c.after) << c.what;
    EXPECT_TRUE(r.onPage()) << c.what;
  }
}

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
  EXPECT_EQ(shown.e.at(46, 0).substr(0, 18), "完全ランダム");
  EXPECT_EQ(shown.e.at(66, 0), " 0");
  CombatRun monsters(page().key("1").click(600, 214));
  EXPECT_EQ(monsters.e.at(21, 9), "モンスター側　　　　　現在は  完全ランダム");
  EXPECT_EQ(monsters.e.at(16, 15), "０は乱数要素なし　　　　  ９は完全ランダム");
}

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
  CombatRun asked(page().key("3"));
  EXPECT_EQ(asked.cell(settings::kArmourClassRuleCell), 2);
  EXPECT_EQ(asked.e.at(36, 23), "現在は  0");
  CombatRun zero(page().key("3"), {{settings::kArmourClassRuleCell, 0}});
  EXPECT_EQ(zero.cell(settings::kArmourClassRuleCell), 3);
  EXPECT_EQ(zero.e.at(18, 1), "命中率に対する攻撃対象のレベルの影響はどれにしますか ?");
  CombatRun damage(page().key("3").key("x").key("d"));
  EXPECT_EQ(damage.e.at(40, 2), "ダメージに影響 (命中率へのレベル影響 0)");
  EXPECT_TRUE(damage.onPage());
  CombatRun status(page().key("4"), {{settings::kMonsterBehaviourCell, 12345}});
  EXPECT_EQ(status.e.at(36, 18), "現在は  3");
  CombatRun both(page().key("4").key("3"));
  EXPECT_EQ(both.e.at(40, 3), "命中率 増   ダメージ 増");
}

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
  EditorRig e(page().key("i"));
  for (int cls = 0; cls < data::kClassCount; ++cls) {
    e.tables->ClassTable(cls, classes::kUseAndSkillsField) = 11011;
    e.tables->ClassNames(cls) = "戦士盗賊忍者"_sj;
  }
  e.tables->ClassNames(3) = "ABCDEFGHIJKL";
  e.tables->ClassNames(5) = "ABC盗賊忍者"_sj;
  e.run(EditorStep::SystemEditor);
  EXPECT_EQ(e.at(61, 8), "ABCDEFGH");
  EXPECT_EQ(e.at(61, 11), "戦士盗賊 戦士盗賊");
  EXPECT_EQ(e.at(61, 12), "戦士盗賊 ABCDEFGH");
  EXPECT_EQ(e.at(61, 15), "ABCDEFGH 戦士盗賊");
  EXPECT_EQ(e.at(61, 17), "戦士盗賊 ABC盗賊");
  EXPECT_EQ(e.at(61, 22), "ABCDEFGH 戦士盗賊");
  EXPECT_EQ(e.at(79, 11), "");
  EXPECT_EQ(e.at(79, 22), "");
  EXPECT_EQ(e.at(36, 23), "現在は 1");
}

}  // namespace
}  // namespace tarno::editor::system

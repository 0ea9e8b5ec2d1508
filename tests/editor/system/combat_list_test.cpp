// The composition (2) page read as data, without a screen: every rule's
// wording on its stored values, the switched-off rules and the labels.

#include "editor/system/combat_list.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/tables.hpp"

namespace tarno::editor::system {
namespace {

namespace settings = data::settings;
namespace cells = data::settings::cells;

// Reads the page's rows straight from the settings cells: a test sets cells, and rowOf() builds
// the rows anew on each call, so value() and label() follow the latest set() without a refresh.
// The framework makes a new fixture for each test, so no cell carries over to the next.
class CombatList : public ::testing::Test {
 protected:
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  // Must stand after tables: members are initialised in the order of declaration, and this one
  // dereferences the pointer.
  data::Tables& t = *tables;

  // Rules count from 1 and rows from 0, so rule 6 is row 5. The row is returned as a copy, as the
  // vector it comes from ends with the call.
  PanelRow rowOf(int n) { return combatRows(t)[static_cast<std::size_t>(n - 1)]; }
  /// Rule n's value as the screen shows it from column 40, each piece over
  /// the ones before it, in UTF-8 without the blanks that end it.
  std::string value(int n) {
    // Columns are counted in Shift-JIS bytes, two to a full-width character, so the line is put
    // together in Shift-JIS and converted at the end; in UTF-8 the offset 40 would no longer be
    // column 40.
    std::string line(80, ' ');
    for (const ValuePiece& p : rowOf(n).value) line.replace(static_cast<std::size_t>(p.column), p.text.size(), p.text);
    // On a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole line
    // goes. The length test below then gives an empty text, where substr(40) on a shorter line
    // would throw.
    line.erase(line.find_last_not_of(' ') + 1);
    return sjis::toUtf8(line.size() > 40 ? line.substr(40) : "");
  }
  std::string label(int n) { return sjis::toUtf8(rowOf(n).entry.label); }
  void set(int cell, int v) { cells::setValue(t, cell, v); }
};

// Zero has a meaning of its own in the rules: it reads as 10 attacks at most, as bounds of 95 and
// 5 and as a party initiative of 6. The expected texts must stay in rule order, one per rule, as
// they are indexed by n - 1.
TEST_F(CombatList, EveryCellZero) {
  const std::vector<PanelRow> rows = combatRows(t);
  // The back button stands in the same vector, hence one row more than there are rules. Its index
  // is used below, so a wrong count has to stop the test here.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kCombatRules + 1));
  const std::vector<std::string> expected{
      "(CHA)  6            (MON) 完全ランダム",
      "先頭から順番",
      "ダメージに影響 (命中率へのレベル影響 0)",
      "命中率 不変   ダメージ 増",
      "なし (モンスターのサイズを設定できない)",
      "前から  0 人目までのキャラクターが可能",
      "射程なしの時は設定不可",
      "最大 10 回まで",
      "アイテムの攻撃回数となる",
      "武器のみが対象となる",
      " 95 ％           5 ％",
      "クラスによって異なる（クラス項目で設定）",
      "１ＡＣ低下につき５％減",
      "体力度のみ",
      "レベルに関係しない",
      "体力度のみ",
      "モンスターレベル１につき５％増",
      "不可",
      "パーティーのアイテムを盗まない",
      "神聖呪文使用可能クラスのみ可",
      "経験値を得られない",
      "直前にいた座標に戻る",
      "順序変更は行わない",
      "なし",
  };
  for (int n = 1; n <= kCombatRules; ++n) EXPECT_EQ(value(n), expected[static_cast<std::size_t>(n - 1)]) << n;
  EXPECT_EQ(label(6), "6 直接攻撃         ");
  EXPECT_FALSE(rowOf(rule::kShortReach).entry.enabled);
  EXPECT_EQ(rowOf(rule::kShortReach).value[0].colour, 3);
  EXPECT_TRUE(rowOf(rule::kArmourHitStep).entry.enabled);
  EXPECT_EQ(sjis::toUtf8(rows[kCombatBackButton].entry.label), "0 戻る");
}

TEST_F(CombatList, SwitchedOffRulesAndTheirNotes) {
  struct Case {
    int cell, v, n;
    bool off;
    const char* note;
  };
  const Case cases[] = {
      {settings::kWeaponRangeCell, 1, rule::kShortReach, false, ""},
      {settings::kWeaponRangeCell, 2, rule::kShortReach, false, ""},
      {settings::kArmourClassRuleCell, 1, rule::kArmourHitStep, false, ""},
      {settings::kArmourClassRuleCell, 2, rule::kArmourHitStep, true, "「ＡＣはダメージに影響」の時は設定不可"},
      {settings::kArmourClassRuleCell, 3, rule::kArmourHitStep, true, "「ＡＣはダメージに影響」の時は設定不可"},
      {settings::kClassChangeDispelDisarmCell, 15, rule::kDispelExperience, false, ""},
      {settings::kClassChangeDispelDisarmCell, 125, rule::kDispelExperience, true, "解呪なしの時は設定不可"},
  };
  // Cells stay set from case to case; each case writes the cell that decides its own rule. For the
  // dispel experience that is the tens digit: 15 leaves the rule on, 125 puts it off.
  for (const Case& c : cases) {
    set(c.cell, c.v);
    EXPECT_EQ(combatRuleSwitchedOff(t, c.n), c.off) << c.cell << "=" << c.v;
    EXPECT_EQ(rowOf(c.n).entry.enabled, !c.off) << c.cell << "=" << c.v;
    if (c.off) EXPECT_EQ(value(c.n), c.note);
  }
}

// 1532 keeps the reach in its last digit, hence 2 groups. A range of 2 words rows 5 and 6 as 0
// does, although the cases above show that it does not switch rule 7 off.
TEST_F(CombatList, WeaponRangeNamesRowSixAndOffersRuleSeven) {
  set(settings::kWeaponRangeCell, 1);
  set(settings::kWeaponReachCell, 1532);
  EXPECT_EQ(label(6), "6 近距離武器で攻撃 ");
  EXPECT_EQ(value(5), "あり (モンスターのサイズを設定できます)");
  EXPECT_EQ(value(7), "前から  2 グループまでのモンスターに可能");
  set(settings::kWeaponRangeCell, 2);
  EXPECT_EQ(label(6), "6 直接攻撃         ");
  EXPECT_EQ(value(5), "なし (モンスターのサイズを設定できない)");
}

TEST_F(CombatList, InitiativeBothSides) {
  struct Case {
    int party, monsters;
    const char* shown;
  };
  // The party's figure comes from the thousands: below 10 it is shown plus 6, from 10 up minus 10,
  // and 16 is the random setting. So 1075 gives 1 + 6 = 7 and 15000 gives 15 - 10 = 5. The
  // monsters' figure is the last digit minus 1, with 0 as random: 12345 gives 4.
  const Case cases[] = {
      {1075, 0, "(CHA)  7            (MON) 完全ランダム"},
      {10000, 1, "(CHA)  0            (MON)  0"},
      {15000, 12345, "(CHA)  5            (MON)  4"},
      {16075, 9, "(CHA) 完全ランダム  (MON)  8"},
      {17000, 0, "(CHA)  7            (MON) 完全ランダム"},
  };
  for (const Case& c : cases) {
    set(settings::kNegotiationInitiativeCell, c.party);
    set(settings::kMonsterBehaviourCell, c.monsters);
    EXPECT_EQ(value(rule::kInitiative), c.shown) << c.party << " " << c.monsters;
  }
}

TEST_F(CombatList, OneDigitGroupsOnEveryValue) {
  struct Case {
    int n, cell, stored;
    const char* shown;
  };
  // Many rules read just some digits of a shared cell: 705 gives 7 attacks from the hundreds, and
  // 30000 gives an intelligence of 10 - 3 = 7. The hit rate bounds are offsets that wrap at 100:
  // 599 is 95 + 5 = 100 and 5 + 99 = 104, so 4. Level damage takes the last two digits, so 1299
  // reads as 99. A value without a wording leaves the text empty or, like 232, cut to its stem.
  const Case cases[] = {
      {rule::kMonsterTargets, settings::kTargetsPoisonCell, 1, "ランダムな対象から順番"},
      {rule::kMonsterTargets, settings::kTargetsPoisonCell, 57, "常にランダム"},
      {rule::kArmourClass, settings::kArmourClassRuleCell, 1, "命中率に影響"},
      {rule::kConditions, settings::kMonsterBehaviourCell, 1000, "命中率 不変   ダメージ 不変"},
      {rule::kConditions, settings::kMonsterBehaviourCell, 2000, "命中率 増   ダメージ 増"},
      {rule::kConditions, settings::kMonsterBehaviourCell, 9000, "命中率 増   ダメージ 不変"},
      {rule::kMaxAttacks, settings::kCarryWeightAttacksCell, 705, "最大 7 回まで"},
      {rule::kItemAttacksMode, settings::kAbilityChangeAvoidanceGuardCell, 23456, "アイテムの攻撃回数が追加される"},
      {rule::kItemAttacksScope, settings::kAttackCountOverweightCell, 37, "全てのアイテムが対象となる"},
      {rule::kHitRateBounds, settings::kHitRateBoundsCell, 599, " 100 ％          4 ％"},
      {rule::kHitRateBounds, settings::kHitRateBoundsCell, 695, " 1 ％            0 ％"},
      {rule::kPartyLevelHit, settings::kHitRateRulesCell, 30, "どのクラスも１レベルにつき１％"},
      {rule::kPartyLevelHit, settings::kHitRateRulesCell, 90, "どのクラスもレベルの平方根につき３％増"},
      {rule::kArmourHitStep, settings::kHitRateRulesCell, 3, "２ＡＣ低下につき１％減"},
      {rule::kArmourHitStep, settings::kHitRateRulesCell, 1234, "５ＡＣ低下につき１％減"},
      {rule::kItemHitAbilities, settings::kHitRateBoundsCell, 70000, "アイテムの能力値は影響しない"},
      {rule::kItemHitAbilities, settings::kHitRateBoundsCell, 80000, ""},
      {rule::kLevelDamage, settings::kLevelDamageCell, 1, "レベルの平方根につき１増"},
      {rule::kLevelDamage, settings::kLevelDamageCell, 2, ""},
      {rule::kLevelDamage, settings::kLevelDamageCell, 9, ""},
      {rule::kLevelDamage, settings::kLevelDamageCell, 10, " 1 レベルにつき１増"},
      {rule::kLevelDamage, settings::kLevelDamageCell, 49, " 20 レベルにつき１％増"},
      {rule::kLevelDamage, settings::kLevelDamageCell, 50, " 1 レベルにつき３％増"},
      {rule::kLevelDamage, settings::kLevelDamageCell, 89, " 20 レベルにつき５％増"},
      {rule::kLevelDamage, settings::kLevelDamageCell, 1299, " 10 レベルにつき１０％増"},
      {rule::kDamageAbilities, settings::kBreathDamageIdentifyCell, 7050, "能力値は影響しない"},
      {rule::kDamageAbilities, settings::kBreathDamageIdentifyCell, 8050, "能力値の項目で個々に設定する"},
      {rule::kDamageAbilities, settings::kBreathDamageIdentifyCell, 9050, ""},
      {rule::kMonsterLevelHit, settings::kMonsterHitAlignmentCell, 90, "モンスターレベルの平方根につき１％増"},
      {rule::kMonsterLevelHit, settings::kMonsterHitAlignmentCell, 50, "モンスターレベル１０につき１％増"},
      {rule::kRearAttack, settings::kWeaponReachCell, 42, "盗賊技能を持つクラスすべてが可"},
      {rule::kRearAttack, settings::kWeaponReachCell, 52, ""},
      {rule::kThievesSteal, settings::kThievesStealCell, 1, "パーティーのアイテムを盗む"},
      {rule::kThievesSteal, settings::kThievesStealCell, 2, "パーティーのアイテムを盗まない"},
      {rule::kUndeadDispel, settings::kClassChangeDispelDisarmCell, 15, "神聖呪文使用可能キャラクターは可"},
      {rule::kUndeadDispel, settings::kClassChangeDispelDisarmCell, 25, "すべてのクラスで不可"},
      {rule::kDispelExperience, settings::kDispelSleepSurpriseCell, 231, "経験値を得られる"},
      {rule::kDispelExperience, settings::kDispelSleepSurpriseCell, 232, "経験値を"},
      {rule::kEscapeDirection, settings::kFleeAvoidanceEscapeCell, 12342, "ランダムに移動する"},
      {rule::kGroupReordering, settings::kMonsterBehaviourCell, 30000, "知性度 7 以上のモンスターのみ"},
      {rule::kGroupReordering, settings::kMonsterBehaviourCell, 90000, "すべてのモンスターが行う"},
      {rule::kMonsterPictures, settings::kMonsterPicturesCell, 1, "使用"},
      {rule::kMonsterPictures, settings::kMonsterPicturesCell, -1, "なし"},
  };
  for (const Case& c : cases) {
    set(c.cell, c.stored);
    EXPECT_EQ(value(c.n), c.shown) << c.n << ": " << c.stored;
    set(c.cell, 0);
  }
}

}  // namespace
}  // namespace tarno::editor::system

// The difficulty (1) list read as data, without a screen: every row's
// wording and box on the settings' branches.

#include "editor/system/difficulty_list.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/fields/treasure.hpp"
#include "data/tables.hpp"

namespace tarno::editor::system {
namespace {

namespace settings = data::settings;
namespace cells = data::settings::cells;

/// A piece as "column:text" in UTF-8 (with its colour when not 6).
std::string shown(const ValuePiece& p) {
  // Only colours other than 6 are written out, so an expected text without "@" also asserts colour
  // 6. "@3" marks the refusal notes and "@0" a piece in colour 0.
  std::string s = std::to_string(p.column) + ":" + sjis::toUtf8(p.text);
  if (p.colour != 6) s += "@" + std::to_string(p.colour);
  return s;
}

std::vector<std::string> pieces(const PanelRow& row) {
  std::vector<std::string> out;
  for (const ValuePiece& p : row.value) out.push_back(shown(p));
  return out;
}

// The framework makes a new fixture for each test, so every test starts from fresh tables, while
// changes inside one test add up.
class DifficultyList : public ::testing::Test {
 protected:
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  // Bound to the tables above, so it has to be declared after them: members are initialised in
  // order of declaration.
  data::Tables& t = *tables;

  // Builds the whole list again on each call, so a cell set just before is already reflected. The
  // index is not checked; r must lie within the list.
  std::vector<std::string> row(int r) { return pieces(difficultyRows(t)[static_cast<std::size_t>(r)]); }
  std::string label(int r) { return sjis::toUtf8(difficultyRows(t)[static_cast<std::size_t>(r)].entry.label); }
  // The enabled flag stands for the row's box: a row without it shows its value or a note but is
  // not offered for choice.
  bool boxed(int r) { return difficultyRows(t)[static_cast<std::size_t>(r)].entry.enabled; }
  void set(int cell, int v) { cells::setValue(t, cell, v); }
};

using V = std::vector<std::string>;

// Fixes what untouched tables read as. A stored 0 often stands for a default and not for a shown
// 0: friendly monsters come out at 50 %, surprise at 10 % and waking at 40 %.
TEST_F(DifficultyList, EveryCellZero) {
  const std::vector<PanelRow> rows = difficultyRows(t);
  // Two entries follow the rows, the level one button and the back button, reached below through
  // their own index constants.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kDifficultyRows + 2));
  for (int r = 0; r < kDifficultyRows; ++r) EXPECT_TRUE(rows[static_cast<std::size_t>(r)].entry.enabled) << r;
  EXPECT_EQ(row(0), V{"40: 0 "});
  EXPECT_EQ(row(1), V{"40: 50  ％"});
  EXPECT_EQ(row(2), (V{"40: 0  ％", "61:奇襲を行う側の割合"}));
  EXPECT_EQ(row(3), (V{"40: 10  ％", "50:(パーティ 50 : 50 モンスター)"}));
  EXPECT_EQ(row(4), V{"40:いずれの側も呪文が使える  "});
  EXPECT_EQ(row(5), V{"40:パーティーはアイテムが使える  "});
  EXPECT_EQ(row(6), V{"40:モンスターはブレスが使える　"});
  // The escape row is split into pieces at fixed columns, brackets included, so a missing or
  // shifted piece fails the comparison as a whole.
  EXPECT_EQ(row(7), (V{"40:基本 95 ％", "51:（", "54:LV 無", "61:人数 無", "70:階層 無", "78:）"}));
  EXPECT_EQ(row(8), V{"40: 2 "});
  EXPECT_EQ(row(9), V{"40: 0 "});
  EXPECT_EQ(row(10), V{"40:モンスターのＨＰの  0  ％"});
  EXPECT_EQ(row(11), (V{"40: 50 ", "47: 50 ", "54: 0 ", "61: 0 ", "68: 1 ", "73: 0 ％"}));
  EXPECT_EQ(row(12), V{"40: 40 ％"});
  EXPECT_EQ(row(13), (V{"40:本来のＨＰの  0  ％", "66: 10  ％ "}));
  EXPECT_EQ(label(14), "F レベルアップ時の能力値増減頻度・程度");
  EXPECT_EQ(row(14), (V{"40: 1 レベルアップごとに判定", "70: 1 "}));
  EXPECT_EQ(row(15), V{"40:クラス（３）の項目で設定する"});
  EXPECT_EQ(label(16), "H クラス変更後の経験値・能力値");
  EXPECT_EQ(row(16), (V{"40:変更前の 0 ％", "57:種族本来の値に戻らない"}));
  EXPECT_EQ(row(17), (V{"40:以前覚えた呪文は使えない", "68:使用回数不変@0"}));
  EXPECT_EQ(label(18), "J 蘇生時・クラス変更時の年齢増加");
  EXPECT_EQ(row(18), (V{"40:神殿 0 年     呪文 0 年", "68:変更 0 年"}));
  EXPECT_EQ(row(19), V{"40: 2  日"});
  // Untouched tables read as 2 days, while DescentAgeingDays below gets 0 shown after setting 0.
  // The setter must therefore store zero days as something other than the untouched state.
  EXPECT_EQ(row(20), (V{"40:  0", "56:  0"}));
  EXPECT_EQ(row(21), V{"40: 0  ～  0 "});
  EXPECT_EQ(row(22), V{"40: 5 "});
  EXPECT_EQ(row(23), V{"40: 0 "});
  EXPECT_EQ(sjis::toUtf8(rows[kLevelOneButton].value.front().text), "有");
  EXPECT_EQ(rows[kLevelOneButton].entry.area.key, "Q");
  EXPECT_EQ(rows[kDifficultyBackButton].entry.area.key, "0");
}

// A surprise rate of 0 % reaches beyond its own row: the share caption in row 2 goes, row 3 turns
// into a note and the switches in rows 4 to 6 lose their boxes. Row 7 bounds the effect.
TEST_F(DifficultyList, SurpriseOffTakesTheBoxesOfItsSwitchesAndTheShares) {
  // Goes through the setter because a raw 0 in the cell means 10 %, not 0 %.
  settings::setSurpriseChance(t, 0);
  EXPECT_EQ(row(2), V{"40: 0  ％"});
  EXPECT_EQ(row(3), V{"40:奇襲は発生しない"});
  for (int r : {4, 5, 6}) EXPECT_FALSE(boxed(r)) << r;
  EXPECT_TRUE(boxed(7));
}

TEST_F(DifficultyList, SurpriseSwitchesShowOnOnlyAtOne) {
  struct Case {
    int stored;
    std::string spells;
  };
  // 2 and -1 read like 0. The two trailing spaces bring the shorter wording to the width of the
  // longer one and are part of the comparison.
  for (const Case& c : {Case{1, "40:いずれの側も呪文が使えない"}, Case{2, "40:いずれの側も呪文が使える  "},
                        Case{-1, "40:いずれの側も呪文が使える  "}}) {
    set(settings::kSurpriseSpellsCell, c.stored);
    EXPECT_EQ(row(4), V{c.spells}) << c.stored;
  }
}

// The shown rate is the stored part less 6: 12 gives 6 % and 107 gives 101 %. A stored 0 is the
// exception and means 95 %, while 6 comes to zero and shows that escape is impossible, without the
// effect pieces.
TEST_F(DifficultyList, EscapeRateAndItsEffects) {
  struct Case {
    int stored;       // the part above 100 of cell 56
    // Holds four times the level effect plus the headcount effect: 10 is 2 and 2, 3 is 0 and 3. 12
    // would make a level effect of 3 but shows 2.
    int effects;      // the part above 10000 of cell 81
    // Counts in halves: digit 3 shows 1.5, 9 shows 4.5 and 1 shows .5, without a leading zero.
    int floorDigit;   // the thousands digit of cell 74
    V shown;
  };
  const Case cases[] = {
      {0, 0, 0, {"40:基本 95 ％", "51:（", "54:LV 無", "61:人数 無", "70:階層 無", "78:）"}},
      {6, 5, 3, {"40:逃走不可                                "}},
      {100, 5, 3, {"40:基本 94 ％", "51:（", "54:LV １", "61:人数 １", "70:階層 1.5 ", "78:）"}},
      {107, 10, 0, {"40:基本 101 ％", "51:（", "54:LV ２", "61:人数 ２", "70:階層 無", "78:）"}},
      {12, 3, 9, {"40:基本 6 ％", "51:（", "54:LV 無", "61:人数 ３", "70:階層 4.5 ", "78:）"}},
      {12, 12, 1, {"40:基本 6 ％", "51:（", "54:LV ２", "61:人数 無", "70:階層 .5 ", "78:）"}},
  };
  for (const Case& c : cases) {
    // The third argument is the digit position counted from 0: 2 writes from the hundreds up, 4
    // from the ten thousands up, and setDigit with 3 writes the thousands digit alone.
    cells::setFrom(t, settings::kWeightSurpriseEscapeCell, 2, c.stored);
    cells::setFrom(t, settings::kFleeAvoidanceEscapeCell, 4, c.effects);
    cells::setDigit(t, settings::kTargetsPoisonCell, 3, c.floorDigit);
    EXPECT_EQ(row(7), c.shown) << c.stored << " " << c.effects;
  }
}

TEST_F(DifficultyList, ClassChangeOrAgeingOffTakesTheirBoxes) {
  set(settings::kNoClassChangeCell, 1);
  EXPECT_FALSE(boxed(16));
  EXPECT_FALSE(boxed(17));
  EXPECT_EQ(row(16), V{"40:クラス変更不採用の時は設定不可@3"});
  // Row 17 is empty because the note in row 16 covers both class change rows; rows 18 and 19 share
  // a note in the same way once ageing is off.
  EXPECT_EQ(row(17), V{});
  // With class change off, the ageing row drops it from its label as well as its value. This has
  // to be checked before ageing is turned off, which replaces the value with a note.
  EXPECT_EQ(label(18), "J 蘇生時の年齢増加");
  EXPECT_EQ(row(18), V{"40:神殿 0 年     呪文 0 年"});

  set(settings::kHpAgeLobbyCell, 10);
  EXPECT_FALSE(boxed(18));
  EXPECT_FALSE(boxed(19));
  EXPECT_EQ(row(18), V{"40:年齢不採用の時は設定不可@3"});
  EXPECT_EQ(row(19), V{});
  EXPECT_TRUE(boxed(20));
}

TEST_F(DifficultyList, SpellsAfterClassChangeAndRaces) {
  struct Case {
    int spells;
    V shown;
  };
  const Case cases[] = {
      {0, {"40:以前覚えた呪文は使えない", "68:使用回数不変@0"}},
      {1, {"40:以前覚えた呪文は使える  ", "68:使用回数減  "}},
      {2, {"40:以前覚えた呪文は使える  ", "68:使用回数不変"}},
  };
  for (const Case& c : cases) {
    set(settings::kSpellsAfterClassChangeCell, c.spells);
    EXPECT_EQ(row(17), c.shown) << c.spells;
  }
  set(settings::kNoRacesCell, 1);
  set(settings::kClassChangeExperienceCell, 50);
  // Without races there are no racial abilities to return to, so both the label and the second
  // piece of the value lose that half.
  EXPECT_EQ(label(16), "H クラス変更後の経験値");
  EXPECT_EQ(row(16), V{"40:変更前の 50 ％"});
  set(settings::kNoRacesCell, 0);
  set(settings::kResetAbilitiesCell, 1);
  EXPECT_EQ(row(16), (V{"40:変更前の 50 ％", "57:種族本来の値に戻る    "}));
}

// In these groups the stored number is shifted against the shown one, so that 0 can stand for the
// default. Each case pins one stored value to its wording.
TEST_F(DifficultyList, RotatedGroupsReadAsTheirTables) {
  struct Case {
    const char* what;
    int cell;
    int value;
    int row;
    V shown;
  };
  // Guard and bonus lose 4 (12 shows 8, 20 shows 16), monster hit loses 91 (46 shows -45, 95 shows
  // 4), and rewards count in units of 10000 (5 shows 50000).
  const Case cases[] = {
      {"friendly by monster", settings::kMonsterBehaviourCell, 490, 1, {"40:ＭＯＮＳＴＥＲの項目で設定する"}},
      {"monster hit 46", settings::kMonsterHitShopSeriesCell, 46, 9, {"40:-45 "}},
      {"monster hit 90", settings::kMonsterHitShopSeriesCell, 90, 9, {"40:-1 "}},
      {"monster hit 95", settings::kMonsterHitShopSeriesCell, 95, 9, {"40: 4 "}},
      {"sleep 5", settings::kDispelSleepSurpriseCell, 50, 12, {"40:自動的に回復"}},
      {"sleep 6", settings::kDispelSleepSurpriseCell, 60, 12, {"40:自然回復不能"}},
      {"sleep 7", settings::kDispelSleepSurpriseCell, 70, 12, {"40: 10 ％"}},
      {"guard 4", settings::kAbilityChangeAvoidanceGuardCell, 40000, 8, {"40: 0 "}},
      {"guard 12", settings::kAbilityChangeAvoidanceGuardCell, 120000, 8, {"40: 8 "}},
      {"bonus 5", settings::kBonusPointsCell, 50000, 22, {"40: 1 "}},
      {"bonus 20", settings::kBonusPointsCell, 200000, 22, {"40: 16 "}},
      {"abilities never change", settings::kAbilityChangeAvoidanceGuardCell, 8, 14,
       {"40:レベルアップしても能力値は変わらない"}},
      {"rewards 5", settings::kCompletionExperienceCell, 5, 20, {"40:  50000", "56:  0"}},
      {"rewards 100", settings::kCompletionExperienceCell, 100, 20, {"40:1000000", "56:  0"}},
      {"wandering -1", settings::kWanderingMonstersCell, -1, 0, {"40:マップ上で指定したモンスターのみ出現"}},
      {"wandering -2", settings::kWanderingMonstersCell, -2, 0, {"40:モンスターは出現しません（無戦闘モード）"}},
      {"wandering -3", settings::kWanderingMonstersCell, -3, 0, {"40:マップ上で指定したモンスターのみ出現"}},
      {"attacks every 3", settings::kLevelUpAttacksCell, 300, 15, {"40: 3 レベルごとに増加"}},
      {"avoidance 3", settings::kMonsterHitAlignmentCell, 30000, 11,
       {"40: 50 ", "47: 50 ", "54: 0 ", "61: 0 ", "68: 1 ", "73: 4 ％"}},
      {"spares digit 2", settings::kTargetsPoisonCell, 20000, 11,
       {"40: 50 ", "47: 50 ", "54: 0 ", "61: 0 ", "68:-1 ", "73: 0 ％"}},
  };
  for (const Case& c : cases) {
    set(c.cell, c.value);
    // The cell goes back to 0 after each check because all cases share one table. Otherwise the 4
    // % from "avoidance 3" would still stand in row 11 when "spares digit 2" expects 0 % there.
    EXPECT_EQ(row(c.row), c.shown) << c.what;
    set(c.cell, 0);
  }
  // The surprise rate's table: stored 91 is 0 %, 100 is 9 %.
  t.SystemSettings(settings::kDispelSleepSurpriseCell) = 10000;
  EXPECT_EQ(row(3).front(), "40: 9  ％");
}

TEST_F(DifficultyList, DescentAgeingDays) {
  // 2 comes after 7300 so that going back from a large number to a small one is covered too.
  for (const auto& [days, shown] : std::vector<std::pair<int, std::string>>{{0, "40: 0  日"}, {1, "40: 1  日"},
                                                                            {7300, "40: 7300  日"}, {2, "40: 2  日"}}) {
    data::treasure::setDaysAddedOnEntry(t, days);
    EXPECT_EQ(row(19), V{shown}) << days;
  }
}

TEST_F(DifficultyList, LevelOneRuleShowsOnOnlyForADigitOfZero) {
  // Only the tens digit differs between the three values: 0 reads as on, while 1 and also 2 read
  // as off.
  for (const auto& [stored, shown] :
       std::vector<std::pair<int, std::string>>{{40307, "有"}, {40317, "無"}, {40327, "無"}}) {
    set(settings::kFleeAvoidanceEscapeCell, stored);
    EXPECT_EQ(sjis::toUtf8(difficultyRows(t)[kLevelOneButton].value.front().text), shown) << stored;
  }
}

}  // namespace
}  // namespace tarno::editor::system

// The composition (1) screen driven from the system editor's menu: its
// panel's rows, its keys and click edges, the refusals, and the dialogs'
// stores on worked values.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "composition_rig.hpp"
#include "data/fields/items.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/fields/terms.hpp"
#include "editor/system/composition_panel.hpp"
#include "platform/headless/script.hpp"

namespace tarno::editor::system {
namespace {

using platform::Script;
using test::CompositionRun;
namespace settings = data::settings;
namespace cells = data::settings::cells;

// Each case builds its own CompositionRun with its cells set first and no events in the script, so
// the text compared is what the screen shows on entry, and no case inherits a cell from the one
// before.
TEST(CompositionPanel, EachRowByItsSettings) {
  struct Case {
    const char* what;
    // Cell and value pairs applied before the run. One row can hang on several cells: the level
    // and luck weight cases also set kFleeAvoidanceEscapeCell to 1000, because without it row 18
    // only says that it cannot be set.
    std::vector<std::pair<int, int>> cellsSet;
    // Where the text must start, column before row. A row's value can run over into the next one,
    // as the weight step at 62, 11 does.
    int column, row;
    const char* text;
  };
  // Stored numbers often differ from shown ones: growth 15 reads as level 16. In kPitCriticalCell
  // the thousands digit is the level step and the digit above it the critical rule, so 43010 shows
  // 3 levels and no critical, while 10 shows an unchanging armour class and critical 2. An empty
  // text expects nothing at that position, which is how digits outside a row's wordings show.
  const std::vector<Case> cases{
      {"depth", {{settings::kDungeonDepthCell, 2}}, 39, 1, " 2  階まで"},
      {"class change on", {{settings::kNoClassChangeCell, 0}}, 39, 5, "「クラス変更あり」の時は設定不可"},
      {"class change damaged", {{settings::kNoClassChangeCell, 2}}, 39, 4, "なし  (呪文に系統を設定できます)　"},
      {"schools with 36 = 2", {{settings::kNoClassChangeCell, 2}}, 39, 5, "呪文が系統に分かれていない"},
      {"no weight", {{settings::kItemWeightCell, 0}}, 39, 10, "「アイテムの重量不使用」の時は設定不可"},
      {"bonus at 0", {{settings::kBonusPointsCell, 0}}, 40, 11, " 40  0"},
      {"growth", {{settings::kExperienceGrowthCell, 15}}, 39, 12, " 16  レベルで停止"},
      {"57 = 301", {{settings::kLevelUpAbilitiesCell, 301}, {settings::kLevelUpAttacksCell, 507}}, 39, 14,
       "ランダム(クラスに無関係)"},
      {"57 = 300", {{settings::kLevelUpAbilitiesCell, 300}}, 39, 14, "ランダム(クラスに関係する)"},
      {"57 = 302", {{settings::kLevelUpAbilitiesCell, 302}}, 39, 14, "自由選択制"},
      {"67 above 10000 of 3", {{settings::kBreathDamageIdentifyCell, 30050}}, 39, 16, ""},
      {"fighter-thieves", {{settings::kPitCriticalCell, 10}}, 40, 20, "レベルアップでＡＣ不変   クリティカル 2"},
      {"critical off", {{settings::kPitCriticalCell, 43010}}, 40, 20, " 3 レベルごとにＡＣ低下  クリティカル無"},
      {"traps", {{settings::kChestTrapSkillCell, 0}}, 40, 21, " 0         9"},
      {"no chain with carry-over", {{settings::kMonsterHitShopSeriesCell, 10000}}, 39, 22, "無し"},
      {"map code 0", {}, 39, 23, "無し                どれを変更しますか ?"},
      {"weight limit fixed", {{settings::kItemWeightCell, 1}, {settings::kWeightSurpriseEscapeCell, 1},
                              {settings::kCarryWeightAttacksCell, 1005}}, 39, 10,
       "体力度の 5倍   制限を越えることは出来ない"},
      {"weight step", {{settings::kItemWeightCell, 2}, {settings::kWeightSurpriseEscapeCell, 2},
                       {settings::kAttackCountOverweightCell, 130}, {settings::kNoRacesCell, 0}}, 62, 11, "( 15 ％超過ごと)"},
      {"throws default", {}, 39, 18, "「既定値を使う」の時は設定不可"},
      {"level weight none", {{settings::kFleeAvoidanceEscapeCell, 1000}, {settings::kAbilityChangeAvoidanceGuardCell, 50}},
       40, 18, "レベルに無関係"},
      {"charm per ability", {{settings::kFleeAvoidanceEscapeCell, 1000}, {settings::kAbilityChangeAvoidanceGuardCell, 500}},
       39, 19, "能力値の項目で設定する"},
      {"luck none", {{settings::kFleeAvoidanceEscapeCell, 1000}, {settings::kAbilityChangeAvoidanceGuardCell, 400}, {10, 1}},
       39, 19, "幸運度に無関係"},
      {"a level weight digit below zero",
       {{settings::kFleeAvoidanceEscapeCell, 1000}, {settings::kAbilityChangeAvoidanceGuardCell, -10}}, 39, 18, ""},
      {"a luck weight digit below zero",
       {{settings::kFleeAvoidanceEscapeCell, 1000}, {settings::kAbilityChangeAvoidanceGuardCell, -100}}, 39, 19, ""},
  };
  for (const Case& c : cases) {
    CompositionRun r(Script{}, c.cellsSet);
    EXPECT_EQ(r.e.at(c.column, c.row), c.text) << c.what;
  }
}

// Reads the rows straight from the tables, without a screen or script, because colour, enabled
// flag and piece position are fields of PanelRow and not part of the text on screen.
TEST(CompositionPanel, RowsLabelsAndColours) {
  auto t = std::make_unique<data::Tables>();
  cells::setValue(*t, settings::kNoClassChangeCell, 2);
  cells::setValue(*t, settings::kItemTrueNamesCell, 2);
  const std::vector<PanelRow> rows = compositionRows(*t);
  // The list holds one entry beyond the kCompositionRows rows. ASSERT ends the test on a wrong
  // size, since the plain indexing below would otherwise read outside the vector.
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kCompositionRows + 1));
  EXPECT_EQ(rows[5].entry.colour, 2);  // red, yet it can be chosen
  EXPECT_TRUE(rows[5].entry.enabled);
  // Using at() makes a row without pieces throw, which the test framework reports as a failure,
  // where an index would be undefined behaviour.
  EXPECT_EQ(rows[5].value.at(0).colour, 2);
  EXPECT_EQ(rows[16].entry.colour, 2);
  EXPECT_TRUE(rows[16].entry.enabled);
  // Piece texts are held in Shift-JIS, so the UTF-8 literal is converted before the comparison.
  EXPECT_EQ(rows[15].value.at(1).text, sjis::fromUtf8("アイテム　不使用"));
  // Row 10's step reaches into row 11, before row 11's own explanation.
  cells::setValue(*t, settings::kItemWeightCell, 2);
  // Both weight cells have to be 2 before the step appears, the same pair that the "weight step"
  // case above sets. The rows are then built again, as the first vector still holds the old
  // settings.
  cells::setValue(*t, settings::kWeightSurpriseEscapeCell, 2);
  const std::vector<PanelRow> weighed = compositionRows(*t);
  // A piece carries a row of its own, which can differ from the index of the PanelRow that owns
  // it.
  EXPECT_EQ(weighed[10].value.back().row, 11);
}

// Every event must end in one of two states, the menu or the composition screen. An open dialog is
// neither, so a refused key that opened its question would fail here.
TEST(CompositionScreen, ClickEdgesAndKeys) {
  struct Case {
    Script script;
    const char* what;
    bool menu;
  };
  std::vector<Case> cases;
  // The back area starts at x 380 on y 414 and still answers at 639, 431. One pixel further left,
  // at 379, the click does nothing.
  cases.push_back({Script().click(380, 414), "back corner", true});
  cases.push_back({Script().click(639, 431), "far corner", true});
  cases.push_back({Script().click(379, 414), "left of the back area", false});
  cases.push_back({Script().click(307, 431), "row 24 at x 307", false});
  cases.push_back({Script().click(7, 10), "x 7", false});
  cases.push_back({Script().click(100, 350), "a refused row", false});
  cases.push_back({Script().key("O"), "O", true});
  cases.push_back({Script().key("o"), "o", true});
  cases.push_back({Script().key("Q"), "Q", false});
  // These three rows are refused for different reasons: 6 because the loop turns class change on,
  // b because it turns item weight off, and j because the saving throws are left at their default.
  cases.push_back({Script().key("6"), "6 refused", false});
  cases.push_back({Script().key("b"), "b refused", false});
  cases.push_back({Script().key("j"), "j refused", false});
  // The cases are taken by non-const reference because each script is moved into its run. Only the
  // script is given up, so what and menu can still be read afterwards.
  for (Case& c : cases) {
    CompositionRun r(std::move(c.script), {{settings::kNoClassChangeCell, 0}, {settings::kItemWeightCell, 0}});
    EXPECT_EQ(r.onMenu(), c.menu) << c.what;
    EXPECT_EQ(r.onScreen(), !c.menu) << c.what;
  }
  // Row 24 at x 306 and x 8 choose their items.
  CompositionRun p(Script().click(306, 431));
  // The opening question of a dialog proves which item was chosen. Together with the misses at x
  // 307 and x 7 above, this fixes the clickable width of a row at 8 to 306.
  EXPECT_EQ(p.e.at(18, 1), "迷宮内移動時のＭＡＰ簡易表示はどうしますか ?");
  CompositionRun depth(Script().click(8, 20));
  EXPECT_EQ(depth.e.at(23, 7), "迷宮は地下何階までですか ?");
}

// The script is empty, so the abilities cell goes from 1 to 0 by entering the screen alone,
// without a key or a dialog.
TEST(CompositionScreen, WithoutRacesTheAbilitiesStayOnAClassChange) {
  CompositionRun r(Script{}, {{settings::kNoRacesCell, 1}, {settings::kResetAbilitiesCell, 1}});
  EXPECT_EQ(r.cell(settings::kResetAbilitiesCell), 0);
  EXPECT_EQ(r.e.at(40, 11), "「種族無し」の時は設定不可");
}

TEST(CompositionName, CutToThirtySixBytesAndAskedAgainWhenTheFileCannotHoldIt) {
  CompositionRun asked(Script().key("1"));
  EXPECT_EQ(asked.e.at(14, 22), "シナリオ名は何にしますか ?   ３６字（全角１８字）以内");
  // Puts a known name in the tables before the run, so that an entry which leaves the name alone
  // can be told from one that clears it.
  const auto named = [](data::Tables& t) { data::terms::setTerm(t, data::terms::kScenarioName, sjis::fromUtf8("見本")); };
  // 40 letters go in and the first 36 remain; a name that is too long is shortened and not asked
  // for again.
  CompositionRun cut(Script().key("1").line(std::string(40, 'a')), {}, named);
  EXPECT_EQ(cut.e.at(39, 0), std::string(36, 'a'));
  CompositionRun empty(Script().key("1").line(""), {}, named);
  EXPECT_EQ(empty.e.at(39, 0), "見本");
  // A quote or comma in the name leads to a new question. The old name is therefore read from the
  // tables, as the list is not on screen at that point.
  CompositionRun quoted(Script().key("1").line("\"a,b\""), {}, named);
  EXPECT_EQ(data::terms::term(*quoted.e.tables, data::terms::kScenarioName), sjis::fromUtf8("見本"));
  EXPECT_FALSE(quoted.onScreen());
  // A two-byte character that would straddle byte 36 is left out.
  CompositionRun wide(Script().key("1").line(std::string(35, 'a') + "見"), {}, named);
  // The limit counts Shift-JIS bytes: 35 letters and a two-byte character make 37, so the name
  // ends at 35 and not in half a character.
  EXPECT_EQ(wide.e.at(39, 0), std::string(35, 'a'));
}

// Plays one dialog per case and checks a single cell, which need not be the one the dialog is
// named after: a new party size can also change the number of front members.
TEST(CompositionDialogs, StoresOnWorkedValues) {
  struct Case {
    const char* what;
    Script script;
    std::vector<std::pair<int, int>> before;
    int cell;
    // The whole cell, so digits that belong to other settings are checked too: switching ageing
    // turns 1201 into 1211 and leaves the rest alone.
    int after;
  };
  // Out-of-range input is asked again, so depth 31 is passed over and 30 stored. Levels are stored
  // one lower, 20 as 19. Party size 3 pulls a front of 4 down to 3 but leaves a front of 2. A
  // switch digit of 2 goes to 0, as in 1221 to 1201.
  const std::vector<Case> cases{
      {"depth 30", Script().key("2").line("31").line("30"), {}, settings::kDungeonDepthCell, 30},
      {"party 3 lowers the front", Script().key("4").line("3"), {{settings::kDirectAttackersCell, 4}},
       settings::kDirectAttackersCell, 3},
      {"party 3 keeps a front of 2", Script().key("4").line("3"), {{settings::kDirectAttackersCell, 2}},
       settings::kDirectAttackersCell, 2},
      {"party size", Script().key("4").line("3"), {}, settings::kMaxPartySizeCell, 3},
      {"class change off", Script().key("5"), {{settings::kNoClassChangeCell, 0}, {settings::kSpellsAfterClassChangeCell, 2}},
       settings::kSpellsAfterClassChangeCell, 0},
      {"class change damaged", Script().key("5"), {{settings::kNoClassChangeCell, 2}}, settings::kNoClassChangeCell, 0},
      {"class change on", Script().key("5"), {{settings::kNoClassChangeCell, 1}}, settings::kNoClassChangeCell, 0},
      {"ageing damaged", Script().key("8"), {{settings::kHpAgeLobbyCell, 1221}}, settings::kHpAgeLobbyCell, 1201},
      {"ageing", Script().key("8"), {{settings::kHpAgeLobbyCell, 1201}}, settings::kHpAgeLobbyCell, 1211},
      {"HP growth 10", Script().key("e"), {{settings::kHpAgeLobbyCell, 10}}, settings::kHpAgeLobbyCell, 11},
      {"HP growth 11", Script().key("E"), {{settings::kHpAgeLobbyCell, 11}}, settings::kHpAgeLobbyCell, 10},
      {"throws own", Script().key("i"), {{settings::kFleeAvoidanceEscapeCell, 30007}}, settings::kFleeAvoidanceEscapeCell,
       31007},
      {"throws default", Script().key("i"), {{settings::kFleeAvoidanceEscapeCell, 31007}},
       settings::kFleeAvoidanceEscapeCell, 30007},
      {"growth 20", Script().key("d").line("20"), {{settings::kExperienceGrowthCell, 14}}, settings::kExperienceGrowthCell, 19},
      {"growth 5", Script().key("d").line("5"), {{settings::kExperienceGrowthCell, 14}}, settings::kExperienceGrowthCell, 4},
      {"fighter-thieves", Script().key("l").line("3").line("0"), {{settings::kPitCriticalCell, 25}},
       settings::kPitCriticalCell, 43025},
      {"critical 2", Script().key("l").line("0").line("2"), {{settings::kPitCriticalCell, 43025}},
       settings::kPitCriticalCell, 25},
  };
  for (const Case& c : cases) {
    CompositionRun r(c.script, c.before);
    EXPECT_EQ(r.cell(c.cell), c.after) << c.what;
    // The right value is not enough: a question still open after the last event would fail here.
    EXPECT_TRUE(r.onScreen()) << c.what;
  }
}

// A kNoClassChangeCell of 0 means class change is on, so key 5 turns it off, and the same key
// press also sets the abilities cell to 1.
TEST(CompositionDialogs, ClassChangeOffSetsTheAbilitiesRule) {
  CompositionRun r(Script().key("5"), {{settings::kNoClassChangeCell, 0}, {settings::kResetAbilitiesCell, 0}});
  EXPECT_EQ(r.cell(settings::kResetAbilitiesCell), 1);
  EXPECT_EQ(r.e.at(39, 4), "なし  (呪文に系統を設定できます)　");
}

TEST(CompositionDialogs, PartySizeBelowThePartyIsRefused) {
  const auto party = [](int members) {
    // The count is captured by value because the returned function runs after party() has ended; a
    // reference to members would dangle.
    return [members](data::Tables& t) { t.PartyState(data::party::element::kMemberCount) = members; };
  };
  // One place for a party of two is too few, so the question stays up and the cell is not set to
  // 1. The next run shows that a size equal to the party is accepted.
  CompositionRun refused(Script().key("4").line("1"), {}, party(2));
  EXPECT_EQ(refused.e.at(15, 7), "パーティーに参加できるのは何人までですか ?");
  EXPECT_NE(refused.cell(settings::kMaxPartySizeCell), 1);
  CompositionRun equal(Script().key("4").line("1").line("2"), {}, party(2));
  EXPECT_EQ(equal.cell(settings::kMaxPartySizeCell), 2);
  // A damaged count above eight still lets eight through.
  CompositionRun damaged(Script().key("4").line("8"), {}, party(9));
  EXPECT_EQ(damaged.cell(settings::kMaxPartySizeCell), 8);
}

TEST(CompositionDialogs, ADamagedEndItemShowsItsNumberAlone) {
  CompositionRun r(Script().key("3"), {{settings::kEndItemCell, 400}});
  // rfind with start 0 can match only at the beginning, so this tests a prefix and leaves open
  // what follows the number.
  EXPECT_EQ(r.e.at(23, 22).rfind("現在は ( 400 )  ", 0), 0u);
  CompositionRun list(Script{}, {{settings::kEndItemCell, 400}});
  EXPECT_EQ(list.e.at(39, 2), "");
}

TEST(CompositionDialogs, MapDisplayByKeyOrBox) {
  struct Case {
    Script script;
    // The stored code is not the key number less one: keys 1, 2, 3 and 6 store 0, 5, 1 and 4.
    int stored;
  };
  // The keys 0, x and 7 are passed over and the dialog goes on waiting, so the click after them
  // still chooses. Boxes and keys give the same codes: the click at 172, 116 stores 5 like key 2.
  const std::vector<Case> cases{{Script().key("p").key("2"), 5},        {Script().key("p").key("1"), 0},
                                {Script().key("p").key("6"), 4},        {Script().key("p").key("3"), 1},
                                {Script().key("p").key("0").key("x").key("7").click(172, 116), 5},
                                {Script().key("p").click(480, 369), 4}};
  for (const Case& c : cases) {
    CompositionRun r(c.script);
    // The map mode lies in the shop stock table and not in a settings cell, so it is read from the
    // tables directly.
    EXPECT_EQ(static_cast<int>(r.e.tables->ShopStockInitial(0).value()), c.stored);
  }
  // Code 6 is not stored by any case above, and the list words it as the complete display.
  CompositionRun damaged(Script{}, {}, [](data::Tables& t) { t.ShopStockInitial(data::items::kMapModeElement) = 6; });
  EXPECT_EQ(damaged.e.at(39, 23).rfind("完全  ", 0), 0u);
  CompositionRun shown(Script().key("p").key("2"));
  EXPECT_EQ(shown.e.at(39, 23).rfind("座標  ", 0), 0u);
}

}  // namespace
}  // namespace tarno::editor::system

// The spell reference as a player meets it from the camp: holy spells
// "きせき" (a miracle) and "まもり" (armour for one battle), "かくれ" for
// monsters only, and magic spell "ほのお" (fire, for adventurers and ordinary
// monsters, branch 2, cost 3), each run on a freshly written scenario.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_case.hpp"

namespace tarno {
namespace {

// Drives the reference from the camp to a final screen, once for each case in the table at the
// end. The fixture joins this scenario with the keys that lead to the reference, and a case adds
// its own options and further input. expectScreen then compares texts and buttons, and the test
// body looks for texts that must be missing. The digits of a level cell are cost, branch,
// restriction and level: 3251 is cost 3, branch 2, restriction 5, level 1, and the 6 in 1061 keeps
// かくれ from adventurers.
constexpr const char* kScenario =
    "--floors 1 --adventurers 3 --party 3 --set SystemSettings,1=0 "
    "--set SpellTable,1,0=1001 --set SpellTable,1,1=1001 --set SpellTable,1,2=15 --set SpellNames,1=きせき "
    "--set SpellTable,2,0=1001 --set SpellTable,2,1=1002 --set SpellTable,2,2=3 --set SpellTable,2,5=1 "
    "--set SpellNames,2=まもり --set SpellTable,3,0=1001 --set SpellTable,3,1=1061 --set SpellNames,3=かくれ "
    "--set SpellTable,41,0=1001 --set SpellTable,41,1=3251 --set SpellTable,41,2=1 --set SpellNames,41=ほのお ";

/// Into the dungeon, the camp, its spell reference.
constexpr const char* kToTheReference = "key 7\nkey 0\nkey 5\n";

using test::PlacedText;

/// A case that also names texts found on no row.
struct Case : test::ScreenCase {
  std::vector<std::string> nowhere = {};
};

class SpellReferenceEndToEnd : public test::ScreenEndToEnd<Case> {
 protected:
  SpellReferenceEndToEnd() : ScreenEndToEnd(kScenario, kToTheReference) {}
};

TEST_P(SpellReferenceEndToEnd, TheScreenReadsAsItShould) {
  const Case& c = GetParam();
  const test::Report r = played();
  expectScreen(r);
  // A placed text speaks for one position; a count of 0 rows shows that the text is absent from
  // the whole screen.
  for (const std::string& a : c.nowhere) EXPECT_EQ(test::rowsWith(r, a), 0) << c.what << ": " << a;
}

const std::vector<PlacedText> kOverview{
    {0, 0, " 1きせき"}, {0, 1, " 2まもり"}, {40, 0, " 1ほのお"}, {25, 21, "どちらの呪文 ?"}};
// With spells 4 and up added, まもり of level 2 sorts behind them and leaves row 1, so just the first
// entry and the question are compared.
const std::vector<PlacedText> kQuestion{{0, 0, " 1きせき"}, {25, 21, "どちらの呪文 ?"}};
const std::vector<std::string> kButtons{"156 406 1x1 13 1", "196 406 1x1 13 神聖呪文", "310 406 1x1 13 2",
                                        "350 406 1x1 13 魔法呪文", "464 406 1x1 13 0", "520 406 1x1 13 戻る"};
// かくれ has level 1 and would push まもり down to row 3 if it were listed. The eight blanks at column
// 59 show that the branch heading stays away without kMagicRules.
const std::vector<PlacedText> kHolyTable{
    {0, 0, "神聖呪文"}, {20, 0, "レベル"}, {76, 0, "TYPE"}, {59, 0, "        "}, {0, 1, " 1 きせき"},
    {23, 1, "1"}, {27, 1, "奇跡を起こす"}, {76, 1, "共通"}, {0, 2, " 2 まもり"}, {23, 2, "2"},
    {27, 2, "味方のＡＣを下げる(戦闘中)"}};
// The trailing space lets a case append another option directly.
const std::string kMagicRules = "--set SystemSettings,39=2 --set SystemSettings,72=1 ";

/// Holy spells 4 to `last` of level 1 besides.
std::string levelOneSpells(int last) {
  std::string options;
  // Spell 3 is not listed, so the count is last - 1: 22 gives spells 1, 2 and 4 to 22, which makes
  // 21. Spell 2 has level 2 and comes last, hence まもり as number 21 on the second page.
  for (int s = 4; s <= last; ++s) options += "--set SpellTable," + std::to_string(s) + ",0=1001 ";
  return options;
}

// Some cases set a cell again that the scenario has already set, and the later value has to win.
// The two blanks after 下げる prove that (戦闘中) is gone, since the bare words also begin the longer
// description.
INSTANTIATE_TEST_SUITE_P(
    Reference, SpellReferenceEndToEnd,
    testing::Values(
        Case{{"the overview", "", "", kOverview, kButtons}, {"かくれ"}},
        Case{{"a click between the first buttons", "", "click 300 415\n", kOverview, kButtons}},
        Case{{"a click above the band", "", "click 170 399\n", kOverview, kButtons}},
        Case{{"a key that means nothing", "", "key 3\n", kOverview, kButtons}},
        Case{{"the holy table by key", "", "key 1\n", kHolyTable}},
        Case{{"the holy table by its left edge", "", "click 170 415\n", kHolyTable}},
        Case{{"armour for the whole expedition", "--set SpellTable,2,5=2", "key 1\n",
              {{27, 2, "味方のＡＣを下げる  "}}}},
        Case{{"a key brings the overview back", "", "key 1\nkey x\n", kOverview, kButtons}},
        Case{{"back to the camp by key", "", "key 0\n", {{29, 12, "何をしますか ?"}}}},
        Case{{"back to the camp by the button", "", "click 478 415\n", {{29, 12, "何をしますか ?"}}}},
        Case{{"the holy table then the camp", "", "key 1\nkey x\nkey 0\n", {{29, 12, "何をしますか ?"}}}},
        Case{{"the magic table by click", kMagicRules, "click 440 415\n",
              {{0, 0, "魔法呪文"}, {59, 0, "系統"}, {67, 0, "必要ＭＰ"}, {0, 1, " 1 ほのお"},
               {27, 1, "火炎でダメージを与える(戦闘中)"}, {59, 1, "  2"}, {69, 1, "  3"}, {76, 1, "キ普"}}}},
        Case{{"a renamed damage", kMagicRules + "--set TermTable,86=ダメ", "key 2\n",
              {{27, 1, "火炎でダメを与える(戦闘中)"}}}},
        Case{{"restriction 0", kMagicRules + "--set SpellTable,41,1=3201", "key 2\n", {{76, 1, "共通"}}}},
        Case{{"branch 0", kMagicRules + "--set SpellTable,41,1=3001", "key 2\n", {{59, 1, "共通"}}}},
        Case{{"21 listed: the first page", levelOneSpells(22), "key 1\n",
              {{0, 1, " 1 きせき"}, {0, 20, "20 "}, {0, 0, "神聖呪文"}}}},
        Case{{"21 listed: the second page", levelOneSpells(22), "key 1\nkey x\n",
              {{0, 1, "21 まもり"}, {0, 0, "神聖呪文"}}}},
        Case{{"21 listed: then the overview", levelOneSpells(22), "key 1\nkey x\nkey x\n", kQuestion}},
        Case{{"20 listed: one key brings the overview", levelOneSpells(21), "key 1\nkey x\n", kQuestion}}));

}  // namespace
}  // namespace tarno

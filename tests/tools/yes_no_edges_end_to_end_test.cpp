// The editor's yes/no questions whose click areas reach an edge of the
// screen, from outside: a scenario written by the fixture tool, opened in
// the editor by the headless tool, each question answered by one click on
// the last column or row of the screen (or the first column), and the answer
// judged by what it leaves on the screen.

#include <gtest/gtest.h>

#include <string>

#include "platform/geometry.hpp"
#include "support/case_names.hpp"
#include "support/editor_scenario.hpp"
#include "support/screen_case.hpp"
#include "support/tool_report.hpp"

namespace tarno {
namespace {

const std::string kSmall = test::kSmallScenario;
const std::string kSystemEditor = "key 3\nkey 1\nkey 1\n";

/// A question and its edge click: `options` write the scenario, `keys` lead
/// from the top menu to the question, `after` shows what the answer stored,
/// and `lines` and `graphicTexts` are what the answer leaves.
struct EdgeClick : test::ScreenCase {
  platform::Point click;
  std::string after;
};

const EdgeClick kCases[] = {
    {{"the spell schools' No at the bottom right corner",
      "--adventurers 0 --party 0 --floors 2 --set SystemSettings,36=1 --set SystemSettings,72=1",
      "key 3\nkey 1\nwait 500\nkey 1\nwait 300\nkey 1\nwait 300\nkey 6\nwait 300\n",
      {{39, 5, "呪文が系統に分かれていない"}, {59, 23, "どれを変更しますか ?"}}},
     {639, 431},
     "wait 300\n"},
    {{"the level-up abilities' class question's Yes on the bottom row", kSmall, kSystemEditor + "key 1\nkey f\nkey 1\n",
      {{39, 14, "ランダム(クラスに関係する)"}, {59, 23, "どれを変更しますか ?"}}},
     {462, 431},
     ""},
    {{"the class change's spell uses' No on the bottom row", kSmall, kSystemEditor + "key 3\nkey i\nkey y\n",
      {{40, 17, "以前覚えた呪文は使える      使用回数不変"}, {58, 22, "どれを変更しますか ?"}}},
     {600, 431},
     ""},
    {{"the monster deletion's No on the bottom row", kSmall + " --set MonsterNames,0,0=スライム",
      "key 3\nkey 1\nkey 3\nclick 60 9\nkey 4\nkey 3\n", {{16, 3, "スライム"}}},
     {384, 431},
     ""},
    {{"the spell clearing's No on the bottom row", kSmall + " --set SpellTable,1,0=1001 --set SpellNames,1=ヒール",
      kSystemEditor + "key a\nkey 1\nkey 1\n", {}, {"20 18 1x1 5 ヒール"}},
     {389, 431},
     ""},
    {{"the shop's sold-out Yes below and left of its button", kSmall, kSystemEditor + "key e\nkey 7\nkey 3\n",
      {{33, 16, "現在は表示する"}}},
     {180, 431},
     "key e\nkey 7\nkey 3\n"},
    {{"the shop's sold-out No below its button", kSmall + " --set SystemSettings,89=100",
      kSystemEditor + "key e\nkey 7\nkey 3\n", {{33, 16, "現在は表示しない"}}},
     {460, 431},
     "key e\nkey 7\nkey 3\n"},
    {{"the alignments' Yes at the left edge", kSmall, kSystemEditor + "key 8\n",
      {{12, 7, "1  性格が異なるキャラクターの同一パーティー内の混在"}}},
     {0, 236},
     ""},
    {{"the alignments' way back at the right edge", kSmall, kSystemEditor + "key 8\n",
      {{29, 5, "どれを変更しますか ?"}}},
     {639, 160},
     ""},
};

class YesNoEdges : public testing::TestWithParam<EdgeClick> {};

TEST_P(YesNoEdges, TheEdgeClickAnswers) {
  const EdgeClick& c = GetParam();
  test::EditorScenario scenario;
  ASSERT_EQ(scenario.write(c.options), 0);
  const std::string click = "click " + std::to_string(c.click.x) + " " + std::to_string(c.click.y) + "\n";
  test::expectScreen(scenario.headless(c.keys + click + c.after), c);
}

INSTANTIATE_TEST_SUITE_P(Questions, YesNoEdges, testing::ValuesIn(kCases), test::NamedByWhat());

}  // namespace
}  // namespace tarno

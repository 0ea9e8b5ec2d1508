// The spell reference screen: which spells it lists and in what order, what
// each description reads, and the overview's buttons, pages and waits as a
// player meets them.

#include "magic/reference.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "magic/spellbook_list.hpp"
#include "platform/headless/script.hpp"
#include "platform/program_end.hpp"
#include "shell/shell_rig.hpp"
#include "ui/waits.hpp"

namespace tarno::magic {
namespace {

using namespace tarno::literals;
using platform::Script;
namespace sp = data::spells;

// Checks the list, the descriptions and the screen separately. offer writes the cells that make a
// spell listable, with its level doubling as its cost (level 2 gives 2002); it overwrites whole
// cells, so finer settings must follow it. The list and description tests call the functions on
// bare tables. Most screen tests go through ReferenceRun, which fills a rig's tables, plays a
// script inside its constructor and leaves the screen for inspection. A script that runs out ends
// the program, so a run that did not return stopped at a wait.
void offer(data::Tables& t, int spell, int level, int kind = 1) {
  t.SpellTable(spell, sp::field::kUseAndLearning) = 1001;
  t.SpellTable(spell, sp::field::kLevelAndCost) = level * 1000 + level;
  t.SpellTable(spell, sp::field::kEffectKind) = kind;
  t.SpellNames(spell) = sjis::fromUtf8("S" + std::to_string(spell));
}

TEST(SpellbookList, ListsWhatAdventurersMayLearnByLevelThenNumber) {
  auto tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  offer(t, 1, 2);
  offer(t, 2, 1);
  offer(t, 3, 1);
  offer(t, 4, 1);
  t.SpellTable(4, sp::field::kUseAndLearning) = 1000;  // not in use
  offer(t, 5, 1);
  t.SpellTable(5, sp::field::kUseAndLearning) = 1;  // rate 0
  offer(t, 6, 1);
  t.SpellTable(6, sp::field::kLevelAndCost) = 1000;  // level digit 0
  // Restrictions 0 to 6 go to spells 10 to 16, so the list below shows which digits let
  // adventurers in: 0, 1, 4 and 5.
  for (const int restriction : {0, 1, 2, 3, 4, 5, 6}) {
    offer(t, 10 + restriction, 3);
    sp::setCasters(t, 10 + restriction, restriction);
  }
  offer(t, 20, 9);
  t.SpellTable(20, sp::field::kUseAndLearning) = 1002;  // a use digit of 2 still offers it
  // Numbers 81 and 101 belong to neither list, although their cells are filled like those of
  // listed spells.
  offer(t, 81, 1);
  offer(t, 41, 1);
  offer(t, 101, 1);
  EXPECT_EQ(spellbookList(t, School::Holy), (std::vector<int>{2, 3, 1, 10, 11, 14, 15, 20}));
  EXPECT_EQ(spellbookList(t, School::Magic), (std::vector<int>{41}));
}

TEST(SpellReference, EveryDescriptionInTheScenariosWords) {
  auto tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  // The damage descriptions take their word from the term table, which this fills; the rename
  // further down replaces it.
  data::setBuiltinWords(t);
  const std::vector<std::string> holy{
      "ＨＰの回復",           "状態の回復",           "味方のＡＣを下げる(戦闘中)",  "味方の能力値を増す(一回の戦闘)",
      "攻撃の命中率を増す(戦闘中)", "敵にダメージを与える(戦闘中)", "敵のＨＰを奪って回復(戦闘中)", "敵を麻痺させる(戦闘中)",
      "敵を死亡させる(戦闘中)",   "敵の呪文能力を無くす(戦闘中)", "敵の呪文の残りを奪う(戦闘中)", "敵の呪文抵抗力を減す(戦闘中)",
      "敵の正体を知る",         "街にテレポートで戻る",       "奇跡を起こす",                "迷宮内を明るくする",
      "罠の種類を判別する(非戦闘時)", "失ったレベルの回復(非戦闘時)"};
  const std::vector<std::string> magic{
      "火炎でダメージを与える(戦闘中)", "吹雪でダメージを与える(戦闘中)", "爆発・電撃でダメージ(戦闘中)",
      "能力値の放射でダメージ(戦闘中)", "敵を確実に消滅させる(戦闘中)",   "敵を死亡させる(戦闘中)",
      "敵の状態を変える(戦闘中)",       "敵の特殊能力を無くす(戦闘中)",   "敵のＡＣを増加させる(戦闘中)",
      "味方のＡＣを減少する(戦闘中)",   "味方の能力値を増す(一回の戦闘)", "味方の武器の力を増す(戦闘中)",
      "敵の呪文から守る(戦闘中)",       "テレポートする",                 "奇跡を起こす",
      "特殊な移動をする(非戦闘時)",     "位置を確認する(非戦闘時)",       "宝箱の罠を解除する(非戦闘時)"};
  for (int kind = 1; kind <= 18; ++kind) {
    sp::setEffectKind(t, 1, kind);
    sp::setEffectKind(t, 41, kind);
    // Parameter 3 decides the ending of holy kind 3: 1 gives (戦闘中), 2 below gives none.
    sp::setParameter(t, 1, 3, 1);
    EXPECT_EQ(sjis::toUtf8(effectDescription(t, 1)), holy[std::size_t(kind - 1)]) << "holy " << kind;
    EXPECT_EQ(sjis::toUtf8(effectDescription(t, 41)), magic[std::size_t(kind - 1)]) << "magic " << kind;
  }
  sp::setEffectKind(t, 1, sp::holy::kLowerPartyAc);
  sp::setParameter(t, 1, 3, 2);
  EXPECT_EQ(sjis::toUtf8(effectDescription(t, 1)), "味方のＡＣを下げる") << "for the whole expedition";
  t.TermTable(data::terms::kDamage) = "ダメ"_sj;
  sp::setEffectKind(t, 41, sp::magic::kFire);
  EXPECT_EQ(sjis::toUtf8(effectDescription(t, 41)), "火炎でダメを与える(戦闘中)");
  sp::setEffectKind(t, 1, sp::holy::kDamage);
  EXPECT_EQ(sjis::toUtf8(effectDescription(t, 1)), "敵にダメを与える(戦闘中)");
  // 0 and 19 lie just outside the 18 kinds and give an empty text.
  for (const int kind : {0, 19}) {
    sp::setEffectKind(t, 1, kind);
    EXPECT_EQ(effectDescription(t, 1), "") << kind;
  }
}

/// The screen run with `script`, on holy spells 1 to `holy` of level 1 and
/// magic spell 41 when `magic`; the rig is left as the run left it.
struct ReferenceRun {
  // The member initializer sets returned to false before this body runs, and it stays so when
  // ProgramEnd cuts the screen short. The tables must be filled first, because the whole run
  // happens here.
  explicit ReferenceRun(Script script, int holy = 2, bool magic = true) : r(std::move(script)) {
    data::setBuiltinWords(*r.tables);
    for (int s = 1; s <= holy; ++s) offer(*r.tables, s, 1);
    if (magic) offer(*r.tables, 41, 1);
    ui::armClickHandler(r.ctx);
    try {
      showSpellReference(r.ctx);
      returned = true;
    } catch (const platform::ProgramEnd&) {
    }
  }
  /// The text from (column, row) is `utf8`.
  bool textAt(int column, int row, const std::string& utf8) {
    // Columns are counted in CP932 bytes, where a full-width character takes two, as it does on
    // the screen: 神聖呪文 fills columns 0 to 7. Padding to 80 keeps compare from throwing when the
    // column lies past a short row, and lets expected blanks match.
    std::string cp932 = sjis::fromUtf8(r.row(row));
    cp932.resize(80, ' ');
    const std::string want = sjis::fromUtf8(utf8);
    return cp932.compare(std::size_t(column), want.size(), want) == 0;
  }
  /// Where the run stands: "back", "holy" or "magic" table, or "question".
  std::string where() {
    // The return is tested first, since what is left on the screen does not tell that the caller
    // has control again.
    if (returned) return "back";
    if (textAt(0, 0, "神聖呪文")) return "holy";
    if (textAt(0, 0, "魔法呪文")) return "magic";
    return textAt(25, 21, "どちらの呪文 ?") ? "question" : "somewhere else";
  }
  test::ShellRig r;
  bool returned = false;
};

TEST(SpellReference, TheOverviewAndItsButtons) {
  ReferenceRun run(Script{});
  EXPECT_TRUE(run.textAt(0, 0, " 1S1"));
  EXPECT_TRUE(run.textAt(0, 1, " 2S2"));
  EXPECT_TRUE(run.textAt(40, 0, " 1S41"));
  EXPECT_EQ(run.r.graphicTexts(),
            (std::vector<std::string>{"156 406 1x1 13 1", "196 406 1x1 13 神聖呪文", "310 406 1x1 13 2",
                                      "350 406 1x1 13 魔法呪文", "464 406 1x1 13 0", "520 406 1x1 13 戻る"}));
}

TEST(SpellReference, ClicksCountOnTheButtonsOnly) {
  struct Case {
    int x, y;
    const char* where;
  };
  // The bands are inclusive and 117 pixels wide, 170 to 286, 324 to 440 and 478 to 594, with y
  // from 400 to 430. Each edge is clicked on both sides, and a miss leaves the question waiting.
  const std::vector<Case> cases{
      {169, 415, "question"}, {170, 415, "holy"},     {286, 415, "holy"},     {287, 415, "question"},
      {323, 415, "question"}, {324, 415, "magic"},    {440, 415, "magic"},    {441, 415, "question"},
      {477, 415, "question"}, {478, 415, "back"},     {594, 415, "back"},     {595, 415, "question"},
      {170, 399, "question"}, {170, 400, "holy"},     {170, 430, "holy"},     {170, 431, "question"},
  };
  for (const Case& c : cases) {
    ReferenceRun run(Script().click(c.x, c.y));
    EXPECT_EQ(run.where(), c.where) << c.x << "," << c.y;
  }
}

TEST(SpellReference, KeysChooseOrGoBack) {
  struct Case {
    const char* key;
    const char* where;
  };
  for (const Case& c : std::vector<Case>{{"1", "holy"}, {"2", "magic"}, {"0", "back"}, {"3", "question"}, {"a", "question"}}) {
    ReferenceRun run(Script().key(c.key));
    EXPECT_EQ(run.where(), c.where) << c.key;
  }
}

TEST(SpellReference, GoingBackBlanksTheButtonBand) {
  ReferenceRun run(Script().key("0"));
  ASSERT_TRUE(run.returned);
  const std::vector<platform::DrawOp>& log = run.r.screen().drawLog();
  // Calling back on an empty log is undefined, so this has to stop the test. The blanking must be
  // the last thing drawn, as any later operation would take its place here.
  ASSERT_FALSE(log.empty());
  EXPECT_EQ(log.back().x1, 156);
  EXPECT_EQ(log.back().y1, 400);
  EXPECT_EQ(log.back().x2, 593);
  EXPECT_EQ(log.back().y2, 430);
  EXPECT_EQ(log.back().colour, 0);
}

TEST(SpellReference, TheTablesRows) {
  // The one key opens the table, and the run ends at the wait that closes the page, before the
  // overview could replace it.
  ReferenceRun run(Script().key("1"));
  EXPECT_TRUE(run.textAt(20, 0, "レベル"));
  EXPECT_TRUE(run.textAt(76, 0, "TYPE"));
  EXPECT_TRUE(run.textAt(59, 0, "  "));
  EXPECT_TRUE(run.textAt(0, 1, " 1 S1"));
  EXPECT_TRUE(run.textAt(23, 1, "1"));
  EXPECT_TRUE(run.textAt(27, 1, "ＨＰの回復"));
  EXPECT_TRUE(run.textAt(76, 1, "共通"));
  EXPECT_TRUE(run.textAt(0, 2, " 2 S2"));
}

TEST(SpellReference, BranchAndCostColumnsWhenTheScenarioUsesThem) {
  Script script;
  script.key("2");
  // The rig is built by hand because ReferenceRun shows the screen in its constructor, before
  // these settings could be made.
  test::ShellRig r(std::move(script));
  data::Tables& t = *r.tables;
  data::setBuiltinWords(t);
  offer(t, 41, 1);
  offer(t, 42, 1);
  sp::setPointCost(t, 41, 3);
  sp::setSchool(t, 41, 2);
  sp::setCasters(t, 41, sp::kAdventurersAndOtherMonsters);
  sp::setCasters(t, 42, sp::kAdventurersAndForcedFightMonsters);
  // Two digits fill the right-aligned cost column as " 12", against "  3" for one. This spell
  // keeps branch 0, which reads 共通.
  sp::setPointCost(t, 42, 12);
  t.SystemSettings(39) = 2;
  t.SystemSettings(72) = 1;
  ui::armClickHandler(r.ctx);
  EXPECT_THROW(showSpellReference(r.ctx), platform::ProgramEnd);
  const std::string row0 = sjis::fromUtf8(r.row(0));
  const std::string row1 = sjis::fromUtf8(r.row(1));
  const std::string row2 = sjis::fromUtf8(r.row(2));
  EXPECT_EQ(sjis::toUtf8(row0.substr(59, 4)), "系統");
  EXPECT_EQ(sjis::toUtf8(row0.substr(67, 8)), "必要ＭＰ");
  EXPECT_EQ(sjis::toUtf8(row1.substr(59, 3)), "  2");
  EXPECT_EQ(sjis::toUtf8(row1.substr(69, 3)), "  3");
  EXPECT_EQ(sjis::toUtf8(row1.substr(76, 4)), "キ普");
  EXPECT_EQ(sjis::toUtf8(row2.substr(59, 4)), "共通");
  EXPECT_EQ(sjis::toUtf8(row2.substr(69, 3)), " 12");
  EXPECT_EQ(sjis::toUtf8(row2.substr(76, 4)), "キ固");
}

TEST(SpellReference, PagesOfTwentyEachClosedByAWait) {
  struct Case {
    const char* what;
    int listed;
    int keysAfterTheChoice;
    const char* where;
    int row = 0;
    const char* text = "";
  };
  // Entry n stands on row n - 20 of the second page: 21 on row 1, 40 on row 20. A blank row 2
  // after 21 entries shows that the first page was cleared. Each page takes one key, so 21 entries
  // need two before the question returns.
  const std::vector<Case> cases{
      {"20 listed: one page", 20, 0, "holy", 20, "20 S20"},
      {"20 listed: one wait, then the question", 20, 1, "question"},
      {"21 listed: the second page", 21, 1, "holy", 1, "21 S21"},
      {"21 listed: the second page alone", 21, 1, "holy", 2, "  "},
      {"21 listed: two waits", 21, 2, "question"},
      {"40 listed: the second page is full", 40, 1, "holy", 20, "40 S40"},
      {"40 listed: two waits", 40, 2, "question"},
  };
  for (const Case& c : cases) {
    Script script;
    script.key("1");
    for (int k = 0; k < c.keysAfterTheChoice; ++k) script.key("x");
    ReferenceRun run(std::move(script), c.listed, false);
    EXPECT_EQ(run.where(), c.where) << c.what;
    if (c.row > 0) {
      EXPECT_TRUE(run.textAt(0, c.row, c.text)) << c.what;
    }
  }
}

TEST(SpellReference, AnEmptySchoolShowsItsHeaderAndAsksAgainWithoutAWait) {
  // If the empty table waited, it would take the 0 and the script would run out at the question,
  // leaving returned false.
  ReferenceRun run(Script().key("2").key("0"), 2, false);
  EXPECT_TRUE(run.returned);
}

}  // namespace
}  // namespace tarno::magic

// The generator as the editor calls it: the questions answered by keys, then
// the whole scenario written into the slot, and what it hands back.

#include "generator/generator.hpp"

#include <gtest/gtest.h>

#include "core/error.hpp"
#include "core/error_of.hpp"
#include "generator_rig.hpp"
#include "support/tools_in_process.hpp"

namespace tarno::generator {
namespace {

using platform::Script;
using test::GeneratorRig;

TEST(Generator, AnswersTheQuestionsAndWritesTheSlot) {
  GeneratorRig g(Script().key("5").key("3"));
  g.t().ParameterBlock(test::kModeElement) = 8;
  g.t().ParameterBlock(data::pb::kTablesPrepared) = 1;
  g.t().SlotFormats(9) = 0;
  generateScenario(g.ctx, Mode::OneAdventurer);
  EXPECT_TRUE(g.exists("A-S2.DAT"));
  EXPECT_TRUE(g.exists("A-C2.DAT"));
  for (int f = 1; f <= 5; ++f) EXPECT_TRUE(g.exists("A-" + std::to_string(f) + "F2.DAT")) << f;
  EXPECT_FALSE(g.exists("A-6F2.DAT"));
  EXPECT_EQ(double(g.t().ParameterBlock(data::pb::kScenarioFormat)), 2);
  EXPECT_EQ(double(g.t().SystemSettings(28)), 5);
  EXPECT_EQ(double(g.t().CharacterTable(0, 5)), 22);  // 25 − Difficulty 3
  EXPECT_EQ(g.t().CharacterNames(0), sjis::fromUtf8("勇者"));
  EXPECT_EQ(double(g.t().ParameterBlock(test::kModeElement)), 8);
  EXPECT_EQ(double(g.t().ParameterBlock(data::pb::kTablesPrepared)), 1);
  EXPECT_EQ(double(g.t().SlotFormats(9)), 0);
  EXPECT_GE(double(g.t().EditorParameterBlock(8)), 1000);
  EXPECT_EQ(g.row(3).find("ただいま ＳＹＳＴＥＭ ＤＡＴＡ 作成中"), 23u);
  for (int f = 1; f <= 5; ++f) {
    EXPECT_EQ(g.row(5 + f).find("地下  " + std::to_string(f) + " 階 ＭＡＰ ＤＡＴＡ 作成中"), 23u) << f;
  }
  EXPECT_EQ(g.row(11).find("作成終了 ＳＡＶＥします"), 25u);
  EXPECT_EQ(g.row(12).find("すべて終了しました"), 25u);
  EXPECT_EQ(g.row(1).find("ＴＡＲＮＯ"), std::string::npos);  // the questions are gone
}

/// The floor reader's tool accepts the generated slot and every floor.
TEST(Generator, TheFloorToolAcceptsEveryFloor) {
  for (const Choices& c : {test::alone(1, 0), test::party(30, 9)}) {
    GeneratorRig g;
    writeGeneratedScenario(g.ctx, c);
    const tarno::test::ToolRun run =
        tarno::test::floorsInProcess("--dir '" + g.rig.folder.path().string() + "' --slot A");
    EXPECT_EQ(run.exitCode, 0) << run.out.substr(0, 200);
    EXPECT_EQ(run.out.find("refused"), std::string::npos);
    EXPECT_EQ(run.out.find("missing"), std::string::npos);
    EXPECT_NE(run.out.find(std::to_string(c.depth) + " settings "), std::string::npos);
    EXPECT_FALSE(g.exists("A-" + std::to_string(c.depth + 1) + "F2.DAT"));
  }
}

/// A floor file that cannot be written stops the run with its error; the
/// scenario's tables are plain and its system and user files whole.
TEST(Generator, AFailedFloorWriteLeavesTheTablesPlain) {
  GeneratorRig g;
  const Choices c = test::party(3, 4);
  GeneratorRig reference({}, 1);
  reference.build(c);
  g.rig.files.failNthWrite(4);  // system, user, floor 1, floor 2
  EXPECT_THROW(writeGeneratedScenario(g.ctx, c), RuntimeError);
  g.rig.files.failNthWrite(0);
  EXPECT_TRUE(g.t().MonsterTable == reference.t().MonsterTable);
  EXPECT_TRUE(g.t().ItemTable == reference.t().ItemTable);
  EXPECT_TRUE(g.t().ExploredMarks == reference.t().ExploredMarks);
  EXPECT_TRUE(g.t().CharacterCounters == reference.t().CharacterCounters);
  EXPECT_TRUE(g.exists("A-1F2.DAT"));
  EXPECT_FALSE(g.exists("A-2F2.DAT"));
  EXPECT_EQ(g.lines("A-C2.DAT").size(), 4033u);
}

TEST(Generator, RefusesAnotherModeThanItsTwoKinds) {
  for (int mode : {-6, 0, 3}) {
    GeneratorRig g(Script().key("5").key("3"));
    EXPECT_EQ(tarno::test::errorOf([&] { generateScenario(g.ctx, static_cast<Mode>(mode)); }), error::kInvalidArgument)
        << mode;
    EXPECT_FALSE(g.exists("A-S2.DAT"));
  }
}

}  // namespace
}  // namespace tarno::generator

// The generator as the editor calls it: the questions answered by keys, then
// the whole scenario written into the slot, and what it hands back.

#include "generator/generator.hpp"

#include <gtest/gtest.h>

#include "core/error.hpp"
#include "core/error_of.hpp"
#include "generator_rig.hpp"

namespace tarno::generator {
namespace {

using platform::Script;
using test::GeneratorRig;

TEST(Generator, AnswersTheQuestionsAndWritesTheSlot) {
  GeneratorRig g(Script().key("5").key("3"));
  g.t().ParameterBlock(test::kModeElement) = 8;
  g.t().ParameterBlock(data::pb::kTablesPrepared) = 1;
  g.t().SlotFormats(9) = 0;
  generateScenario(g.ctx);
  EXPECT_TRUE(g.exists("A-S2.DAT"));
  EXPECT_TRUE(g.exists("A-C2.DAT"));
  EXPECT_EQ(double(g.t().SystemSettings(28)), 5);
  EXPECT_EQ(double(g.t().CharacterTable(0, 5)), 22);  // 25 − Difficulty 3
  EXPECT_EQ(g.t().CharacterNames(0), sjis::fromUtf8("勇者"));
  EXPECT_EQ(double(g.t().ParameterBlock(test::kModeElement)), 8);
  EXPECT_EQ(double(g.t().ParameterBlock(data::pb::kTablesPrepared)), 1);
  EXPECT_EQ(double(g.t().SlotFormats(9)), 0);
  EXPECT_GE(double(g.t().EditorParameterBlock(8)), 1000);
  EXPECT_EQ(g.row(3).find("ただいま ＳＹＳＴＥＭ ＤＡＴＡ 作成中"), 23u);
  EXPECT_EQ(g.row(1).find("ＴＡＲＮＯ"), std::string::npos);  // the questions are gone
}

TEST(Generator, RefusesAnotherModeThanSevenOrEight) {
  for (double mode : {0.0, 6.0, 9.0}) {
    GeneratorRig g(Script().key("5").key("3"));
    g.t().ParameterBlock(test::kModeElement) = mode;
    EXPECT_EQ(tarno::test::errorOf([&] { generateScenario(g.ctx); }), error::kInvalidArgument) << mode;
    EXPECT_FALSE(g.exists("A-S2.DAT"));
  }
}

}  // namespace
}  // namespace tarno::generator

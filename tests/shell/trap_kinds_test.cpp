// The list of the chest-trap kinds in use, with their names and sentences.

#include "shell/trap_kinds.hpp"

#include <gtest/gtest.h>

#include "data/builtin_words.hpp"
#include "platform/headless/script.hpp"
#include "shell_rig.hpp"
#include "ui/waits.hpp"

namespace tarno::shell {
namespace {

using namespace tarno::literals;
using platform::Script;

// The one key "x" in the script answers the prompt that ends the list. The built-in words are set
// first because the sentences are put together from them, and the names "Trap0" to "Trap14" make
// each row tell its kind.
struct TrapRig : test::ShellRig {
  TrapRig() : ShellRig(Script().key("x")) {
    ui::armClickHandler(ctx);
    data::setBuiltinWords(*tables);
    for (int k = 0; k < 15; ++k) tables->ChestTrapNames(k) = "Trap" + std::to_string(k);
  }
  void use(std::initializer_list<int> kinds) {
    for (int k : kinds) tables->ChestTrapTable(k, 0) = 1;
  }
  // Cuts by screen column: in Shift_JIS bytes and columns agree. The column must be where a
  // character starts, and a row shorter than it makes substr throw.
  std::string at(int column, int r) { return sjis::toUtf8(sjis::fromUtf8(row(r)).substr(column)); }
};

TEST(TrapKinds, ListsTheKindsInUseOneRowEachFromRowThree) {
  TrapRig r;
  r.use({2, 5, 9});
  // Being in use hangs on the last digit, not on the value being other than zero: 1, 301 and 31
  // are listed, 10 and 300 are not.
  r.tables->ChestTrapTable(3, 0) = 10;
  r.tables->ChestTrapTable(4, 0) = 300;
  r.tables->ChestTrapTable(5, 0) = 301;
  r.tables->ChestTrapTable(9, 0) = 31;
  r.screen().setColour(7);
  showTrapKinds(r.ctx);
  EXPECT_EQ(r.row(3), "         Trap2                         全員が少しのダメージを受ける");
  EXPECT_EQ(r.row(4), "         Trap5                         モンスターを呼び寄せる");
  EXPECT_EQ(r.row(5), "         Trap9                         どこか別の場所へテレポートされる");
  EXPECT_EQ(r.row(6), "");
  EXPECT_EQ(r.screen().cell(9, 3).colour, 7);
}

TEST(TrapKinds, EveryKindHasItsSentence) {
  TrapRig r;
  const std::vector<std::string> sentences{
      "罠の解除を試みた者が毒に侵される", "罠の解除を試みた者がダメージを受ける", "全員が少しのダメージを受ける",
      "何人かが毒に侵される", "何人かがダメージを受ける", "モンスターを呼び寄せる",
      "魔法呪文の使い手が麻痺･石化する", "神聖呪文の使い手が麻痺･石化する", "罠の解除を試みた者が麻痺する",
      "どこか別の場所へテレポートされる", "何人かがアイテムを失う", "何人かが呪文の残りが減少する",
      "何人かの年齢が増加する", "誰か１人の能力値が減少する", "誰か１人が霊魂となる"};
  r.use({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14});
  // Kind 4 stands in row 3 + 4 = 7. Without a name its first 39 columns stay blank and the
  // sentence keeps its place.
  r.tables->ChestTrapNames(4) = "";
  showTrapKinds(r.ctx);
  for (int k = 0; k < 15; ++k) EXPECT_EQ(r.at(39, 3 + k), sentences[k]) << k;
  EXPECT_EQ(r.row(7).substr(0, 39), std::string(39, ' '));
  EXPECT_EQ(r.row(18), "");
  EXPECT_EQ(sjis::fromUtf8(r.row(4)).size(), 75u);  // the 36 bytes of kind 1 end at column 74
}

TEST(TrapKinds, TheScenariosWordsChangeTheSentencesAndLongOnesAreCut) {
  TrapRig r;
  r.use({0, 1, 8});
  r.tables->TermTable(87) = "ワナ"_sj;
  // Kind 1 would now need 22 + 28 + 8 = 58 bytes. From column 39, 40 bytes reach column 78, and
  // one more two-byte character would need columns 79 and 80.
  r.tables->TermTable(86) = "とても大きな大きな大きな損害"_sj;
  showTrapKinds(r.ctx);
  EXPECT_EQ(r.at(39, 3), "ワナの解除を試みた者が毒に侵される");
  EXPECT_EQ(r.at(39, 5), "ワナの解除を試みた者が麻痺する");
  EXPECT_EQ(sjis::fromUtf8(r.at(39, 4)).size(), 40u);  // cut at the row's end, whole characters only
  EXPECT_EQ(r.row(5).substr(0, 14), "         Trap8");
}

TEST(TrapKinds, NoKindInUseLeavesOnlyThePrompt) {
  TrapRig r;
  showTrapKinds(r.ctx);
  // Rows 0 to 22 must be empty; the prompt is further down and is left out of the check.
  for (int row = 0; row < 23; ++row) EXPECT_EQ(r.row(row), "") << row;
}

}  // namespace
}  // namespace tarno::shell

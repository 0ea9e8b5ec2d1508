// The monster editor driven as an author drives it: the selection page, the
// edit screen with its moves and gate, the pictures and the companion.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/fields/monsters.hpp"
#include "core/sjis.hpp"
#include "data/parameter_block.hpp"
#include "monster_rig.hpp"
#include "support/pictures.hpp"

namespace tarno::editor::monster {
namespace {

using platform::Script;
using test::MonsterRig;
namespace mon = data::monsters;
namespace settings = data::settings;

// Plays an author's session in the monster editor: choosing on the selection page, moving between
// monsters, opening fields and picking a companion. Many scripts begin with pickedFirst() to reach
// the edit screen of monster 1, and tables and picture files are prepared before edit() because
// the script runs inside it. edit() gives true once the editor is left and false when the script
// runs out while a screen still waits. The last test enters through run() instead and checks that
// the main menu comes back.
TEST(MonsterSelection, ShowsTheFirstPageAndTakesClicksAlone) {
  // Keys, Return among them, pick nothing here, so the script runs out on the selection page.
  MonsterRig e(Script().key("1").key("5").keyCode(13));
  EXPECT_FALSE(e.edit());
  EXPECT_EQ(e.shown(19, 22, "どのモンスターを選択しますか ?"), "どのモンスターを選択しますか ?");
  EXPECT_EQ(e.at(24, 23), "（キーボード入力はできません）");
  EXPECT_TRUE(e.hasGraphicText("10 0 1x1 15  1"));
  EXPECT_TRUE(e.hasGraphicText("28 0 1x1 13 スライム"));
  // A page holds 120 monsters. Rows are 18 pixels apart, so y 342 is the 20th row, and the next
  // page starts at 121.
  EXPECT_TRUE(e.hasGraphicText("524 342 1x1 15  120"));
}

TEST(MonsterSelection, TheNextPageAndBackLeave) {
  MonsterRig next(Script().click(500, 400));
  EXPECT_FALSE(next.edit());
  EXPECT_TRUE(next.hasGraphicText("-6 0 1x1 15  121"));

  // Back on this page leaves the whole editor, hence the true.
  MonsterRig back(Script().click(60, 400));
  EXPECT_TRUE(back.edit());
}

TEST(MonsterScreen, ShowsTheHeaderTheMenuAndTheSheet) {
  MonsterRig e(test::pickedFirst());
  EXPECT_FALSE(e.edit());
  EXPECT_EQ(e.shown(0, 0, "Monster No   1"), "Monster No   1");
  EXPECT_EQ(e.shown(20, 0, "0 ＭＥＮＵに戻る"), "0 ＭＥＮＵに戻る");
  EXPECT_EQ(e.shown(0, 1, "1 次のモンスターへ  3 モンスターの選択"), "1 次のモンスターへ  3 モンスターの選択");
  EXPECT_EQ(e.shown(16, 3, "スライム"), "スライム");
  EXPECT_EQ(e.shown(16, 5, "戦士"), "戦士");
  EXPECT_EQ(e.at(57, 0), "2 : 2 : 2");
  EXPECT_EQ(e.at(76, 1), "(10)");
  EXPECT_EQ(e.at(56, 19), "普通");
  EXPECT_EQ(e.at(51, 21), "シナリオ構成(2)５変更で設定可");
  EXPECT_EQ(e.at(64, 22), "シナリオ構成(2)");
  EXPECT_EQ(e.at(65, 23), "Ｐ変更で設定可");
}

TEST(MonsterScreen, NextPreviousAndTheSelectionPage) {
  MonsterRig next((test::pickedFirst().key("1")));
  next.edit();
  EXPECT_EQ(next.shown(0, 0, "Monster No   2"), "Monster No   2");
  EXPECT_EQ(next.shown(16, 3, "ゴブリン"), "ゴブリン");

  // From 1 to 2, back to 1, and back once more, which wraps round to the last monster, 360.
  MonsterRig back((test::pickedFirst().key("1").key("2").key("2")));
  back.edit();
  EXPECT_EQ(back.shown(0, 0, "Monster No 360"), "Monster No 360");

  MonsterRig select((test::pickedFirst().key("3")));
  select.edit();
  EXPECT_EQ(select.shown(19, 22, "どのモンスターを選択しますか ?"), "どのモンスターを選択しますか ?");
}

TEST(MonsterScreen, ZeroAndTheTopStripLeave) {
  for (const Script& leave :
       {test::pickedFirst().key("0"), test::pickedFirst().click(5, 5), test::pickedFirst().click(100, 10)}) {
    MonsterRig e(leave);
    EXPECT_TRUE(e.edit());
  }
}

TEST(MonsterScreen, RefusedFieldsLeaveTheScreenAsItWas) {
  MonsterRig e((test::pickedFirst().key("D").click(60, 205).key("$").key("!").key("?").click(200, 100).click(450, 50)));
  EXPECT_FALSE(e.edit());
  EXPECT_EQ(e.shown(0, 0, "Monster No   1"), "Monster No   1");
  int headers = 0;
  // Counts header draws in the log, since the screen text would look the same after a redraw. A
  // count of one shows that none of the refused inputs rebuilt the screen.
  for (const platform::DrawOp& op : e.screen().drawLog()) headers += op.text == "Monster No   1";
  EXPECT_EQ(headers, 1);
}

TEST(MonsterScreen, AnOfferedAttackOpensItsFieldAndComesBack) {
  MonsterRig opened((test::pickedFirst().key("E")));
  // The hundreds digit of 301 gives three attacks, so E, the third, opens, while F, the fourth, is
  // refused below.
  opened.t().MonsterTable(0, 1) = 301;
  opened.edit();
  EXPECT_EQ(opened.shown(0, 0, "Monster No   1"), "Monster No   1");
  EXPECT_EQ(opened.shown(11, 22, "攻撃によるダメージ判定には何面ダイスを用いますか ?"),
            "攻撃によるダメージ判定には何面ダイスを用いますか ?");

  MonsterRig refused((test::pickedFirst().key("F")));
  refused.t().MonsterTable(0, 1) = 301;
  refused.edit();
  EXPECT_EQ(refused.shown(0, 0, "Monster No   1"), "Monster No   1");

  // Lower case opens the field too, and three answers of 0 bring the sheet back.
  MonsterRig back((test::pickedFirst().key("e").line("0").line("0").line("0")));
  back.t().MonsterTable(0, 1) = 301;
  back.edit();
  EXPECT_EQ(back.shown(0, 12, "E 攻撃力３"), "E 攻撃力３");
}

TEST(MonsterScreen, ClearedFieldsStartOnTheBareSheet) {
  MonsterRig e((test::pickedFirst().key("7")));
  e.edit();
  // The header row is blank while the type is asked, but the sheet's own rows stay, with the
  // question below them.
  EXPECT_EQ(e.text(0, 0, 40), std::string(40, ' '));
  EXPECT_EQ(e.shown(0, 5, "7 Ｔｙｐｅ  　  戦士"), "7 Ｔｙｐｅ  　  戦士");
  EXPECT_EQ(e.shown(11, 21, "モンスターのＴＹＰＥはどれにしますか ?"), "モンスターのＴＹＰＥはどれにしますか ?");
}

TEST(MonsterScreen, PicturesOnTheEditScreenAndMovingOnWithoutThem) {
  MonsterRig e((test::pickedFirst().key("1")));
  settings::setWeaponRangeUsed(e.t(), true);
  settings::setMonsterPicturesShown(e.t(), true);
  e.t().MonsterTable(0, 3) = 18000;
  // 2605 holds two picture numbers, 26 and 5. The file name carries the number in hexadecimal, so
  // 26 becomes 1AM.BMP and 5 becomes 5M.BMP.
  e.t().MonsterTable(0, 19) = 2605;
  // Only the first file is written here, so the step to monster 2 has to work with the other
  // picture absent.
  test::writeSmallPicture(e.path("1AM.BMP"));
  e.edit();
  EXPECT_EQ(e.shown(0, 0, "Monster No   2"), "Monster No   2");

  MonsterRig shown(test::pickedFirst());
  settings::setWeaponRangeUsed(shown.t(), true);
  settings::setMonsterPicturesShown(shown.t(), true);
  shown.t().MonsterTable(0, 3) = 18000;
  shown.t().MonsterTable(0, 19) = 2605;
  test::writeSmallPicture(shown.path("1AM.BMP"));
  test::writeSmallPicture(shown.path("5M.BMP"));
  shown.edit();
  EXPECT_EQ(shown.at(56, 21), "大型");
  EXPECT_EQ(shown.at(67, 22), "26 (1AM.BMP)");
  EXPECT_EQ(shown.at(68, 23), "5 (5M.BMP)");
  std::vector<std::string> files;
  // Filtering the whole draw log keeps the order of drawing, so the comparison checks that the
  // picture 1AM.BMP comes before 5M.BMP and that neither is drawn twice.
  for (const platform::DrawOp& op : shown.screen().drawLog()) {
    if (op.kind == platform::DrawOp::Kind::Picture) files.push_back(op.text);
  }
  EXPECT_EQ(files, (std::vector<std::string>{"1AM.BMP", "5M.BMP"}));
}

TEST(MonsterScreen, DamagedRowsStillDrawAndMoveOn) {
  MonsterRig e((test::pickedFirst().key("1")));
  // 15101 carries 15 as its type, and 36000 names companion 360 counted from 0, one past monster
  // 360.
  e.t().MonsterTable(0, 1) = 15101;
  e.t().MonsterTable(0, 17) = 36000;
  e.t().MonsterTable(0, 20) = 28;
  e.edit();
  EXPECT_EQ(e.shown(0, 0, "Monster No   2"), "Monster No   2");

  MonsterRig shown(test::pickedFirst());
  shown.t().MonsterTable(0, 1) = 15101;
  shown.t().MonsterTable(0, 17) = 36000;
  shown.t().MonsterTable(0, 20) = 28;
  shown.edit();
  EXPECT_EQ(shown.shown(0, 5, "7 Ｔｙｐｅ"), "7 Ｔｙｐｅ");
  // The label takes 14 columns and the other 26 are blank: the row is drawn without a name instead
  // of stopping the sheet.
  EXPECT_EQ(shown.text(40, 0, 40), "Q 攻撃パターン" + std::string(26, ' '));
  EXPECT_EQ(shown.shown(40, 10, "^ 共同出現"), "^ 共同出現");
}

TEST(MonsterCompanion, ByKeyTheChanceIsTyped) {
  MonsterRig page((test::pickedFirst().key("^")));
  page.edit();
  EXPECT_EQ(page.shown(17, 22, "現在は スライム"), "現在は スライム");
  EXPECT_EQ(page.at(17, 21), "他のどのモンスターを伴って出現しますか ?");
  EXPECT_EQ(page.at(19, 23), "（キーボード入力はできません）");

  MonsterRig chance((test::pickedFirst().key("^").click(60, 27)));
  chance.edit();
  EXPECT_EQ(chance.at(11, 7), "他のモンスターを伴って出現する確率は ?");
  EXPECT_EQ(chance.at(29, 8), "Input 0 - 100");
  // The companion is stored as soon as it is clicked, counted from 0, so it is already 1 while the
  // chance question still waits.
  EXPECT_EQ(mon::companion(chance.t(), 0), 1);

  MonsterRig stored((test::pickedFirst().key("^").click(60, 27).line("30")));
  stored.edit();
  EXPECT_EQ(stored.shown(56, 10, "ゴブリン"), "ゴブリン");
  EXPECT_EQ(stored.at(74, 10), "30 %");
}

TEST(MonsterCompanion, ByClickTheChanceIsPickedOnTheGrid) {
  // The way in decides how the chance is asked: opened by a click instead of the key, the page is
  // followed by a grid.
  MonsterRig grid((test::pickedFirst().click(380, 189).click(60, 27)));
  grid.edit();
  EXPECT_TRUE(grid.hasGraphicText("552 385 1x1 13  100"));

  MonsterRig all((test::pickedFirst().click(380, 189).click(60, 27).click(570, 392)));
  all.t().MonsterTable(0, 18) = 45;
  all.edit();
  EXPECT_EQ(all.at(74, 10), "100 %");
  // The chance goes above the last two digits: 100 * 100 + 45.
  EXPECT_EQ(all.t().MonsterTable(0, 18), 10045);
}

TEST(MonsterCompanion, BackLeavesTheEditorWithTheFieldsUnchanged) {
  // Back on the companion page leaves the editor altogether, not just that page, and it must do so
  // before either field is written.
  MonsterRig e((test::pickedFirst().key("^").click(60, 400)));
  e.t().MonsterTable(0, 17) = 512;
  e.t().MonsterTable(0, 18) = 4007;
  EXPECT_TRUE(e.edit());
  EXPECT_EQ(e.t().MonsterTable(0, 17), 512);
  EXPECT_EQ(e.t().MonsterTable(0, 18), 4007);
}

TEST(MonsterCompanion, OwnCellAndThePageKeptFromTheSelection) {
  MonsterRig own((test::pickedFirst().key("^").click(60, 9).line("100")));
  own.t().MonsterTable(0, 17) = 4107;
  own.edit();
  // Monster 1 may be its own companion: index 0 replaces the 41 of 4107, and the 07 stays.
  EXPECT_EQ(own.t().MonsterTable(0, 17), 7);
  EXPECT_EQ(own.t().MonsterTable(0, 18), 10000);

  // The monster is chosen on the second page, and the companion page opens on that same page
  // rather than on the first.
  MonsterRig paged(Script().click(500, 400).click(60, 9).key("^"));
  paged.edit();
  EXPECT_TRUE(paged.hasGraphicText("-6 0 1x1 15  121"));
  EXPECT_EQ(paged.shown(17, 22, "現在は スライム"), "現在は スライム");
}

}  // namespace
}  // namespace tarno::editor::monster

namespace tarno::editor::monster {
namespace {

TEST(MonsterEditorEntry, TheMainMenuComesBackWhenTheEditorIsLeft) {
  // There are two ways out, Back on the selection page and 0 on the edit screen, and both must end
  // on the main menu.
  for (const Script& leave : {Script().click(60, 400), test::pickedFirst().key("0")}) {
    MonsterRig e(leave);
    e.run(EditorStep::MonsterEditor);
    EXPECT_EQ(e.shown(27, 8, "どれを変更しますか ?"), "どれを変更しますか ?");
  }
}

}  // namespace
}  // namespace tarno::editor::monster

// The roster's operations as a player meets them: アレン, ベル and カイ
// (classes 0, 1 and 2, neutral, in the town and in the party in that order)
// written by the fixture tool, played by the headless tool from the guild's
// roster list, and judged by the final screen, the draws and the pauses.

#include <gtest/gtest.h>

#include <string>

#include "core/sjis.hpp"
#include "support/played_scenario.hpp"

namespace tarno {
namespace {

using test::hasGraphicText;
using test::Report;
using test::textAt;

/// The guild's roster list, then アレン's sheet and menu.
constexpr const char* kAllensMenu = "key 6\nkey 2\nkey 1\n";

// The scripts here start in the town, so each carries its own `key 6` for the guild. Changes reach
// a later play only when a script saves them, and otherwise the written scenario is met again.
class RosterEndToEnd : public testing::Test {
 protected:
  void write(const std::string& options = "") { ASSERT_EQ(scenario.write(options), ""); }
  Report play(const std::string& keys, const std::string& extra = "") { return scenario.play(keys, extra); }

  test::PlayedScenario scenario{"--adventurers 3 --party 3"};
};

TEST_F(RosterEndToEnd, TheSheetAndTheAdventurersMenu) {
  write();
  const Report menu = play(kAllensMenu);
  EXPECT_TRUE(textAt(menu, 38, 0, "アレン"));
  EXPECT_TRUE(textAt(menu, 57, 0, "街にいる"));
  EXPECT_TRUE(textAt(menu, 73, 0, "正常"));
  EXPECT_EQ(menu.rows.at(4), "");
  EXPECT_TRUE(textAt(menu, 5, 21, "      どれにしますか ?"));
  // Entries 1 and 2 share one caption line. Entry 3 has colour 5 because アレン is in good health and
  // could not be deleted.
  for (const char* line : {"1 406 1x1 13 1  名前の変更   2 登録順の変更", "257 406 1x1 5 3     削除",
                           "385 406 1x1 13 4 クラスの変更", "513 406 1x1 13 0     戻る    "}) {
    EXPECT_TRUE(hasGraphicText(menu, line)) << line;
  }
  EXPECT_TRUE(textAt(play(std::string(kAllensMenu) + "key 0\n"), 19, 22, "どのキャラクターですか ?"));

  // This setting forbids changing class: the caption is not drawn at all, and key 4 leaves the
  // screen as it was.
  write("--set SystemSettings,36=1");
  const Report forbidden = play(kAllensMenu);
  for (const std::string& line : forbidden.graphicText) EXPECT_NE(line.rfind("385 406 ", 0), 0u) << line;
  EXPECT_EQ(play(std::string(kAllensMenu) + "key 4\n").rows, forbidden.rows);
}

TEST_F(RosterEndToEnd, Renaming) {
  write();
  const std::string rename = std::string(kAllensMenu) + "key 1\n";
  const Report asked = play(rename);
  EXPECT_TRUE(textAt(asked, 21, 23, "１２字（全角６字）以内       現在  アレン"));
  EXPECT_TRUE(textAt(asked, 19, 22, "新しい名前は何にしますか ?  "));
  // The new name is on the sheet at once, and the next play finds it in the list as well.
  EXPECT_TRUE(textAt(play(rename + "line ボルグ\n"), 38, 0, "ボルグ"));
  EXPECT_TRUE(textAt(play(rename + "line ボルグ\nkey 0\n"), 2, 1, "ボルグ"));
  // An empty line keeps the old name, unlike in a creation, where it gives the row back.
  EXPECT_TRUE(textAt(play(rename + "line \nkey 0\n"), 2, 1, "アレン"));
  // Fourteen letters are cut to twelve. The space at the end of the expected text shows that the
  // thirteenth is gone.
  EXPECT_TRUE(textAt(play(rename + "line ABCDEFGHIJKLMN\nkey 0\n"), 2, 1, "ABCDEFGHIJKL "));
}

TEST_F(RosterEndToEnd, DeletingALostAdventurerInTheTown) {
  write();
  const Report refused = play(std::string(kAllensMenu) + "key 3\n");
  EXPECT_TRUE(textAt(refused, 19, 22, "削除できるのは消失したキャラクターだけです !"));
  // Any key takes the refusal away and brings the menu's question back.
  EXPECT_TRUE(textAt(play(std::string(kAllensMenu) + "key 3\nkey x\n"), 5, 21, "      どれにしますか ?"));

  // The value 30000 makes ベル, on row 1, a lost adventurer, and the caption for deleting turns to
  // colour 13.
  write("--set CharacterTable,1,0=30000");
  const std::string bells = "key 6\nkey 2\nkey 2\n";
  EXPECT_TRUE(hasGraphicText(play(bells), "257 406 1x1 13 3     削除"));
  const Report asked = play(bells + "key 3\n");
  EXPECT_TRUE(textAt(asked, 19, 21, "本当に削除してもいいですか ?"));
  EXPECT_TRUE(hasGraphicText(asked, "230 405 1x1 13 ＹＥＳ"));
  EXPECT_TRUE(hasGraphicText(asked, "326 405 1x1 13 ＮＯ"));
  // x 293 lies in the gap between the buttons, since YES ends at 288 and NO begins at 298. The
  // question stays.
  EXPECT_EQ(play(bells + "key 3\nclick 293 410\n").rows, asked.rows);
  const Report deleted = play(bells + "key 3\nkey y\n");
  EXPECT_TRUE(textAt(deleted, 2, 1, "アレン"));
  // カイ moves up from the third line to the second, and the third becomes empty: a deletion closes
  // the gap in the roster.
  EXPECT_TRUE(textAt(deleted, 2, 2, "カイ"));
  EXPECT_EQ(deleted.rows.at(3), "");
  // The party has to follow the deletion too. ベル leaves it, and カイ is still found although his row
  // has changed.
  const Report town = play(bells + "key 3\nkey y\nkey 0\nkey 0\n");
  EXPECT_TRUE(textAt(town, 13, 16, "アレン"));
  EXPECT_TRUE(textAt(town, 13, 17, "カイ"));

  // The same lost adventurer is now underground. The refusal names the place and not the
  // condition, so both have to hold for a deletion.
  write("--set CharacterTable,1,0=30000 --set CharacterTable,1,2=1001");
  EXPECT_TRUE(textAt(play(bells + "key 3\n"), 19, 22, "削除できるのは街にいるキャラクターだけです !"));
}

TEST_F(RosterEndToEnd, ChangingTheRegistrationOrder) {
  write();
  const std::string reorder = std::string(kAllensMenu) + "key 2\n";
  const Report partners = play(reorder);
  EXPECT_TRUE(textAt(partners, 11, 1, "アレン"));
  EXPECT_TRUE(textAt(partners, 33, 1, "誰と変更しますか ?"));
  // The partners leave out アレン himself but keep their roster numbers, so the first line shows 2.
  EXPECT_TRUE(textAt(partners, 17, 4, "2"));
  EXPECT_TRUE(textAt(partners, 20, 4, "ベル"));
  EXPECT_TRUE(textAt(partners, 17, 5, "3"));
  EXPECT_TRUE(textAt(partners, 20, 5, "カイ"));
  EXPECT_TRUE(textAt(partners, 38, 5, "魔法使い"));
  EXPECT_TRUE(hasGraphicText(partners, "434 386 1x1 13 0   戻る"));
  // Key 1 is アレン's own number, and he cannot change places with himself.
  EXPECT_EQ(play(reorder + "key 1\n").rows, partners.rows);
  const Report swapped = play(reorder + "key 3\n");
  EXPECT_TRUE(textAt(swapped, 2, 1, "カイ"));
  EXPECT_TRUE(textAt(swapped, 2, 3, "アレン"));
  // The roster's rows are exchanged but the party keeps its order アレン, ベル, カイ. Its references have
  // to be changed along with the rows, or the first and the third would trade places here.
  const Report town = play(reorder + "key 3\nkey 0\nkey 0\n");
  EXPECT_TRUE(textAt(town, 13, 16, "アレン"));
  EXPECT_TRUE(textAt(town, 13, 17, "ベル"));
  EXPECT_TRUE(textAt(town, 13, 18, "カイ"));
  // The letter o goes back just as 0 does.
  EXPECT_TRUE(textAt(play(reorder + "key o\n"), 5, 21, "      どれにしますか ?"));

  test::PlayedScenario alone{"--adventurers 1 --party 1"};
  ASSERT_EQ(alone.write(), "");
  // With a single adventurer there is no partner to offer, so key 2 leaves the menu standing.
  EXPECT_EQ(alone.play(reorder).rows, alone.play(kAllensMenu).rows);
}

TEST_F(RosterEndToEnd, ChangingClass) {
  write("--set CharacterCounters,0,0=12345 --set SystemSettings,68=50 --set SystemSettings,63=3 "
        "--set CharacterTable,0,6=-32000");
  const std::string draws = scenario.drawsOption("0.5\n");
  const std::string change = std::string(kAllensMenu) + "key 4\n";
  const Report list = play(change, draws);
  // The list puts class n on row n + 8, so the first is on row 9 and the fourth on row 12.
  EXPECT_TRUE(textAt(list, 9, 9, " 1   戦士"));
  EXPECT_TRUE(textAt(list, 9, 10, " 2   僧侶"));
  EXPECT_TRUE(textAt(list, 9, 12, " 4   盗賊"));
  EXPECT_TRUE(textAt(list, 39, 14, "新しいクラスは何にしますか ?"));
  EXPECT_TRUE(textAt(list, 50, 22, "0    戻る"));
  // Key 1 is the class アレン already has, and choosing it changes nothing.
  EXPECT_EQ(play(change + "key 1\n", draws).rows, list.rows);
  const Report changed = play(change + "key 2\n", draws);
  EXPECT_TRUE(textAt(changed, 1, 1, "クラス  僧侶"));
  EXPECT_TRUE(textAt(changed, 1, 2, "レベル     1"));
  EXPECT_TRUE(textAt(changed, 49, 2, "年齢　 18 "));
  // Half of 12345 experience points is kept: 12345 * 50 / 100 = 6172.5, cut to 6172.
  EXPECT_TRUE(textAt(changed, 1, 5, "経験値 6172 "));
  EXPECT_TRUE(hasGraphicText(changed, "--- random: 1 of 1 scripted draws used"));

  // Place and level 1001 puts アレン underground. The caption dims, and key 4 brings a message for
  // 500 ms instead of the list of classes.
  write("--set CharacterTable,0,2=1001");
  EXPECT_TRUE(hasGraphicText(play(kAllensMenu), "385 406 1x1 5 4 クラスの変更"));
  const Report refused = play(std::string(kAllensMenu) + "key 4\n", scenario.pausesOption());
  EXPECT_NE(scenario.pauses().find("--- pause 500"), std::string::npos);
  EXPECT_NE(scenario.pauses().find("地下にいるキャラクターは変更できません"), std::string::npos);
  // After the pause the menu asks again by itself, without a key.
  EXPECT_TRUE(textAt(refused, 5, 21, "      どれにしますか ?"));
}

TEST_F(RosterEndToEnd, DeletingAllAndStartingAnew) {
  write();
  const Report asked = play("key 6\nkey 4\n");
  EXPECT_TRUE(textAt(asked, 19, 11, "本当に全員削除してよろしいですか ?"));
  EXPECT_TRUE(hasGraphicText(asked, "230 275 1x1 13 ＹＥＳ"));
  EXPECT_TRUE(hasGraphicText(asked, "326 275 1x1 13 ＮＯ"));
  // The first click falls between the buttons and the second above YES, which begins at y 270.
  // Neither answers.
  EXPECT_EQ(play("key 6\nkey 4\nclick 293 280\nclick 250 265\n").rows, asked.rows);
  // The click is the top left corner of YES, the first pixel that answers.
  const std::string deleted = "key 6\nkey 4\nclick 220 270\n";
  // The roster is empty now, so entries 2 and 4 are refused and the menu stays.
  const Report menu = play(deleted + "key 2\nkey 4\n");
  EXPECT_TRUE(textAt(menu, 30, 2, "どれにしますか ?"));
  EXPECT_FALSE(hasGraphicText(menu, "--- random"));
  const Report town = play(deleted + "key 0\n");
  EXPECT_TRUE(textAt(town, 31, 2, "どこへ行きますか ?"));
  EXPECT_EQ(town.rows.at(16).find(sjis::fromUtf8("アレン")), std::string::npos);
  // The result is not needed: this play is for what it leaves behind. Back in the town, key 9
  // saves, and the next play starts from the emptied roster.
  play(deleted + "key 0\nkey 9\n");
  EXPECT_TRUE(textAt(play("key 6\nkey 2\n"), 30, 2, "どれにしますか ?")) << "saved with no adventurer";

  // The scenario is written again because the play above saved it without adventurers.
  write();
  EXPECT_TRUE(textAt(play("key 6\nkey 4\nkey n\nkey 2\n"), 2, 1, "アレン"));
  EXPECT_TRUE(textAt(play("key 6\nkey 5\n"), 19, 11, "本当にすべて更新してよろしいですか ?"));
  // The minus key counts as NO here, and アレン is still in the list.
  EXPECT_TRUE(textAt(play("key 6\nkey 5\nkey -\nkey 2\n"), 2, 1, "アレン"));
  // After YES the roster is empty, so key 2 is refused and the guild's menu is what remains.
  const Report anew = play("key 6\nkey 5\nkey y\nkey 2\n");
  EXPECT_TRUE(textAt(anew, 30, 2, "どれにしますか ?"));
  EXPECT_FALSE(anew.rows.at(1).find(sjis::fromUtf8("アレン")) != std::string::npos);
}

}  // namespace
}  // namespace tarno

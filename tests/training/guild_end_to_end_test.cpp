// The training grounds as a player meets them: a hand-made scenario written
// by the fixture tool (race 0 alone, base 1 everywhere; alignments on, sexes
// off; classes 0-3 asking 1 of every ability; no spell in use), played by
// the headless tool from the town's guild entry, and judged by the final
// screen, the scripted draws used and the pauses.

#include <gtest/gtest.h>

#include <string>

#include "core/sjis.hpp"
#include "support/played_scenario.hpp"

namespace tarno {
namespace {

using test::hasGraphicText;
using test::Report;
using test::standsAt;
using test::textAt;

// Nothing is put between the copies, so the text passed in carries its own separator: a newline
// for keys, a trailing space for draws. Zero times gives an empty string.
std::string repeated(const std::string& line, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) keys += line;
  return keys;
}

/// Into the guild, then the provisional creation up to the allocation:
/// neutral, race 1.
const std::string kToAllocation = "key 7\nkey 2\nkey 1\n";
/// The nineteen bonus points all on ability 1, then on to the class choice.
const std::string kSpendAll = repeated("key 1\n", 19) + "key 0\n";

// A test writes the scenario first and then plays it, as often as it likes. A play takes the whole
// route again from the town, so a later screen is reached by a longer key script and not by going
// on from the report before.
class GuildEndToEnd : public testing::Test {
 protected:
  // ASSERT_EQ can stand only in a function that returns void, which is why the writing is wrapped
  // this way. The base settings end in a space so that further options can follow directly.
  void write(const std::string& options = "") {
    ASSERT_EQ(scenario.write("--set SystemSettings,13=20 --set SystemSettings,62=12060 --set SystemSettings,80=0 " +
                             options),
              "");
  }
  /// Plays `keys` after entering the guild, with the draws given (none: the seeded source).
  Report play(const std::string& keys, const std::string& draws = "", const std::string& extra = "") {
    // With no draws the option is left out altogether, which keeps the seeded source in use.
    // Otherwise the newline ends the scripted line, and `extra` still comes first.
    const std::string options = draws.empty() ? extra : extra + " " + scenario.drawsOption(draws + "\n");
    return scenario.play("key 6\n" + keys, options);
  }

  // The roster starts empty, so the first creation takes row 0 and shows the number 1. Several
  // tests use that number to prove that a row was given back.
  test::PlayedScenario scenario{"--adventurers 0 --party 0"};
};

// Seven draws carry a provisional creation from the record to its end, as the count of 7 of 7
// after the class choice confirms. Giving the same draws to shorter scripts keeps their screens on
// the same route.
constexpr const char* kProvisionalDraws = "0.5 0.05 0 0.5 0 0 0";

TEST_F(GuildEndToEnd, TheMenuDrawsItsEntriesAndRefusesWhatAnEmptyRosterCannotDo) {
  write();
  const Report menu = play("");
  // Position comes first in these lines, then the scale and the colour, then the text. The entries
  // stand 53 pixels apart, from 72 for entry 1 to 390 for entry 0. Entries 2 and 4 keep colour 13
  // even though the empty roster refuses them.
  for (const char* line : {"260 10 1x1 13 冒険者ギルド", "168 72 1x1 13 1   キャラクターを新規に作成する",
                           "168 125 1x1 13 2   既成のキャラクターを操作する",
                           "168 178 1x1 13 3   レベルアップに必要な経験値を見る",
                           "168 231 1x1 13 4   既成のキャラクターをすべて削除する",
                           "168 284 1x1 13 5   ゲームを最初から新規に始める",
                           "168 337 1x1 13 6   シナリオの基本設定データを見る", "168 390 1x1 13 0   街に戻る",
                           "502 72 1x1 12 7   暫定命名"}) {
    EXPECT_TRUE(hasGraphicText(menu, line)) << line;
  }
  EXPECT_TRUE(textAt(menu, 30, 2, "どれにしますか ?"));

  // Keys 2 and 4 need an adventurer. The three clicks each miss entry 1 by one pixel: its area
  // runs from x 180 to 492 and ends at y 106.
  const Report refused = play("key 2\nkey 4\nclick 179 80\nclick 493 80\nclick 300 107\n");
  // The menu is partly character cells and partly graphic text, so both are compared to show that
  // nothing moved.
  EXPECT_EQ(refused.rows, menu.rows);
  EXPECT_EQ(refused.graphicText, menu.graphicText);

  // This is the top left corner of entry 0's area, so a bound that was one pixel too tight would
  // leave the guild's question standing.
  EXPECT_TRUE(textAt(play("click 180 374\n"), 31, 2, "どこへ行きますか ?"));
}

TEST_F(GuildEndToEnd, TheTitleIsPlacedByTheGuildsOwnName) {
  write("--set TermTable,14=ギルドA");
  // The start depends on the name's width. The usual title has 12 columns and starts at 260, this
  // one has 7 and starts at 284. Both fit 308 - 8 * (columns / 2) with whole division: 308 - 48
  // and 308 - 24.
  EXPECT_TRUE(hasGraphicText(play(""), "284 10 1x1 13 ギルドA"));
}

TEST_F(GuildEndToEnd, AFullRosterHidesEntrySevenYetAnswersItWithTheMessage) {
  // The fixture's own scenario has no adventurers, so this test brings a second one with all
  // twenty rows taken.
  test::PlayedScenario full{"--adventurers 20"};
  ASSERT_EQ(full.write(), "");
  const Report menu = full.play("key 6\n");
  // `rfind` with position 0 looks at the start of the line alone, so this says that no text begins
  // at entry 7's place.
  for (const std::string& line : menu.graphicText) EXPECT_NE(line.rfind("502 72 ", 0), 0u) << line;
  // Entry 1, entry 7 by key, and a click where entry 7 would have been drawn all have to meet the
  // same refusal.
  for (const char* keys : {"key 1\n", "key 7\n", "click 520 60\n"}) {
    // The message is gone again by the final screen, so the pauses are recorded as well. They have
    // to be read after the play that fills them.
    const Report r = full.play(std::string("key 6\n") + keys, full.pausesOption());
    EXPECT_NE(full.pauses().find("--- pause 500"), std::string::npos) << keys;
    EXPECT_NE(full.pauses().find("これ以上つくれません"), std::string::npos) << keys;
    // An empty row 4 shows that the message was wiped before the menu asked again.
    EXPECT_EQ(r.rows.at(4), std::string()) << keys;
    EXPECT_TRUE(textAt(r, 30, 2, "どれにしますか ?")) << keys;
  }
}

TEST_F(GuildEndToEnd, AProvisionalAdventurerFromRecordToRosterList) {
  write();
  const Report alignment = play("key 7\n", kProvisionalDraws);
  EXPECT_TRUE(textAt(alignment, 10, 0, "キャラクター　 1 "));
  EXPECT_TRUE(textAt(alignment, 2, 2, "Name    1"));
  EXPECT_TRUE(textAt(alignment, 23, 9, "性格は何にしますか ?"));

  // Key 2 answers the alignment with neutral, shown as Ｎ in the record. Sexes are off, so the race
  // question follows at once.
  const Report race = play("key 7\nkey 2\n", kProvisionalDraws);
  EXPECT_TRUE(textAt(race, 9, 3, "Ｎ"));
  EXPECT_TRUE(textAt(race, 2, 5, "種族は何にしますか ?"));
  EXPECT_TRUE(textAt(race, 69, 6, "寿命  暗視"));
  EXPECT_TRUE(textAt(race, 1, 8, "1  人間"));
  EXPECT_TRUE(textAt(race, 70, 8, " 80    1"));

  const Report allocation = play(kToAllocation, kProvisionalDraws);
  EXPECT_TRUE(textAt(allocation, 9, 5, "人間"));
  EXPECT_TRUE(standsAt(allocation, 2, 8, "体力度    1"));
  EXPECT_TRUE(textAt(allocation, 16, 8, " 1   UP"));
  // Every base ability is 1 and the classes ask 1 of each, so the first class is already on offer
  // before any point is spent.
  EXPECT_TRUE(textAt(allocation, 42, 2, "戦士"));
  EXPECT_TRUE(textAt(allocation, 45, 18, "ボーナスポイント   19 "));
  EXPECT_TRUE(textAt(allocation, 45, 19, "どの能力値を変更しますか ?"));
  EXPECT_TRUE(textAt(allocation, 0, 8, "●"));
  EXPECT_TRUE(textAt(allocation, 40, 22, "0  クラスを選択する"));
  EXPECT_TRUE(textAt(allocation, 62, 22, "Z  登録取り止め"));

  // Nineteen presses take ability 1 from 1 to 20 and the bonus from 19 to 0.
  const Report spent = play(kToAllocation + repeated("key 1\n", 19), kProvisionalDraws);
  EXPECT_TRUE(standsAt(spent, 2, 8, "体力度   20"));
  EXPECT_TRUE(textAt(spent, 45, 18, "ボーナスポイント   0 "));
  // The twentieth press finds no point left and must change nothing, neither the ability nor the
  // bonus.
  const Report beyond = play(kToAllocation + repeated("key 1\n", 20), kProvisionalDraws);
  EXPECT_EQ(beyond.rows, spent.rows);

  const Report classes = play(kToAllocation + kSpendAll, kProvisionalDraws);
  EXPECT_TRUE(textAt(classes, 39, 2, "1"));
  // The four trailing spaces matter. The allocation's question took 26 columns at this place and
  // this one takes 22, so without them the old ending would remain on the screen.
  EXPECT_TRUE(textAt(classes, 45, 19, "どのクラスにしますか ?    "));
  // Key 0 changes its meaning with the screen: it led from the allocation to the classes, and here
  // it leads back.
  EXPECT_TRUE(textAt(classes, 40, 22, "0  能力値増減に戻る"));

  const Report created = play(kToAllocation + kSpendAll + "key 1\n", kProvisionalDraws);
  EXPECT_TRUE(textAt(created, 30, 2, "どれにしますか ?"));
  // The count is checked at the end of the creation, so a draw added or dropped anywhere on the
  // way shows up here.
  EXPECT_TRUE(hasGraphicText(created, "--- random: 7 of 7 scripted draws used"));

  const std::string toList = kToAllocation + kSpendAll + "key 1\nkey 2\n";
  const Report list = play(toList, kProvisionalDraws);
  EXPECT_TRUE(textAt(list, 1, 0, "キャラクター名"));
  EXPECT_TRUE(textAt(list, 21, 0, "クラス"));
  EXPECT_TRUE(textAt(list, 43, 0, "レベル      ＨＰ"));
  struct Column {
    int column;
    const char* text;
  };
  // The list shows the number 1 at column 0 and the name at column 2. The name is the provisional
  // one, the row's number padded to two positions, hence the leading space.
  for (const Column& c : {Column{0, "1"}, Column{2, " 1"}, Column{17, "Ｎ"}, Column{20, "戦士"}, Column{32, "人間"},
                          Column{44, "  1"}, Column{51, "   1 /"}, Column{57, " 1 "}, Column{67, "正常"}}) {
    EXPECT_TRUE(standsAt(list, c.column, 1, c.text)) << c.text;
  }
  EXPECT_TRUE(textAt(list, 50, 22, "0    戻る"));
  EXPECT_TRUE(textAt(list, 19, 22, "どのキャラクターですか ?"));
  // With one adventurer, keys 4 and a name rows that are not in use, and the list stays as it is.
  EXPECT_EQ(play(toList + "key 4\nkey a\n", kProvisionalDraws).rows, list.rows);
  EXPECT_TRUE(textAt(play(toList + "key 0\n", kProvisionalDraws), 30, 2, "どれにしますか ?"));
}

TEST_F(GuildEndToEnd, ATypedNameIsCutAndAnEmptyOneFreesTheRow) {
  write();
  const Report screen = play("key 1\n");
  EXPECT_TRUE(textAt(screen, 23, 12, "１２字（全角６字）以内"));
  EXPECT_TRUE(textAt(screen, 17, 16, "付けたい名前を入力したら「Ｅｎｔｅｒ」キーを押してください"));
  EXPECT_TRUE(textAt(screen, 19, 9, "名前は何にしますか ?  "));

  // The eight characters typed take 16 bytes, and the limit of 12 leaves the first six.
  EXPECT_TRUE(textAt(play("key 1\nline アレクサンドリア\n"), 2, 2, "Name   アレクサンド"));
  // Eleven letters and a double-width character would make 13 bytes, so that character is dropped
  // whole and 11 bytes remain. The entire row is compared, which would also reveal half a
  // character left at the end.
  const Report cut = play("key 1\nline ABCDEFGHIJKアイ\n");
  EXPECT_EQ(cut.rows.at(2), "  Name   ABCDEFGHIJK");

  EXPECT_TRUE(textAt(play("key 1\nline \n"), 30, 2, "どれにしますか ?"));
  // The second creation shows number 1 again, so the row taken for the empty name was freed.
  EXPECT_TRUE(textAt(play("key 1\nline \nkey 7\n"), 10, 0, "キャラクター　 1 "));
}

TEST_F(GuildEndToEnd, TheSexScreenShowsTheModifiersAndTheyHoldWithinTheRecord) {
  const std::string sexes = "--set SystemSettings,34=1 --set SystemSettings,47=5558 --set SystemSettings,50=2555 ";
  write(sexes);
  // With sexes on, their question comes between the alignment and the race, so the same two keys
  // now stop here instead of at the race.
  const Report sex = play("key 7\nkey 2\n", kProvisionalDraws);
  EXPECT_TRUE(textAt(sex, 27, 9, "性別は何にしますか ?"));
  EXPECT_TRUE(textAt(sex, 41, 11, "体力"));
  EXPECT_TRUE(textAt(sex, 42, 13, " 3 "));
  EXPECT_TRUE(textAt(sex, 77, 16, "-3 "));
  const Report man = play("key 7\nkey 2\nkey 1\n", kProvisionalDraws);
  EXPECT_TRUE(textAt(man, 9, 4, "男性"));
  // The base of 1 and the man's modifier of 3 give 4.
  EXPECT_TRUE(textAt(man, 26, 8, " 4"));

  // Base 1 with a woman's -3 cannot be stored below 0.
  write(sexes + "--set SystemSettings,49=5552");
  // One key more than for the man: the second 2 chooses the woman, and the last key then answers
  // the race.
  const Report woman = play("key 7\nkey 2\nkey 2\nkey 1\n", kProvisionalDraws);
  // 1 - 3 = -2 is held at 0, while the second ability, which has no modifier here, keeps its 1.
  EXPECT_TRUE(standsAt(woman, 2, 8, "体力度    0"));
  EXPECT_TRUE(textAt(woman, 2, 10, "健康度    1"));
}

TEST_F(GuildEndToEnd, TheAllocationLowersMovesTheMarkerAndCancels) {
  write();
  // Key 2 raises the second ability from 1 to 2 and key b lowers it again, so the point goes back
  // and the bonus reads 19 once more.
  const Report lowered = play(kToAllocation + "key 2\nkey b\n", kProvisionalDraws);
  EXPECT_TRUE(textAt(lowered, 2, 10, "健康度    1"));
  EXPECT_TRUE(textAt(lowered, 45, 18, "ボーナスポイント   19 "));
  const Report marked = play(kToAllocation + "key DOWN\n", kProvisionalDraws);
  // The abilities stand two rows apart, so one step down moves the marker from row 8 to row 10.
  EXPECT_TRUE(textAt(marked, 0, 10, "●"));
  // The arrow acts on the marked ability, and LEFT raises it: 1 becomes 2.
  EXPECT_TRUE(standsAt(play(kToAllocation + "key DOWN\nkey LEFT\n", kProvisionalDraws), 2, 10, "健康度    2"));

  EXPECT_TRUE(textAt(play(kToAllocation + "key z\n", kProvisionalDraws), 30, 2, "どれにしますか ?"));
  // Cancelling must free the row as well, or this second creation would show number 2.
  EXPECT_TRUE(textAt(play(kToAllocation + "key z\nkey 7\n", kProvisionalDraws), 10, 0, "キャラクター　 1 "));
}

TEST_F(GuildEndToEnd, TheClassChoiceRechecksAndLeadsBackToTheAllocation) {
  // One demand of the second class is raised to 99, out of reach for abilities that start at 1
  // with 19 points to spend.
  write("--set ClassTable,1,4=99");
  // Key 1 after the refused key 2 still completes the creation, so a refusal leaves the choice
  // open.
  const Report taken = play(kToAllocation + kSpendAll + "key 2\nkey 1\n", kProvisionalDraws);
  EXPECT_TRUE(textAt(taken, 30, 2, "どれにしますか ?"));
  const Report refused = play(kToAllocation + kSpendAll + "key 2\n", kProvisionalDraws);
  EXPECT_TRUE(textAt(refused, 45, 19, "どのクラスにしますか ?    "));

  const Report back = play(kToAllocation + kSpendAll + "key 0\n", kProvisionalDraws);
  // Going back returns no points: the bonus is still 0 and ability 1 still 20, with the marker on
  // its row.
  EXPECT_TRUE(textAt(back, 45, 18, "ボーナスポイント   0 "));
  EXPECT_TRUE(textAt(back, 0, 8, "●"));
  EXPECT_TRUE(standsAt(back, 2, 8, "体力度   20"));
}

TEST_F(GuildEndToEnd, RolledAbilitiesWithoutRacesOfferNoWayBack) {
  write("--set SystemSettings,2=1");
  // High draws give each ability shown here 16, enough for the first class.
  const std::string draws = repeated("0.99 ", 24);
  // After the alignment neither race nor allocation is asked: the abilities are rolled and the
  // class choice stands at once.
  const Report rolled = play("key 7\nkey 2\n", draws);
  EXPECT_TRUE(textAt(rolled, 2, 8, "体力度   16"));
  EXPECT_TRUE(textAt(rolled, 2, 22, "魅力度   16"));
  EXPECT_TRUE(textAt(rolled, 42, 2, "戦士"));
  // The report's rows are CP932, so the text looked for has to be converted before it can match.
  EXPECT_EQ(rolled.rows.at(22).find(sjis::fromUtf8("能力値増減に戻る")), std::string::npos);
  EXPECT_TRUE(hasGraphicText(rolled, "--- random: 24 of 24 scripted draws used"));
  // The click lands in the bottom line, where an allocated creation offers its way back. Here it
  // must do nothing.
  EXPECT_EQ(play("key 7\nkey 2\nclick 400 400\n", draws).rows, rolled.rows);
}

TEST_F(GuildEndToEnd, CreationsThatCouldWaitForEverEndAtTheMenu) {
  write("--set RaceTable,0,0=0");
  // Race 0 is the scenario's single race, and without it the race question would have no answer.
  // The creation gives up and returns to the menu.
  EXPECT_TRUE(textAt(play("key 7\nkey 2\n"), 30, 2, "どれにしますか ?"));
  // The row is free again after the creation gave up, so the next one is number 1.
  EXPECT_TRUE(textAt(play("key 7\nkey 2\nkey 7\n"), 10, 0, "キャラクター　 1 "));

  write("--set SystemSettings,2=1 --set ClassTable,0,1=17 --set ClassTable,1,0=1000 --set ClassTable,2,0=100 "
        "--set ClassTable,3,0=10");
  // No draw is used, so the creation ends before anything is rolled. The first class now asks 17,
  // one more than the 16 that draws of 0.99 reach in the test above.
  const Report ended = play("key 7\nkey 2\n", "0.5 0.5 0.5");
  EXPECT_TRUE(textAt(ended, 30, 2, "どれにしますか ?"));
  EXPECT_TRUE(hasGraphicText(ended, "--- random: 0 of 3 scripted draws used"));
}

TEST_F(GuildEndToEnd, TheSchoolBarOffersWhatTheClassAllows) {
  const std::string schools = "--set SystemSettings,72=1 --set SpellTable,1,0=1001 --set SpellTable,2,0=1001 "
                              "--set SpellTable,3,0=1001 ";
  const std::string draws = "0 0.99 " + repeated("0 ", 10);
  // Alignment 2 and race 1 are followed by three points on ability 1. Key 0 then opens the class
  // choice, and key 2 takes the second class, which brings up the bar.
  const std::string toBar = "key 7\nkey 2\nkey 1\nkey 1\nkey 1\nkey 1\nkey 0\nkey 2\n";
  write(schools + "--set ClassTable,1,9=700");
  const Report bar = play(toBar, draws);
  EXPECT_TRUE(textAt(bar, 19, 20, "使用できる神聖呪文の系統はどれにしますか ?"));
  for (const char* line : {"174 396 2x1 13 1", "272 396 2x1 13 2", "366 396 2x1 13 3", "428 396 1x1 13 4  共通"}) {
    EXPECT_TRUE(hasGraphicText(bar, line)) << line;
  }
  // Neither the key nor a click on the digit 1 answers for this class, so the bar has to stay
  // unchanged.
  EXPECT_EQ(play(toBar + "key 1\nclick 180 405\n", draws).rows, bar.rows);
  const Report common = play(toBar + "key 4\n", draws);
  EXPECT_TRUE(textAt(common, 30, 2, "どれにしますか ?"));
  // The creation ends with two of the twelve draws left over. The count shows that it stops at ten
  // and does not simply run the script dry.
  EXPECT_TRUE(hasGraphicText(common, "--- random: 10 of 12 scripted draws used"));

  write(schools + "--set ClassTable,1,9=0");
  // With 0 in the class's field the shared school changes from colour 13 to 5, and key 4 is
  // refused along with it.
  EXPECT_TRUE(hasGraphicText(play(toBar, draws), "428 396 1x1 5 4  共通"));
  EXPECT_EQ(play(toBar + "key 4\n", draws).rows, play(toBar, draws).rows);
}

}  // namespace
}  // namespace tarno

// The castle as a player meets it: a scenario written by the fixture tool
// (アレン, a fighter at level 1 with 1 of 1 HP, alone in the party;
// abilities never change unless a test says so), played by the headless
// tool from the town's "5".

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <iterator>
#include <string>
#include <vector>

#include "town/town_end_to_end.hpp"

namespace tarno {
namespace {

using test::hasGraphicText;
using test::Report;
using test::textAt;

// A test writes its scenario once and may then call castle() several times; each run is expected
// to start from that written state, not from what the run before reached.
class CastleEndToEnd : public test::TownEndToEnd {
 protected:
  // The options of write() come on top of these, and a test may set the same cell again:
  // SystemSettings 82 is 8 here to keep the abilities still, and the tests about abilities put it
  // back to 0.
  CastleEndToEnd() : TownEndToEnd("--adventurers 2 --party 1 --floors 1 --set ParameterBlock,22=10000 --set SystemSettings,82=8 "
      "--set CharacterTable,0,4=1 --set CharacterTable,0,5=1") {}
  void write(const std::string& options = "") { writeWithTownMusic(options); }
  /// The town's "5", then `keys`, with the draws of `draws` when given.
  Report castle(const std::string& keys = "", const std::vector<float>& draws = {}) {
    // The pauses are recorded in every run, so that a test can look at screens that are gone by
    // the end.
    std::string extra = scenario.pausesOption();
    // Without given draws the option is left out altogether. Otherwise the numbers go in one to a
    // line, in the order in which the game takes them.
    if (!draws.empty()) {
      std::ostringstream lines;
      for (const float d : draws) lines << d << "\n";
      extra += " " + scenario.drawsOption(lines.str());
    }
    return playFromTown("key 5\n" + keys, extra);
  }
};

TEST_F(CastleEndToEnd, TheLordGreets) {
  write();
  const Report r = castle();
  EXPECT_TRUE(logged("OPEN SEQUENCER!1-CASTLE.MID ALIAS MIDI1"));
  EXPECT_TRUE(logged("PLAY MIDI1"));
  EXPECT_TRUE(textAt(r, 36, 2, "宮殿"));
  EXPECT_TRUE(textAt(r, 21, 7, "探索を命じた品はまだ見つからんのか"));
  EXPECT_TRUE(textAt(r, 28, 10, "早く探して持って参れ"));
  EXPECT_TRUE(textAt(r, 26, 13, "良い知らせを待っておるぞ"));
}

TEST_F(CastleEndToEnd, ALevelUpAndTheNextJudgement) {
  // 1000 is exactly what level 2 costs, so one level is gained and nothing is left over.
  write("--set CharacterCounters,0,0=1000");
  const Report up = castle("key x\n");
  EXPECT_TRUE(textAt(up, 19, 3, "アレン は  2  レベルになった"));
  EXPECT_TRUE(textAt(up, 49, 6, " 2"));
  EXPECT_TRUE(textAt(up, 23, 6, "ＨＰが  1  上昇した"));
  EXPECT_TRUE(textAt(up, 23, 21, "アレン はさらにレベル判定を受けますか ?"));
  EXPECT_TRUE(hasGraphicText(up, "230 405 1x1 13 ＹＥＳ"));
  EXPECT_TRUE(hasGraphicText(up, "326 405 1x1 13 ＮＯ"));

  const Report again = castle("key x\nkey y\n");
  EXPECT_TRUE(textAt(again, 37, 7, "LEVEL   2"));
  // The full 1000 for the next level is missing, as the first level-up used up all there was.
  EXPECT_TRUE(textAt(again, 19, 9, "次のレベルになるには 経験値が  1000  不足です"));

  const Report town = castle("key x\nkey n\n");
  expectBackInTown(town);
}

TEST_F(CastleEndToEnd, AShortfallRefusesYes) {
  // One point below the price of level 2, the smallest shortfall there is.
  write("--set CharacterCounters,0,0=999");
  // After the greeting, key y, key 5 and both clicks must all leave the question standing.
  const Report r = castle("key x\nkey y\nkey 5\nclick 250 410\nclick 298 410\n");
  EXPECT_TRUE(textAt(r, 29, 4, "アレン"));
  EXPECT_TRUE(textAt(r, 37, 6, "戦士"));
  EXPECT_TRUE(textAt(r, 37, 7, "LEVEL   1"));
  EXPECT_TRUE(textAt(r, 19, 9, "次のレベルになるには 経験値が  1  不足です"));
  // The YES label is drawn with 5 here in place of the 13 it has when it can be chosen.
  EXPECT_TRUE(hasGraphicText(r, "230 405 1x1 5 ＹＥＳ"));
  // A refused yes doesn't block the way out: no still leads back to the town.
  EXPECT_TRUE(textAt(castle("key x\nkey n\n"), 31, 2, "どこへ行きますか ?"));
}

TEST_F(CastleEndToEnd, HitPointsByTheSecondAbilityAndTheCap) {
  const std::string levelUp = "--set CharacterCounters,0,0=1000 --set CharacterTable,0,10=1010 ";
  write(levelUp + "--set MonsterTable,129,30=5");
  const Report more = castle("key x\n");
  // The usual gain of 1 plus the 5 from the table makes 6, and 1 HP becomes 7.
  EXPECT_TRUE(textAt(more, 23, 6, "ＨＰが  6  上昇した"));
  EXPECT_TRUE(textAt(more, 49, 6, " 7"));
  write(levelUp + "--set MonsterTable,129,30=-5");
  // 1 - 5 would be a loss, but a level-up gives at least 1.
  EXPECT_TRUE(textAt(castle("key x\n"), 23, 6, "ＨＰが  1  上昇した"));
  // The gain would be 1 + 9 = 10, but from 9995 only 4 fit below the limit of 9999, and the
  // message names those 4.
  write(levelUp + "--set MonsterTable,129,30=9 --set CharacterTable,0,4=9995 --set CharacterTable,0,5=9995");
  const Report capped = castle("key x\n");
  EXPECT_TRUE(textAt(capped, 23, 6, "ＨＰが  4  上昇した"));
  EXPECT_TRUE(textAt(capped, 49, 6, " 9999"));
  write(levelUp + "--set CharacterTable,0,4=9999 --set CharacterTable,0,5=9999");
  // At the limit nothing can be gained, and the line is left out instead of showing 0.
  EXPECT_FALSE(textAt(castle("key x\n"), 23, 6, "ＨＰが"));
  write("--set CharacterCounters,0,0=1000 --set SystemSettings,71=1 --set CharacterTable,0,4=100 "
        "--set CharacterTable,0,5=100 --set CharacterTable,0,10=1050 --set SystemSettings,13=10");
  EXPECT_TRUE(textAt(castle("key x\n"), 23, 6, "ＨＰが  1  上昇した")) << "the bounded re-rolls";
}

TEST_F(CastleEndToEnd, BonusPointsAreSpent) {
  const std::string points = "--set CharacterCounters,0,0=1000 --set SystemSettings,57=2 --set SystemSettings,82=0 "
                             "--set CharacterTable,0,10=1010";
  write(points);
  // The same two draws are given to each run of this test, so each has 3 points to spend.
  const Report shown = castle("key x\n", {0.5f, 0.5f});
  EXPECT_TRUE(textAt(shown, 19, 8, "能力値の上昇 3 ポイント"));
  EXPECT_TRUE(textAt(shown, 23, 10, "どの能力値を上げますか ?"));
  for (const char* text : {"144 310 1x1 13 0", "168 310 1x1 13 終了", "136 214 1x1 13 1", "168 214 1x1 13 体力度    10"}) {
    EXPECT_TRUE(hasGraphicText(shown, text)) << text;
  }
  // One point raises the first ability from 10 to 11 and leaves 2.
  const Report one = castle("key x\nkey 1\nkey 1\n", {0.5f, 0.5f});
  EXPECT_TRUE(textAt(one, 19, 8, "能力値の上昇 2 ポイント"));
  EXPECT_TRUE(hasGraphicText(one, "240 214 1x1 13  11"));
  // The third point ends the spending by itself; key 0 isn't needed.
  const Report spent = castle("key x\nkey 1\nkey 2\nkey 3\n", {0.5f, 0.5f});
  EXPECT_TRUE(textAt(spent, 23, 21, "アレン はさらにレベル判定を受けますか ?"));
}

TEST_F(CastleEndToEnd, AbilitiesDrift) {
  write("--set CharacterCounters,0,0=1000 --set SystemSettings,82=0 --set CharacterTable,0,10=1010");
  // The draws are used up strictly in order, so one draw more or less in the game's level-up code
  // would shift the meaning of all that follow.
  const Report rose = castle("key x\n", {0.5f, 0.0f, 0.0f, 0.99f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f, 0.9f});
  EXPECT_TRUE(textAt(rose, 25, 7, "体力度が増加した"));
  EXPECT_TRUE(textAt(rose, 23, 21, "アレン はさらにレベル判定を受けますか ?"));

  write("--set CharacterCounters,0,0=1000 --set SystemSettings,82=0 --set CharacterTable,0,10=1001");
  const std::vector<float> fall{0.5f, 0.9f, 0.0f, 0.0f, 0.0f, 0.5f, 0.5f};
  const Report retired = castle("key x\n", fall);
  // These messages pass by themselves and are replaced by the town, so they are looked for in the
  // recorded pauses and not on the final screen.
  EXPECT_NE(scenario.pauses().find("--- pause 3000"), std::string::npos);
  EXPECT_NE(scenario.pauses().find("健康度が減少した"), std::string::npos);
  EXPECT_NE(scenario.pauses().find("アレン は高齢のため"), std::string::npos);
  EXPECT_TRUE(textAt(retired, 31, 2, "どこへ行きますか ?")) << "after the pauses, the town";
  EXPECT_TRUE(logged("CLOSE MIDI1"));
}

TEST_F(CastleEndToEnd, TheQuestItemIsOffered) {
  // Item 7 is the one the lord wants, and the member carries it as 10007, its number with 10000
  // added.
  const std::string quest = "--set SystemSettings,33=7 --set ItemNames,7,0=せいはい --set CharacterTable,0,14=10007 ";
  write(quest);
  const Report offered = castle();
  // 28 bytes centred on column 38.
  EXPECT_TRUE(textAt(offered, 24, 4, "ＣＯＮＧＲＡＴＵＬＡＴＩＯＮ"));
  const Report question = castle("key x\n");
  EXPECT_TRUE(textAt(question, 23, 19, "せいはい を領主に献上しますか ?"));
  EXPECT_TRUE(hasGraphicText(question, "230 387 1x1 13 ＹＥＳ"));
  EXPECT_TRUE(textAt(castle("key x\nkey y\n"), 19, 3, "アレン は  2  レベルになった"));
  // Once the item is given away, the lord asks again where it is.
  EXPECT_TRUE(textAt(castle("key x\nkey y\nkey n\nkey 5\n"), 21, 7, "探索を命じた品はまだ見つからんのか"));
  // A member who keeps the item is offered the exchange anew, so the greeting must not appear.
  const Report kept = castle("key x\nkey n\nkey n\nkey 5\n");
  EXPECT_FALSE(textAt(kept, 21, 7, "探索を命じた品はまだ見つからんのか")) << "offered again, no greeting";
}

TEST_F(CastleEndToEnd, AnOldMemberRetires) {
  // -7910 + 32000 = 24090 days, exactly 66 years, the first day past the limit.
  write("--set CharacterTable,0,6=-7910");
  const Report r = castle("key x\n");
  EXPECT_TRUE(textAt(r, 23, 12, "アレン は高齢のため"));
  EXPECT_TRUE(textAt(r, 27, 14, "引退しました"));
  // He was alone in the party, so the castle now asks who is to enter instead of going on.
  EXPECT_TRUE(textAt(castle("key x\nkey x\n"), 28, 5, "誰が入りますか ?"));
  const Report town = castle("key x\nkey x\nkey 0\n");
  EXPECT_TRUE(logged("CLOSE MIDI1"));
  EXPECT_TRUE(textAt(town, 31, 2, "どこへ行きますか ?"));
}

}  // namespace
}  // namespace tarno

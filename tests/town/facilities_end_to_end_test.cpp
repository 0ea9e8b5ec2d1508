// The pub, the temple and the inn as a player meets them: a scenario written
// by the fixture tool (アレン and ベル in the party, カイ and ダナ waiting),
// played by the headless tool from the town, and judged by the final screen
// and the media commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "town/town_end_to_end.hpp"

namespace tarno {
namespace {

using test::hasGraphicText;
using test::Report;
using test::textAt;

class FacilitiesEndToEnd : public test::TownEndToEnd {
 protected:
  // These cells hold for each test here, and write() adds its own after them. The last test gives
  // SystemSettings,11 again as 1, and its fee of 12 depends on that.
  FacilitiesEndToEnd() : TownEndToEnd("--adventurers 4 --floors 1 --set ParameterBlock,22=10000 --set SystemSettings,11=0") {}
  void write(const std::string& options = "", int party = 2) {
    writeWithTownMusic("--party " + std::to_string(party) + " " + options);
  }
  // A run starts in the town from the written scenario and keeps nothing from the run before.
  // Later scripts therefore repeat the earlier keys and go one step further.
  Report play(const std::string& keys) { return playFromTown(keys); }
};

TEST_F(FacilitiesEndToEnd, ThePubShowsTheWaitingAndTheParty) {
  write();
  const Report r = play("key 1\n");
  EXPECT_TRUE(textAt(r, 3, 0, "待機中のキャラクター"));
  EXPECT_TRUE(textAt(r, 37, 0, "居酒屋"));
  EXPECT_TRUE(textAt(r, 49, 1, "パーティ参加のキャラクター"));
  EXPECT_TRUE(textAt(r, 2, 1, "カイ"));
  EXPECT_TRUE(textAt(r, 15, 1, "魔法使い"));
  EXPECT_TRUE(textAt(r, 27, 1, "LV.  1"));
  // Party members stand two rows apart from row 4, so a third one appears at row 8, while the
  // waiting list starts at row 1.
  EXPECT_TRUE(textAt(r, 47, 4, "アレン"));
  EXPECT_TRUE(textAt(r, 47, 6, "ベル"));
  EXPECT_TRUE(hasGraphicText(r, "376 42 1x1 7 名前"));
  EXPECT_TRUE(hasGraphicText(r, "372 354 1x1 13 名前クリックでデータ確認できます"));
  EXPECT_TRUE(logged("OPEN SEQUENCER!1-PUB.MID ALIAS MIDI1"));
  EXPECT_TRUE(logged("PLAY MIDI1"));

  const Report out = play("key 1\nkey 0\n");
  expectBackInTown(out);
}

TEST_F(FacilitiesEndToEnd, AddingAndRemovingMembers) {
  // The cell holds more than the level: 3005 is shown as LV.  5 once アレン is on the waiting list.
  write("--set CharacterTable,0,2=3005");
  const Report added = play("key 1\nkey 1\nkey 1\n");
  EXPECT_TRUE(textAt(added, 47, 8, "カイ"));
  EXPECT_TRUE(textAt(added, 2, 1, "ダナ"));

  // Here 2 removes and the next key names the member. The party closes up, so ベル moves to the
  // first place, and アレン heads the waiting list before カイ.
  const Report removed = play("key 1\nkey 2\nkey 1\n");
  EXPECT_TRUE(textAt(removed, 47, 4, "ベル"));
  EXPECT_TRUE(textAt(removed, 2, 1, "アレン"));
  EXPECT_TRUE(textAt(removed, 27, 1, "LV.  5"));
}

TEST_F(FacilitiesEndToEnd, TheTempleCuresForItsFee) {
  // Row 2 is カイ, who is waiting and not in the party, so a party member has to pay. アレン in row 0
  // owns exactly the fee of 10, the least that is enough.
  write("--set CharacterTable,2,0=1001 --set SystemSettings,20=10 --set CharacterCounters,0,1=10");
  const Report fee = play("key 4\nkey 1\nkey 1\n");
  EXPECT_TRUE(logged("OPEN SEQUENCER!1-GOD.MID ALIAS MIDI1"));
  EXPECT_TRUE(textAt(fee, 23, 1, "カイ"));
  EXPECT_TRUE(textAt(fee, 19, 2, "回復のための祈祷料は  10  です"));
  EXPECT_TRUE(textAt(fee, 10, 5, "だれが料金を支払いますか ?"));

  const Report cured = play("key 4\nkey 1\nkey 1\nkey 1\n");
  EXPECT_TRUE(textAt(cured, 23, 8, "カイ は回復した"));
  // One more key after the result leads back to the temple's first question.
  const Report menu = play("key 4\nkey 1\nkey 1\nkey 1\nkey x\n");
  EXPECT_TRUE(textAt(menu, 29, 7, "目的はどちらですか ?"));
}

TEST_F(FacilitiesEndToEnd, AFailedRevivalLeavesASoulAndALuckyDrawRevives) {
  const std::string dead = "--set CharacterTable,2,0=20000 --set CharacterCounters,0,1=500 --set SystemSettings,24=410300 ";
  // The chance sits in the upper digits: 930200 below stores 93, and so 410200 stores 41.
  write(dead + "--set SystemSettings,23=410200");
  const Report failed = play("key 4\nkey 1\nkey 1\nkey 1\n");
  EXPECT_TRUE(textAt(failed, 23, 8, "カイ は蘇生に失敗した !"));
  // The list now calls カイ a soul, so a failed revival leaves a different condition behind and not
  // just a lost fee.
  EXPECT_TRUE(textAt(play("key 4\nkey 1\nkey 1\nkey 1\nkey x\n"), 59, 5, "霊魂"));

  // The fixture keeps a stored chance to what a settings line holds
  // exactly, 93 at the most; a draw of 0 makes it succeed.
  write(dead + "--set SystemSettings,23=930200");
  // Calls the scenario directly because play() has no place for scripted draws.
  const Report revived = scenario.play("key 4\nkey 1\nkey 1\nkey 1\n", scenario.drawsOption("0\n"));
  EXPECT_TRUE(textAt(revived, 23, 8, "カイ は回復した"));
}

TEST_F(FacilitiesEndToEnd, TheInnHealsWeekByWeek) {
  // Five hit points are missing. The large room heals 1 a week for 10, so the stay takes 5 weeks
  // and 5 × 10 = 50 gold. Health is full and the purse empty in the same week, so this test does
  // not tell which of the two ends a stay.
  write("--set CharacterTable,0,4=5 --set CharacterTable,0,5=10 --set CharacterCounters,0,1=50", 1);
  const Report rooms = play("key 3\n");
  EXPECT_TRUE(logged("OPEN SEQUENCER!1-HOTEL.MID ALIAS MIDI1"));
  EXPECT_TRUE(textAt(rooms, 36, 0, "宿屋"));
  EXPECT_TRUE(textAt(rooms, 23, 2, "アレン はどこで休みますか ?"));
  EXPECT_TRUE(textAt(rooms, 48, 4, "所持金    50"));
  EXPECT_TRUE(textAt(rooms, 25, 5, " 5 / 10"));
  EXPECT_TRUE(textAt(rooms, 9, 10, "2   大部屋"));
  EXPECT_TRUE(textAt(rooms, 39, 10, "(１週に  1 ＨＰ回復)"));
  EXPECT_TRUE(textAt(rooms, 68, 10, "  10"));

  const Report stayed = play("key 3\nkey 2\n");
  EXPECT_TRUE(textAt(stayed, 48, 4, "所持金    0"));
  EXPECT_TRUE(textAt(stayed, 25, 5, " 10 / 10"));

  const Report out = play("key 3\nkey 0\n");
  expectBackInTown(out);
}

TEST_F(FacilitiesEndToEnd, AnOldGuestRetiresAtTheInn) {
  write("--set CharacterTable,0,6=-7910 --set SystemSettings,71=10000");
  // With two in the party the first 1 picks アレン and the second his room. The test above has a
  // party of one and goes straight to the rooms.
  const Report retired = play("key 3\nkey 1\nkey 1\n");
  EXPECT_TRUE(textAt(retired, 23, 12, "アレン は高齢のため"));
  EXPECT_TRUE(textAt(retired, 27, 14, "引退しました"));
  // After the notice a key leads out to the town, not back to the rooms.
  const Report town = play("key 3\nkey 1\nkey 1\nkey x\n");
  EXPECT_TRUE(textAt(town, 31, 2, "どこへ行きますか ?"));
}

TEST_F(FacilitiesEndToEnd, AnEighthAbilityBeyondItsTableModifiesNoFee) {
  // The room costs 10 without a modifier. A score of 90 lies beyond the table, so the 20 planted
  // in the item table must not be picked up and the fee stays at 10.
  write("--set CharacterTable,0,4=5 --set CharacterTable,0,5=10 --set CharacterCounters,0,1=50 "
        "--set SystemSettings,11=1 --set CharacterTable,0,13=1090 --set ItemTable,319,30=20",
        1);
  EXPECT_TRUE(textAt(play("key 3\n"), 68, 10, "  10"));
  // The score is now 12 and the planted 20 counts: the fee rises by 20 percent, from 10 to 12.
  // Without this half, the first would also pass if the ability never touched the fee.
  write("--set CharacterTable,0,4=5 --set CharacterTable,0,5=10 --set CharacterCounters,0,1=50 "
        "--set SystemSettings,11=1 --set CharacterTable,0,13=1012 --set ItemTable,291,30=20",
        1);
  EXPECT_TRUE(textAt(play("key 3\n"), 68, 10, "  12")) << "a score within the table";
}

}  // namespace
}  // namespace tarno

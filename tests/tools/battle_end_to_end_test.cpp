// The battle as a player meets it: a monster square one step north of the
// entry, written by the fixture tool and played by the headless tool, judged
// by the screen at each wait and by the media commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "support/pictures.hpp"
#include "support/played_scenario.hpp"

namespace tarno {
namespace {

using test::hasGraphicText;
using test::Report;
using test::textAt;

/// Three adventurers, no wandering monsters and no surprise; monster row 0,
/// "ドラゴン" in both columns, in groups of 3 on the square north of the
/// entry; messages wait for a key.
constexpr const char* kBattleScenario =
    "--adventurers 3 --party 3 --floors 2 --set SystemSettings,1=0 --set SystemSettings,66=9100"
    " --event 1,1,2,0,10,0 --set MonsterNames,0,0=ドラゴン --set MonsterNames,0,1=ドラゴン"
    " --set MonsterTable,0,9=200 --set ParameterBlock,22=10000";
/// The monster never asks to negotiate.
constexpr const char* kNoOffer = "--set MonsterTable,0,14=10000";
/// The monster always asks.
constexpr const char* kOffer = "--set MonsterTable,0,31=50 --set SystemSettings,85=490";
/// One step into the dungeon, onto the monsters; then the first wait of the battle.
const std::string kOntoTheMonsters = std::string(test::kOneStepIntoTheDungeon) + "wait 3000\n";
/// A round in which all three members guard, confirmed.
constexpr const char* kAllGuard = "key 5\nkey 5\nkey 5\nkey 1\nwait 3000\n";
/// Enough hit points for every member to outlast a few rounds.
constexpr const char* kSturdyParty =
    " --set CharacterTable,0,4=500 --set CharacterTable,0,5=500 --set CharacterTable,1,4=500"
    " --set CharacterTable,1,5=500 --set CharacterTable,2,4=500 --set CharacterTable,2,5=500";

class BattleEndToEnd : public testing::Test {
 protected:
  /// The battle's first wait on a scenario written with `options`.
  Report meet(const std::string& options, const std::string& keys = "", const std::string& extra = "") {
    EXPECT_EQ(scenario.write(options), "");
    for (const std::string& file : files) std::ofstream(scenario.dir() / file) << "music";
    return scenario.play(kOntoTheMonsters + keys, extra);
  }
  std::vector<std::string> files;  ///< music files put beside the scenario
  test::PlayedScenario scenario{kBattleScenario};
};

TEST_F(BattleEndToEnd, TheMonstersAskToNegotiate) {
  const Report r = meet(kOffer);
  EXPECT_TRUE(textAt(r, 29, 3, "モンスターと遭遇した"));
  EXPECT_TRUE(textAt(r, 20, 1, " 1"));
  EXPECT_TRUE(textAt(r, 24, 1, "ドラゴン"));
  EXPECT_TRUE(textAt(r, 44, 1, " 3"));
  EXPECT_TRUE(textAt(r, 24, 8, "ドラゴン は交渉を求めています"));
  EXPECT_TRUE(textAt(r, 32, 10, "どうしますか ?"));
  EXPECT_TRUE(hasGraphicText(r, "166 239 1x1 13 1"));
  EXPECT_TRUE(hasGraphicText(r, "206 230 2x2 13 戦う"));
  EXPECT_TRUE(hasGraphicText(r, "320 239 1x1 13 2    交渉する"));
}

TEST_F(BattleEndToEnd, TheAnswerToTheOfferByKeyAndByClick) {
  enum class Then { Asked, Fight, Negotiated };
  const struct {
    const char* input;
    Then then;
  } cases[] = {
      {"click 179 250", Then::Asked},      {"click 300 277", Then::Asked},
      {"click 304 250", Then::Fight},      {"key 1", Then::Fight},
      {"click 305 250", Then::Negotiated}, {"key 2", Then::Negotiated},
  };
  for (const auto& c : cases) {
    const Report r = meet(kOffer, std::string(c.input) + "\nwait 3000\n");
    EXPECT_EQ(textAt(r, 32, 10, "どうしますか ?"), c.then == Then::Asked) << c.input;
    EXPECT_EQ(textAt(r, 44, 1, " 3  (行動可能  3 )"), c.then == Then::Fight) << c.input;
    EXPECT_EQ(textAt(r, 24, 10, "交渉がうまくいった"), c.then == Then::Negotiated) << c.input;
  }
}

TEST_F(BattleEndToEnd, ANegotiationCanFail) {
  const Report r = meet(std::string(kOffer) + " --set SystemSettings,59=0", "key 2\nwait 3000\n");
  EXPECT_TRUE(textAt(r, 24, 10, "交渉は決裂した"));
}

TEST_F(BattleEndToEnd, AfterANegotiationAReturningMonsterSquareIsQuiet) {
  // Around, back onto the stairs ("n"), around again and onto the square once more.
  const std::string offAndBack = "key 2\nwait 1000\nkey x\nwait 1000\nkey 2\nkey 8\nkey n\nkey 2\nkey 8\nwait 3000\n";
  const Report r = meet(std::string(kOffer) + " --event 1,1,2,0,20,0", offAndBack);
  EXPECT_FALSE(textAt(r, 29, 3, "モンスターと遭遇した"));
  EXPECT_EQ(r.rows.at(1), "");
  EXPECT_EQ(r.end, "script");
}

TEST_F(BattleEndToEnd, FollowersFillTheGroupListOfTheFirstRound) {
  const Report r = meet(std::string(kNoOffer) + " --set MonsterTable,0,18=10000");
  for (int row = 1; row <= 4; ++row) {
    EXPECT_TRUE(textAt(r, 24, row, "ドラゴン")) << row;
    EXPECT_TRUE(textAt(r, 44, row, " 3  (行動可能  3 )")) << row;
  }
  EXPECT_FALSE(textAt(r, 29, 3, "モンスターと遭遇した"));
}

TEST_F(BattleEndToEnd, TheEncounterAndFightMusic) {
  files = {"1-CITY.MID", "1-ENCOUN.MID"};
  // Messages pass by themselves; the party fights, then guards through two rounds.
  meet(std::string(kOffer) + kSturdyParty + " --set ParameterBlock,22=0",
       std::string("key 1\nwait 2000\n") + kAllGuard + kAllGuard, scenario.mediaLogOption());
  std::vector<std::string> commands = scenario.media();
  std::erase_if(commands, [](const std::string& c) { return c.find("WAVE") != std::string::npos; });
  const std::vector<std::string> expected = {
      "CLOSE MIDI1", "OPEN SEQUENCER!1-ENCOUN.MID ALIAS MIDI1", "PLAY MIDI1",
      "CLOSE MIDI1", "OPEN SEQUENCER!1-FIGHT.MID ALIAS MIDI1",  "PLAY MIDI1",
      "OPEN SEQUENCER!1-FIGHT.MID ALIAS MIDI1",                "PLAY MIDI1",
      "OPEN SEQUENCER!1-FIGHT.MID ALIAS MIDI1",                "PLAY MIDI1"};
  const auto encounter = std::find(commands.begin(), commands.end(), expected[1]);
  ASSERT_NE(encounter, commands.end()) << testing::PrintToString(commands);
  EXPECT_EQ(std::vector<std::string>(encounter - 1, commands.end()), expected) << testing::PrintToString(commands);
}

TEST_F(BattleEndToEnd, NoEncounterFileAndMusicOff) {
  files = {"1-CITY.MID"};
  meet(kNoOffer, "", scenario.mediaLogOption());
  std::vector<std::string> commands = scenario.media();
  EXPECT_EQ(std::count_if(commands.begin(), commands.end(), [](const std::string& c) { return c.find("ENCOUN") != std::string::npos; }), 0);
  meet(std::string(kNoOffer) + " --set ParameterBlock,39=1", "", scenario.mediaLogOption());
  commands = scenario.media();
  std::erase_if(commands, [](const std::string& c) { return c.find("WAVE") != std::string::npos; });
  EXPECT_TRUE(std::all_of(commands.begin(), commands.end(), [](const std::string& c) { return c == "CLOSE MIDI1"; }))
      << testing::PrintToString(commands);
}

TEST_F(BattleEndToEnd, AnAlarmUnderThePartyLetsTheMonstersStrikeFirst) {
  const Report r = meet(std::string(kNoOffer) + " --event 1,1,2,1,36,0");
  EXPECT_TRUE(textAt(r, 24, 10, "ドラゴン に不意討ちされた"));
}

TEST_F(BattleEndToEnd, AMissingGroupPictureIsNotedAndTheBattleGoesOn) {
  const std::string pictures =
      std::string(kNoOffer) +
      " --set SystemSettings,60=1 --set ParameterBlock,27=4 --set SystemSettings,53=1 --set MonsterTable,0,19=2600";
  const Report one = meet(pictures);
  EXPECT_TRUE(hasGraphicText(one, "8 54 1x1 15 Graphic Data"));
  EXPECT_TRUE(hasGraphicText(one, "24 72 1x1 15 No. 26"));
  EXPECT_TRUE(hasGraphicText(one, "16 90 1x1 15 Not Found"));
  const Report four = meet(pictures + " --set MonsterTable,0,18=10000");
  for (const char* note : {"538 54 1x1 15 Graphic Data", "8 180 1x1 15 Graphic Data", "538 180 1x1 15 Graphic Data"})
    EXPECT_TRUE(hasGraphicText(four, note)) << note;
  EXPECT_TRUE(textAt(four, 44, 4, " 3  (行動可能  3 )"));
  EXPECT_EQ(scenario.write(pictures), "");
  test::writeSmallPicture(scenario.dir() / "1AM.BMP");
  const Report found = scenario.play(kOntoTheMonsters);
  EXPECT_FALSE(hasGraphicText(found, "8 54 1x1 15 Graphic Data"));
}

TEST_F(BattleEndToEnd, AnEmptyLeaderGroupIsWonAfterOneRound) {
  const Report r = meet(std::string(kNoOffer) + " --set MonsterTable,0,8=0 --set MonsterTable,0,9=0", kAllGuard);
  EXPECT_TRUE(textAt(r, 28, 9, "パーティのメンバーは"));
  EXPECT_TRUE(textAt(r, 26, 11, "それぞれ  0  の経験値を得た"));
}

TEST_F(BattleEndToEnd, SquareParametersOutsideTheMonsterTable) {
  const Report beyond = meet(std::string(kNoOffer) + " --event 1,1,2,0,10,400");
  EXPECT_TRUE(textAt(beyond, 24, 1, "ドラゴン"));
  const Report lastRow =
      meet(std::string(kNoOffer) +
           " --set MonsterTable,359,14=10000 --set MonsterNames,359,0=スライム --set MonsterNames,359,1=スライム"
           " --set SystemSettings,81=10 --set FloorEncounterTable,0,5=400 --set FloorEncounterTable,0,6=400"
           " --event 1,1,2,0,36,5",
           "key x\nwait 3000\n");
  EXPECT_TRUE(textAt(lastRow, 24, 1, "スライム"));
}

}  // namespace
}  // namespace tarno

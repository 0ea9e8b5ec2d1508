// The teleport cast or used from the camp's character screen as a player
// meets it: the keypads, then where the party ends up (the same floor, rock,
// the air above the town, the town, another floor) and how the camp takes
// it. カイ knows the teleport "てんい" in a scenario of four floors; アレン
// carries a belonging whose spell it is. Each run on a freshly written
// scenario, read at the wait its keys end on.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/case_names.hpp"
#include "support/played_scenario.hpp"
#include "support/screen_case.hpp"

namespace tarno {
namespace {

using test::Report;
using test::textAt;

constexpr const char* kScenario =
    "--adventurers 3 --party 3 --set SystemSettings,1=0 --set ParameterBlock,22=10000 "
    "--set SpellTable,41,0=1001 --set SpellTable,41,1=1001 --set SpellTable,41,2=14 --set SpellNames,41=てんい "
    "--set CharacterTable,2,32=1 --set CharacterCounters,2,4=1 --set CharacterCounters,2,5=1 "
    "--set ItemNames,5,0=ロングソード --set ItemTable,5,11=41 ";
constexpr const char* kFourFloors = "--floors 4 ";
constexpr const char* kCoordinates = "--set ShopStockInitial,0=5 ";
constexpr const char* kAllensBelonging = "--set ItemTable,5,0=5006 --set CharacterTable,0,14=10005 ";

constexpr const char* kToTheCamp = "key 7\nkey 0\n";
/// Out of the camp, down floor 1's stairs at (3, 3) to floor 2, and the camp there.
constexpr const char* kDownToFloor2sCamp = "key 0\nkey n\nkey 8\nkey 6\nkey 8\nkey 8\nkey 4\nkey 8\nkey y\nkey 0\n";
/// カイ's cast from the camp's character screen, and a key past its line.
constexpr const char* kKaiCasts = "key 1\nkey 3\nkey 1\nkey 1\nkey x\n";
/// The same for a cast that costs a level: yes to the question.
constexpr const char* kKaiPaysALevel = "key 1\nkey 3\nkey 1\nkey 1\nkey y\nkey x\n";
/// アレン's use of his belonging's spell, and a key past its line.
constexpr const char* kAllenUses = "key 1\nkey 1\nkey 5\nkey 1\nkey x\n";
constexpr const char* kAKey = "key x\n";
/// Back to the member choice, out of the screen, out of the camp.
constexpr const char* kBackToTheWalk = "key 0\nkey 0\nkey 0\n";

// The keypads: floors up by clicks only, then north and east by keys.
constexpr const char* kNoFloorUp = "click 570 340\n";
constexpr const char* kOneFloorUp = "click 70 300\n";
constexpr const char* kTwoFloorsUp = "click 126 300\n";
constexpr const char* kStay = "key 0\nkey 0\n";
constexpr const char* kOneNorthOneEast = "key 1\nkey 1\n";
constexpr const char* kTwoWest = "key 0\nkey L\n";

using Case = test::ScreenCase;

class CampTravelEndToEnd : public test::ScreenEndToEnd<> {
 protected:
  CampTravelEndToEnd() : ScreenEndToEnd(kScenario, kToTheCamp) {}
};

TEST_P(CampTravelEndToEnd, TheScreenReadsAsItShould) { expectScreen(played()); }

std::string kaiCasts(const std::string& keys) { return kKaiCasts + keys; }
std::string allenUses(const std::string& keys) { return kAllenUses + keys; }
std::string options(const std::string& more) { return kFourFloors + more; }

const test::PlacedText kTownHub{31, 2, "どこへ行きますか ?"};
const test::PlacedText kNobodyInTheTown{13, 16, "            "};
const test::PlacedText kCamp{23, 1, "パーティは休息しています"};
const test::PlacedText kKaisSheet{31, 0, "Name   カイ"};
const test::PlacedText kAllensSheet{31, 0, "Name   アレン"};
const test::PlacedText kCommandMenu{1, 21, "1  呪文を唱える"};
const test::PlacedText kInRock{31, 11, "岩の中にいる !!"};
const test::PlacedText kInTheAir{27, 9, "空中に飛び出してしまった !"};
const test::PlacedText kAllFallen{29, 11, "全員倒れてしまった !"};
const test::PlacedText kNorthQuestion{21, 12, "北にどれだけテレポートしますか ?"};
const test::PlacedText kEastQuestion{21, 12, "東にどれだけテレポートしますか ?"};

INSTANTIATE_TEST_SUITE_P(
    Teleports, CampTravelEndToEnd,
    testing::Values(
        Case{"the floor keypad", options(""), kaiCasts(""),
             {{21, 8, "何階上にテレポートしますか ?"}, {23, 10, "(キーボード入力はできません)"}},
             {"67 298 1x1 13  1", "123 298 1x1 13  2", "179 298 1x1 13  3", "235 298 1x1 13  4",
              "571 334 1x1 13  0", "515 334 1x1 13 -1", "459 334 1x1 13 -2", "403 334 1x1 13 -3"}},
        Case{"a key and a click beside the buttons", options(""), kaiCasts("key 1\nclick 300 307\n"),
             {{21, 8, "何階上にテレポートしますか ?"}}},
        Case{"no floor up", options(""), kaiCasts(kNoFloorUp), {kNorthQuestion}},
        Case{"then east", options(""), kaiCasts(std::string(kNoFloorUp) + "key 0\n"), {kEastQuestion}},
        Case{"a full stop ignored", options(""), kaiCasts(std::string(kNoFloorUp) + "key 0\nkey .\n"), {kEastQuestion}},
        Case{"nowhere", options(""), kaiCasts(std::string(kNoFloorUp) + kStay), {kKaisSheet, kCommandMenu}},
        Case{"nowhere and on", options(kCoordinates), kaiCasts(std::string(kNoFloorUp) + kStay + kBackToTheWalk),
             {{61, 0, " 1階 北 1 東 1 北向"}}},
        Case{"the camp again", options(""), kaiCasts(std::string(kNoFloorUp) + kOneNorthOneEast), {kCamp}},
        Case{"and the landing", options(kCoordinates), kaiCasts(std::string(kNoFloorUp) + kOneNorthOneEast + "key 0\n"),
             {{61, 0, " 1階 北 2 東 2 北向"}}},
        Case{"into rock", options(""), kaiCasts(std::string(kNoFloorUp) + kTwoWest), {kInRock}},
        Case{"every member lost in rock", options(""), kaiCasts(std::string(kNoFloorUp) + kTwoWest + kAKey + kAKey),
             {kTownHub, kNobodyInTheTown}},
        Case{"above the town", options(""), kaiCasts(std::string(kTwoFloorsUp) + kStay), {kInTheAir}},
        Case{"every member fallen", options(""), kaiCasts(std::string(kTwoFloorsUp) + kStay + kAKey), {kAllFallen}},
        Case{"and the town without them", options(""), kaiCasts(std::string(kTwoFloorsUp) + kStay + kAKey + kAKey + kAKey),
             {kTownHub, kNobodyInTheTown}},
        Case{"the town", options(""), kaiCasts(std::string(kOneFloorUp) + kStay), {kTownHub, {13, 16, "アレン"}}},
        Case{"a floor refusing", options("--set FloorEntryRules,0,0=1 "), kaiCasts(std::string(kNoFloorUp) + "key 1\nkey 0\n"),
             {{24, 12, "移動に失敗した"}}},
        Case{"and the sheet after it", options("--set FloorEntryRules,0,0=1 "),
             kaiCasts(std::string(kNoFloorUp) + "key 1\nkey 0\n" + kAKey), {kKaisSheet, kCommandMenu}},
        Case{"a caster lost by the price, above the town", options("--set SpellTable,41,0=11001 "),
             std::string(kKaiPaysALevel) + kTwoFloorsUp + kStay,
             {kKaisSheet, {73, 0, "消失"}}},
        Case{"and every member fallen once the screen is left", options("--set SpellTable,41,0=11001 "),
             std::string(kKaiPaysALevel) + kTwoFloorsUp + kStay +
                 "key 0\nkey 0\n",
             {kAllFallen}},
        Case{"a sealed square", options("--event 1,1,1,1,5,0 "), kaiCasts(""), {kKaisSheet, kCommandMenu}},
        Case{"a floor up from floor 2", options(kCoordinates),
             std::string(kDownToFloor2sCamp) + kKaiCasts + kOneFloorUp + "key 1\nkey 0\n" + "key 0\n",
             {{61, 0, " 1階 北 3 東 1 北向"}}},
        Case{"a belonging's teleport into rock", options(kAllensBelonging), allenUses(std::string(kNoFloorUp) + kTwoWest),
             {kInRock}},
        Case{"a belonging's teleport above the town", options(kAllensBelonging),
             allenUses(std::string(kTwoFloorsUp) + kStay + kAKey), {kAllFallen}},
        Case{"a belonging's teleport to the town", options(kAllensBelonging), allenUses(std::string(kOneFloorUp) + kStay),
             {kTownHub}},
        Case{"a belonging's teleport on the floor", options(std::string(kAllensBelonging) + kCoordinates),
             allenUses(std::string(kNoFloorUp) + kOneNorthOneEast + "key 0\n"), {{61, 0, " 1階 北 2 東 2 北向"}}},
        Case{"a belonging's teleport nowhere", options(kAllensBelonging), allenUses(std::string(kNoFloorUp) + kStay),
             {kAllensSheet, kCommandMenu}}),
    test::NamedByWhat{});

/// A destination floor whose file is gone ends the run after the question;
/// no keeps the user file as the camp left it.
TEST(CampTravelEndToEnd, AFloorWithoutItsFileEndsTheRun) {
  test::PlayedScenario untouched(kScenario), teleported(kScenario);
  for (const test::PlayedScenario* s : {&untouched, &teleported}) {
    ASSERT_EQ(s->write("--floors 3 "), "");
    std::filesystem::remove(s->dir() / "1-3F2.DAT");
  }
  untouched.play(kToTheCamp);
  const std::string twoFloorsDown = "click 459 340\n";
  const Report ended = teleported.play(kToTheCamp + kaiCasts(twoFloorsDown + kStay + "key N\n"));
  EXPECT_TRUE(textAt(ended, 19, 11, "移動先のマップデータファイルがありません"));
  EXPECT_EQ(ended.end, "exit");
  EXPECT_EQ(teleported.userFile(), untouched.userFile());
}

/// Yes saves the party where it stood before the teleport: the next run
/// resumes there.
TEST(CampTravelEndToEnd, AFloorWithoutItsFileSavesThePartyWhereItStood) {
  test::PlayedScenario scenario(kScenario);
  ASSERT_EQ(scenario.write(std::string("--floors 3 ") + kCoordinates), "");
  std::filesystem::remove(scenario.dir() / "1-3F2.DAT");
  EXPECT_EQ(scenario.play(kToTheCamp + kaiCasts(std::string("click 459 340\n") + kStay + "key Y\n")).end, "exit");
  const Report resumed = scenario.play("key 8\nkey x\nkey 0\nkey 0\n");
  EXPECT_TRUE(textAt(resumed, 61, 0, " 1階 北 1 東 1 北向"));
}

/// With messages that do not wait for a key, the air stands for a second.
TEST(CampTravelEndToEnd, TheAirStandsForASecondWhenMessagesDoNotWait) {
  test::PlayedScenario scenario(kScenario);
  ASSERT_EQ(scenario.write(options("--set ParameterBlock,22=0 ")), "");
  const std::filesystem::path log = scenario.dir() / "pauses.txt";
  scenario.play(std::string(kToTheCamp) + "key 1\nkey 3\nkey 1\nkey 1\n" + kTwoFloorsUp + kStay,
                "--pauses '" + log.string() + "'");
  std::ifstream in(log, std::ios::binary);
  std::stringstream pauses;
  pauses << in.rdbuf();
  const std::string air = pauses.str().substr(0, pauses.str().find("空中に飛び出してしまった !"));
  ASSERT_NE(air.size(), pauses.str().size());
  EXPECT_EQ(air.rfind("--- pause "), air.rfind("--- pause 1000\n")) << pauses.str();
}

}  // namespace
}  // namespace tarno

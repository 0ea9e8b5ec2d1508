// Square events as a player meets them: a scenario written by the fixture
// tool with one event north of floor 1's up stairs, played by the headless
// tool from the town one step into the dungeon, and judged by the final
// screen.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "support/played_scenario.hpp"

namespace tarno {
namespace {

using test::hasGraphicText;
using test::Report;
using test::textAt;

/// From the town into the dungeon on floor 1's up stairs at (1, 1) facing
/// north, "no" to the stairs and one step north onto (1, 2).
constexpr const char* kOntoTheSquare = test::kOneStepIntoTheDungeon;

/// Three floors and three members at 50 of 50 HP.
std::string partyAtFullHitPoints() {
  std::string options = "--floors 3 --adventurers 4 --party 3";
  for (int row = 0; row < 3; ++row) {
    options += " --set CharacterTable," + std::to_string(row) + ",4=50 --set CharacterTable," + std::to_string(row) + ",5=50";
  }
  return options;
}

class SquareEvents : public testing::Test {
 protected:
  /// The scenario every play starts from: `event` ("CODE,P1,P2,P3,P4") on
  /// (1, 2) of floor 1, and `extra` options. Each play writes it afresh,
  /// since entering the dungeon saves the party there.
  void write(const std::string& event, const std::string& extra = "") {
    event_ = event;
    extra_ = extra;
  }

  Report play(const std::string& keys = "") {
    EXPECT_EQ(scenario.write("--event 1,1,2,0," + event_ + " " + extra_), "");
    return scenario.play(kOntoTheSquare + keys);
  }

  const std::filesystem::path& dir() const { return scenario.dir(); }

 private:
  std::string event_;
  std::string extra_;
  test::PlayedScenario scenario{partyAtFullHitPoints()};
};

TEST_F(SquareEvents, APitAtZeroPercentTakesOneHpFromEveryMember) {
  write("3", "--set SystemSettings,73=0");
  EXPECT_TRUE(textAt(play(), 34, 9, "落とし穴だ !"));
  const Report after = play("key x\n");
  for (int row = 16; row <= 18; ++row) EXPECT_TRUE(textAt(after, 55, row, "  49")) << row;
}

TEST_F(SquareEvents, APartyOfOneHpMembersFallsWhole) {
  write("3", "--set CharacterTable,0,4=1 --set CharacterTable,1,4=1 --set CharacterTable,2,4=1");
  EXPECT_TRUE(textAt(play("key x\n"), 29, 11, "全員倒れてしまった !"));
}

TEST_F(SquareEvents, TheOtherTrapsSayWhatTheyAre) {
  const std::vector<std::pair<std::string, std::string>> traps{{"26", "  落盤だ !"}, {"27", " 毒の池だ !"}, {"28", " 毒の霧だ !"}};
  for (const auto& [code, words] : traps) {
    write(code);
    EXPECT_TRUE(textAt(play(), 34, 9, words)) << code;
  }
}

TEST_F(SquareEvents, AnItemSquareGivesItsItemOnceUntilTheFloorIsReadAgain) {
  write("11,3", "--set ShopStockInitial,0=5");
  const Report asked = play();
  EXPECT_TRUE(textAt(asked, 32, 8, "何かがあります"));
  EXPECT_TRUE(textAt(asked, 33, 10, "探しますか ?"));
  const Report taken = play("key y\n");
  EXPECT_TRUE(textAt(taken, 32, 9, "アレン は"));
  EXPECT_TRUE(textAt(taken, 30, 11, "何かを手にいれた"));
  // Back to the stairs and onto the square again.
  const Report again = play("key y\nkey x\nkey 2\nkey 8\nkey n\nkey 2\nkey 8\n");
  EXPECT_TRUE(textAt(again, 61, 0, " 1階 北 2 東 1 北向"));
  EXPECT_FALSE(textAt(again, 32, 8, "何かがあります"));
}

TEST_F(SquareEvents, AShopSquareSellsToAMemberWhoCanPay) {
  write("33,3,0,50,0", "--set ItemNames,3,0=聖剣 --set CharacterCounters,0,1=5000 --set CharacterCounters,1,1=4999");
  const Report offer = play();
  EXPECT_TRUE(textAt(offer, 26, 8, "聖剣を売っている"));
  EXPECT_TRUE(textAt(offer, 32, 9, "料金  5000"));
  EXPECT_TRUE(hasGraphicText(offer, "212 190 1x1 15 だれが買いますか ?"));
  EXPECT_TRUE(textAt(play("key 1\n"), 26, 11, "聖剣を手に入れた"));
  EXPECT_TRUE(hasGraphicText(play("key 2\n"), "226 190 1x1 7 所持金が足りません"));
}

TEST_F(SquareEvents, AWarpKeepsTheFacingAndFloorZeroIsTheTown) {
  write("9,2,7,12", "--set ShopStockInitial,0=5");
  EXPECT_TRUE(textAt(play(), 61, 0, " 2階 北12 東 7 北向"));
  write("9,0,7,12");
  EXPECT_TRUE(textAt(play(), 31, 2, "どこへ行きますか ?"));
}

TEST_F(SquareEvents, APaidWarpAsksForItsFeeAndWhoPays) {
  write("32,2,7,12,5");
  const Report offer = play();
  EXPECT_TRUE(textAt(offer, 32, 8, "乗り物があります"));
  EXPECT_TRUE(textAt(offer, 36, 9, "（利用料 5000 ）"));
  EXPECT_TRUE(textAt(offer, 33, 10, "利用しますか ?"));
  EXPECT_TRUE(hasGraphicText(play("key y\n"), "212 190 1x1 15 だれが払いますか ?"));
}

TEST_F(SquareEvents, LevelGatesWarpByTheHighestAndTheLowestLevel) {
  // Levels 3, 9 and 1: the highest is below 10, the lowest below 2.
  const std::string levels = "--set ShopStockInitial,0=5 --set CharacterTable,0,2=3 --set CharacterTable,1,2=9 --set CharacterTable,2,2=1";
  struct Case {
    std::string event;
    bool warps;
  };
  for (const Case& c : std::vector<Case>{{"37,1,7,12,10", true}, {"37,1,7,12,9", false}, {"38,1,7,12,2", true}, {"38,1,7,12,1", false}}) {
    write(c.event, levels);
    EXPECT_EQ(bool(textAt(play(), 61, 0, " 1階 北12 東 7 北向")), c.warps) << c.event;
  }
}

TEST_F(SquareEvents, AMessageFileSquareShowsItsFileOrSaysItIsMissing) {
  write("31,26");  // message file 26: "1AC.DAT"
  const Report missing = play("wait 2000\n");
  EXPECT_TRUE(textAt(missing, 31, 8, "MESSAGE DATA FILE"));
  EXPECT_TRUE(textAt(missing, 36, 10, "1AC.DAT"));
  EXPECT_TRUE(textAt(missing, 35, 12, "NOT FOUND"));
  const Report onward = play("wait 2000\nkey x\nwait 1000\n");
  EXPECT_EQ(onward.end, "script");
  EXPECT_FALSE(textAt(onward, 35, 12, "NOT FOUND"));

  std::ofstream file(dir() / "1AC.DAT", std::ios::binary);
  for (int line = 1; line <= 22; ++line)
    file << "line " << line << " of the file, long enough to pass the end of its row: " << std::string(30, 'x') << "\r\n";
  file.close();
  const Report shown = play("wait 2000\n");
  EXPECT_TRUE(textAt(shown, 9, 1, "line 1 of the file"));
  EXPECT_TRUE(textAt(shown, 9, 20, "line 20 of the file"));
  EXPECT_EQ(shown.rows.at(20).size(), 80u) << "a long line stops at the end of its row";
  EXPECT_EQ(shown.rows.at(21).find("line 21"), std::string::npos);

  // A file far larger than a message file holds (sparse, 3 GB) is refused
  // unread, with the report of a missing one.
  std::filesystem::resize_file(dir() / "1AC.DAT", std::uintmax_t{3} << 30);
  const Report huge = play("wait 2000\n");
  EXPECT_TRUE(textAt(huge, 35, 12, "NOT FOUND"));
}

}  // namespace
}  // namespace tarno

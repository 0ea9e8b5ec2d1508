// The move of adventurers in from the previous scenario of a series.

#include <filesystem>

#include "data/parameter_block.hpp"
#include "load/load_rig.hpp"

namespace tarno::load::test {
namespace {

// Builds a three-part series plus one unrelated scenario and loads the later parts, which offer to
// bring in adventurers from another slot. The scripted keys name the source slot first and then
// end the load's closing wait. The roster's name prefix tells afterwards whose adventurers are in
// the tables. An accepted transfer sets a mark that has to be saved with the user file, since
// later loads go by it.
constexpr int kSeries = 123456;

class Transfer : public LoadRig {
 protected:
  // Gives every slot its own prefix and seed. When it returns, written and floors describe slot 4,
  // the last one written.
  void writeSeries() {
    writeScenario({.slot = "1", .floors = 1, .seriesCode = kSeries, .seriesPosition = 1, .names = "F"}, 11);
    writeScenario({.slot = "2", .floors = 1, .seriesCode = kSeries, .seriesPosition = 2, .names = "S"}, 12);
    writeScenario({.slot = "3", .floors = 1, .seriesCode = kSeries, .seriesPosition = 3, .names = "T"}, 13);
    writeScenario({.slot = "4", .floors = 1, .seriesCode = 654321, .seriesPosition = 1, .names = "O"}, 14);
  }
};

TEST_F(Transfer, ThePreviousScenarioOfTheSeriesMovesIn) {
  writeSeries();
  t().ParameterBlock(data::pb::kMessageTime) = 0;
  // The input in order: a click that hits nothing, the scenario's own slot, the valid source, and
  // the key for the closing wait.
  shell.rig.device.script().click(20, 20).key("2").key("1").key("x");
  EXPECT_EQ(load("2"), Outcome::Ready);
  EXPECT_TRUE(shell.rig.device.script().empty()) << "own slot and stray click ignored";
  EXPECT_EQ(t().CharacterNames(0), "F0");
  // Reading the source goes through slot 1, so the prefix has to be back at 2 for later saves to
  // reach the right files.
  EXPECT_EQ(t().FilePrefix(1), "2");
  EXPECT_TRUE(adv::adventurersMovedIn(t()));
  EXPECT_EQ(adv::seriesPosition(t()), 2) << "the scenario keeps its own place in the series";
  EXPECT_EQ(adv::itemNumber(t(), 0, 1), 0) << "items are not kept";
  // Row 3 was written with level 1 + 3 = 4.
  EXPECT_EQ(adv::level(t(), 3), 4);
  EXPECT_EQ(t().ShopStock(5), Single(3));

  // Saved, it is the source the third scenario accepts.
  Random random(4);
  data::files::writeUserFile(files(), t(), random, "2");
  shell.rig.device.script().key("2").key("x");
  EXPECT_EQ(load("3"), Outcome::Ready);
  // F0 has now passed through two transfers, from slot 1 to 2 to 3.
  EXPECT_EQ(t().CharacterNames(0), "F0");
  EXPECT_EQ(adv::seriesPosition(t()), 3);

  // Once moved in, the offer is not made again.
  data::files::writeUserFile(files(), t(), random, "3");
  shell.rig.device.script().key("x");
  EXPECT_EQ(load("3"), Outcome::Ready);
}

TEST_F(Transfer, ASourceOutOfPlaceOrSeriesIsRefused) {
  writeSeries();
  // Slot 1 belongs to the series but holds position 1 where position 2 is required; slot 4 carries
  // another series code.
  for (const std::string slot : {"1", "4"}) {
    shell.rig.device.script().key(slot);
    EXPECT_EQ(load("3"), Outcome::TransferRefused) << slot;
    EXPECT_NE(row(10).find("適正なデータではありません"), std::string::npos);
  }
}

TEST_F(Transfer, ASourceWithOnlyAFormat1UserFileIsRefused) {
  writeSeries();
  // Series and position still fit here; the older user file alone causes the refusal.
  keepLines("1-C2.DAT", "1-C.DAT", data::files::linesOf(data::files::kUserFile, data::files::kUserFormat1Blocks));
  shell.rig.device.script().key("1");
  EXPECT_EQ(load("2"), Outcome::TransferRefused);
}

TEST_F(Transfer, ACancelKeepsTheOfferForTheNextLoad) {
  writeSeries();
  // The click cancels the offer, and the load then carries on to its usual wait.
  shell.rig.device.script().click(540, 170).key("x");
  EXPECT_EQ(load("2"), Outcome::Ready);
  EXPECT_EQ(t().CharacterNames(0), "S0");
  EXPECT_FALSE(adv::adventurersMovedIn(t()));
  // Item 57 from the written roster is still there, whereas a transfer would have cleared it.
  EXPECT_EQ(adv::itemNumber(t(), 0, 1), 57);
}

}  // namespace
}  // namespace tarno::load::test

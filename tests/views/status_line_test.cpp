/*
 * Checks the top text row and the party panel frame that drawStatusLine makes from the data
 * tables. Each test writes table cells, redraws through row0 and compares the row's text or the
 * logged shapes. The tables keep their values between draws of one test, so a case has to reset
 * what an earlier one set.
 */
#include "data/parameter_block.hpp"
#include "views/status_line.hpp"

#include <gtest/gtest.h>

#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "views/map_test_rig.hpp"

namespace tarno::views {
namespace {

namespace pe = data::party::element;
using namespace tarno::literals;

class StatusLineTest : public ::testing::Test {
 protected:
  StatusLineTest() {
    const char* words[] = {"北", "東", "南", "西"};
    for (int f = 0; f < 4; ++f) t.DirectionNames(f) = sjis::fromUtf8(words[f]);
  }
  // Clears first, so that text and shapes of an earlier draw cannot pass for the new one's.
  std::string row0() {
    screen.clear();
    drawStatusLine(screen, t);
    return screen.rowUtf8(0);
  }

  test::ViewRig rig;
  data::Tables& t = rig.t;
  platform::Screen& screen = rig.screen;
};

TEST_F(StatusLineTest, ShowsTheWordsOfEffectsInForce) {
  struct Case {
    int element;
    double value;
    const char* row;
  };
  // 23000 ends in 000 and shows nothing, while 23001 shows the word.
  const Case cases[] = {
      {pe::kTimedLight, 23000, ""},
      {pe::kTimedLight, 23001, "                    照明"},
      {pe::kLight, 22, "                    照明"},
      {pe::kAcEffect, 1002, "                             防御"},
      {pe::kIdentification, 1, "                                      識別"},
      {pe::kFlying, 5, "                                               浮遊"},
      {pe::kInvisible, 5, "                                                        透明"},
  };
  for (const Case& c : cases) {
    for (int e : {pe::kLight, pe::kTimedLight, pe::kAcEffect, pe::kIdentification, pe::kFlying, pe::kInvisible})
      t.PartyState(e) = 0;
    t.PartyState(c.element) = c.value;
    EXPECT_EQ(row0(), c.row) << c.element << " = " << c.value;
  }
}

TEST_F(StatusLineTest, CoordinatesOnlyWhereTheScenarioAndTheFloorShowThem) {
  data::party::setPlace(t, {3, 1, 5, 12});
  t.ShopStockInitial(0) = 5;
  // The first 61 columns are one-byte blanks, so byte 61 is also column 61. Place {3, 1, 5, 12} is
  // floor 3, facing 1, x 5, y 12; the row gives y before x.
  EXPECT_EQ(row0().substr(61), " 3階 北12 東 5 東向");
  t.FloorSettings(data::floor::settings::kLocationLimit) = 1;
  EXPECT_EQ(row0().substr(61), " 3階 北12 東 5 東向");
  t.FloorSettings(data::floor::settings::kLocationLimit) = 2;
  // The whole row is compared here because substr(61) throws on an empty one.
  EXPECT_EQ(row0(), "");
  t.FloorSettings(data::floor::settings::kLocationLimit) = 0;
  t.ShopStockInitial(0) = 4;
  EXPECT_EQ(row0(), "");
  t.ShopStockInitial(0) = 5;
  data::party::setPlace(t, {30, 3, 19, 19});
  EXPECT_EQ(row0().substr(61), "30階 北19 東19 西向");
}

TEST_F(StatusLineTest, TestPlayShowsCaptionsInsteadOfCoordinates) {
  t.ShopStockInitial(0) = 5;
  t.ParameterBlock(data::pb::kTestPlayState) = 2;
  const std::string row = row0();
  // Six characters of three UTF-8 bytes each make 18.
  EXPECT_EQ(row.substr(0, 18), "テストプレイ");
  EXPECT_NE(row.find("３キーで２Ｄ表示"), std::string::npos);
  EXPECT_EQ(row.find("階"), std::string::npos);
  EXPECT_EQ(screen.cell(64, 0).text, "３"_sj);
}

TEST_F(StatusLineTest, StatusPriorityFramesThePartyPanel) {
  t.ParameterBlock(data::pb::kScreenDisplayMode) = 1;
  for (int size : {1, 6, 8}) {
    t.SystemSettings(30) = size;
    row0();
    // Size 6 gives 108: the fill ends at y 394, the box one pixel outside it at 395.
    const int h = 18 * size;
    EXPECT_EQ(test::shapes(screen), (std::vector<std::string>{test::shapeLine("fill", 63, 287, 638, 286 + h, 0),
                                                              test::shapeLine("box", 62, 286, 639, 287 + h, 13)}))
        << size;
  }
  t.ParameterBlock(data::pb::kScreenDisplayMode) = 2;
  row0();
  EXPECT_TRUE(test::shapes(screen).empty());
}

}  // namespace
}  // namespace tarno::views

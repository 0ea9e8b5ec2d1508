/*
 * Parses comma-separated edit texts, applies them to fresh tables and reads the outcome back
 * through the floor accessors. The fixture first fills square 4,6 with walls, a room mark and
 * stairs, so a test sees both what an edit replaces and what it leaves. Bad text is refused while
 * it is parsed, before any table is touched. The floor number stays in the parsed value: the
 * tables are addressed by square alone.
 */
#include "tools/floor_edits.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/floor.hpp"
#include "support/fresh_tables.hpp"
#include "tools/options.hpp"

namespace tarno::tools {
namespace {

using namespace tarno::literals;
namespace fl = data::floor;

class FloorEditsTest : public tarno::test::FreshTables {
 protected:
  FloorEditsTest() {
    fl::setWestWall(t, 4, 6, fl::kDoor);
    fl::setSouthWall(t, 4, 6, fl::kHiddenDoor);
    fl::setRoomMark(t, 4, 6, fl::RoomMark::kRoom);
    fl::placeEvent(t, 4, 6, fl::kFirstSetting, fl::kUpStairs);
    // A value left over in slot 1, which an edit has to overwrite even when it gives 0 there or
    // nothing.
    fl::setParameter(t, 4, 6, fl::kFirstSetting, 1, 9);
  }
  void expectWallsAndRoomKept() {
    EXPECT_EQ(fl::westWall(t, 4, 6), fl::kDoor);
    EXPECT_EQ(fl::southWall(t, 4, 6), fl::kHiddenDoor);
    EXPECT_EQ(fl::roomMark(t, 4, 6), fl::RoomMark::kRoom);
  }
};

TEST_F(FloorEditsTest, AnEventReplacesTheSettingAndKeepsWallsAndRoom) {
  // Floor 2, square 4,6, setting 0, code 10, then the parameters 7, 0 and 2; the fourth is not
  // given and reads back as 0.
  const SquareEvent e = parseSquareEvent("2,4,6,0,10,7,0,2");
  EXPECT_EQ(e.floor, 2);
  applySquareEvent(t, e);
  EXPECT_EQ(fl::eventCode(t, 4, 6, fl::kFirstSetting), fl::kMonsterOnEntry);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(fl::parameter(t, 4, 6, fl::kFirstSetting, j), (std::vector{7, 0, 2, 0})[j]) << j;
  expectWallsAndRoomKept();

  applySquareEvent(t, parseSquareEvent("2,4,6,1,19,3,4,0,9399"));
  EXPECT_EQ(fl::eventCode(t, 4, 6, fl::kSecondSetting), fl::kMessage);
  EXPECT_EQ(fl::parameter(t, 4, 6, fl::kSecondSetting, 3), 9399);
  EXPECT_EQ(fl::eventCode(t, 4, 6, fl::kFirstSetting), fl::kMonsterOnEntry);
}

TEST_F(FloorEditsTest, CodeZeroClearsTheSettingStairsIncluded) {
  applySquareEvent(t, parseSquareEvent("1,4,6,0,0"));
  EXPECT_EQ(fl::eventCode(t, 4, 6, fl::kFirstSetting), fl::kPlainFloor);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(fl::parameter(t, 4, 6, fl::kFirstSetting, j), 0) << j;
  expectWallsAndRoomKept();
}

TEST(FloorEdits, ATextIsPaddedToTwentyEightBytes) {
  auto tables = std::make_unique<data::Tables>();
  // Only the first two commas separate fields; the one after へ belongs to the text.
  const FloorTextLine line = parseFloorText("3,9,北へ, then east");
  EXPECT_EQ(line.floor, 3);
  EXPECT_EQ(line.row, 9);
  // The two Japanese characters take 4 bytes and the rest 11, so 13 spaces fill the 28.
  EXPECT_EQ(line.cp932, "北へ, then east"_sj + std::string(13, ' '));
  applyFloorText(*tables, line);
  EXPECT_EQ(tables->FloorTextStrings(9), line.cp932);
  EXPECT_EQ(parseFloorText("1,0,").cp932, std::string(28, ' '));
  // Fourteen two-byte characters fill the 28 bytes exactly; the fifteenth, in the refusals below,
  // makes 30.
  EXPECT_EQ(parseFloorText("1,0,あいうえおかきくけこさしすせ").cp932.size(), 28u);
}

TEST(FloorEdits, RefusesWhatAFloorCannotHold) {
  for (const std::string event : {"1,4,6,0", "0,4,6,0,7", "31,4,6,0,7", "1,20,6,0,7", "1,4,-1,0,7", "1,4,6,2,7",
                                  "1,4,6,0,100", "1,4,6,0,7,1,2,3,4,5", "1,4,6,0,7,100000", "1,4,6,0,7,-1",
                                  "1,4,6,0,7,,"}) {
    EXPECT_THROW(parseSquareEvent(event), UsageError) << event;
  }
  // "1,0" lacks the text field, whereas "1,0," gives an empty one and is accepted; € has no CP932
  // code.
  for (const std::string text : {"1,0", "1,10,a", "0,0,a", "1,x,a", "1,0,€", "1,0,あいうえおかきくけこさしすせそ"}) {
    EXPECT_THROW(parseFloorText(text), UsageError) << text;
  }
}

}  // namespace
}  // namespace tarno::tools

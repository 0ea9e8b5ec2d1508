/*
 * Packs and unpacks map squares through the fl functions, checking raw FloorMap cells beside the
 * decoded values. A square has eight layers, four for each setting, and a cell is a parameter
 * times 100 plus a two-digit code: the event code in layers 0 and 4, the west wall, south wall and
 * room mark in layers 1 to 3. Setters must therefore change one half of a cell and keep the other.
 * Further tests use placeEvent and setParameter to reach values packed inside a parameter, and the
 * last ones cover floor texts, stored one byte to a cell.
 */
#include "data/fields/floor.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/party.hpp"
#include "tables_fixture.hpp"

namespace {

using namespace tarno::data;
namespace fl = tarno::data::floor;
using namespace tarno::literals;

using party::kEast;
using party::kNorth;
using party::kSouth;
using party::kWest;

class FloorFields : public tarno::data::testing::TablesTest {};

TEST_F(FloorFields, EventAndParametersOfBothSettings) {
  t.FloorMap(2, 3, 0) = 1209;  // warp, p0 12
  t.FloorMap(2, 3, 1) = 502;   // p1 5, west wall: door
  t.FloorMap(2, 3, 2) = 701;   // p2 7, south wall: wall
  t.FloorMap(2, 3, 3) = 4001;  // p3 40, room
  t.FloorMap(2, 3, 4) = 10025; // riddle, p0 100
  // Layer 4 + j carries parameter j of the second setting, so this 300 is its parameter 3 with the
  // value 3.
  t.FloorMap(2, 3, 7) = 300;

  EXPECT_EQ(fl::eventCode(t, 2, 3, fl::kFirstSetting), fl::kWarp);
  EXPECT_EQ(fl::destination(t, 2, 3, fl::kFirstSetting), (fl::Destination{12, 5, 7}));
  EXPECT_EQ(fl::parameter(t, 2, 3, fl::kFirstSetting, 3), 40);
  EXPECT_EQ(fl::westWall(t, 2, 3), fl::kDoor);
  EXPECT_EQ(fl::southWall(t, 2, 3), fl::kWall);
  EXPECT_EQ(fl::roomMark(t, 2, 3), fl::RoomMark::kRoom);
  EXPECT_EQ(fl::eventCode(t, 2, 3, fl::kSecondSetting), fl::kRiddle);
  EXPECT_EQ(fl::parameter(t, 2, 3, fl::kSecondSetting, 0), 100);
  EXPECT_EQ(fl::parameter(t, 2, 3, fl::kSecondSetting, 3), 3);
}

// The four cells start with parameter 0 and a different code each, so a setter that rewrote the
// whole cell would lose the event, a wall or the room mark. Parameters above 99 are used on
// purpose: 103 over room mark 2 becomes 103 * 100 + 2 = 10302.
TEST_F(FloorFields, SettingAParameterKeepsWallsAndRoomMark) {
  t.FloorMap(5, 5, 0) = 10;
  t.FloorMap(5, 5, 1) = 3;
  t.FloorMap(5, 5, 2) = 16;
  t.FloorMap(5, 5, 3) = 2;
  for (int j = 0; j < fl::kParameterCount; ++j) fl::setParameter(t, 5, 5, fl::kFirstSetting, j, 100 + j);
  EXPECT_EQ(fl::eventCode(t, 5, 5, fl::kFirstSetting), fl::kMonsterOnEntry);
  EXPECT_EQ(fl::westWall(t, 5, 5), fl::kHiddenDoor);
  EXPECT_EQ(fl::southWall(t, 5, 5), fl::kClearWall);
  EXPECT_EQ(fl::roomMark(t, 5, 5), fl::RoomMark::kBeatenRoom);
  EXPECT_EQ(double(t.FloorMap(5, 5, 0)), 10010);
  EXPECT_EQ(double(t.FloorMap(5, 5, 3)), 10302);
}

// The reverse direction: the 42 above the code must survive. Codes can take two digits, so south
// wall 15 turns 4201 into 4215, and the corridor mark 0 leaves 4200.
TEST_F(FloorFields, WallAndRoomSettersKeepTheParameters) {
  t.FloorMap(1, 1, 1) = 4201;
  t.FloorMap(1, 1, 2) = 4201;
  t.FloorMap(1, 1, 3) = 4201;
  fl::setWestWall(t, 1, 1, fl::kOneWayDoorEast);
  fl::setSouthWall(t, 1, 1, fl::kOneWayHiddenDoorSouth);
  fl::setRoomMark(t, 1, 1, fl::RoomMark::kCorridor);
  EXPECT_EQ(double(t.FloorMap(1, 1, 1)), 4204);
  EXPECT_EQ(double(t.FloorMap(1, 1, 2)), 4215);
  EXPECT_EQ(double(t.FloorMap(1, 1, 3)), 4200);
}

TEST_F(FloorFields, ClearAndPlaceEvent) {
  for (int layer = 4; layer < 8; ++layer) t.FloorMap(0, 0, layer) = 1234;
  t.FloorMap(0, 0, 1) = 1201;
  // Layer 4 drops to 0 because its code is the event itself. In layers 5 to 7 only the parameter
  // goes, 1234 becoming 34, and the first setting's layers are not touched.
  fl::clearEvent(t, 0, 0, fl::kSecondSetting);
  EXPECT_EQ(double(t.FloorMap(0, 0, 4)), 0);
  for (int layer = 5; layer < 8; ++layer) EXPECT_EQ(double(t.FloorMap(0, 0, layer)), 34) << layer;
  EXPECT_EQ(double(t.FloorMap(0, 0, 1)), 1201);

  t.FloorMap(0, 0, 0) = 4219;
  // placeEvent replaces both halves of the cell: nothing of 4219 is left in 360 * 100 + 11.
  fl::placeEvent(t, 0, 0, fl::kFirstSetting, fl::kFreeItem, 360);
  EXPECT_EQ(double(t.FloorMap(0, 0, 0)), 36011);
  // Without a parameter argument, parameter 0 becomes 0, so the 360 of the previous event does not
  // linger.
  fl::placeEvent(t, 0, 0, fl::kFirstSetting, fl::kDarkness);
  EXPECT_EQ(double(t.FloorMap(0, 0, 0)), 6);

  // An altar over a monster square keeps the monster's row above the code.
  t.FloorMap(0, 0, 4) = 71310;
  // Unlike placeEvent, setEventCode swaps the low two digits only, so 713 stays above the new code
  // 13.
  fl::setEventCode(t, 0, 0, fl::kSecondSetting, fl::kAltar);
  EXPECT_EQ(double(t.FloorMap(0, 0, 4)), 71313);
}

// A square stores just its west and south walls. Its east edge is the west wall of the square at x
// + 1 and its north edge the south wall of the square at y + 1, with 19 wrapping to 0: the east
// edge of (19, 5) is the west wall of (0, 5), and the north edge of (4, 19) is the south wall of
// (4, 0).
TEST_F(FloorFields, EdgesWrapAtTheFloorsEdges) {
  fl::setWestWall(t, 0, 5, fl::kWall);
  fl::setSouthWall(t, 4, 0, fl::kDoor);
  fl::setSouthWall(t, 4, 10, fl::kHiddenDoor);
  fl::setWestWall(t, 4, 10, fl::kOneWayDoorWest);
  EXPECT_EQ(fl::edgeWall(t, 19, 5, kEast), fl::kWall);
  EXPECT_EQ(fl::edgeWall(t, 0, 5, kWest), fl::kWall);
  EXPECT_EQ(fl::edgeWall(t, 4, 19, kNorth), fl::kDoor);
  EXPECT_EQ(fl::edgeWall(t, 4, 10, kSouth), fl::kHiddenDoor);
  EXPECT_EQ(fl::edgeWall(t, 4, 9, kNorth), fl::kHiddenDoor);
  EXPECT_EQ(fl::edgeWall(t, 3, 10, kEast), fl::kOneWayDoorWest);
}

// The result depends on the facing for one-way codes: they act as their door, hidden door or
// opening in the named direction and as a wall otherwise, sideways included, as with a
// south-facing hidden door met while facing east. Numbers that are no wall code, such as 17 and
// 99, block like a wall.
TEST_F(FloorFields, HowEachWallCodeIsCrossed) {
  using fl::Crossing;
  struct Case {
    int wall;
    int facing;
    Crossing expected;
  };
  const std::vector<Case> cases{
      {fl::kOpen, kNorth, Crossing::kOpening},
      {fl::kWall, kEast, Crossing::kWall},
      {fl::kDoor, kWest, Crossing::kDoor},
      {fl::kHiddenDoor, kSouth, Crossing::kHiddenDoor},
      {fl::kOneWayDoorEast, kEast, Crossing::kDoor},
      {fl::kOneWayDoorEast, kWest, Crossing::kWall},
      {fl::kOneWayDoorWest, kWest, Crossing::kDoor},
      {fl::kOneWayDoorNorth, kNorth, Crossing::kDoor},
      {fl::kOneWayDoorNorth, kSouth, Crossing::kWall},
      {fl::kOneWayDoorSouth, kSouth, Crossing::kDoor},
      {fl::kOneWayClearWallEast, kEast, Crossing::kOpening},
      {fl::kOneWayClearWallEast, kWest, Crossing::kWall},
      {fl::kOneWayClearWallWest, kWest, Crossing::kOpening},
      {fl::kOneWayClearWallNorth, kNorth, Crossing::kOpening},
      {fl::kOneWayClearWallSouth, kSouth, Crossing::kOpening},
      {fl::kOneWayClearWallSouth, kNorth, Crossing::kWall},
      {fl::kOneWayHiddenDoorEast, kEast, Crossing::kHiddenDoor},
      {fl::kOneWayHiddenDoorWest, kWest, Crossing::kHiddenDoor},
      {fl::kOneWayHiddenDoorNorth, kNorth, Crossing::kHiddenDoor},
      {fl::kOneWayHiddenDoorSouth, kSouth, Crossing::kHiddenDoor},
      {fl::kOneWayHiddenDoorSouth, kEast, Crossing::kWall},
      {fl::kClearWall, kWest, Crossing::kOpening},
      {17, kNorth, Crossing::kWall},
      {99, kEast, Crossing::kWall},
  };
  for (const Case& c : cases) EXPECT_EQ(fl::crossing(c.wall, c.facing), c.expected) << c.wall << " " << c.facing;
}

// Codes outside the table, negative ones included, give '!' and must not index past its ends. Code
// 0, a square with no event, gives a blank.
TEST_F(FloorFields, EventLetters) {
  struct Case {
    int code;
    char letter;
  };
  const std::vector<Case> cases{{0, ' '}, {1, 'R'}, {6, '?'}, {7, 'U'}, {23, 'B'}, {36, 'K'},
                                {39, 'L'}, {42, 'V'}, {43, '!'}, {99, '!'}, {-1, '!'}};
  for (const Case& c : cases) EXPECT_EQ(fl::eventLetter(c.code), c.letter) << c.code;
}

// Digits 1 to 9 pick texts 0 to 8 and digit 0 picks text 9, so the two conversions undo each
// other: text = (digit + 9) mod 10 and digit = (text + 1) mod 10.
TEST_F(FloorFields, TextDigitZeroPicksTextNine) {
  struct Case {
    int digit;
    int text;
  };
  const std::vector<Case> cases{{1, 0}, {5, 4}, {9, 8}, {0, 9}};
  for (const Case& c : cases) {
    EXPECT_EQ(fl::textOfDigit(c.digit), c.text) << c.digit;
    EXPECT_EQ(fl::digitOfText(c.text), c.digit) << c.text;
    fl::placeEvent(t, 8, 8, fl::kFirstSetting, fl::kMessage, c.digit);
    EXPECT_EQ(fl::messageText(t, 8, 8, fl::kFirstSetting), c.text);
  }
  fl::setMessageText(t, 8, 8, fl::kFirstSetting, 9);
  // Text 9 is stored as digit 0, which makes parameter 0 zero and leaves the bare event code in
  // the cell.
  EXPECT_EQ(double(t.FloorMap(8, 8, 0)), fl::kMessage);
}

// Parameter 0 is the right x times 10 plus the digit of the question text, and parameter 1 pairs
// the right y with the answer text in the same way. So 125 means x 12 and digit 5, which is text
// 4; 190 means y 19 and digit 0, which is text 9.
TEST_F(FloorFields, RiddleKeepsTheRightAnswerAboveTheTextDigits) {
  fl::placeEvent(t, 1, 2, fl::kSecondSetting, fl::kRiddle, 125);
  fl::setParameter(t, 1, 2, fl::kSecondSetting, 1, 190);
  EXPECT_EQ(fl::riddleQuestionText(t, 1, 2, fl::kSecondSetting), 4);
  EXPECT_EQ(fl::riddleRightX(t, 1, 2, fl::kSecondSetting), 12);
  EXPECT_EQ(fl::riddleAnswerText(t, 1, 2, fl::kSecondSetting), 9);
  EXPECT_EQ(fl::riddleRightY(t, 1, 2, fl::kSecondSetting), 19);

  // Each setter changes its own part: text 0 is digit 1, so 125 becomes 121, and x 3 then makes it
  // 31. On the answer side, text 2 is digit 3, giving 193, and y 0 leaves 3.
  fl::setRiddleQuestionText(t, 1, 2, fl::kSecondSetting, 0);
  EXPECT_EQ(fl::parameter(t, 1, 2, fl::kSecondSetting, 0), 121);
  fl::setRiddleRightX(t, 1, 2, fl::kSecondSetting, 3);
  EXPECT_EQ(fl::parameter(t, 1, 2, fl::kSecondSetting, 0), 31);
  fl::setRiddleAnswerText(t, 1, 2, fl::kSecondSetting, 2);
  EXPECT_EQ(fl::parameter(t, 1, 2, fl::kSecondSetting, 1), 193);
  fl::setRiddleRightY(t, 1, 2, fl::kSecondSetting, 0);
  EXPECT_EQ(fl::parameter(t, 1, 2, fl::kSecondSetting, 1), 3);
  EXPECT_EQ(fl::eventCode(t, 1, 2, fl::kSecondSetting), fl::kRiddle);
}

// The price is split in base 100 over parameters 1 to 3: 12345 = 1 * 10000 + 23 * 100 + 45. The
// top part may reach 100, which is how 1000000 fits. Parameter 0 is not part of the price and must
// keep its 17.
TEST_F(FloorFields, BoughtItemPrice) {
  struct Case {
    int price;
    int p1, p2, p3;
  };
  const std::vector<Case> cases{{1000000, 100, 0, 0}, {12345, 1, 23, 45}, {1, 0, 0, 1}, {999999, 99, 99, 99}};
  for (const Case& c : cases) {
    fl::placeEvent(t, 6, 6, fl::kFirstSetting, fl::kBoughtItemTrueName, 17);
    fl::setItemPrice(t, 6, 6, fl::kFirstSetting, c.price);
    EXPECT_EQ(fl::parameter(t, 6, 6, fl::kFirstSetting, 1), c.p1) << c.price;
    EXPECT_EQ(fl::parameter(t, 6, 6, fl::kFirstSetting, 2), c.p2) << c.price;
    EXPECT_EQ(fl::parameter(t, 6, 6, fl::kFirstSetting, 3), c.p3) << c.price;
    EXPECT_EQ(fl::itemPrice(t, 6, 6, fl::kFirstSetting), c.price);
    EXPECT_EQ(fl::parameter(t, 6, 6, fl::kFirstSetting, 0), 17);
  }
}

// Stored values below 99 mean two percent more, and from 99 on 99 is subtracted: 98 is 100
// percent, 99 is 0 and 100 is 1. This is no remainder by 101, since 300 reads as 201 and is not
// reduced further.
TEST_F(FloorFields, SwampFallIsStoredRotated) {
  struct Case {
    int stored;
    int percent;
  };
  const std::vector<Case> cases{{0, 2}, {48, 50}, {98, 100}, {99, 0}, {100, 1}};
  fl::placeEvent(t, 7, 7, fl::kFirstSetting, fl::kSwamp, 300);
  EXPECT_EQ(fl::swampEscapeFall(t, 7, 7, fl::kFirstSetting), 201);
  for (const Case& c : cases) {
    fl::placeEvent(t, 7, 7, fl::kFirstSetting, fl::kSwamp, c.stored);
    EXPECT_EQ(fl::swampEscapeFall(t, 7, 7, fl::kFirstSetting), c.percent) << c.stored;
    fl::setSwampEscapeFall(t, 7, 7, fl::kFirstSetting, c.percent);
    EXPECT_EQ(fl::parameter(t, 7, 7, fl::kFirstSetting, 0), c.stored) << c.percent;
  }
}

// The option sits in parameter 0 or 1 depending on the event code, and -1 marks events that have
// none. For those, setShowAhead must write nothing and showAhead must answer kNever, or the option
// would overwrite a parameter with another meaning, such as a warp's destination.
TEST_F(FloorFields, ShowAheadOptionFollowsTheEvent) {
  struct Case {
    int code;
    int parameter;
  };
  const std::vector<Case> cases{{fl::kRock, 0},    {fl::kUpStairs, 0}, {fl::kPoisonMist, 0}, {fl::kAntiMagic, 1},
                                {fl::kSwamp, 1},   {fl::kAlarm, 1},    {fl::kWarp, -1},      {fl::kPlainFloor, -1}};
  for (const Case& c : cases) {
    EXPECT_EQ(fl::showAheadParameter(c.code), c.parameter) << c.code;
    // The square is reused for each code, so its layers are zeroed first; otherwise a 2 written
    // for an earlier code could be taken for this one's.
    for (int layer = 0; layer < 4; ++layer) t.FloorMap(9, 9, layer) = 0;
    fl::placeEvent(t, 9, 9, fl::kFirstSetting, c.code);
    fl::setShowAhead(t, 9, 9, fl::kFirstSetting, fl::ShowAhead::kAlsoOverlaid);
    const bool hasOption = c.parameter >= 0;
    EXPECT_EQ(fl::showAhead(t, 9, 9, fl::kFirstSetting),
              hasOption ? fl::ShowAhead::kAlsoOverlaid : fl::ShowAhead::kNever) << c.code;
    for (int j = 0; j < 4; ++j)
      EXPECT_EQ(fl::parameter(t, 9, 9, fl::kFirstSetting, j), j == c.parameter ? 2 : 0) << c.code << " " << j;
  }
}

TEST_F(FloorFields, FacingOptions) {
  struct Case {
    fl::FacingOption option;
    bool north, east, south, west;
  };
  using F = fl::FacingOption;
  const std::vector<Case> cases{
      {F::kAll, true, true, true, true},           {F::kNorth, true, false, false, false},
      {F::kWest, false, false, false, true},        {F::kNorthEast, true, true, false, false},
      {F::kWestNorth, true, false, false, true},    {F::kEastWest, false, true, false, true},
      {F::kSouthWestNorth, true, false, true, true}, {F::kWestNorthEast, true, true, false, true},
  };
  // The option is passed as its plain number, so a value outside the enumeration can arrive; 15
  // does not list north.
  for (const Case& c : cases) {
    const int o = int(c.option);
    EXPECT_EQ(fl::facingListed(o, kNorth), c.north) << o;
    EXPECT_EQ(fl::facingListed(o, kEast), c.east) << o;
    EXPECT_EQ(fl::facingListed(o, kSouth), c.south) << o;
    EXPECT_EQ(fl::facingListed(o, kWest), c.west) << o;
  }
  EXPECT_FALSE(fl::facingListed(15, kNorth));
}

// roomMark reads layer 3 of FloorMap, while countsAsRoom reads the separate RoomMarks table. The
// second answer therefore stays true when FloorMap already says beaten room, and turns false only
// with the mark digits of RoomMarks.
TEST_F(FloorFields, RoomMarksCopyStaysARoomAfterTheBattle) {
  t.FloorMap(4, 4, 3) = 502;
  t.RoomMarks(4, 4) = 501;
  EXPECT_EQ(fl::roomMark(t, 4, 4), fl::RoomMark::kBeatenRoom);
  EXPECT_TRUE(fl::countsAsRoom(t, 4, 4));
  t.RoomMarks(4, 4) = 500;
  EXPECT_FALSE(fl::countsAsRoom(t, 4, 4));
}

// Byte n of a text, counted from 1, is in column n; column 0 is not part of it. The three
// double-byte characters fill columns 1 to 6, the space 7 and the A 8. Unused columns hold 0, and
// floorText returns those as zero bytes, so its result has a fixed length.
TEST_F(FloorFields, FloorTextsAreByteCodes) {
  const std::string text = "北の扉 A"_sj;
  fl::setFloorText(t, 9, text);
  EXPECT_EQ(double(t.FloorTexts(9, 1)), 0x96);  // first byte of 北
  EXPECT_EQ(double(t.FloorTexts(9, 8)), 'A');
  EXPECT_EQ(double(t.FloorTexts(9, 9)), 0);
  EXPECT_EQ(fl::floorText(t, 9), text + std::string(fl::kTextBytes - text.size(), '\0'));

  const std::string blanks(fl::kTextBytes, ' ');
  // Bytes past kTextBytes are dropped, so XY does not reach the table.
  fl::setFloorText(t, 0, blanks + "XY");
  EXPECT_EQ(fl::floorText(t, 0), blanks);
  EXPECT_EQ(double(t.FloorTexts(0, 0)), 0);
}

// typedText always yields 28 bytes, padding with spaces and cutting by bytes with no regard for
// characters. With a single-byte A in front, the 14 double-byte characters make 29 bytes, so the
// cut falls inside the last one and byte 28 is its lead byte, 0x82.
TEST_F(FloorFields, TextsTypedShownAndEmpty) {
  struct Case {
    const char* what;
    std::string typed;
    std::string stored;
  };
  const std::string a14 = "A" + std::string("あ"_sj) + std::string("あ"_sj) + std::string("あ"_sj) +
                          std::string("あ"_sj) + std::string("あ"_sj) + std::string("あ"_sj) + std::string("あ"_sj) +
                          std::string("あ"_sj) + std::string("あ"_sj) + std::string("あ"_sj) + std::string("あ"_sj) +
                          std::string("あ"_sj) + std::string("あ"_sj) + std::string("あ"_sj);
  const std::vector<Case> cases{
      {"empty", "", std::string(28, ' ')},
      {"one byte", "X", "X" + std::string(27, ' ')},
      {"28 blanks", std::string(28, ' '), std::string(28, ' ')},
      {"30 bytes", std::string(30, 'Z'), std::string(28, 'Z')},
      {"a double-byte character cut", a14, a14.substr(0, 28)},
  };
  for (const Case& c : cases) EXPECT_EQ(fl::typedText(c.typed), c.stored) << c.what;
  EXPECT_EQ(static_cast<unsigned char>(fl::typedText(a14)[27]), 0x82);

  // Only zero bytes count as empty, and the whole string is examined: one A in the last place is
  // enough to make it a text. Spaces are a text too, so an empty input padded by typedText is no
  // longer empty. For display, textShown turns the zero bytes into spaces.
  EXPECT_TRUE(fl::textEmpty(""));
  EXPECT_TRUE(fl::textEmpty(std::string(28, '\0')));
  EXPECT_FALSE(fl::textEmpty(std::string(28, ' ')));
  EXPECT_FALSE(fl::textEmpty(std::string(27, '\0') + "A"));
  EXPECT_EQ(fl::textShown(std::string("AB") + std::string(26, '\0')), "AB" + std::string(26, ' '));
}

}  // namespace

// The search square's question, the floor texts with their one-time mark,
// item and facing conditions, and the riddle with its typed answer.

#include <gtest/gtest.h>

#include <set>

#include "data/fields/floor.hpp"
#include "dungeon/text_squares.hpp"
#include "square_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::FloorBuilder;
using test::SquareRig;
namespace fl = data::floor;
namespace pb = data::pb;

/// Walks on as the rig does, with floor texts set after the floor was read:
/// each is followed by code 0, as a text stored shorter than 28 bytes is.
void walkOnWithTexts(SquareRig& r, const std::vector<std::pair<int, std::string>>& texts) {
  // The order matters: decoding the floor would overwrite texts set before it, so walkOn cannot be
  // used here. The walk then starts at the same step, with the same arrival mark, as walkOn gives
  // it.
  load::decodeStoredFloor(r.t, 0);
  for (const auto& [text, bytes] : texts) fl::setFloorText(r.t, text, bytes);
  r.state.stepArrived = 1;
  r.run(DungeonStep::Flush);
}

TEST(FacingTest, EachCodeShowsToItsDirectionsAndCodesBeyondToAll) {
  // Codes 1-4 show to one direction, 5-10 to two and 11-14 to three. Code 5, for example, is
  // refused by south and west and so shows to north and east. Code 0 and those from 15 up are in
  // no set and show to all.
  const std::array<std::set<int>, 4> refused{{
      {2, 3, 4, 6, 7, 10, 12},   // north
      {1, 3, 4, 7, 8, 9, 13},    // east
      {1, 2, 4, 5, 8, 10, 14},   // south
      {1, 2, 3, 5, 6, 9, 11},    // west
  }};
  for (int code = 0; code <= 20; ++code) {
    for (int facing = 0; facing < 4; ++facing) {
      EXPECT_EQ(facingAccepted(code, facing), !refused[std::size_t(facing)].contains(code)) << code << " " << facing;
    }
  }
}

TEST(Riddle, TheAnswerIsComparedPositionByPosition) {
  struct Case {
    std::string stored, typed;
    bool right;
  };
  // The text must not be longer than 28 bytes, or the unsigned subtraction wraps round to a huge
  // length.
  auto padded = [](std::string s) { return s + std::string(28 - s.size(), ' '); };
  // A blank in the stored answer accepts any character, but later letters keep their positions.
  // "PQ RS" takes "PQXRS", while "PQRS" fails because S stands where R is due. Whatever is typed
  // past the last stored letter is ignored, so an empty answer accepts everything.
  const std::vector<Case> cases{
      {padded("PQR"), "PQR", true},
      {padded("PQR"), "PQRS", true},
      {padded("PQR"), "PQR XYZ", true},
      {padded("PQR"), "PQ", false},
      {padded("PQR"), "pqr", false},
      {padded("PQR"), "\x82\x6f\x82\x70\x82\x71", false},  // full-width
      {padded("PQR"), " PQR", false},
      {padded("PQ RS"), "PQXRS", true},
      {padded("PQ RS"), "PQ RS", true},
      {padded("PQ RS"), "PQRS", false},
      {padded(" P"), "XP", true},
      {padded(" P"), " P", true},
      {padded(" P"), "P", false},
      {padded(""), "", true},
      {padded(""), "ANYTHING", true},
      {padded(std::string(28, 'A')), std::string(28, 'A') + "B", true},
  };
  for (const Case& c : cases) EXPECT_EQ(riddleAnswered(c.stored, c.typed), c.right) << c.stored << "|" << c.typed;
}

TEST(FloorText, CentredOnItsLastCharacterAndCodeZeroIsABlank) {
  // The column is (80 - length) / 2 rounded down, with trailing blanks not counted: 28 characters
  // give 26, the 5 of HELLO give 37 and a blank text gives 40.
  EXPECT_EQ(floorTextColumn(std::string(28, 'X')), 26);
  EXPECT_EQ(floorTextColumn("HELLO" + std::string(23, ' ')), 37);
  EXPECT_EQ(floorTextColumn(std::string(28, ' ')), 40);
  SquareRig r(Script{}, [](FloorBuilder&) {});
  // Set this way the text ends in code 0 after two bytes, and reading it for display must turn the
  // rest into blanks.
  fl::setFloorText(r.t, 3, "AB");
  EXPECT_EQ(fl::floorTextShown(r.t, 3), "AB" + std::string(26, ' '));
  // A riddle whose answer was stored short can be answered.
  EXPECT_TRUE(riddleAnswered(fl::floorTextShown(r.t, 3), "AB"));
}

TEST(ItemCondition, AnyMemberCarryingTheItemCountsWhateverItsMarks) {
  SquareRig r(Script{}, [](FloorBuilder&) {});
  for (int row = 0; row < 2; ++row) {
    // Fields 14-23 are the ten item slots; they are emptied first so that nothing the sample
    // adventurers carry can count.
    for (int f = 14; f <= 23; ++f) r.t.CharacterTable(row, f) = 0;
  }
  EXPECT_FALSE(partyCarries(r.t, 360));
  // The marks sit in the thousands and above, so the item is the remainder by 1000: 11360 and 1360
  // are both item 360.
  r.t.CharacterTable(1, 15) = 11360;  // identified, equipped
  EXPECT_TRUE(partyCarries(r.t, 360));
  r.t.CharacterTable(1, 15) = 1360;
  EXPECT_TRUE(partyCarries(r.t, 360));
  // Row 3 lies beyond the party of two. The member's own copy is cleared next, so the outsider's
  // is the only one left to be miscounted.
  r.t.CharacterTable(3, 14) = 360;  // not in the party
  r.t.CharacterTable(1, 15) = 0;
  EXPECT_FALSE(partyCarries(r.t, 360));
}

TEST(TextSquare, ShowsItsTextOncePerStep) {
  auto draw = [](FloorBuilder& b) { b.event(5, 5, fl::kMessage, {fl::digitOfText(1), 0, 0, 0}); };
  SquareRig r(Script{}, draw);
  walkOnWithTexts(r, {{1, "HELLO"}});
  EXPECT_TRUE(r.shows(37, 9, "HELLO"));
  EXPECT_EQ(r.t.ParameterBlock(pb::kFirstOneTimeMark), 1);
  // The first key dismisses the text and the second turns the party to the east, which 101
  // confirms. The mark outlives the turn, so the text does not come back.
  SquareRig turned(Script().key("x").key("6"), draw);
  walkOnWithTexts(turned, {{1, "HELLO"}});
  EXPECT_EQ(turned.t.PartyState(9), 101);
  EXPECT_FALSE(turned.rowHas(9, "HELLO"));
}

TEST(TextSquare, ARefusedFacingOrAMissingItemShowsNothingAndLeavesTheMarkClear) {
  struct Case {
    int code;
    std::array<int, 4> parameters;
  };
  // The party faces north, so the text meant for the east is refused. In the other two rows the
  // third parameter names item 77, which nobody carries.
  const std::vector<Case> cases{{fl::kMessage, {fl::digitOfText(1), int(fl::FacingOption::kEast), 0, 0}},
                                {fl::kMessageWithItem, {fl::digitOfText(1), 0, 77, 0}},
                                {fl::kMessageFileWithItem, {26, 0, 77, 0}}};
  for (const Case& c : cases) {
    SquareRig r(Script{}, c.code, c.parameters);
    walkOnWithTexts(r, {{1, "HELLO"}});
    EXPECT_FALSE(r.rowHas(9, "HELLO")) << c.code;
    EXPECT_EQ(r.t.ParameterBlock(pb::kFirstOneTimeMark), 0) << c.code;
  }
  SquareRig carried(Script{}, fl::kMessageWithItem, {fl::digitOfText(1), 0, 77, 0});
  // The item is in the second member's third slot and carries a mark of 10000; it must still count
  // as 77.
  carried.t.CharacterTable(1, 16) = 10077;
  walkOnWithTexts(carried, {{1, "HELLO"}});
  EXPECT_TRUE(carried.shows(37, 9, "HELLO"));
}

TEST(TextSquare, TheRiddleMovesThePartyByItsAnswer) {
  struct Case {
    std::string typed;
    int rightX;
    int position;
    std::string verdict;
  };
  // A right answer leads to (rightX, 7) and a wrong one to (3, 14), hence 1207 and 314. With x 25
  // the destination is off the floor, so even a right answer leaves the party on 505.
  const std::vector<Case> cases{{"PQR", 12, 1207, "正解です"}, {"PQ", 12, 314, "違います"}, {"PQR", 25, 505, "正解です"}};
  for (const Case& c : cases) {
    SquareRig r(Script().key("x").line(c.typed),
                [&](FloorBuilder& b) {
                  // The first two parameters each pack a coordinate and a text: the coordinate
                  // times 10, plus the digit of the text. For x 12 the first is 120 plus the digit
                  // of the question, and the second is 70 plus that of the answer.
                  b.event(5, 5, fl::kRiddle, {c.rightX * 10 + fl::digitOfText(1), 7 * 10 + fl::digitOfText(2), 3, 14});
                });
    r.t.PartyState(15) = 999;
    std::vector<std::string> verdicts;
    // The verdict stands on row 10 during a pause, so the row is copied at each pause instead of
    // being read after the walk has ended.
    r.rig.platform.setPauseObserver([&](int) { verdicts.push_back(r.row(10)); });
    walkOnWithTexts(r, {{1, "WHO?"}, {2, "PQR"}});
    EXPECT_EQ(r.t.PartyState(10), c.position) << c.typed << " " << c.rightX;
    // A square off the floor is refused: nothing is written.
    EXPECT_EQ(r.t.PartyState(15), c.position == 505 ? 999 : 505);
    // The fatal check comes first because front() on an empty vector is undefined.
    ASSERT_FALSE(verdicts.empty());
    EXPECT_NE(verdicts.front().find(c.verdict), std::string::npos);
  }
}

TEST(SearchSquare, YesStartsTheSquaresFightAndNoWalksOn) {
  struct Case {
    Script answer;
    std::vector<int> kinds;
  };
  std::vector<Case> cases;
  // Yes must start the square's own monster, kind 4, exactly once, and no must start nothing. The
  // rig's fight handover only records the kind and reports a win, so no battle is played.
  cases.push_back({Script().key("Y"), {4}});
  cases.push_back({Script().key("5"), {4}});
  cases.push_back({Script().click(308, 238), {4}});
  cases.push_back({Script().key("0"), {}});
  cases.push_back({Script().key("-"), {}});
  for (Case& c : cases) {
    SquareRig r(std::move(c.answer), fl::kMonsterOnSearch, {1, 0, 0, 0});
    r.walkOn();
    EXPECT_EQ(r.kinds, c.kinds);
  }
  // Clicks in the gap between the buttons or just above and below them, and
  // other keys, leave the question standing.
  SquareRig asking(Script().click(309, 220).click(331, 220).click(300, 209).click(300, 239).key("x"),
                   fl::kMonsterOnSearch, {1, 0, 0, 0});
  // The script runs out with the question still open, so both its lines must be on the screen and
  // no fight may have been recorded.
  asking.walkOn();
  EXPECT_TRUE(asking.shows(32, 8, "何かがあります"));
  EXPECT_TRUE(asking.shows(33, 10, "探しますか ?"));
  EXPECT_TRUE(asking.kinds.empty());
}

}  // namespace
}  // namespace tarno::dungeon

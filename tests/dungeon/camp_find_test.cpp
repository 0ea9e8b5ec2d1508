// The camp's search for adventurers: who lies on the party's square, what is
// sensed when nobody does, and taking them along as a player does.

#include <gtest/gtest.h>

#include <memory>

#include "data/fields/rule_settings.hpp"
#include "dungeon/lying_adventurers.hpp"
#include "camp_rig.hpp"

namespace tarno::dungeon {
namespace {

using platform::Script;
using test::CampRig;
namespace pb = data::pb;

/// Puts roster row `row` on `floor` at (x, y).
void lie(data::Tables& t, int row, int floor, int x, int y, int facing = 0) {
  t.CharacterNames(row) = sjis::fromUtf8("ROW" + std::to_string(row));
  t.CharacterTable(row, 0) = 1;
  t.CharacterTable(row, 2) = floor * 1000 + 5;
  t.CharacterTable(row, 3) = facing * 10000 + x * 100 + y;
}

/// Tables of a 30-floor scenario with a party of rows 0 and 1, for the rules.
struct Roster {
  Roster() {
    data::settings::setDungeonDepth(t, 30);
    t.PartyState(0) = 2;
    t.PartyState(1) = 1;
    t.PartyState(2) = 2;
  }
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
};

/// The camp of a party (rows 0 and 1) on floor 1 at (5, 5), room for six.
struct FindRig : CampRig {
  explicit FindRig(Script s) : CampRig(std::move(s), 2) {
    data::settings::setMaxPartySize(t, 6);
    for (int row = 2; row < data::kRosterSize; ++row) t.CharacterTable(row, 2) = 0;
  }
  void lie(int row, int floor, int x, int y) { dungeon::lie(t, row, floor, x, y); }
};

TEST(LyingHere, AdventurersOnTheSquareOutsideThePartyWhateverTheirCondition) {
  Roster r;
  lie(r.t, 4, 1, 5, 5, 2);  // with a facing
  lie(r.t, 6, 1, 5, 5);
  r.t.CharacterTable(6, 0) = 30000;  // lost, found all the same
  lie(r.t, 7, 2, 5, 5);              // another floor
  lie(r.t, 8, 1, 5, 6);
  lie(r.t, 0, 1, 5, 5);              // a member recorded on the square
  EXPECT_EQ(lyingHere(r.t, 1, 5, 5), (std::vector<int>{4, 6}));
}

TEST(Sensing, TheFirstOnTheFloorGivesTheDirectionThenTheFloorsAboveAndBelow) {
  struct Case {
    const char* what;
    int partyFloor;
    std::vector<std::array<int, 4>> lying;  // row, floor, x, y
    Sensed sensed;
    int depth = 30;
  };
  const std::vector<Case> cases{
      {"north", 1, {{4, 1, 5, 9}}, Sensed::North},
      {"south", 1, {{4, 1, 5, 0}}, Sensed::South},
      {"east", 1, {{4, 1, 9, 5}}, Sensed::East},
      {"west", 1, {{4, 1, 0, 5}}, Sensed::West},
      {"north-east", 1, {{4, 1, 6, 6}}, Sensed::NorthEast},
      {"south-west", 1, {{4, 1, 4, 4}}, Sensed::SouthWest},
      {"south-east", 1, {{4, 1, 6, 4}}, Sensed::SouthEast},
      {"north-west", 1, {{4, 1, 4, 6}}, Sensed::NorthWest},
      {"only the first row counts", 1, {{3, 1, 7, 7}, {7, 1, 2, 5}}, Sensed::NorthEast},
      {"below", 14, {{4, 15, 5, 5}}, Sensed::Below},
      {"not below 15", 14, {{4, 16, 5, 5}}, Sensed::Nobody},
      {"above", 20, {{4, 6, 5, 5}}, Sensed::Above},
      {"not 15 floors up", 20, {{4, 5, 5, 5}}, Sensed::Nobody},
      {"in town", 1, {{4, 0, 5, 5}}, Sensed::Nobody},
      {"a small scenario", 2, {{4, 3, 5, 5}}, Sensed::Below, 3},
      {"nobody", 3, {}, Sensed::Nobody},
  };
  for (const Case& c : cases) {
    Roster r;
    data::settings::setDungeonDepth(r.t, c.depth);
    for (const auto& [row, floor, x, y] : c.lying) lie(r.t, row, floor, x, y);
    EXPECT_EQ(sense(r.t, c.partyFloor, 5, 5), c.sensed) << c.what;
  }
  // The floor's wrap is not looked at: y 0 is south of y 19.
  Roster wrapped;
  lie(wrapped.t, 4, 1, 5, 0);
  EXPECT_EQ(sense(wrapped.t, 1, 5, 19), Sensed::South);
}

TEST(CampFind, OneAdventurerFoundJoinsAtTheEnd) {
  FindRig asked(Script().key("4"));
  asked.placeParty(1, 2, 5, 5);
  asked.lie(5, 1, 5, 5);
  asked.visit();
  EXPECT_TRUE(asked.drewText("180 40 13  1 人見つかりました"));
  EXPECT_TRUE(asked.drewText("166 184 13 1  パーティに加える"));
  FindRig listed(Script().key("4").key("1"));
  listed.lie(5, 1, 5, 5);
  listed.visit();
  EXPECT_TRUE(listed.shows(29, 2, "だれを加えますか ?"));
  EXPECT_TRUE(listed.shows(19, 5, " 1   ROW5"));
  FindRig taken(Script().key("4").key("1").key("1"));
  taken.lie(5, 1, 5, 5);
  taken.visit();
  EXPECT_EQ(taken.t.PartyState(0), 3);
  EXPECT_EQ(taken.t.PartyState(3), 6);
  EXPECT_TRUE(taken.shows(29, 12, "何をしますか ?"));  // no entry left: back at the camp
}

TEST(CampFind, APartyThatFillsUpStopsTakingAndZeroLeaves) {
  FindRig full(Script().key("4").key("1").key("2"));
  data::settings::setMaxPartySize(full.t, 3);
  for (int row : {4, 5, 6}) full.lie(row, 1, 5, 5);
  full.visit();
  EXPECT_EQ(full.t.PartyState(0), 3);
  EXPECT_EQ(full.t.PartyState(3), 6);
  EXPECT_TRUE(full.shows(29, 12, "何をしますか ?"));
  FindRig left(Script().key("4").key("0"));
  left.lie(4, 1, 5, 5);
  left.visit();
  EXPECT_EQ(left.t.PartyState(0), 2);
}

TEST(CampFind, NobodyHereShowsWhatIsSensed) {
  struct Case {
    std::array<int, 4> lying;  // row, floor, x, y; row -1 nobody
    int column;
    const char* text;
  };
  const std::vector<Case> cases{{{4, 1, 9, 5}, 31, "東に誰かいるようです"}, {{-1, 0, 0, 0}, 27, "誰もいないようです"}};
  for (const Case& c : cases) {
    FindRig r(Script().key("4"));
    r.t.ParameterBlock(pb::kMessageTime) = 2000;
    if (c.lying[0] >= 0) r.lie(c.lying[0], c.lying[1], c.lying[2], c.lying[3]);
    std::string shown;
    r.rig.platform.setPauseObserver([&](int) { shown = r.row(20); });
    r.visit();
    std::string s = sjis::fromUtf8(shown);
    const std::string want = sjis::fromUtf8(c.text);
    EXPECT_EQ(s.substr(std::size_t(c.column), want.size()), want) << c.text;
  }
}

}  // namespace
}  // namespace tarno::dungeon

// A monster's flight, and the theft of a thief-type monster as it goes.

#include <gtest/gtest.h>

#include "turn_fixture.hpp"

namespace tarno::battle::test {
namespace {

// Runs a monster's turn in which it flees, and checks what it leaves behind and what it takes
// along. Flight prepares a thief facing a member of very low agility, carry and items write and
// read that member's item cells, and act plays the turn with scripted draws.
constexpr int kFlight = 4;

struct Flight : TurnFixture {
  Flight() : TurnFixture(kFlight) {
    data::Tables& t = tables();
    t.MonsterTable(0, 1) = 3000;  // a thief
    t.SystemSettings(35) = 1;
    ba::setSlotValue(t, 0, 14, 1);  // the robbed member's agility
  }
  void carry(std::vector<int> cells) {
    for (std::size_t s = 0; s < cells.size(); ++s)
      tables().CharacterTable(row(), adv::field::kFirstItemSlot + static_cast<int>(s)) = cells[s];
  }
  std::vector<int> items(int count) {
    std::vector<int> cells;
    for (int s = 0; s < count; ++s)
      cells.push_back(num::whole(tables().CharacterTable(row(), adv::field::kFirstItemSlot + s)));
    return cells;
  }
};

TEST(MonsterFlight, TheMemberLeavesItsGroupAtOnce) {
  Flight f;
  // Turns the theft off, so the flight needs no draws.
  f.tables().SystemSettings(35) = 0;
  f.act({});
  EXPECT_EQ(f.r.at(24, 8), "ドラゴン は逃げだした");
  EXPECT_EQ(ba::memberState(f.tables(), 0, 0, ba::member::kHitPoints), 0);
  EXPECT_EQ(ba::groupSize(f.tables(), 0), 0);
}

TEST(MonsterFlight, AThiefTakesTheLastItemNotWornInTheOrdinaryWay) {
  struct Case {
    const char* what;
    std::vector<int> before, after;
    bool stolen;
  };
  // An item worn in the ordinary way, 11000 and up, is passed over, but a cursed one, 12005, can
  // go. Later items move up to close the gap: taking 10003 from the front leaves 11002 in the
  // first cell.
  const std::vector<Case> cases{
      {"the last carried item", {11002, 10003, 10004}, {11002, 10003, 0}, true},
      {"a carried item before a worn one", {10003, 11002, 0}, {11002, 0, 0}, true},
      {"a cursed item", {11002, 12005}, {11002, 0}, true},
      {"only worn items", {11002, 11003}, {11002, 11003}, false},
  };
  for (const Case& c : cases) {
    Flight f;
    f.carry(c.before);
    // The second draw gives 0.5 × (5 × 10 + 10) = 30, far above the 3 × 1 of the member's agility.
    f.act({0.1f, 0.5f});  // party slot 1, then its agility fails to spare it
    EXPECT_EQ(f.items(static_cast<int>(c.after.size())), c.after) << c.what;
    EXPECT_EQ(f.r.at(24, 14), c.stolen ? "アイテムを盗んでいった" : "") << c.what;
    EXPECT_EQ(f.r.at(24, 12), c.stolen ? f.name() + " の" : "") << c.what;
  }
}

TEST(MonsterFlight, AQuickMemberKeepsEverything) {
  Flight f;
  f.carry({10003});
  f.act({0.1f, 0.04f});  // 3 × 1 beats 0.04 × (5 × 10 + 10)
  EXPECT_EQ(f.items(1), std::vector<int>{10003});
}

}  // namespace
}  // namespace tarno::battle::test

// A monster's call for help: a newcomer in the group's next free place, or
// none when the group's places are spoken for, the party has slain too many
// of its row, or the draw fails.

#include <gtest/gtest.h>

#include "turn_fixture.hpp"

namespace tarno::battle::test {
namespace {

constexpr int kCall = 3;

struct Call : TurnFixture {
  explicit Call(int size) : TurnFixture(kCall) {
    data::Tables& t = tables();
    r.placeGroup(0, 0, size, 30, kCall);
    t.MonsterTable(0, 4) = 1000;   // HP 10 + 2 dice of 8
    t.MonsterTable(0, 5) = 800;
    t.MonsterTable(0, 6) = 200;
    t.MonsterTable(0, 12) = 0;     // agility 7, no dice
    t.MonsterTable(0, 13) = 50700;
    t.MonsterTable(0, 3) = 7500;
  }
};

TEST(MonsterCallForHelp, ANewcomerTakesTheNextPlaceWithTheCallersSeals) {
  Call f(5);
  data::Tables& t = f.tables();
  ba::setMemberState(t, 0, 0, ba::member::kSeals, 1100);
  f.act({0.6f, 0.5f, 0.5f});  // the call's draw, then two HP dice
  EXPECT_EQ(f.r.at(24, 8), "ドラゴン は仲間を呼んだ");
  EXPECT_EQ(f.r.at(24, 10), "仲間が現れた");
  EXPECT_EQ(ba::groupSize(t, 0), 6);
  EXPECT_EQ(ba::calledIn(t, 0), 1);
  EXPECT_EQ(ba::memberAgility(t, 0, 5), 7);
  EXPECT_EQ(ba::memberState(t, 0, 5, ba::member::kHitPoints), 20);
  EXPECT_EQ(ba::memberState(t, 0, 5, ba::member::kMaxHitPoints), 20);
  EXPECT_EQ(ba::memberState(t, 0, 5, ba::member::kArmourClass), 5);
  EXPECT_EQ(ba::memberState(t, 0, 5, ba::member::kAction), ba::kActionNothing);
  EXPECT_EQ(ba::memberState(t, 0, 5, ba::member::kSeals), 1100);
}

TEST(MonsterCallForHelp, NoOneComes) {
  struct Case {
    const char* what;
    int size, calledIn, slain;
    std::vector<float> draws;
  };
  const std::vector<Case> cases{
      {"nine places taken at the round's start", 9, 0, 0, {0.0f}},
      {"five and four called in this round", 5, 4, 0, {0.0f}},
      {"the draw fails", 5, 0, 0, {0.7f}},
      {"more than 88 of the row slain", 5, 0, 89, {}},
  };
  for (const Case& c : cases) {
    Call f(c.size);
    data::Tables& t = f.tables();
    ba::setCalledIn(t, 0, c.calledIn);
    ba::setGroupStartMonster(t, 0, c.slain);
    f.act(c.draws);
    EXPECT_EQ(f.r.at(24, 10), "しかし仲間は現れなかった") << c.what;
    EXPECT_EQ(ba::groupSize(t, 0), c.size) << c.what;
  }
}

}  // namespace
}  // namespace tarno::battle::test

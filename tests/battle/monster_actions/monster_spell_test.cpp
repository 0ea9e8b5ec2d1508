// A monster's cast: the payment from its capacity, the hand-over to the
// spell effects, and a level with no use left.

#include <gtest/gtest.h>

#include "data/fields/spells.hpp"
#include "turn_fixture.hpp"

namespace tarno::battle::test {
namespace {

// Plays single monster turns whose action is a spell, and checks what the turn pays and what it
// passes on to the spell effects. Each test stores the spell's level and the caster's capacity,
// takes the turn, then compares the capacity left with the casts recorded. A recorder stands in
// for the effects, so the tests end at the hand-over and no real spell runs.
constexpr int kMagicSpell = 45;
constexpr int kSpellAtSlot3 = 31;

/// A fixture whose spell effects record each cast and, like the effects'
/// frame, refuse a caster whose spells are sealed or taken.
struct Cast : TurnFixture {
  Cast() : TurnFixture(kSpellAtSlot3) {
    tables().SystemSettings(39) = 1;
    // The lambda holds this fixture's address, so a copied Cast would go on recording into the
    // object it was copied from.
    spells.cast = [this](Context& ctx) {
      data::Tables& t = ctx.tables;
      const int spell = num::whole(t.ParameterBlock(data::pb::kSpellOrItem));
      const int who = num::whole(t.ParameterBlock(data::pb::kCasterAndTarget));
      // Recorded before the seals are looked at, so a refused cast still counts as handed over.
      casts.push_back({spell, who});
      const int m = who / 1000, g = who / 100 % 10;
      if (num::whole(ba::memberState(t, g, m, ba::member::kSeals)) % 10 > 0)
        ba::setMemberState(t, g, m, ba::member::kSpellFailed, 1);
    };
  }
  void prepare(int g, int m, int level, double low, double high, int spell = kMagicSpell) {
    data::Tables& t = tables();
    data::spells::setLevel(t, spell, level);
    ba::setMemberState(t, g, m, ba::member::kSpell, spell);
    ba::setMemberState(t, g, m, ba::member::kMagicCapacity, low);
    ba::setMemberState(t, g, m, ba::member::kMagicCapacity + 1, high);
  }
  double capacity(int field, int g = 0, int m = 0) { return ba::memberState(tables(), g, m, field); }
  std::vector<std::pair<int, int>> casts;
};

// Each level owns one decimal digit: levels 1 to 4 in the low field, 5 to 9 in the high one. Level
// 3 takes 100 from 2345 and leaves 2245; level 9 takes 10000 from 23456 and leaves 13456.
TEST(MonsterSpell, AUseOfTheSpellsLevelIsPaidBeforeTheCast) {
  struct Case {
    int level;
    double low, high;
    double lowAfter, highAfter;
  };
  const std::vector<Case> cases{
      {3, 2345, 0, 2245, 0},
      {9, 0, 23456, 0, 13456},
      {5, 0, 23456, 0, 23455},
      {1, 2345, 0, 2344, 0},
  };
  for (const Case& c : cases) {
    Cast f;
    f.prepare(0, 0, c.level, c.low, c.high);
    f.act({});
    EXPECT_EQ(f.capacity(ba::member::kMagicCapacity), c.lowAfter) << c.level;
    EXPECT_EQ(f.capacity(ba::member::kMagicCapacity + 1), c.highAfter) << c.level;
    ASSERT_EQ(f.casts.size(), 1u);
    EXPECT_EQ(f.casts[0], std::make_pair(kMagicSpell + 200, 3));
  }
}

// The thousands digit is the member, the hundreds digit the group and the rest the slot: 2 x 1000
// + 1 x 100 + 3 = 2103.
TEST(MonsterSpell, TheCasterAndTargetNameMemberGroupAndSlot) {
  Cast f;
  f.r.placeGroup(1, 0, 3, 30, kSpellAtSlot3);
  f.prepare(1, 2, 1, 1, 0);
  // The fixture's own act plays group 0 only, so group 1 takes its turn through a direct call.
  monster_actions::act(f.r.ctx, f.state, f.spells, 1, 2);
  ASSERT_EQ(f.casts.size(), 1u);
  EXPECT_EQ(f.casts[0].second, 2103);
}

TEST(MonsterSpell, PointsArePaidWhileTheyReach) {
  Cast f;
  f.tables().SystemSettings(39) = 2;
  f.prepare(0, 0, 3, 6, 0);
  data::spells::setPointCost(f.tables(), kMagicSpell, 6);
  f.act({});
  EXPECT_EQ(f.capacity(ba::member::kMagicCapacity), 0);
  EXPECT_EQ(f.casts.size(), 1u);
  f.act({});  // nothing is left: nothing is cast and nothing shown
  EXPECT_EQ(f.casts.size(), 1u);
  EXPECT_EQ(f.capacity(ba::member::kMagicCapacity), 0);
}

// Plain subtraction would turn 20 into 19 and break the digits of level 2. An able caster stops
// before the hand-over; a sealed or robbed one is handed over unpaid, so that the effects can set
// the failure mark.
TEST(MonsterSpell, ALevelWithNoUseLeftBorrowsNothingFromAHigherLevel) {
  struct Case {
    const char* what;
    int seals;
    std::size_t casts;
    int failed;
  };
  const std::vector<Case> cases{
      {"an able caster casts nothing", 0, 0, 0},
      {"a sealed caster is refused unpaid", 1, 1, 1},
      {"a robbed caster is refused unpaid", 2, 1, 1},
  };
  for (const Case& c : cases) {
    Cast f;
    f.prepare(0, 0, 1, 20, 0);  // two uses of level 2, none of level 1
    ba::setMemberState(f.tables(), 0, 0, ba::member::kSeals, c.seals);
    f.act({});
    EXPECT_EQ(f.capacity(ba::member::kMagicCapacity), 20) << c.what;
    EXPECT_EQ(f.casts.size(), c.casts) << c.what;
    EXPECT_EQ(f.capacity(ba::member::kSpellFailed), c.failed) << c.what;
  }
}

// Payment comes before the refusal: the tens digit drops from 2 to 1 although the cast then fails.
TEST(MonsterSpell, ASealedCasterStillPaysAUseItHas) {
  Cast f;
  f.prepare(0, 0, 2, 20, 0);
  ba::setMemberState(f.tables(), 0, 0, ba::member::kSeals, 1);
  f.act({});
  EXPECT_EQ(f.capacity(ba::member::kMagicCapacity), 10);
  EXPECT_EQ(f.capacity(ba::member::kSpellFailed), 1);
}

}  // namespace
}  // namespace tarno::battle::test

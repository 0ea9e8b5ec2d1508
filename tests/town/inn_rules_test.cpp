// The inn's week: the lobby's time, the rooms' hit points with the mended
// least of 1, and what a week spends and restores.

#include "town/inn_rules.hpp"

#include <gtest/gtest.h>


#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "support/fresh_tables.hpp"

namespace tarno::town {
namespace {

namespace adv = data::adventurers;
namespace rules = data::settings;

constexpr int kRow = 1;

struct Inn : tarno::test::FreshTables {};

TEST_F(Inn, TheLobbysTimeIsTheScenariosAndARoomTakesAWeek) {
  struct Case {
    int lobbyTime;
    std::vector<float> draws;
    int days;
  };
  // Only setting 3 is given a draw. The two draws lie on either side of one seventh: 0.14 × 7 =
  // 0.98 gives a whole week, 0.143 × 7 = 1.001 gives no time at all.
  const std::vector<Case> cases{{0, {}, 1}, {1, {}, 0}, {2, {}, 7}, {3, {0.14f}, 7}, {3, {0.143f}, 0}};
  for (const Case& c : cases) {
    rules::setLobbyRestTime(t, c.lobbyTime);
    Random random = Random::scripted(c.draws);
    EXPECT_EQ(daysOfWeek(t, random, kLobby), c.days) << c.lobbyTime;
  }
  // The lobby's setting is still 3 from the last case, so a room's week depends neither on it nor
  // on a draw.
  Random none = Random::scripted({});
  EXPECT_EQ(daysOfWeek(t, none, 3), 7);
}

TEST_F(Inn, EveryRoomGivesBackAtLeastOneHitPointAWeek) {
  // The healing settings belong to entries 3, 4 and 5 of the room screen. Entry 2 has none set
  // here, and it gives 1 just as the settings 0 and -3 do.
  rules::setInnHealing(t, rules::kTwoPersonRoom, 5);
  rules::setInnHealing(t, rules::kPrivateRoom, 0);
  rules::setInnHealing(t, rules::kSpecialRoom, -3);
  EXPECT_EQ(hitPointsOfWeek(t, 2), 1);
  EXPECT_EQ(hitPointsOfWeek(t, 3), 5);
  EXPECT_EQ(hitPointsOfWeek(t, 4), 1);
  EXPECT_EQ(hitPointsOfWeek(t, 5), 1);
}

TEST_F(Inn, AWeekRestoresTheSpellPointsPaysAndAgesThenHealsToTheMaximum) {
  namespace c = adv::counter;
  t.CharacterCounters(kRow, c::kHolyPointsMax) = 321;
  t.CharacterCounters(kRow, c::kMagicPointsMax) = 12;
  t.CharacterCounters(kRow, c::kGold) = 10;
  adv::setAgeDays(t, kRow, 100);
  Random random = Random::scripted({});
  // The price of 10 takes exactly the gold the guest has, down to 0 and not below. The week also
  // adds 7 days to the age, and both kinds of spell points are filled from their maximum.
  beginWeek(t, random, kRow, 2, 10);
  EXPECT_EQ(t.CharacterCounters(kRow, c::kHolyPointsLeft), 321);
  EXPECT_EQ(t.CharacterCounters(kRow, c::kMagicPointsLeft), 12);
  EXPECT_EQ(t.CharacterCounters(kRow, c::kGold), 0);
  EXPECT_EQ(adv::ageDays(t, kRow), 107);

  rules::setInnHealing(t, rules::kSpecialRoom, 20);
  t.CharacterTable(kRow, adv::field::kMaxHitPoints) = 30;
  t.CharacterTable(kRow, adv::field::kHitPoints) = 5;
  // healWeek returns whether the guest is full, which is what can end a stay. 5 + 20 = 25 is still
  // short of 30; the next week would reach 45 and is cut to 30.
  EXPECT_FALSE(healWeek(t, kRow, 5));
  EXPECT_EQ(t.CharacterTable(kRow, adv::field::kHitPoints), 25);
  EXPECT_TRUE(healWeek(t, kRow, 5));
  EXPECT_EQ(t.CharacterTable(kRow, adv::field::kHitPoints), 30);
}

}  // namespace
}  // namespace tarno::town

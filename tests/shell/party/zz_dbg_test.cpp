/*
 * Sets entry 26 of row 0 in the party's slot statistics, rebuilds them, and prints entries 26 and
 * 12.
 */
#include "party_fixture.hpp"
#include "shell/party/slot_stats.hpp"
#include <gtest/gtest.h>
TEST(Dbg, X) {
  tarno::test::PartyFixture f;
  f.member(1, 0);
  f.t.PartySlotStats(0, 26) = 3;
  printf("before %g\n", (double)f.t.PartySlotStats(0,26));
  tarno::shell::party::rebuildSlotStats(f.t);
  printf("after %g f12=%g\n", (double)f.t.PartySlotStats(0,26), (double)f.t.PartySlotStats(0,12));
}

// The old-age test of the castle and the inn on sample adventurers.

#include "town/age_check.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/parameter_block.hpp"
#include "platform/headless/script.hpp"
#include "shell/party_rig.hpp"

namespace tarno::town {
namespace {

using platform::Script;
using test::PartyRig;
namespace pb = data::pb;

TEST(AgeCheck, RetiresOnlyPastTheLifeSpan) {
  struct Case {
    int days, noRaces, lifeSpanCell;
    bool retires;
  };
  // Without races the limit falls between 65 years and 364 days, who stays, and 66 full years, who
  // retires; the third case is just as old but stays because of cell 71. With races, 60 years stay
  // and 61 retire.
  const std::vector<Case> cases{
      {65 * 365 + 364, 1, 0, false}, {66 * 365, 1, 0, true}, {66 * 365, 1, 10, false},
      {60 * 365, 0, 1075, false},    {61 * 365, 0, 1075, true},
  };
  for (const Case& c : cases) {
    PartyRig r(Script().key("x"), 3, 3);
    r.tables->SystemSettings(2) = c.noRaces;
    r.tables->SystemSettings(71) = c.lifeSpanCell == 10 ? 10 : 0;
    r.tables->RaceTable(0, 10) = c.lifeSpanCell;
    // Age is stored in days less 32000: 66 * 365 = 24090 becomes -7910.
    r.tables->CharacterTable(0, 6) = c.days - 32000;
    r.tables->ParameterBlock(pb::kCharacter) = 0;
    EXPECT_EQ(checkAge(r.ctx, 1, r.state.promptBlink), c.retires) << c.days;
    // A retirement takes the member out of the party at once, from 3 to 2.
    EXPECT_EQ(r.tables->PartyState(0), c.retires ? 2 : 3);
    if (c.retires) {
      EXPECT_EQ(r.tables->CharacterTable(0, 0), 30000);
      EXPECT_EQ(r.tables->PartyState(1), 2);
      EXPECT_EQ(r.tables->PartyState(3), 0);
      EXPECT_NE(r.row(14).find("引退しました"), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace tarno::town

// A member's spell or item at its turn, on a recording spell engine: what is
// paid, what the engine is given, the sealed square, the costs a cast takes
// beside the points, and an item's break.

#include "battle/party_spells.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_rig.hpp"
#include "battle/command_menu.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "data/parameter_block.hpp"

namespace tarno::battle::test {
namespace {

namespace adv = data::adventurers;
namespace ba = data::battle;
namespace sp = data::spells;
namespace pb = data::pb;

constexpr int kSlotRow = 1;  // ベル, roster row 1
constexpr int kSpell = 7;

struct Recorded {
  std::vector<std::string> calls;
};

magic::Spells recording(Recorded& r, int outCode = 0) {
  magic::Spells spells;
  spells.pay = [&r](Context& ctx) {
    r.calls.push_back("pay " + std::to_string(num::whole(ctx.tables.ParameterBlock(pb::kCharacter))) + " " +
                      std::to_string(num::whole(ctx.tables.ParameterBlock(pb::kSpellOrItem))));
  };
  spells.cast = [&r, outCode](Context& ctx) {
    r.calls.push_back("cast " + std::to_string(num::whole(ctx.tables.ParameterBlock(pb::kSpellOrItem))) + " " +
                      std::to_string(num::whole(ctx.tables.ParameterBlock(pb::kCasterAndTarget))));
    if (outCode != 0) ctx.tables.ParameterBlock(pb::kSpellOrItem) = outCode;
  };
  return spells;
}

struct Case {
  const char* what;
  int system;
  int costCode;
  bool sealed;
  int outCode;
  std::vector<std::string> calls;
  int drain;
  bool stillKnown;
  bool commandCleared;
};

TEST(PartySpells, TheCastAndItsCosts) {
  const std::vector<Case> cases{
      {"a plain cast", data::settings::kSpellCounts, 0, false, 0, {"pay 1 7", "cast 107 112"}, 0, true, true},
      {"sealed: paid, not cast", data::settings::kSpellCounts, 0, true, 0, {"pay 1 7"}, 0, true, true},
      {"a level's cost", data::settings::kSpellCounts, 1, false, 0, {"pay 1 7", "cast 107 112"}, 1001, true, true},
      {"forgotten", data::settings::kSpellCounts, 2, false, 0, {"pay 1 7", "cast 107 112"}, 0, false, true},
      {"both, sealed", data::settings::kSpellCounts, 3, true, 0, {"pay 1 7"}, 1001, false, true},
      {"under points neither", data::settings::kSpellPoints, 3, false, 0, {"pay 1 7", "cast 107 112"}, 0, true, true},
      {"sent to the town", data::settings::kSpellCounts, 0, false, pb::way_out::kSentToTown,
       {"pay 1 7", "cast 107 112"}, 0, true, false},
  };
  for (const Case& c : cases) {
    BattleRig r(platform::Script{});
    data::Tables& t = *r.tables;
    data::settings::setSpellSystem(t, c.system);
    sp::setCostCode(t, kSpell, c.costCode);
    adv::setKnowsSpell(t, 1, kSpell, true);
    ba::setSlotValue(t, kSlotRow, ba::slot::kCommand, command::kSpell);
    ba::setSlotValue(t, kSlotRow, ba::slot::kSpell, kSpell);
    ba::setSlotValue(t, kSlotRow, ba::slot::kTarget, 12);
    ba::setSlotValue(t, kSlotRow, ba::slot::kPendingDrain, 0);
    t.FloorSettings(data::floor::settings::kNoMagic) = c.sealed ? 1 : 0;
    Recorded rec;
    castMemberSpell(r.ctx, recording(rec, c.outCode), kSlotRow);
    EXPECT_EQ(rec.calls, c.calls) << c.what;
    EXPECT_EQ(ba::slotValue(t, kSlotRow, ba::slot::kPendingDrain), c.drain) << c.what;
    EXPECT_EQ(adv::knowsSpell(t, 1, kSpell), c.stillKnown) << c.what;
    EXPECT_EQ(ba::slotValue(t, kSlotRow, ba::slot::kCommand) == command::kNone, c.commandCleared) << c.what;
    EXPECT_EQ(spellEndedBattle(t), c.outCode != 0) << c.what;
  }
}


TEST(PartyItems, TheUseAndTheBreak) {
  struct Case {
    const char* what;
    int slotValue;  ///< item slot 2 at the member's turn
    int breakChance;
    float draw;
    bool sealed;
    int outCode;
    std::vector<std::string> calls;
    int slotAfter;
    bool commandCleared;
  };
  constexpr int kStaff = 9, kFollowOn = 4;
  const std::vector<Case> cases{
      {"no break", 11009, 0, 0.0f, false, 0, {"cast 107 112"}, 11009, true},
      {"a sure break, then the spell all the same", 11009, 100, 0.99f, false, 0, {"cast 107 112"}, 10004, true},
      {"a chance equal to the draw keeps the item", 11009, 50, 0.5f, false, 0, {"cast 107 112"}, 11009, true},
      {"a chance above the draw breaks it", 11009, 50, 0.49f, false, 0, {"cast 107 112"}, 10004, true},
      {"sealed: the break first, no cast", 11009, 100, 0.0f, true, 0, {}, 10004, true},
      {"emptied by a theft: the stored spell still", 0, 0, 0.0f, false, 0, {"cast 107 112"}, 0, true},
      {"sent to the town", 11009, 0, 0.0f, false, pb::way_out::kSentToTown, {"cast 107 112"}, 11009, false},
      {"moved away", 11009, 0, 0.0f, false, pb::way_out::kMoved, {"cast 107 112"}, 11009, false},
  };
  for (const Case& c : cases) {
    BattleRig r(platform::Script{});
    data::Tables& t = *r.tables;
    t.SystemSettings(37) = 4;
    data::items::setUseBreakChance(t, kStaff, c.breakChance);
    data::items::setFollowOnItem(t, kStaff, kFollowOn);
    t.CharacterTable(1, 15) = c.slotValue;
    ba::setSlotValue(t, kSlotRow, ba::slot::kCommand, 2 * 10 + command::kItem);
    ba::setSlotValue(t, kSlotRow, ba::slot::kSpell, kSpell);
    ba::setSlotValue(t, kSlotRow, ba::slot::kTarget, 12);
    t.FloorSettings(data::floor::settings::kNoMagic) = c.sealed ? 1 : 0;
    r.draws({c.draw});
    Recorded rec;
    useMemberItem(r.ctx, recording(rec, c.outCode), kSlotRow);
    EXPECT_EQ(rec.calls, c.calls) << c.what;
    EXPECT_EQ(r.random.scriptedUsed(), 1u) << c.what;
    EXPECT_EQ(t.CharacterTable(1, 15), c.slotAfter) << c.what;
    EXPECT_EQ(ba::slotValue(t, kSlotRow, ba::slot::kCommand) == command::kNone, c.commandCleared) << c.what;
  }
}

}  // namespace
}  // namespace tarno::battle::test

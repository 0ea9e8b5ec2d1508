// The surprise at a battle's start: alarm squares, and the items that ward
// off the monsters' surprise.

#include "battle/surprise.hpp"

#include <gtest/gtest.h>

#include "battle_rig.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/encounters.hpp"
#include "data/fields/items.hpp"

namespace tarno::battle::test {
namespace {

using platform::Script;
namespace items = data::items;
namespace adv = data::adventurers;

constexpr int kDragon = 6;
constexpr int kWard = 5;  // an item row that guards against dragons

/// Gives member row 0 the warding item in its first slot as `slotValue`.
void giveWard(data::Tables& t, int slotValue) {
  // The flag belongs to the item's row and the slot value to the member. The value is stored as
  // given, so that the caller can choose its thousands digit: 1005 is equipped, 2005 equipped and
  // cursed, and plain 5 just carried.
  items::setMonsterTypeFlag(t, kWard, kDragon, true);
  t.CharacterTable(0, adv::field::kFirstItemSlot) = slotValue;
}

// The ward is equipped and matches the monster's type, so it would work in an ordinary meeting.
// The alarm square has to override it.
TEST(Surprise, AnAlarmSurprisesThePartyEvenWithAWardAndRoundOneAsksNobody) {
  BattleRig r(Script().key("0"));
  data::Tables& t = *r.tables;
  data::monsters::setType(t, 0, kDragon);
  giveWard(t, 1000 + kWard);
  data::floor::placeEvent(t, kX, kY, 0, data::floor::kAlarm, 0);
  t.ParameterBlock(pb::kEncounterKind) = 3;
  // All three categories lead to row 0, the dragon, so the message names the same monster
  // whichever category is picked.
  for (int c = 1; c <= 3; ++c) {
    data::encounters::setFirstMonster(t, 1, c, 0);
    data::encounters::setLastMonster(t, 1, c, 0);
  }
  int rounds = 0;
  std::string message;
  BattleSides sides = standInSides(magic::spellRoutines());
  // This copy must be taken before sides.commands is replaced below; looking it up from inside the
  // new function would make that function call itself.
  const auto standIn = sides.commands;
  sides.chooseActions = [&](Context& ctx, BattleState& state) {
    // The message is read as soon as round 1 chooses its actions, before later lines can be
    // written over it.
    if (++rounds == 1) message = r.at(24, 10);
    standInSides(magic::spellRoutines()).chooseActions(ctx, state);
  };
  sides.commands = [&](Context& ctx, BattleState& state) {
    // The count rises when actions are chosen, so a request for commands in round 1 would come
    // while it is still 0.
    EXPECT_GE(rounds, 1) << "round 1 gives no commands";
    return standIn(ctx, state);
  };
  EXPECT_EQ(r.fight(sides), BattleOutcome::kFled);
  EXPECT_EQ(message, "ドラゴン に不意討ちされた");
  // The flight comes with the first commands, those of round 2, before that round chooses any
  // actions. The count therefore ends at 1.
  EXPECT_EQ(rounds, 1);
}

TEST(Surprise, AWardNeedsAFitMemberWhoMayUseTheItem) {
  struct Case {
    const char* what;
    int condition, slot;
    int alignmentRule, alignmentsUsed;
    int raceMask, noRaces;
    bool carriedWorks;
    int kind;
    bool wards;
  };
  // The condition is read by digits: 11 is asleep and 101 paralysed, and both spoil the ward,
  // while the 1001 of poison does not. The race mask has one bit for each barred race: 2 bars race
  // 1, 1 bars race 0, and 3 bars both.
  const std::vector<Case> cases{
      {"equipped", 1, 1000 + kWard, 0, 1, 0, 0, false, 0, true},
      {"equipped and cursed", 1, 2000 + kWard, 0, 1, 0, 0, false, 0, true},
      {"poisoned member", 1001, 1000 + kWard, 0, 1, 0, 0, false, 0, true},
      {"asleep", 11, 1000 + kWard, 0, 1, 0, 0, false, 0, false},
      {"paralysed", 101, 1000 + kWard, 0, 1, 0, 0, false, 0, false},
      {"only carried", 1, kWard, 0, 1, 0, 0, false, 0, false},
      {"carried, works when carried", 1, kWard, 0, 1, 0, 0, true, 0, true},
      {"a belonging, carried", 1, kWard, 0, 1, 0, 0, false, 6, true},
      {"unidentified", 1, 1000 + kWard, 0, 1, 0, 0, false, 0, true},
      {"good only, neutral member", 1, 1000 + kWard, 1, 1, 0, 0, false, 0, false},
      {"good only, alignments off", 1, 1000 + kWard, 1, 0, 0, 0, false, 0, true},
      {"race 1 barred, member race 1", 1, 1000 + kWard, 0, 1, 2, 0, false, 0, false},
      {"races 0 and 1 barred, member race 1", 1, 1000 + kWard, 0, 1, 3, 0, false, 0, false},
      {"race 0 barred, member race 1", 1, 1000 + kWard, 0, 1, 1, 0, false, 0, true},
      {"race barred, races off", 1, 1000 + kWard, 0, 1, 2, 1, false, 0, true},
  };
  for (const Case& c : cases) {
    // With a party of one, no other member can supply the ward, so the result depends on this
    // member and his item alone.
    BattleRig r(Script{}, 1);
    data::Tables& t = *r.tables;
    giveWard(t, c.slot);
    t.CharacterTable(0, adv::field::kCondition) = c.condition;
    adv::setAlignment(t, 0, adv::kNeutral);
    adv::setRace(t, 0, 1);
    items::setAlignmentRule(t, kWard, c.alignmentRule);
    t.SystemSettings(3) = c.alignmentsUsed;
    items::setRaceMask(t, kWard, c.raceMask);
    t.SystemSettings(2) = c.noRaces;
    // Working when carried is set for one power of the item, here its guard against monster types.
    items::setWorksWhenCarried(t, kWard, items::kMonsterTypeFlags, c.carriedWorks);
    items::setKind(t, kWard, c.kind);
    EXPECT_EQ(wardsOffAmbush(t, kDragon), c.wards) << c.what;
  }
}

TEST(Surprise, EachTypeIsGuardedByItsOwnFlagOnly) {
  BattleRig r(Script{}, 1);
  data::Tables& t = *r.tables;
  t.CharacterTable(0, adv::field::kFirstItemSlot) = 1000 + kWard;
  for (int type = 0; type <= 14; ++type) {
    items::setMonsterTypeFlag(t, kWard, type, true);
    // Type 15 is asked about but no flag is set for it, so the answer must be no for each of the
    // fifteen flags.
    for (int other = 0; other <= 15; ++other) EXPECT_EQ(wardsOffAmbush(t, other), other == type) << type << " " << other;
    // Clearing the flag leaves one set at a time; otherwise earlier types would still be guarded
    // in the next pass.
    items::setMonsterTypeFlag(t, kWard, type, false);
  }
}

}  // namespace
}  // namespace tarno::battle::test

// The target step: the rotating target slot moves on after a member that
// strikes or does nothing, and the warding items of the adventurer in the
// slot so reached may stop the member.

#include "battle/monster_tactics/target_step.hpp"
#include "data/fields/items.hpp"
#include "tactics_fixture.hpp"

namespace tarno::battle::test {
namespace {

namespace ba = data::battle;
namespace mon = data::monsters;
namespace items = data::items;
namespace adv = data::adventurers;
namespace settings = data::settings;

// Checks how the rotating slot moves on and how items carried by the adventurer in the new slot
// can turn a member's action into nothing. The slot tests call the advance directly with a
// starting slot; the others run the whole step on one member of monster type 6 against a party of
// six. Two items differ only in the type they ward against, so one stops this monster and the
// other must not. Scripted draws decide the random slot and each ward.
constexpr int kDragon = 6;
constexpr int kWard = 5;
constexpr int kOtherWard = 6;

struct TargetStep : TacticsTest {
  TargetStep() : TacticsTest(6) {
    mon::setType(t, 0, kDragon);
    r.formGroup(0, 0, 1);
    // All type flags of both items are cleared first, so whatever the item table held cannot ward
    // by accident.
    for (int item : {kWard, kOtherWard})
      for (int type = 0; type <= 14; ++type) items::setMonsterTypeFlag(t, item, type, false);
    items::setMonsterTypeFlag(t, kWard, kDragon, true);
    items::setMonsterTypeFlag(t, kOtherWard, kDragon + 1, true);
  }
  // Writes only as many item slots as the list has; later slots keep what they held.
  void carry(int s, std::vector<int> carried) {
    const int row = party::memberRow(t, s);
    for (std::size_t n = 0; n < carried.size(); ++n)
      t.CharacterTable(row, adv::field::kFirstItemSlot + static_cast<int>(n)) = carried[n];
  }
  /// The member's action after the target step, with exactly these draws.
  int step(int code, std::vector<float> values) {
    ba::setMemberState(t, 0, 0, ba::member::kAction, code);
    draws(std::move(values));
    tactics::targetStep(phase, 0, 0);
    EXPECT_EQ(r.random.scriptedUsed(), r.random.scriptedCount());
    return action(0, 0);
  }
};

TEST_F(TargetStep, TheRotatingSlot) {
  struct Case {
    const char* what;
    int mode, front, able, weaponRange;
    bool large;
    int from;
    std::vector<float> draws;
    int to;
  };
  // A random slot is drawn from all six, then lowered by the front rank's size until it fits: 0.7
  // gives 5, and with a front rank of 2 it goes 5, 3, 1. The same draw of 0.9 gives 6, which folds
  // to 2 for an ordinary monster but stands for a large one under the weapon range. A front rank
  // of 0 counts as 1, so every draw ends at slot 1.
  const std::vector<Case> cases{
      {"in turn", 0, 3, 6, 0, false, 1, {}, 2},
      {"in turn", 0, 3, 6, 0, false, 2, {}, 3},
      {"back to 1 past the front rank", 0, 3, 6, 0, false, 3, {}, 1},
      {"back to 1 past the able members", 1, 6, 5, 0, false, 5, {}, 1},
      {"a large monster under the weapon range reaches the back", 0, 2, 6, 1, true, 4, {}, 5},
      {"a monster that is not large does not", 0, 2, 6, 1, false, 2, {}, 1},
      {"at random: 5 folds to 3, then 1", 2, 2, 6, 0, false, 1, {0.7f}, 1},
      {"at random: 6 folds to 2", 2, 2, 6, 0, false, 1, {0.9f}, 2},
      {"at random, a large monster anywhere", 2, 2, 6, 1, true, 1, {0.9f}, 6},
      {"no front-rank slot reads as one", 2, 0, 6, 0, false, 1, {0.9f}, 1},
  };
  for (const Case& c : cases) {
    settings::setMonsterTargeting(t, c.mode);
    // Written straight into the cell so that a case can put 0 there.
    t.SystemSettings(settings::kDirectAttackersCell) = c.front;
    state.ableCount = c.able;
    settings::setWeaponRangeUsed(t, c.weaponRange == 1);
    mon::setLarge(t, 0, c.large);
    draws(c.draws);
    EXPECT_EQ(tactics::advanceRotatingSlot(phase, tactics::monsterOf(t, 0), c.from), c.to) << c.what << " from " << c.from;
  }
}

TEST_F(TargetStep, SpellsBreathCallsFlightAndGazesLeaveTheSlot) {
  v.rotatingSlot = 1;
  // These kinds are the codes 1 to 5, between melee at 0 and nothing at 6. The empty script shows
  // that no ward is rolled for them either.
  for (int kind = ba::kActionSpell; kind <= ba::kActionGaze; ++kind) {
    EXPECT_EQ(step(ba::actionCode(kind, 2), {}), ba::actionCode(kind, 2));
    EXPECT_EQ(v.rotatingSlot, 1);
  }
}

TEST_F(TargetStep, WardingItemsOfTheNextSlotsAdventurer) {
  struct Case {
    const char* what;
    std::vector<int> carried;
    int code;
    std::vector<float> draws;
    int after;
  };
  // Each matching ward gets its own draw until one holds, and an item against another type costs
  // none. The code 2005 still counts as item 5. Action 10 aims at slot 1, yet the wards tested are
  // those of slot 2, the slot just reached.
  const std::vector<Case> cases{
      {"one ward, r x 10 < 5", {kWard}, 10, {0.4f}, 6},
      {"one ward, spared", {kWard}, 10, {0.6f}, 10},
      {"two wards, the second holds", {kWard, 2000 + kWard}, 10, {0.6f, 0.4f}, 6},
      {"two wards, both spared", {kWard, kWard}, 10, {0.6f, 0.6f}, 10},
      {"a ward against another type", {kOtherWard}, 10, {}, 10},
      {"nothing, warded: its target cleared", {kWard}, 16, {0.0f}, 6},
  };
  for (const Case& c : cases) {
    // The adventurer is the same in every case, so a second item from an earlier case has to be
    // taken away first.
    carry(2, {0, 0, 0, 0});
    carry(2, c.carried);
    v.rotatingSlot = 1;
    EXPECT_EQ(step(c.code, c.draws), c.after) << c.what;
    // The slot moves on whether or not a ward stops the member.
    EXPECT_EQ(v.rotatingSlot, 2) << c.what;
  }
}

TEST_F(TargetStep, AWardOfTheLastTypeIsItsWholePartAbove10000) {
  mon::setType(t, 0, 14);
  // The price is set before the flag of type 14, so the ward has to be recognised with a price of
  // 1234 beside it.
  items::setPrice(t, kWard, 1234);
  items::setMonsterTypeFlag(t, kWard, 14, true);
  carry(2, {kWard});
  v.rotatingSlot = 1;
  EXPECT_EQ(step(10, {0.0f}), 6);
}

}  // namespace
}  // namespace tarno::battle::test

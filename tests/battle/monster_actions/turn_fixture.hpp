// A fixture for one monster turn over the battle rig: group 0 of monster row 0
// ("ドラゴン") holds one able member of 30 HP, the party's slot values are
// rebuilt and no member ever makes a saving roll, slot 1's member has no
// items, 50 HP and luck 0 (no crisis avoidance), and a scripted random
// sequence names every draw. The spell routines record what they are given.
#pragma once

#include <array>
#include <vector>

#include "battle/monster_actions/monster_turn.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/parameter_block.hpp"
#include "party/slots.hpp"
#include "../battle_rig.hpp"

namespace tarno::battle::test {

namespace ba = data::battle;
namespace adv = data::adventurers;

struct TurnFixture {
  explicit TurnFixture(int action = ba::kActionNothing, platform::Script script = {}) : r(std::move(script)) {
    data::Tables& t = tables();
    for (int row = 0; row < 3; ++row) {
      for (int s = 1; s <= adv::kItemSlotCount; ++s) t.CharacterTable(row, adv::field::kFirstItemSlot + s - 1) = 0;
      adv::setAbility(t, row, 7, 0);
      t.CharacterTable(row, adv::field::kCondition) = adv::condition::kFit;
      t.CharacterTable(row, adv::field::kHitPoints) = 50;
      t.CharacterTable(row, adv::field::kMaxHitPoints) = 50;
    }
    t.ParameterBlock(data::pb::kAbilityScale) = 10;
    r.readyParty();
    r.placeGroup(0, 0, 1, 30, action);
    spells.learn = [this](Context& ctx) {
      const data::Tables& pt = ctx.tables;
      recounts.push_back({pt.ParameterBlock(data::pb::kCharacter), pt.ParameterBlock(data::pb::kSpellOrItem),
                          pt.ParameterBlock(data::pb::kRecountOnly)});
    };
  }

  data::Tables& tables() { return *r.tables; }
  int row(int slot = 1) { return party::memberRow(tables(), slot); }
  double character(int field, int slot = 1) { return tables().CharacterTable(row(slot), field); }
  /// Member 0 of group 0 takes its turn with exactly `draws`.
  void act(std::vector<float> draws, int m = 0) {
    r.random = Random::scripted(std::move(draws));
    monster_actions::act(r.ctx, state, spells, 0, m);
    EXPECT_EQ(r.random.scriptedUsed(), r.random.scriptedCount()) << "draws left over";
  }
  std::string name(int slot = 1) { return sjis::toUtf8(adv::name(tables(), row(slot))); }

  BattleRig r;
  BattleState state;
  magic::Spells spells;
  std::vector<std::array<double, 3>> recounts;  ///< character row, level, recount mark
};

}  // namespace tarno::battle::test

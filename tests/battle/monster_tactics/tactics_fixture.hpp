// One monster phase over the battle rig: no groups until a test forms them,
// every monster row plain (no pattern, ordinary intelligence), a party of
// three carrying nothing, three front-rank slots, no weapon range, both forms
// of the attack value, targets from the front in turn, tactics level 3.
#pragma once

#include <gtest/gtest.h>

#include "../battle_rig.hpp"
#include "battle/monster_tactics/phase.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/spells.hpp"

namespace tarno::battle::test {

struct TacticsTest : ::testing::Test {
  explicit TacticsTest(int party = 3) : r(platform::Script(), party) {
    namespace ba = data::battle;
    namespace adv = data::adventurers;
    for (int g = 0; g < ba::kGroups; ++g) ba::setGroupMonster(t, g, ba::kNoGroup);
    for (int row = 0; row < data::kMonsterCount; ++row) t.MonsterTable(row, 20) = 0;
    for (int s = 1; s <= party; ++s)
      for (int n = 0; n < adv::kItemSlotCount; ++n)
        t.CharacterTable(party::memberRow(t, s), adv::field::kFirstItemSlot + n) = 0;
    data::settings::setDirectAttackers(t, 3);
    data::settings::setArmourClassRule(t, 3);
    data::settings::setWeaponRangeUsed(t, false);
    data::settings::setMonsterTargeting(t, 0);
    state.tactics = 3;
    state.ableCount = party;
  }
  void draws(std::vector<float> values) { r.draws(std::move(values)); }
  /// No spell is in use but those a test gives.
  void clearSpells() {
    for (int s = 1; s <= 120; ++s) t.SpellTable(s, data::spells::field::kUseAndLearning) = 0;
  }
  /// Spell s in use: its level, effect kind, range, two numbers and who may cast it.
  void spell(int s, int level, int kind, int range, int first, int second, int casters = data::spells::kEveryone) {
    namespace sp = data::spells;
    t.SpellTable(s, sp::field::kUseAndLearning) = 1;
    t.SpellTable(s, sp::field::kLevelAndCost) = level + 10 * casters;
    sp::setEffectKind(t, s, kind);
    sp::setParameter(t, s, 1, range);
    sp::setParameter(t, s, 2, first);
    sp::setParameter(t, s, 3, second);
  }
  int action(int g, int m) const { return num::whole(data::battle::memberState(t, g, m, data::battle::member::kAction)); }

  BattleRig r;
  data::Tables& t = *r.tables;
  BattleState state;
  TacticsValues& v = state.monsterTactics;
  tactics::Phase phase{r.ctx, state};
};

}  // namespace tarno::battle::test

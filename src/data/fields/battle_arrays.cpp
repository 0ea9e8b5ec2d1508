/*
 * Books a monster's fall across the battle's work arrays and, given a killer, the roster.
 */
#include "data/fields/battle_arrays.hpp"

#include <algorithm>

#include "data/fields/adventurers.hpp"
#include "data/fields/monsters.hpp"

namespace tarno::data::battle {

void bookFall(Tables& t, int g, int m, int killerRow) {
  if (killerRow != kNobody) {
    Single& kills = t.CharacterTable(killerRow, adventurers::field::kKills);
    kills = kills + 1;
  }
  // The group must still hold a monster here: its row selects the experience added.
  setBattleExperience(t, battleExperience(t) + monsters::experience(t, groupMonster(t, g)));
  // Monster row 12 starts as 1200, so a first kill makes it 1201.
  setGroupStartMonster(t, g, groupStartMonster(t, g) + 1);
  setMemberState(t, g, m, member::kHitPoints, 0);
  setGroupSize(t, g, std::max(groupSize(t, g) - 1, 0));
}

}  // namespace tarno::data::battle

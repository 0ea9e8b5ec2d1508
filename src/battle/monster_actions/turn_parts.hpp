/// What the monster actions share: the acting member and its monster, the
/// texts of the message area, the rider line, the party panel's HP figure,
/// the crisis-avoidance roll and whether an item's protection is in force.
#pragma once

#include <string>
#include <string_view>

#include "battle/battle_state.hpp"
#include "core/random.hpp"
#include "data/fields/items.hpp"
#include "magic/spells.hpp"

namespace tarno::battle::monster_actions {

/// The acting member: group row g (0-3), member place m (0-8), and the
/// `MonsterTable` row of its group's monster.
struct Actor {
  int g = 0;
  int m = 0;
  int monster = 0;
};

/// One monster member's turn: what it works on and who acts.
struct MonsterTurn {
  Context& ctx;
  BattleState& state;
  const magic::Spells& spells;
  Actor actor;
};


/// Prints `text` at (column, row) in the colour in force.
void say(Context& ctx, int column, int row, std::string_view text);

/// The rider line: 45 blanks from column 24 of row 14, the cursor back at
/// its start and text colour 3.
void clearRiderLine(Context& ctx);

/// The HP of the member in party `slot` (1-8) on its panel line, four
/// places from column 55, in text colour 6.
void showPartyHitPoints(Context& ctx, int slot);

/// One roll of the crisis avoidance of roster row `row`'s seventh ability:
/// its percentage beats a draw × 100. A score outside 1-40 has no entry and
/// never avoids (the draw is made all the same).
bool avoidsCrisis(Context& ctx, int row);

/// Whether item `item` in a slot of state digit `stateDigit` lends its
/// protection `effect`: equipped, a belonging (which acts while carried),
/// or marked to act while carried.
bool protectionActs(const data::Tables& t, int item, int stateDigit, data::items::CarryEffect effect);

/// The state digit (thousands) of item slot `slot` of roster row `row`:
/// 0 carried, above 0 equipped.
int slotStateDigit(const data::Tables& t, int row, int slot);

}  // namespace tarno::battle::monster_actions

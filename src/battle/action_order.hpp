/// Who acts next in the action phase: initiative values from 300 down to 1,
/// at each value the party's side and then the groups 0-3, members 0-8 of a
/// side in order. A monster acts at its own value exactly; a party member
/// from its value on, at the first value where it may act, so that a member
/// passed over keeps its turn for the rest of the round.
#pragma once

#include <optional>

#include "core/random.hpp"
#include "data/tables.hpp"

namespace tarno::battle {

inline constexpr int kHighestInitiative = 300;

/// Where the action phase stands.
struct TurnCursor {
  int value = kHighestInitiative;
  int side = 0;    ///< 0 the party, g + 1 group g
  int member = 0;  ///< party slot row or group member place
};

/// One turn: a party slot row (side 0) or member m of group side − 1, at
/// initiative value `value`.
struct Turn {
  int side = 0;
  int member = 0;
  int value = 0;
};

/// The next turn from `cursor` on, leaving the cursor just past it; none
/// once value 1 is done. The party's side is passed over after a failed
/// escape. Reads the tables afresh at every test, since each action changes
/// them.
std::optional<Turn> nextTurn(const data::Tables& t, TurnCursor& cursor, bool escapeFailed);

/// In a mire, each member who fights or uses an item loses 3-5 points of
/// initiative (no lower bound: at 0 or below it does not act this round).
void mireInitiativeLoss(data::Tables& t, Random& random);

}  // namespace tarno::battle

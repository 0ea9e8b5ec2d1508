/// What a chest's trap does once it has gone off, kind by kind: poison,
/// damage, the alarm that calls monsters, paralysis and stone by class, the
/// teleport, lost items, spell points, years and ability points, and the
/// change into a spirit. The only texts are the deaths and the spirit.
#pragma once

#include "core/context.hpp"

namespace tarno::battle::chest {

/// What the trap left for the chest to do.
enum class TrapAfter {
  kOpen,   ///< the chest is opened anyway
  kAlarm,  ///< monsters were called: the chest is left for a further fight
};

/// The trap of kind `trap` (0-14) goes off; `victim` is the party slot of
/// the member who set it off and `floor` the battle's floor. Kind 5 sets
/// `pb::kChainedFight` to 1. A teleport to a floor without data ends the
/// program after the floor change's question (platform::ProgramEnd).
TrapAfter fireTrap(Context& ctx, int trap, int victim, int floor);

/// The member chosen by kind 13 loses one point of the ability in the
/// pair `high` (true: the hundreds pair) of `cell`; a pair at 0 stays 0.
double lowerAbilityPair(double cell, bool high);

}  // namespace tarno::battle::chest

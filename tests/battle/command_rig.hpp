// The command phase and the action phase over the battle rig: groups of
// monster row 0 set up by hand, the party's derived values built, and the
// phase run until it ends or the script runs out.
#pragma once

#include <optional>

#include "battle/command_phase.hpp"
#include "battle_rig.hpp"
#include "data/fields/battle_arrays.hpp"
#include "platform/program_end.hpp"
#include "party/slot_stats.hpp"

namespace tarno::battle::test {

struct CommandRig : BattleRig {
  /// `groups` groups of `size` members with 10 hit points each.
  explicit CommandRig(platform::Script script, int party = 3, int groups = 1, int size = 1) : BattleRig(std::move(script), party) {
    namespace ba = data::battle;
    data::Tables& t = *tables;
    for (int g = 0; g < ba::kGroups; ++g) {
      ba::setGroupMonster(t, g, g < groups ? 0 : ba::kNoGroup);
      ba::setGroupSize(t, g, g < groups ? size : 0);
      for (int m = 0; m < size && g < groups; ++m) {
        ba::setMemberState(t, g, m, ba::member::kHitPoints, 10);
        ba::setMemberState(t, g, m, ba::member::kMaxHitPoints, 10);
      }
    }
    party::rebuildSlotStats(t);
  }
  /// The phase's outcome, or nothing when the script ran out at a wait.
  std::optional<Commands> commands() {
    try {
      return runCommandPhase(ctx, state);
    } catch (const platform::ProgramEnd&) {
      return std::nullopt;
    }
  }
  int command(int slot) { return data::battle::slotValue(*tables, slot - 1, data::battle::slot::kCommand); }
  int target(int slot) { return data::battle::slotValue(*tables, slot - 1, data::battle::slot::kTarget); }
  BattleState state;
};

}  // namespace tarno::battle::test

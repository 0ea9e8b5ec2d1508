/// The party's command phase of a round: every member able to act is asked
/// in slot order what it will do, with back one, start over and the
/// message-time dialog; after the last member the party confirms, and the
/// accepted commands lead to the escape attempt, the test-play win or the
/// monsters' phase.
#pragma once

#include "battle/battle_state.hpp"
#include "core/site_ranges.hpp"

namespace tarno::battle {

/// The steps of the command phase; their values are the error sites.
enum class CommandStep {
  Phase = sites::kBattleCommands.first,
  Turn,
  Menu,
  MenuWait,
  Next,
  Confirm,
  Reset,
  Accept,
  Done,
};

static_assert(sites::keepsTo(sites::kBattleCommands, CommandStep::Phase, CommandStep::Done),
              "the command phase's steps keep to their site range");

/// Runs the command phase, the confirmation and, when a member chose to
/// run, the escape attempt.
Commands runCommandPhase(Context& ctx, BattleState& state);

/// The automatic hiding rule: a rear slot whose class the scenario lets
/// hide (the rear-attackers rule) may hide from then on.
bool mayHideInRear(const data::Tables& t, int slot);

/// The hiding state after command k is recorded from the menu.
int hideStateAfter(int hideState, int command);

/// The hiding state after back one or start over undoes a member's choice.
int hideStateUndone(int hideState);

}  // namespace tarno::battle

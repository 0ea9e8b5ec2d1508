/// The training grounds, entered from the town hub's guild entry: the
/// guild's menu, the creation of a new adventurer from its record to its
/// first spells, the roster with its operations, the experience table and
/// the scenario's rules. They work on the tables in memory alone; the
/// town's next save point writes what they changed.
#pragma once

#include "core/context.hpp"
#include "training/handovers.hpp"

namespace tarno::training {

/// How a visit to the training grounds ended.
enum class TrainOutcome {
  BackToTown,  ///< the menu's entry 0; the hub draws the town anew
};

/// Runs the training grounds from their menu until the menu's entry 0;
/// the sheet of a chosen adventurer through `handovers`.
TrainOutcome train(Context& ctx, const Handovers& handovers);

}  // namespace tarno::training

/// The training grounds, entered from the town hub's guild entry: the
/// guild's menu, the creation of a new adventurer from its record to its
/// first spells, and the roster list. They work on the tables in memory
/// alone; the town's next save point writes what they changed.
#pragma once

#include "core/context.hpp"

namespace tarno::training {

/// How a visit to the training grounds ended.
enum class TrainOutcome {
  BackToTown,  ///< the menu's entry 0; the hub draws the town anew
};

/// Runs the training grounds from their menu until the menu's entry 0.
TrainOutcome train(Context& ctx);

}  // namespace tarno::training

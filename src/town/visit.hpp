/// A visit to one of the town's facilities: the pub, the shop, the inn, the
/// temple or the castle.
/// The hub hands over to `visit`, which runs the facility's steps until it
/// is left and says how it was left.
#pragma once

#include "core/context.hpp"
#include "town/handovers.hpp"
#include "town/town_state.hpp"

namespace tarno::town {

/// The facilities by their entry in the town's menu.
enum class Facility { Pub = 1, Shop = 2, Inn = 3, Temple = 4, Castle = 5 };

/// How a visit ended.
enum class Outcome {
  BackToTown,          ///< the facility's own way out, its music closed
  LeftThroughChooser,  ///< the member chooser's "0", its music closed; the hub recounts first
};

/// Runs the visit from the facility's entrance until it is left.
/// `promptBlink` is the blink count of the key wait with a prompt row,
/// which goes on from wait to wait over the whole run.
Outcome visit(Context& ctx, Facility facility, TownState& state, int& promptBlink, const Handovers& handovers);

}  // namespace tarno::town

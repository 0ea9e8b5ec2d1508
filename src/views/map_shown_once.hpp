/// The map as a screen of its own, shown once: for the walk's map key and
/// for a locate spell that shows the floor once.
#pragma once

#include "core/context.hpp"

namespace tarno::views {

/// Draws the map for the call the tables describe (`mapCallOf`); when it is
/// a screen of its own, waits for a key or a click and clears the screen.
/// The spell's map effect, which only this showing was for, ends.
void showMapOnce(Context& ctx);

}  // namespace tarno::views

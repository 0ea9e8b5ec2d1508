/// What the training grounds hand to the subsystems that are not theirs:
/// the character sheet. The program's wiring puts the real sheet in, tests
/// put a recording fake in.
#pragma once

#include <functional>

#include "core/context.hpp"

namespace tarno::training {

struct Handovers {
  /// The sheet of a roster row, drawn from a cleared screen without a wait.
  std::function<void(Context&, int row)> sheet;
};

}  // namespace tarno::training

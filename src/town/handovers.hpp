/// What the town's facilities hand to the subsystems that are not theirs:
/// the character screen, the character sheet and the spells. The program's
/// wiring puts the real screens in, tests put scripted fakes in.
#pragma once

#include <functional>

#include "character/character_screen.hpp"
#include "core/context.hpp"
#include "magic/spells.hpp"

namespace tarno::town {

struct Handovers {
  /// The character screen in full, on the member in the place asked for, or
  /// asking for one (place 0). The town reads nothing of how it ended.
  std::function<character::ScreenEnd(Context&, character::ScreenRequest)> characterScreen;
  /// The sheet of a roster row, drawn without a wait.
  std::function<void(Context&, int row)> sheet;
  /// The spells' routines; the pub shows their reference.
  magic::Spells spells;
};

}  // namespace tarno::town

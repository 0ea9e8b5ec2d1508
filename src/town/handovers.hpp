/// What the town's facilities hand to the subsystems that are not theirs:
/// the character screen, the character sheet and the spells. The program's
/// wiring puts the real screens in, tests put scripted fakes in.
#pragma once

#include <functional>

#include "core/context.hpp"
#include "magic/spells.hpp"

namespace tarno::town {

struct Handovers {
  /// The character screen in full (`pb::kCharacterScreenMode` = 0), on the
  /// member in place INT(`pb::kClickY` / 1000), or asking for one when that
  /// is below 1000. The town reads nothing it leaves.
  std::function<void(Context&)> characterScreen;
  /// The sheet of roster row `pb::kCharacter`, drawn without a wait.
  std::function<void(Context&)> sheet;
  /// The spells' routines; the pub shows their reference.
  magic::Spells spells;
};

}  // namespace tarno::town

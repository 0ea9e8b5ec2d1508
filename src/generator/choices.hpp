/// What the user chose on the generator's question screen, and the scenario
/// kind the editor asked for. Every table phase of the generator reads these
/// and nothing else of the run.
#pragma once

namespace tarno::generator {

/// The scenario kind the editor asks for.
enum class Mode {
  Party = 1,          ///< a party of six: the baseline, then the party overlay
  OneAdventurer = 2,  ///< one adventurer: the baseline only
};

inline constexpr int kMaxDepth = 30;
inline constexpr int kMaxDifficulty = 9;

struct Choices {
  Mode mode = Mode::OneAdventurer;
  int depth = 1;       ///< floors, 1-30
  int difficulty = 0;  ///< 0-9
};

}  // namespace tarno::generator

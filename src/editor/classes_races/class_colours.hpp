/// The colours the class editor's screens print in.
#pragma once

namespace tarno::editor::classes_races {

inline constexpr int kQuestionColour = 7;
inline constexpr int kValueColour = 6;
inline constexpr int kRefusalColour = 3;
inline constexpr int kLabelColour = 13;

}  // namespace tarno::editor::classes_races

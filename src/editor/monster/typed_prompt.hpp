/// The monster editor's typed question on the prompt line: the prompt area
/// cleared, a hint on row 23, the question typed at (11, 22), asked again
/// until the answer is taken.
#pragma once

#include <optional>
#include <string_view>

#include "core/context.hpp"
#include "editor/number_picker.hpp"

namespace tarno::editor::monster {

/// What a typed answer may be: the exact text "0" for 0 where `zeroByText`
/// (the range then starts at 1, so a line that only reads as 0 is refused),
/// else the number read, rounded down, from `minimum` to `maximum`.
struct TypedRange {
  int minimum, maximum;
  bool zeroByText = false;
};

/// The whole number an answer gives under `range`, or nothing when it is
/// refused.
std::optional<int> typedValueIn(const TypedRange& range, const TypedAnswer& answer);

/// The hint "Input  min - max" standing at (19, 23).
std::string typedHint(int minimum, int maximum);

/// Clears the prompt area, prints `hint` at (19, 23) and asks `question`
/// (CP932) at (11, 22) until the answer lies in `range`; each refusal starts
/// again from the clear.
int askTyped(Context& ctx, std::string_view hint, std::string_view question, const TypedRange& range);

}  // namespace tarno::editor::monster

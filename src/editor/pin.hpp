/// The scenario's PIN as the editor asks for it: the notice that explains
/// it, the rule that reads a typed answer, and the prompt.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/context.hpp"

namespace tarno::platform {
class Screen;
}

namespace tarno::editor {

/// The largest PIN: eight digits.
inline constexpr std::int32_t kLargestPin = 99'999'999;

/// The four lines of advice about the PIN, in text colour 6.
void showPinNotice(platform::Screen& screen);

/// The PIN an answer gives: the number its first 8 bytes begin with (0 when
/// they begin with none), rounded to a whole number; nothing when that is
/// not 0 to 99,999,999, which no stored PIN could hold.
std::optional<std::int32_t> pinOfAnswer(std::string_view answer);

/// "暗証番号は ?  " at column 29, row 11 in text colour 7, asked again
/// without a message until the answer gives a PIN.
std::int32_t askPin(Context& ctx);

}  // namespace tarno::editor

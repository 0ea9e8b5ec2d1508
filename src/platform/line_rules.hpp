/// The rules a typed line obeys once Enter is pressed: blanks, quotes and
/// the refusal of answers the program's files could not hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarno::platform {

/// What the answer is used for.
enum class LineKind {
  Plain,     ///< numbers, choices, the PIN: refused with an unquoted comma or colon
  FileText,  ///< names, terms, texts that go into scenario files: also refused with a
             ///< comma or colon inside quotes, or a leading double quote
};

inline constexpr std::size_t kMaxLineBytes = 255;

/// The answer a typed line (CP932) gives, or nothing when it is refused. Single-byte blanks at both ends are dropped
/// (full-width ones kept); a line that begins with a double quote is taken up to the closing quote.
std::optional<std::string> acceptLine(std::string_view typed, LineKind kind);

}  // namespace tarno::platform

/// Cutting a stored text to a byte limit without leaving half a double-byte
/// character at its end.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tarno::data::files {

/// The first `limit` bytes of `text`. When the cut would split a double-byte
/// character, the character is dropped whole and a blank takes its lead
/// byte's place, so the result is still `limit` bytes long.
std::string cutText(std::string_view text, std::size_t limit);

}  // namespace tarno::data::files

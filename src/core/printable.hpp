/// Texts shown to a person that may hold names from anywhere: a file's, a
/// folder's, a path typed on a command line, a user's. Each such name passes
/// through `printable` once, where it enters a line or a box; the lines
/// themselves are written out as they were composed.
#pragma once

#include <string>
#include <string_view>

namespace tarno {

/// `name` with every byte that could act on a terminal or end a line shown
/// as `\x` and two lowercase hex digits: the C0 controls (below 0x20), 0x7F,
/// the C1 controls (U+0080 to U+009F, C2 80 to C2 9F in UTF-8) and each byte
/// that is not part of valid UTF-8, which a terminal may read as a C1
/// control of its own. Valid UTF-8 from U+00A0 up passes as it is, so a
/// Japanese name reads as it did. A backslash is not escaped: the result is
/// for a person to read, never to be turned back into the name.
std::string printable(std::string_view name);

}  // namespace tarno

/// Texts shown to a person that may hold names from anywhere: a file's, a
/// folder's, a path typed on a command line, a user's. Every line of
/// standard error and every message box shows them through these.
#pragma once

#include <string>
#include <string_view>

namespace tarno {

/// `line` with each control byte (below 0x20, and 0x7F) shown as `\x` and
/// two lowercase hex digits, so that no name in it can act on a terminal
/// or end the line and forge another. Bytes from 0x80 up pass as they are:
/// a name in UTF-8 or CP932 reads as it did.
std::string printable(std::string_view line);

/// `text`, whose lines are parted by '\n', with each line made printable and
/// the '\n' between them kept: for a text of several lines, as a message
/// box shows one.
std::string printableLines(std::string_view text);

}  // namespace tarno

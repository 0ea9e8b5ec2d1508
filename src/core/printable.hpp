/// Texts shown to a person that may hold names from anywhere: a file's, a
/// folder's, a path typed on a command line, a user's. Each such name passes
/// through `printable` once, where it enters a line or a box; the lines
/// themselves are written out as they were composed.
#pragma once

#include <string>
#include <string_view>

namespace tarno {

/// Where a name is shown: a line on standard error, read in the character
/// set of the terminal's locale, or a window's title or box, read as UTF-8.
enum class ShownIn { Terminal, Utf8 };

/// `name` with every byte that could act on a terminal, end a line or
/// reorder it shown as `\x` and two lowercase hex digits: the C0 controls
/// (below 0x20), 0x7F, the C1 controls (U+0080 to U+009F, C2 80 to C2 9F in
/// UTF-8), the bidirectional controls (U+202A to U+202E, U+2066 to U+2069),
/// the line and paragraph separators (U+2028, U+2029) and each byte that is
/// not part of valid UTF-8, which a terminal may read as a C1 control of its
/// own. Where the terminal does not read UTF-8, every byte from 0x80 up is
/// such a byte. Other UTF-8 from U+00A0 up passes as it is, so a Japanese
/// name reads as it did. A backslash is shown as `\x5c` too, so that the
/// result, typed with each `\xNN` as that byte, names what `name` names.
std::string printable(std::string_view name, ShownIn where = ShownIn::Terminal);

/// Whether the terminal reads UTF-8, for every later `printable`; until it
/// is set, it does. The one process-wide setting: set before any thread
/// starts.
void setTerminalIsUtf8(bool utf8);

/// Whether the character set of the locale the user chose (LC_ALL, LC_CTYPE
/// or LANG) is UTF-8. It sets LC_CTYPE from the environment a moment and
/// then back to "C", which the rest of the program keeps, so it is called
/// before any thread starts. A locale not installed is judged by the
/// character set its name gives.
bool localeIsUtf8();

/// Whether `locale`, a locale's name as "ja_JP.UTF-8@euro" or "C.utf8",
/// names UTF-8 as its character set.
bool namesUtf8(std::string_view locale);

}  // namespace tarno

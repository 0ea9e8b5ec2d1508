/// Shift-JIS (code page 932) text. The program keeps every text as CP932
/// bytes in a std::string and converts to UTF-8 only to draw a glyph or to
/// show a text in a test or a tool.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tarno::sjis {

/// True for the first byte of a two-byte character (81-9F, E0-FC).
bool isLeadByte(unsigned char byte);

/// The length in bytes (1 or 2) of the character that starts at `pos`. A lead
/// byte at the very end of the text counts as one byte.
std::size_t charLength(std::string_view text, std::size_t pos);

/// CP932 bytes to UTF-8. A byte sequence with no Unicode form becomes U+FFFD.
std::string toUtf8(std::string_view cp932);

/// UTF-8 to CP932 bytes. Characters with no CP932 form are dropped.
std::string fromUtf8(std::string_view utf8);

/// UTF-8 to CP932 bytes, or nothing when a character is malformed or has no
/// CP932 form: for texts typed by a person, which must not lose a character.
std::optional<std::string> fromUtf8Exactly(std::string_view utf8);

/// The Unicode code point of one CP932 character (1 or 2 bytes), or 0 when it
/// has none.
char32_t codePoint(std::string_view character);

/// The longest head of `text` of at most `limit` bytes that does not split a
/// two-byte character.
std::string_view cutToBytes(std::string_view text, std::size_t limit);

/// The column at which a text centred on `centre` starts: centre − INT(bytes / 2),
/// and 0 for a text too long to centre.
int centredColumn(int centre, std::string_view text);

}  // namespace tarno::sjis

namespace tarno::literals {
/// Japanese texts written readably in the source: "メニュー"_sj is the CP932
/// form of the UTF-8 literal.
std::string operator""_sj(const char* utf8, std::size_t length);
}  // namespace tarno::literals

#include "core/printable.hpp"

#include <langinfo.h>

#include <cctype>
#include <clocale>
#include <cstdlib>

namespace tarno {

namespace {

constexpr unsigned char kFirstPrinted = 0x20;
constexpr unsigned char kDelete = 0x7F;
/// The first code point past the C1 controls.
constexpr char32_t kFirstPrintedAbove = 0xA0;
constexpr std::string_view kHexDigits = "0123456789abcdef";

bool terminalIsUtf8 = true;

/// Whether `point` ends a line or changes the order in which a terminal or
/// a window shows the characters after it.
bool movesText(char32_t point) {
  return (point >= 0x2028 && point <= 0x202E) || (point >= 0x2066 && point <= 0x2069);
}

/// The length of the valid UTF-8 sequence of two bytes or more that starts
/// `text`, holding a code point from U+00A0 up that `movesText` does not
/// name; 0 where none does (an overlong form, a surrogate, a code point past
/// U+10FFFF or a cut sequence is not valid).
std::size_t printedSequence(std::string_view text) {
  const unsigned char lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t point = 0;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    point = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    point = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    point = lead & 0x07;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const unsigned char next = static_cast<unsigned char>(text[i]);
    if ((next & 0xC0) != 0x80) return 0;
    point = point << 6 | (next & 0x3F);
  }
  constexpr char32_t kLeast[] = {0, 0, kFirstPrintedAbove, 0x800, 0x10000};
  const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  return point >= kLeast[length] && !surrogate && point <= 0x10FFFF && !movesText(point) ? length : 0;
}

/// Whether `codeset`, a character set's name, names UTF-8: "UTF-8" and
/// "utf8" do, in any case.
bool isUtf8(std::string_view codeset) {
  std::string folded;
  for (const char c : codeset) {
    if (c != '-') folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return folded == "utf8";
}

}  // namespace

std::string printable(std::string_view name, ShownIn where) {
  const bool utf8 = where == ShownIn::Utf8 || terminalIsUtf8;
  std::string shown;
  shown.reserve(name.size());
  for (std::size_t at = 0; at < name.size();) {
    const unsigned char byte = static_cast<unsigned char>(name[at]);
    if (byte >= kFirstPrinted && byte < kDelete && byte != '\\') {
      shown.push_back(name[at++]);
    } else if (const std::size_t length = byte > kDelete && utf8 ? printedSequence(name.substr(at)) : 0;
               length > 0) {
      shown.append(name.substr(at, length));
      at += length;
    } else {
      shown.append("\\x").append(1, kHexDigits[byte >> 4]).append(1, kHexDigits[byte & 0xF]);
      ++at;
    }
  }
  return shown;
}

void setTerminalIsUtf8(bool utf8) { terminalIsUtf8 = utf8; }

bool localeIsUtf8() {
  if (std::setlocale(LC_CTYPE, "") != nullptr) {
    const bool utf8 = isUtf8(nl_langinfo(CODESET));
    std::setlocale(LC_CTYPE, "C");
    return utf8;
  }
  // The variables in the order the C library reads them.
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return namesUtf8(value);
  }
  return false;
}

bool namesUtf8(std::string_view locale) {
  const std::size_t dot = locale.find('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view codeset = locale.substr(dot + 1);
  return isUtf8(codeset.substr(0, codeset.find('@')));
}

}  // namespace tarno

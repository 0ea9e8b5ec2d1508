#include "core/sjis.hpp"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <optional>

namespace tarno::sjis {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Half-width katakana are single bytes A1-DF, U+FF61-U+FF9F.
constexpr unsigned char kFirstKana = 0xA1;
constexpr unsigned char kLastKana = 0xDF;
constexpr char32_t kFirstKanaCodePoint = 0xFF61;

bool isKana(unsigned char byte) { return byte >= kFirstKana && byte <= kLastKana; }

// One iconv descriptor, kept for the thread's life (opening one costs far
// more than a character's conversion, and screens draw characters one at a
// time). Double-byte characters go through it one at a time, so that a
// character with no mapping costs only itself and the ASCII and kana fast
// paths never touch the tables.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
  ~Converter() {
    if (ok()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  // Converts all of `in`; false when any of it has no form in the target.
  template <std::size_t N>
  bool convert(std::string_view in, std::array<char, N>& out, std::size_t& written) {
    if (!ok()) return false;
    iconv(cd_, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());  // iconv's signature; it does not write the input
    std::size_t inLeft = in.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const bool done = iconv(cd_, &inPtr, &inLeft, &outPtr, &outLeft) != static_cast<std::size_t>(-1) && inLeft == 0;
    written = out.size() - outLeft;
    return done;
  }

 private:
  bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
  iconv_t cd_;
};

Converter& toUnicodeConverter() {
  thread_local Converter converter("UTF-32LE", "CP932");
  return converter;
}

Converter& toCp932Converter() {
  thread_local Converter converter("CP932", "UTF-32LE");
  return converter;
}

// UTF-32LE spelled out byte by byte, so the host's byte order never matters.
std::array<char, 4> utf32le(char32_t cp) {
  return {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF), static_cast<char>((cp >> 16) & 0xFF),
          static_cast<char>((cp >> 24) & 0xFF)};
}

// The code point of a one-byte character, 0 if none.
char32_t decodeSingle(unsigned char byte) {
  if (byte < 0x80) return byte;  // ASCII, 5C and 7E included
  if (isKana(byte)) return kFirstKanaCodePoint + (byte - kFirstKana);
  return 0;
}

// The code point of the character `bytes` (as charLength cuts it), 0 if none.
char32_t decode(Converter& toUnicode, std::string_view bytes) {
  if (bytes.size() == 1) return decodeSingle(static_cast<unsigned char>(bytes[0]));
  std::array<char, 8> out{};
  std::size_t written = 0;
  if (!toUnicode.convert(bytes, out, written) || written != 4) return 0;
  char32_t cp = 0;
  for (int i = 3; i >= 0; --i) cp = (cp << 8) | static_cast<unsigned char>(out[static_cast<std::size_t>(i)]);
  return cp;
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Reads one UTF-8 sequence at `pos` and advances past it. Returns 0 for a
// malformed sequence, after skipping one byte.
char32_t readUtf8(std::string_view text, std::size_t& pos) {
  const auto first = static_cast<unsigned char>(text[pos++]);
  if (first < 0x80) return first;
  std::size_t extra = 0;
  char32_t cp = 0;
  if ((first & 0xE0) == 0xC0) {
    extra = 1;
    cp = first & 0x1F;
  } else if ((first & 0xF0) == 0xE0) {
    extra = 2;
    cp = first & 0x0F;
  } else if ((first & 0xF8) == 0xF0) {
    extra = 3;
    cp = first & 0x07;
  } else {
    return 0;
  }
  if (text.size() - pos < extra) return 0;
  for (std::size_t i = 0; i < extra; ++i) {
    if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (static_cast<unsigned char>(text[pos + i]) & 0x3F);
  }
  pos += extra;
  return cp;
}

}  // namespace

bool isLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

std::size_t charLength(std::string_view text, std::size_t pos) {
  return isLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() ? 2 : 1;
}

std::string toUtf8(std::string_view cp932) {
  Converter& toUnicode = toUnicodeConverter();
  std::string out;
  out.reserve(cp932.size() * 3 / 2);
  for (std::size_t pos = 0; pos < cp932.size();) {
    const std::size_t length = charLength(cp932, pos);
    const std::string_view character = cp932.substr(pos, length);
    const char32_t cp = decode(toUnicode, character);
    // NUL is a real character; 0 from decode otherwise means "no mapping".
    appendUtf8(out, cp != 0 || character[0] == '\0' ? cp : kReplacement);
    pos += length;
  }
  return out;
}

namespace {

/// UTF-8 to CP932; nothing when `exact` and a character is malformed or has no
/// CP932 form, else such characters are dropped.
std::optional<std::string> convertUtf8(std::string_view utf8, bool exact) {
  Converter& toCp932 = toCp932Converter();
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const char32_t cp = readUtf8(utf8, pos);
    if (cp < 0x80) {
      if (cp != 0 || utf8[start] == '\0') {
        out += static_cast<char>(cp);
      } else if (exact) {
        return std::nullopt;
      }
      continue;
    }
    if (cp >= kFirstKanaCodePoint && cp <= kFirstKanaCodePoint + (kLastKana - kFirstKana)) {
      out += static_cast<char>(kFirstKana + (cp - kFirstKanaCodePoint));
      continue;
    }
    const std::array<char, 4> in = utf32le(cp);
    std::array<char, 4> bytes{};
    std::size_t written = 0;
    if (toCp932.convert({in.data(), in.size()}, bytes, written)) {
      out.append(bytes.data(), written);
    } else if (exact) {
      return std::nullopt;
    }
  }
  return out;
}

}  // namespace

std::string fromUtf8(std::string_view utf8) { return *convertUtf8(utf8, false); }

std::optional<std::string> fromUtf8Exactly(std::string_view utf8) { return convertUtf8(utf8, true); }

char32_t codePoint(std::string_view character) {
  if (character.empty()) return 0;
  const std::string_view bytes = character.substr(0, charLength(character, 0));
  // Most characters drawn are single bytes: they need no converter at all.
  if (bytes.size() == 1) return decodeSingle(static_cast<unsigned char>(bytes[0]));
  Converter& toUnicode = toUnicodeConverter();
  return decode(toUnicode, bytes);
}

std::string_view cutToBytes(std::string_view text, std::size_t limit) {
  std::size_t end = 0;
  while (end < text.size()) {
    const std::size_t length = charLength(text, end);
    if (end + length > limit) break;
    end += length;
  }
  return text.substr(0, end);
}

int centredColumn(int centre, std::string_view text) {
  // A text too long to centre (a hand-edited file) starts at the left edge.
  return std::max(0, centre - static_cast<int>(text.size() / 2));
}

}  // namespace tarno::sjis

namespace tarno::literals {
std::string operator""_sj(const char* utf8, std::size_t length) { return sjis::fromUtf8({utf8, length}); }
}  // namespace tarno::literals

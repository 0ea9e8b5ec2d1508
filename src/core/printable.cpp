#include "core/printable.hpp"

namespace tarno {

namespace {

constexpr unsigned char kFirstPrinted = 0x20;
constexpr unsigned char kDelete = 0x7F;
constexpr std::string_view kHexDigits = "0123456789abcdef";

}  // namespace

std::string printable(std::string_view line) {
  std::string shown;
  shown.reserve(line.size());
  for (const char c : line) {
    const unsigned char byte = static_cast<unsigned char>(c);
    if (byte >= kFirstPrinted && byte != kDelete) {
      shown.push_back(c);
    } else {
      shown.append("\\x").append(1, kHexDigits[byte >> 4]).append(1, kHexDigits[byte & 0xF]);
    }
  }
  return shown;
}

std::string printableLines(std::string_view text) {
  std::string shown;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos; start = end + 1) {
    shown.append(printable(text.substr(start, end - start))).push_back('\n');
  }
  shown += printable(text.substr(start));
  return shown;
}

}  // namespace tarno

#include "platform/line_rules.hpp"

#include "core/sjis.hpp"

namespace tarno::platform {
namespace {

std::string_view trimBlanks(std::string_view text) {
  // Only single-byte blanks: a full-width blank (81 40) is part of the answer,
  // and no trail byte is ever 0x20, so trimming bytes is safe.
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

bool holdsSeparator(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); i += sjis::charLength(text, i)) {
    if (text[i] == ',' || text[i] == ':') return true;
  }
  return false;
}

}  // namespace

std::optional<std::string> acceptLine(std::string_view typed, LineKind kind) {
  const std::string_view line = trimBlanks(typed);
  if (line.empty() || line.front() != '"') {
    if (holdsSeparator(line)) return std::nullopt;
    return std::string(line);
  }
  // A leading quote: the answer runs to the closing quote, and separators
  // inside are part of it. Only blanks may follow the closing quote.
  if (kind == LineKind::FileText) return std::nullopt;
  const std::string_view rest = line.substr(1);
  const std::size_t close = rest.find('"');
  if (close == std::string_view::npos) return std::string(rest);
  if (!trimBlanks(rest.substr(close + 1)).empty()) return std::nullopt;
  return std::string(rest.substr(0, close));
}

}  // namespace tarno::platform

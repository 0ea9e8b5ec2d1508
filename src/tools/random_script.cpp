/*
 * Scans a text once from front to back and collects the numbers in it as floats, counting lines so
 * that a refusal can name the place. The first bad word throws, so no partial list is returned.
 */
#include "tools/random_script.hpp"

#include <charconv>
#include <string>

#include "core/printable.hpp"
#include "tools/options.hpp"

namespace tarno::tools {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

/// The draw `word` stands for; the generator keeps single precision, so a
/// number that rounds up to 1 there is refused as well.
float drawOf(std::string_view word, int line) {
  double v = 0;
  const auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
  // The comparison is negated so that "nan", which from_chars accepts, is refused too. 0.99999999
  // is below 1 as a double but becomes 1.0f, hence the cast before comparing.
  if (ec != std::errc{} || end != word.data() + word.size() || !(v >= 0 && static_cast<float>(v) < 1.0f)) {
    throw UsageError("random line " + std::to_string(line) + ": \"" + printable(word) +
                     "\" is not a number from 0 to below 1");
  }
  return static_cast<float>(v);
}

}  // namespace

std::vector<float> readRandomScript(std::string_view text) {
  std::vector<float> draws;
  int line = 1;
  for (std::size_t pos = 0; pos < text.size();) {
    const char c = text[pos];
    if (c == '\n') {
      ++line;
      ++pos;
    } else if (isBlank(c)) {
      ++pos;
    } else if (c == '#') {
      // Stops on the line break and not after it, so the branch above still counts the line.
      pos = text.find('\n', pos);
      if (pos == std::string_view::npos) break;
    } else {
      // A "#" ends a word without a blank before it: "0.5#x" gives 0.5.
      std::size_t end = pos;
      while (end < text.size() && !isBlank(text[end]) && text[end] != '\n' && text[end] != '#') ++end;
      draws.push_back(drawOf(text.substr(pos, end - pos), line));
      pos = end;
    }
  }
  return draws;
}

}  // namespace tarno::tools

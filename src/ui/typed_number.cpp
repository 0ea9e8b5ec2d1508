/*
 * Reads a number from the start of a typed answer and ignores what follows it; an answer that is
 * empty, blank or starts with no number counts as 0.
 */
#include "ui/typed_number.hpp"

#include <cstdlib>
#include <string>

namespace tarno::ui {
namespace {

bool isDigit(std::string_view s, std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

/// The longest start of `s` that reads as a number, with D written as E;
/// "" when none.
std::string numberPrefix(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t digitsStart = i;
  while (isDigit(s, i)) ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (isDigit(s, i)) ++i;
  }
  // At least one digit is needed: "-", "." and "-." give nothing, while "5." and ".5" pass.
  if (i == digitsStart || (i == digitsStart + 1 && s[digitsStart] == '.')) return {};
  std::size_t end = i;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    // An exponent counts only with a digit: "2D3" becomes "2E3", but "1E+" is cut to "1".
    if (isDigit(s, j)) {
      while (isDigit(s, j)) ++j;
      end = j;
    }
  }
  std::string text(s.substr(0, end));
  for (char& c : text) {
    if (c == 'D' || c == 'd') c = 'E';
  }
  return text;
}

}  // namespace

double typedValue(std::string_view answer) {
  const std::size_t start = answer.find_first_not_of(' ');
  if (start == std::string_view::npos) return 0;
  const std::string number = numberPrefix(answer.substr(start));
  return number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
}

}  // namespace tarno::ui

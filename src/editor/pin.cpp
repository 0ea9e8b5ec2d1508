#include "editor/pin.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/sjis.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;

constexpr std::size_t kPinBytes = 8;

bool isDigit(std::string_view s, std::size_t i) { return i < s.size() && s[i] >= '0' && s[i] <= '9'; }

/// The longest start of `s` that reads as a number (sign, digits, point,
/// fraction, exponent with E or D), with D written as E; "" when none.
std::string numberPrefix(std::string_view s) {
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  const std::size_t digitsStart = i;
  while (isDigit(s, i)) ++i;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (isDigit(s, i)) ++i;
  }
  if (i == digitsStart || (i == digitsStart + 1 && s[digitsStart] == '.')) return {};
  std::size_t end = i;
  if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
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

void showPinNotice(platform::Screen& screen) {
  screen.setColour(6);
  ui::printAt(screen, 29, 15, "８桁以下の正の整数です"_sj);
  ui::printAt(screen, 23, 18, "設定しないときは０を入力して下さい"_sj);
  ui::printAt(screen, 21, 21, "一度暗証番号を設定すると,その数字を忘れた場合"_sj);
  ui::printAt(screen, 19, 23, "シナリオの修正はできなくなりますので注意して下さい"_sj);
}

std::optional<std::int32_t> pinOfAnswer(std::string_view answer) {
  const std::string number = numberPrefix(answer.substr(0, std::min(answer.size(), kPinBytes)));
  const double value = number.empty() ? 0.0 : std::round(std::strtod(number.c_str(), nullptr));
  if (!(value >= 0 && value <= kLargestPin)) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::int32_t askPin(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    screen.setColour(7);
    screen.locate(29, 11);
    if (const std::optional<std::int32_t> pin = pinOfAnswer(ctx.io.lineInput("暗証番号は ?  "_sj))) return *pin;
    ui::printAt(screen, 29, 11, std::string(50, ' '));
  }
}

}  // namespace tarno::editor

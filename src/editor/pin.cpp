/*
 * Reads a PIN from a typed line, asking again until the answer passes one rule, which other
 * callers can apply to their own prompt.
 */
#include "editor/pin.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/sjis.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/typed_number.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;

constexpr std::size_t kPinBytes = 8;

}  // namespace

void showPinNotice(platform::Screen& screen) {
  screen.setColour(6);
  ui::printAt(screen, 29, 15, "８桁以下の正の整数です"_sj);
  ui::printAt(screen, 23, 18, "設定しないときは０を入力して下さい"_sj);
  ui::printAt(screen, 21, 21, "一度暗証番号を設定すると,その数字を忘れた場合"_sj);
  ui::printAt(screen, 19, 23, "シナリオの修正はできなくなりますので注意して下さい"_sj);
}

std::optional<std::int32_t> pinOfAnswer(std::string_view answer) {
  const double value = std::round(ui::typedValue(answer.substr(0, std::min(answer.size(), kPinBytes))));
  // The negated test refuses a NaN too, and it comes before the cast so that the value fits. An
  // answer of 12.5 rounds to 13; of ten typed digits the last two are not read.
  if (!(value >= 0 && value <= kLargestPin)) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

std::int32_t askPin(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    screen.setColour(7);
    screen.locate(29, 11);
    // Tests that there is a PIN, not its value: 0 is an answer and ends the loop.
    if (const std::optional<std::int32_t> pin = pinOfAnswer(ctx.io.lineInput("暗証番号は ?  "_sj))) return *pin;
    ui::printAt(screen, 29, 11, std::string(50, ' '));
  }
}

}  // namespace tarno::editor

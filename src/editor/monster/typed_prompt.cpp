#include "editor/monster/typed_prompt.hpp"

#include <cmath>
#include <string>

#include "editor/monster/sheet.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::monster {

std::optional<int> typedValueIn(const TypedRange& range, const TypedAnswer& answer) {
  if (range.zeroByText && answer.text == "0") return 0;
  // Rounded down before the range test: the value goes into a digit group
  // with others below it, which holds whole numbers only.
  const double v = std::floor(answer.value);
  if (v < range.minimum || v > range.maximum) return std::nullopt;
  return static_cast<int>(v);
}

std::string typedHint(int minimum, int maximum) {
  return "Input  " + std::to_string(minimum) + " - " + std::to_string(maximum);
}

int askTyped(Context& ctx, std::string_view hint, std::string_view question, const TypedRange& range) {
  for (;;) {
    clearPrompt(ctx);
    ui::printAt(ctx.io.screen(), 19, 23, hint);
    if (const auto v = typedValueIn(range, askTypedLine(ctx, 11, 22, question))) return *v;
  }
}

}  // namespace tarno::editor::monster

/*
 * Asks for a whole number within a range, either on a grid of boxes to click or as a typed line,
 * and returns only once it has a valid one. Drawing and hit-testing share one layout: quotient and
 * remainder by the boxes a row place a value, and a click's row and column give it back. The hit
 * test knows nothing of the range asked for, so the click loop drops values outside it.
 */
#include "editor/spell/pads.hpp"

#include <cmath>

#include "core/sjis.hpp"
#include "data/line_format.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/typed_number.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;

constexpr int kHintRow = 23;
constexpr int kAnswerRow = 22;

// With seven boxes a row, 16 goes to column 2 of row 2. One-digit labels and 100 are shifted to
// suit their width.
void drawPlace(platform::Screen& screen, const Pad& pad, int v) {
  const int x = pad.left + pad.pitchX * (v % pad.perRow);
  const int y = pad.top + pad.pitchY * (v / pad.perRow);
  ui::drawButton(screen, x, y, x + pad.boxWidth, y + pad.boxHeight);
  const int shift = v < 10 ? pad.shiftBelowTen : v == 100 ? pad.shiftAtHundred : 0;
  screen.graphicText(x + pad.labelDx + shift, y + pad.labelDy, data::singleText(static_cast<float>(v)), 13,
                     pad.magnification, pad.magnification);
}

int pickOnPad(Context& ctx, const Pad& pad, int minimum, int maximum) {
  for (int v = minimum; v <= maximum; ++v) drawPlace(ctx.io.screen(), pad, v);
  return ui::waitForMeaning(
      ctx, [](const std::string&) -> std::optional<int> { return std::nullopt; },
      [&](ui::Click c) -> std::optional<int> {
        // A miss comes back as -1 and is refused as below `minimum`, which must therefore be 0 or
        // more.
        const int v = padValueAt(pad, c.x, c.y);
        if (v < minimum || v > maximum) return std::nullopt;
        return v;
      });
}

int typeOnPad(Context& ctx, const Pad& pad, int minimum, int maximum) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    screen.setColour(6);
    ui::printAt(screen, pad.hintColumn, kHintRow,
                "Input "_sj + data::printedNumber(minimum) + "-" + data::printedNumber(maximum));
    screen.locate(pad.answerColumn, kAnswerRow);
    // Rounded down before the range test: every caller packs the number
    // into a digit group, which holds whole numbers only.
    const double v = std::floor(ui::typedValue(ctx.io.lineInput("")));
    if (v >= minimum && v <= maximum) return static_cast<int>(v);
  }
}

}  // namespace

int padValueAt(const Pad& pad, int x, int y) {
  if (x < pad.clickLeft || x > pad.clickRight || y < pad.clickTop || y > pad.clickBottom) return -1;
  // Whole-number division gives the strip between two rows to a row, whereas a click between two
  // columns matches no box and yields -1.
  const int row = (y - pad.rowBase) / pad.pitchY;
  for (int c = 0; c < pad.perRow; ++c) {
    const int left = pad.left + pad.pitchX * c;
    if (x >= left && x <= left + pad.boxWidth) return pad.perRow * row + c;
  }
  return -1;
}

int askOnPad(Context& ctx, const Pad& pad, int minimum, int maximum, bool typed) {
  return typed ? typeOnPad(ctx, pad, minimum, maximum) : pickOnPad(ctx, pad, minimum, maximum);
}

}  // namespace tarno::editor::spell

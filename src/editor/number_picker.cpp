/*
 * Takes a whole number within a range, from a click on a grid of numbered boxes or from a typed
 * line, and repeats until the range test passes. The table-driven entry reads its limits and its
 * choice of way from parameter cells and writes the answer over the cell that held the minimum, so
 * the minimum must be stored afresh before each pick. One grid description serves the drawing, the
 * hit tests and the place lookups, which keeps a box and its click area together.
 */
#include "editor/number_picker.hpp"

#include <cmath>
#include <string>
#include <utility>

#include "data/editor_parameter_block.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/typed_number.hpp"
#include "ui/waits.hpp"

namespace tarno::editor {
namespace {

namespace pb = data::pb;
namespace epb = data::epb;

constexpr int kTypedEntry = 2;
constexpr int kHintColumn = 29;

/// Seventeen places a row from (16, 202), 36 pixels apart, 0-101 within
/// reach; the rows take the bands from y 196 + 36r.
const NumberedGrid kPickerGrid{.first = 0,
                               .step = 1,
                               .count = 102,
                               .perLine = 17,
                               .left = 16,
                               .top = 202,
                               .across = 36,
                               .down = 36,
                               .width = 30,
                               .height = 24,
                               .labelOffset = 4,
                               .widerLabelOffset = 0,
                               .labelColour = 13,
                               .hundredLabelOffset = -4,
                               .labelDown = 3,
                               .labelSize = 1,
                               .bandTop = 196,
                               .reach = platform::Rect{16, 202, 622, 406},
                               .edgesChoose = false};

// With typed entry the click cells hold a text column and row, not pixels; a field on row 10 gets
// its hint on row 11.
int pickTyped(Context& ctx, int minimum, int maximum) {
  data::Tables& t = ctx.tables;
  const int column = static_cast<int>(t.ParameterBlock(pb::kClickX));
  const int row = static_cast<int>(t.ParameterBlock(pb::kClickY));
  return typeNumber(ctx, TypedPrompt{"Input", kHintColumn, row + 1, {column, row}, std::nullopt}, minimum, maximum);
}

}  // namespace

int clickNumber(Context& ctx, const NumberedGrid& grid, int minimum, int maximum) {
  drawNumberedGrid(ctx.io.screen(), grid, minimum, maximum);
  return ui::waitForMeaning(
      ctx, [](const std::string&) -> std::optional<int> { return std::nullopt; },
      [&](ui::Click c) -> std::optional<int> {
        const std::optional<int> v = numberAt(grid, c.x, c.y);
        // numberAt also answers for places where no box was drawn: with a range of 3 to 9, a click
        // on the place of 12 gives 12 and is refused here.
        if (!v || *v < minimum || *v > maximum) return std::nullopt;
        return v;
      });
}

int typeNumber(Context& ctx, const TypedPrompt& prompt, int minimum, int maximum) {
  platform::Screen& screen = ctx.io.screen();
  // Only a number in the range leaves the loop, so minimum must not exceed maximum.
  for (;;) {
    if (prompt.colour) screen.setColour(*prompt.colour);
    ui::printAt(screen, prompt.hintColumn, prompt.hintRow,
                std::string(prompt.lead) + data::printedNumber(minimum) + "-" + data::printedNumber(maximum));
    screen.locate(prompt.answer.column, prompt.answer.row);
    // A fraction is rounded down before the range test: the callers pack
    // the number into digit groups, which hold whole numbers only.
    const double v = std::floor(ui::typedValue(ctx.io.lineInput("")));
    // The test runs on the double, so a huge answer is refused before the cast could overflow.
    // With a range of 1 to 20, 20.9 gives 20, while 0.5 gives 0 and is asked again.
    if (v >= minimum && v <= maximum) return static_cast<int>(v);
  }
}

int pickOnPad(Context& ctx, const NumberPad& pad, int minimum, int maximum, bool typed) {
  return typed ? typeNumber(ctx, pad.typed, minimum, maximum) : clickNumber(ctx, pad.grid, minimum, maximum);
}

// Value 20 has column 3 and row 1, so its outline runs from (124, 238) to (154, 262). The value is
// not checked; it must be 0 to 101.
platform::Rect gridPlace(int v) {
  const BoxPlace box = boxPlace(kPickerGrid, v - kPickerGrid.first);
  return {box.left, box.top, box.right, box.bottom};
}

// A range of one value draws one box, and none when v is off the grid.
void drawGridValue(platform::Screen& screen, int v) { drawNumberedGrid(screen, kPickerGrid, v, v); }

int gridValueAt(int x, int y) { return numberAt(kPickerGrid, x, y).value_or(-1); }

void drawGridPlace(platform::Screen& screen, int v, std::string_view label, int labelShift) {
  drawBoxLabelled(screen, kPickerGrid, v - kPickerGrid.first, label, labelShift);
}

int gridLabelShift(int v) { return labelOffsetOf(kPickerGrid, v); }

void pickNumber(Context& ctx) {
  data::Tables& t = ctx.tables;
  const int minimum = static_cast<int>(t.EditorParameterBlock(epb::kPickedNumber));
  const int maximum = static_cast<int>(t.EditorParameterBlock(epb::kPickerMaximum));
  const bool typed = t.ParameterBlock(pb::kClickFlag).value() == kTypedEntry;
  t.EditorParameterBlock(epb::kPickedNumber) =
      typed ? pickTyped(ctx, minimum, maximum) : clickNumber(ctx, kPickerGrid, minimum, maximum);
}

int pickNumberAt(Context& ctx, int minimum, int maximum, std::optional<TypedCell> typedAt) {
  constexpr int kGridEntry = 0;
  data::Tables& t = ctx.tables;
  t.EditorParameterBlock(epb::kPickedNumber) = minimum;
  t.EditorParameterBlock(epb::kPickerMaximum) = maximum;
  if (typedAt) {
    t.ParameterBlock(pb::kClickFlag) = kTypedEntry;
    t.ParameterBlock(pb::kClickX) = typedAt->column;
    t.ParameterBlock(pb::kClickY) = typedAt->row;
  } else {
    // A 2 left by an earlier typed pick would otherwise send this one to the prompt.
    t.ParameterBlock(pb::kClickFlag) = kGridEntry;
  }
  pickNumber(ctx);
  return static_cast<int>(std::floor(t.EditorParameterBlock(epb::kPickedNumber).value()));
}

TypedAnswer askTypedLine(Context& ctx, int column, int row, std::string_view prompt, int colour) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(colour);
  screen.locate(column, row);
  std::string text = ctx.io.lineInput(prompt);
  // Worked out before the text is moved into the answer.
  const double value = ui::typedValue(text);
  return {std::move(text), value};
}

// The text is dropped, so an empty line and a typed 0 look alike to the caller.
double askNumber(Context& ctx, int column, int row, std::string_view prompt, int colour) {
  return askTypedLine(ctx, column, row, prompt, colour).value;
}

}  // namespace tarno::editor

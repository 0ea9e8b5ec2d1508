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
constexpr int kPerRow = 17;
constexpr int kPitch = 36;
constexpr int kLeft = 16;
constexpr int kTop = 202;
constexpr int kBoxWidth = 30;
constexpr int kBoxHeight = 24;
constexpr int kRightmost = 622;  ///< the grid's click bounds; the boxes decide across
constexpr int kLowest = 406;
constexpr int kRowBandStart = 196;  ///< row r takes y from 196 + 36r to 231 + 36r
constexpr int kHintColumn = 29;

int columnOf(int v) { return v % kPerRow; }
int rowOf(int v) { return v / kPerRow; }

void drawBox(platform::Screen& screen, int v) {
  drawGridPlace(screen, v, data::singleText(static_cast<float>(v)), gridLabelShift(v));
}

int pickOnGrid(Context& ctx, int minimum, int maximum) {
  data::Tables& t = ctx.tables;
  for (int v = minimum; v <= maximum; ++v) drawBox(ctx.io.screen(), v);
  for (;;) {
    if (!ui::waitForInput(ctx).clicked) continue;
    const int v = gridValueAt(static_cast<int>(t.ParameterBlock(pb::kClickX)), static_cast<int>(t.ParameterBlock(pb::kClickY)));
    if (v >= minimum && v <= maximum) return v;
  }
}

int pickTyped(Context& ctx, int minimum, int maximum) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int column = static_cast<int>(t.ParameterBlock(pb::kClickX));
  const int row = static_cast<int>(t.ParameterBlock(pb::kClickY));
  for (;;) {
    ui::printAt(screen, kHintColumn, row + 1,
                "Input" + data::printedNumber(minimum) + "-" + data::printedNumber(maximum));
    screen.locate(column, row);
    // A fraction is rounded down before the range test: the callers pack
    // the number into digit groups, which hold whole numbers only.
    const double v = std::floor(ui::typedValue(ctx.io.lineInput("")));
    if (v >= minimum && v <= maximum) return static_cast<int>(v);
  }
}

}  // namespace

void drawGridPlace(platform::Screen& screen, int v, std::string_view label, int labelShift) {
  constexpr int kLabelDrop = 3;
  const platform::Rect place = gridPlace(v);
  ui::drawButton(screen, place.left, place.top, place.right, place.bottom);
  screen.graphicText(place.left + labelShift, place.top + kLabelDrop, label, 13);
}

int gridLabelShift(int v) {
  constexpr int kOneDigit = 4;
  constexpr int kHundred = -4;
  return v < 10 ? kOneDigit : v == 100 ? kHundred : 0;
}

platform::Rect gridPlace(int v) {
  const int x = kPitch * columnOf(v) + kLeft;
  const int y = kPitch * rowOf(v) + kTop;
  return {x, y, x + kBoxWidth, y + kBoxHeight};
}

int gridValueAt(int x, int y) {
  if (x < kLeft || x > kRightmost || y < kTop || y > kLowest) return -1;
  const int row = (y - kRowBandStart) / kPitch;
  for (int c = 0; c < kPerRow; ++c) {
    const int left = kPitch * c + kLeft;
    if (x > left && x < left + kBoxWidth) return kPerRow * row + c;
  }
  return -1;
}

void pickNumber(Context& ctx) {
  data::Tables& t = ctx.tables;
  const int minimum = static_cast<int>(t.EditorParameterBlock(epb::kPickedNumber));
  const int maximum = static_cast<int>(t.EditorParameterBlock(epb::kPickerMaximum));
  const bool typed = t.ParameterBlock(pb::kClickFlag).value() == kTypedEntry;
  t.EditorParameterBlock(epb::kPickedNumber) = typed ? pickTyped(ctx, minimum, maximum) : pickOnGrid(ctx, minimum, maximum);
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
  const double value = ui::typedValue(text);
  return {std::move(text), value};
}

double askNumber(Context& ctx, int column, int row, std::string_view prompt, int colour) {
  return askTypedLine(ctx, column, row, prompt, colour).value;
}

}  // namespace tarno::editor

/*
 * Lets the author pick a number by clicking a grid, optionally for all items at once. Both pickers
 * first draw their cells, then wait in a loop where a click on the toggle only flips a local flag
 * and its text, and a click on a value returns that value with the flag. Nothing is stored here:
 * applying the value to one item or to all is left to the caller. Drawing and hit-testing compute
 * the same cell positions separately, so a change to the layout must be made in both.
 */
#include "editor/item/value_pickers.hpp"

#include <span>
#include <string>

#include "core/sjis.hpp"
#include "data/line_format.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;

constexpr int kPerRow = 17;
constexpr int kPitch = 36;
constexpr int kLeft = 16;
// The right edge of the last column's box: 36 * 16 + 16 + 30 = 622.
constexpr int kRightmost = 622;
constexpr int kMiddle = 196;  ///< a click above it is negative
constexpr int kBoxWidth = 30;

/// The outline of value −v (v from 1): column v MOD 17, band INT(v / 17).
void drawNegative(platform::Screen& screen, int v) {
  // Value -20 goes to column 3 of band 1: x 124 to 154, y 130 to 154. Column 0 of band 0 stays
  // empty, as v starts at 1.
  const int x = kPitch * (v % kPerRow) + kLeft;
  const int band = v / kPerRow;
  ui::drawButton(screen, x, 166 - kPitch * band, x + kBoxWidth, 190 - kPitch * band);
  screen.graphicText(x + (v < 10 ? 8 : 4), 169 - kPitch * band, std::to_string(-v), 13);
}

void printToggle(platform::Screen& screen, bool allItems) {
  ui::printAt(screen, 22, 7,
              allItems ? "　　　　　　一括設定キャンセル"_sj : "全アイテム一括設定　（すべてのアイテムを同じ数値にします）"_sj);
}

/// The column c (0-16) with 36c + 16 < x < 36c + 46.
std::optional<int> columnAt(int x) {
  for (int c = 0; c < kPerRow; ++c) {
    const int left = kPitch * c + kLeft;
    if (x > left && x < left + kBoxWidth) return c;
  }
  return std::nullopt;
}

// Rounds towards minus infinity, where plain C++ division would round towards zero: -1 / 36 gives
// -1, -36 gives -1 and -37 gives -2. The divisor must be positive.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

void printGridToggle(platform::Screen& screen, bool allItems) {
  ui::printAt(screen, 20, 8,
              allItems ? "一括設定キャンセル"_sj : "全アイテム一括設定　　（すべてのアイテムを同じ数値にします）"_sj);
}

/// The next click; keys meanwhile are read and dropped, or left queued.
ui::Click nextClick(Context& ctx, GridKeys keys) {
  if (keys == GridKeys::Queued) return ui::waitForClick(ctx);
  return ui::waitForMeaning(
      ctx, [](const std::string&) { return std::optional<ui::Click>(); },
      [](ui::Click c) { return std::optional<ui::Click>(c); });
}

}  // namespace

bool onGridToggle(int x, int y) { return x >= 150 && x <= 314 && y >= 139 && y <= 167; }

// Whatever gridValueAt gives outside the range counts as no choice, so cells of the grid that were
// not drawn cannot be picked.
std::optional<int> gridChoiceAt(int minimum, int maximum, int x, int y) {
  const int v = gridValueAt(x, y);
  if (v < minimum || v > maximum) return std::nullopt;
  return v;
}

GridChoice pickWithAllItems(Context& ctx, int minimum, int maximum, std::optional<TypedCell> typedAt) {
  if (typedAt) return {pickNumberAt(ctx, minimum, maximum, typedAt), false};
  return clickWithAllItems(ctx, minimum, maximum, GridKeys::Dropped);
}

GridChoice clickWithAllItems(Context& ctx, int minimum, int maximum, GridKeys keys) {
  platform::Screen& screen = ctx.io.screen();
  for (int v = minimum; v <= maximum; ++v) drawGridValue(screen, v);
  ui::drawButton(screen, 150, 139, 314, 167);
  bool allItems = false;
  printGridToggle(screen, allItems);
  for (;;) {
    const ui::Click c = nextClick(ctx, keys);
    if (onGridToggle(c.x, c.y)) {
      // The longer text is 60 columns wide; without the blanking its end would remain beside the
      // shorter one.
      ui::blankText(screen, 20, 8, 60);
      allItems = !allItems;
      printGridToggle(screen, allItems);
      continue;
    }
    if (const std::optional<int> v = gridChoiceAt(minimum, maximum, c.x, c.y)) return {*v, allItems};
  }
}

std::optional<int> signedValueAt(const SignedGrid& grid, int x, int y) {
  if (x < kLeft || x > kRightmost) return std::nullopt;
  const std::optional<int> c = columnAt(x);
  if (!c) return std::nullopt;
  // Rows count from 0 downwards and from -1 upwards, so y 195 is already in row -1. The whole 36
  // pixels of a row answer, including the gap between boxes.
  const int k = floorDiv(y - kMiddle, kPitch);
  if (y < kMiddle) {
    // A click at (130, 140) has column 3 and k = -2: 17 * -2 - 3 + 17 = -20, the box drawNegative
    // put there.
    const int v = kPerRow * k - *c + kPerRow;
    // Column 0 of the lowest band works out as 0, which belongs to the grid below, so it is
    // refused here.
    if (v > -1 || v < -grid.negatives) return std::nullopt;
    return v;
  }
  const int v = kPerRow * k + *c;
  if (v < grid.lowest || v > grid.highest) return std::nullopt;
  return v;
}

// Needs v from 0 to 9. The key is a view into the static digit string, so it outlives the call.
// Digit 3 spans x 194 to 254.
ui::MenuEntry digitButton(int v) {
  static constexpr std::string_view kDigits = "0123456789";
  const int left = 64 * v + 2;
  ui::MenuEntry b{left, 395, left + 60, 431, {left, 395, left + 60, 431, kDigits.substr(v, 1)}, 0, 0,
                  data::singleText(static_cast<float>(v)), 13};
  b.graphic = ui::GraphicLabel{.x = 64 * v - 16, .y = 397, .magnification = 4, .keyX = 0, .keyY = 0,
                               .keyShown = false, .downMagnification = 2};
  return b;
}

bool onSignedToggle(int x, int y) { return x >= 166 && y >= 121 && y <= 148; }

SignedChoice pickSigned(Context& ctx, const SignedGrid& grid, const ui::MenuEntry* extra) {
  platform::Screen& screen = ctx.io.screen();
  SignedChoice choice;
  for (int v = 1; v <= grid.negatives; ++v) drawNegative(screen, v);
  for (int v = grid.lowest; v <= grid.highest; ++v) drawGridValue(screen, v);
  screen.graphicText(340, 98, "(キーボード入力はできません)"_sj, 13);
  if (grid.toggle) {
    ui::drawButton(screen, 166, 121, 638, 148);
    printToggle(screen, false);
  }
  if (extra != nullptr) ui::drawMenu(screen, std::span(extra, 1));
  for (;;) {
    const ui::Click c = ui::waitForClick(ctx);
    // Tested before the values because its area crosses the second negative band: (180, 140) would
    // otherwise read as -21 in a grid reaching that far.
    if (grid.toggle && onSignedToggle(c.x, c.y)) {
      ui::blankText(screen, 22, 7, 58);
      choice.allItems = !choice.allItems;
      printToggle(screen, choice.allItems);
      continue;
    }
    if (extra != nullptr && extra->area.holds(c.x, c.y)) return {std::nullopt, choice.allItems};
    if (const std::optional<int> v = signedValueAt(grid, c.x, c.y)) return {v, choice.allItems};
  }
}

}  // namespace tarno::editor::item

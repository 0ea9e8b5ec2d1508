/*
 * Prints one page of hit rates as fixed-width text, calling the given rate function once for each
 * of the 20 by 21 cells; nothing is erased here, so the caller clears the screen first.
 */
#include "editor/treasure/inspector_hit_grid.hpp"

#include "core/sjis.hpp"
#include "editor/treasure/inspector_figures.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::treasure {
namespace {

using namespace tarno::literals;

constexpr int kLabelColour = 7;
constexpr int kRateColour = 6;
constexpr int kHeaderRow = 2;
// Column 21 of the table ends at position 66, which keeps the caption clear of the rates.
constexpr int kCaptionColumn = 69;
/// Level L stands on row L + 2, column k in columns 3k + 1 to 3k + 3.
constexpr int cellColumn(int column) { return 3 * column + 1; }
// The column labels take row 2, so level 1 stands on row 3 and level 20 on row 22, just above the
// row caption on 23.
constexpr int levelRow(int level) { return level + kHeaderRow; }

}  // namespace

void drawHitGrid(platform::Screen& screen, const data::Tables& t, const std::string& rowCaption,
                 const std::string& columnCaption, HitRate rate) {
  screen.setColour(kLabelColour);
  ui::printAt(screen, 0, 23, rowCaption);
  ui::printAt(screen, kCaptionColumn, kHeaderRow, columnCaption);
  ui::printAt(screen, kCaptionColumn, kHeaderRow + 1, targetLevelCounts(t) ? "のレベル"_sj : "のＡＣ"_sj);
  for (int level = 1; level <= kHitRows; ++level) ui::printAt(screen, 0, levelRow(level), ui::rightAligned(level, 2));
  for (int column = 1; column <= kHitColumns; ++column) {
    ui::printAt(screen, cellColumn(column), kHeaderRow, ui::rightAligned(hitColumnLabel(t, column), 3));
  }
  screen.setColour(kRateColour);
  for (int level = 1; level <= kHitRows; ++level) {
    for (int column = 1; column <= kHitColumns; ++column) {
      ui::printAt(screen, cellColumn(column), levelRow(level), ui::rightAligned(rate(t, level, column), 3));
    }
  }
}

}  // namespace tarno::editor::treasure

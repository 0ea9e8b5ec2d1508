/*
 * Draws the numbered lists of items and monsters and turns clicks on them into numbers. The page
 * number in the parameter block links the parts: the frame and label functions read it from there,
 * so it has to be stored before they run. The wait keeps that entry and the caller's page variable
 * in step, redraws on each page turn and returns once a cell or the first button is clicked. The
 * frame comes before the labels, since drawing it wipes the list area.
 */
#include "editor/list_pages.hpp"

#include <algorithm>
#include <span>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/items.hpp"
#include "data/fields/names.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor {
namespace {

using namespace tarno::literals;
namespace pb = data::pb;

constexpr int kRowsPerColumn = 20;
constexpr int kColumns = 6;
constexpr int kColumnPitch = 106;
constexpr int kColumnLeft = 26;
constexpr int kColumnRight = 109;
constexpr int kRowHeight = 18;
constexpr int kPageBottom = 359;
constexpr int kNameOffset = 28;
constexpr std::size_t kShownNameBytes = 10;

/// The number's offset: its last digit ends just left of the column's box.
int numberOffset(int n) { return n < 10 ? 10 : n < 100 ? 2 : -6; }

/// The first 10 bytes of a name; the cut may fall inside a character, as
/// the list has always shown it.
std::string shownName(const std::string& name) { return name.substr(0, std::min(name.size(), kShownNameBytes)); }

/// The name in cell `n` of the list: item n, or the monster of row n - 1.
std::string trueName(const data::Tables& t, ListKind kind, int n) {
  // Item numbers are used as they are, while monster rows start at 0, so cell number 1 shows row
  // 0.
  return kind == ListKind::Items ? data::names::itemName(t, n) : data::names::monsterName(t, n - 1);
}

}  // namespace

void drawListPage(Context& ctx, ListKind kind) {
  drawListFrame(ctx);
  drawListLabels(ctx, kind);
}

void drawListFrame(Context& ctx, const std::function<bool(int number)>& boxed) {
  platform::Screen& screen = ctx.io.screen();
  const int page = static_cast<int>(ctx.tables.ParameterBlock(pb::kListPage));
  // A page of single boxes clears one pixel row more, under its last boxes.
  screen.filledBox(0, 0, 649, boxed ? kPageBottom + 1 : kPageBottom, 0);
  // Rows of 80 spaces overwrite any text left in the list area.
  for (int row = 0; row < kRowsPerColumn; ++row) ui::printAt(screen, 0, row, std::string(80, ' '));
  for (int c = 0; c < kColumns; ++c) {
    const int left = kColumnPitch * c + kColumnLeft;
    const int right = kColumnPitch * c + kColumnRight;
    if (boxed) {
      for (int r = 0; r < kRowsPerColumn; ++r) {
        // Numbers run down the columns: on page 1, column 2, row 3 is 120 + 40 + 3 + 1 = 164.
        if (!boxed(kCellsPerPage * page + kRowsPerColumn * c + r + 1)) continue;
        ui::drawButton(screen, left, kRowHeight * r, right, kRowHeight * r + kRowHeight);
      }
      continue;
    }
    ui::drawButton(screen, left, 0, right, kPageBottom);
    // One thin box, two pixel rows high, parts each cell from the next. Nineteen suffice for 20
    // cells, as the column's own outline closes the last.
    for (int r = 0; r < kRowsPerColumn - 1; ++r) screen.box(left, kRowHeight * r + 17, right, kRowHeight * r + 18, 15);
  }
}

void drawListLabels(Context& ctx, ListKind kind, bool withoutFirstNumber) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int page = static_cast<int>(t.ParameterBlock(pb::kListPage));
  for (int k = 0; k < kCellsPerPage; ++k) {
    // On page 2, k = 25 gives number 266, drawn in column 1, row 5.
    const int n = kCellsPerPage * page + k + 1;
    if (withoutFirstNumber && n == 1) continue;
    screen.graphicText(kColumnPitch * (k / kRowsPerColumn) + numberOffset(n), kRowHeight * (k % kRowsPerColumn),
                       data::singleText(static_cast<float>(n)), 15);
  }
  for (int k = 0; k < kCellsPerPage; ++k) {
    const std::string name = shownName(trueName(t, kind, kCellsPerPage * page + k + 1));
    // A nameless entry keeps its number and its cell, and a click there still gives its number.
    if (name.empty()) continue;
    screen.graphicText(kColumnPitch * (k / kRowsPerColumn) + kNameOffset, kRowHeight * (k % kRowsPerColumn), name, 13);
  }
}

std::optional<int> listCellAt(int x, int y) {
  if (y < 0 || y > kPageBottom) return std::nullopt;
  for (int c = 0; c < kColumns; ++c) {
    if (x > kColumnPitch * c + kColumnLeft - 1 && x < kColumnPitch * c + kColumnRight + 1) {
      // A click at (200, 100) lies in column 1, which spans x 132 to 215, and in row 5: cell 25.
      return kRowsPerColumn * c + y / kRowHeight;
    }
  }
  return std::nullopt;
}

int nextListPage(int page) { return (page + 1) % kListPages; }

// The page is passed by reference, so the caller finds the page last shown in it, also when the
// first button ended the wait.
std::optional<int> waitOnListPages(Context& ctx, ListKind kind, int& page, const ListPageButtons& buttons) {
  platform::Screen& screen = ctx.io.screen();
  const auto showPage = [&] {
    // A view of its own is drawn before the page is stored, because it may answer with another
    // page. Such a view must set the list page itself if it calls the drawing functions here.
    if (buttons.drawPage) page = buttons.drawPage(page);
    ctx.tables.ParameterBlock(pb::kListPage) = page;
    // The plain page is drawn only after the store, as it reads its page from there.
    if (!buttons.drawPage) drawListPage(ctx, kind);
  };
  showPage();
  // Drawn once: a plain page turn repaints only the list area and leaves the band below alone.
  if (buttons.first) ui::drawMenu(screen, std::span(&*buttons.first, 1));
  ui::drawMenu(screen, std::span(&buttons.nextPage, 1));
  if (buttons.noteColumn) {
    screen.setColour(6);
    ui::printAt(screen, *buttons.noteColumn, 23, "（キーボード入力はできません）"_sj);
  }
  for (;;) {
    if (!ui::waitForInput(ctx).clicked) continue;
    const ui::Click c = ui::lastClick(ctx);
    if (buttons.first && buttons.first->area.holds(c.x, c.y)) return std::nullopt;
    if (buttons.nextPage.area.holds(c.x, c.y)) {
      page = nextListPage(page);
      showPage();
      continue;
    }
    // Cell 25 of page 1 gives 120 + 25 + 1 = 146.
    if (const std::optional<int> cell = listCellAt(c.x, c.y)) return kCellsPerPage * page + *cell + 1;
  }
}

// Paints at a fixed place without looking at the page, so it belongs after page 0 has been drawn.
// The black box starts at x 0 and so removes the old number as well as the cell.
void dimItemOne(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(0, 0, kColumnRight, 17, 0);
  namespace items = data::items;
  screen.graphicText(10, 0, data::singleText(items::kBrokenItem), 5);
  screen.graphicText(kNameOffset, 0, shownName(data::names::itemName(ctx.tables, items::kBrokenItem)), 5);
}

}  // namespace tarno::editor

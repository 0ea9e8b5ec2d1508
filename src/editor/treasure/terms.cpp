// The terms editor: five pages of renamable words and messages, each row
// typed anew; a text the program could not centre, or could not keep in
// its file, is asked again.

#include <array>
#include <string>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/terms.hpp"
#include "editor/treasure/facility_screens.hpp"
#include "editor/treasure/term_pages.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::treasure {
namespace {

using namespace tarno::literals;
namespace terms = data::terms;

constexpr std::array<std::string_view, kTermPages> kPageTitles{"ページ　１", "ページ　２", "ページ　３", "ページ　４",
                                                               "ページ　５"};

// Returns a reference into the tables, so an assignment through it is the edit itself.
std::string& elementText(data::Tables& t, TermElement e) {
  return e.ability ? t.AbilityNames(e.index) : t.TermTable(e.index);
}

// The counterpart of termPickOfKey: row 9 is "9", row 10 "A", row 20 "K". A change to one needs
// the same change in the other.
std::string rowKey(int row) { return std::string(1, static_cast<char>(row < 10 ? '0' + row : 'A' + row - 10)); }

// Clears the screen, so it has to run before drawRows. The page must already be 1-5, as it indexes
// the titles.
void drawTitleAndLabels(platform::Screen& screen, int page) {
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 0, 0, sjis::fromUtf8(kPageTitles[static_cast<std::size_t>(page - 1)]));
  for (int r = 1; r <= kTermRows; ++r) ui::printAt(screen, termLabelColumn(page), r, termLabel(page, r));
  screen.setColour(6);
  for (const TermAnnotation& a : termAnnotations(page)) ui::printAt(screen, a.column, a.row, sjis::fromUtf8(a.text));
}

void drawRows(platform::Screen& screen, data::Tables& t, int page) {
  screen.setColour(6);
  for (int r = 1; r <= kTermRows; ++r) {
    ui::blankText(screen, 40, r, 40);
    // Row r's box covers y 18r to 18r + 17, the same span that termPickAt divides by 18.
    ui::drawButton(screen, 320, 18 * r, 620, 18 * r + 17);
    ui::printAt(screen, 38, r, rowKey(r));
    ui::printAt(screen, 42, r, elementText(t, termElementOf(page, r)));
  }
}

/// The button row, the hint and the question; then the choice. Before it
/// returns, the rows' buttons and keys and the page buttons are filled over.
TermPick pickOnPage(Context& ctx, int page) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  ui::blankText(screen, 20, 22, 55);
  // Drawn lower and shorter than its click area, which termPickAt takes from y 386 to 424.
  ui::drawButton(screen, 302, 394, 348, 413);
  ui::printAt(screen, 36, 22, "0  戻る"_sj);
  constexpr std::string_view kButtonKeys = "LMNP";
  // Page 3 labels its buttons L (1), M (2), N (4), P (5); stepOfPick asks the same function, so
  // label and destination agree.
  const std::array<int, 4> targets = pageButtonTargets(page);
  for (int b = 0; b < 4; ++b) {
    ui::drawButton(screen, 374 + 72 * b, 386, 420 + 72 * b, 424);
    ui::printAt(screen, 45 + 9 * b, 22,
                std::string(1, kButtonKeys[static_cast<std::size_t>(b)]) + " (" + std::to_string(targets[static_cast<std::size_t>(b)]) +
                    ")" + "へ"_sj);
  }
  ui::printAt(screen, 0, 23, "(文字数を増減すると表示が乱れる場合があります)          "_sj);
  screen.setColour(7);
  ui::printAt(screen, 8, 22, "どれを変更しますか ?"_sj);
  const TermPick pick = ui::waitForMeaning(
      ctx, [](const std::string& key) { return termPickOfKey(key); }, [](ui::Click c) { return termPickAt(c.x, c.y); });
  // Going back leaves the page as it is. Otherwise only the part from x 300 is cleared: the title
  // and labels stay, and termEditScreen relies on them because it doesn't draw them again.
  if (pick.kind != TermPick::Kind::Back) screen.filledBox(300, 18, 638, 424, 0);
  return pick;
}

FacilityStep stepOfPick(system::SystemState& state, TermPick pick) {
  switch (pick.kind) {
    case TermPick::Kind::Back: return FacilityStep::Done;
    case TermPick::Kind::PageButton:
      // The targets are those of the page being left, so they are looked up before termPage
      // changes.
      state.termPage = pageButtonTargets(state.termPage)[static_cast<std::size_t>(pick.value)];
      return FacilityStep::TermPage;
    case TermPick::Kind::Row: state.termRow = pick.value; return FacilityStep::TermEdit;
  }
  return FacilityStep::Done;
}

/// Whether the program can show `text` in `e`: a centred term must start
/// at column 0 at the least.
bool fitsWhereShown(TermElement e, const std::string& text) {
  if (e.ability) return true;
  const int limit = terms::centredTermLimit(e.index);
  // A limit of 0 means that the term has none. The size is in bytes, which in CP932 equals the
  // columns taken: a full-width character counts as two.
  return limit == 0 || static_cast<int>(text.size()) <= limit;
}

}  // namespace

FacilityStep termPageScreen(Context& ctx, system::SystemState& state) {
  // A page number out of range falls back to page 1, which keeps the title and target lookups
  // below within bounds.
  if (state.termPage < 1 || state.termPage > kTermPages) state.termPage = 1;
  platform::Screen& screen = ctx.io.screen();
  drawTitleAndLabels(screen, state.termPage);
  drawRows(screen, ctx.tables, state.termPage);
  return stepOfPick(state, pickOnPage(ctx, state.termPage));
}

// Continues on the screen that termPageScreen drew, with termPage and termRow already chosen. When
// the edit ends it waits for the next pick itself, so several rows can be edited in turn without a
// full redraw.
FacilityStep termEditScreen(Context& ctx, system::SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int page = state.termPage;
  for (int r = 1; r <= kTermRows; ++r) {
    screen.setColour(r == state.termRow ? 6 : 1);
    // The four blanks cover the place of the row's key at column 38 and put the text at column 42,
    // where drawRows prints it.
    ui::printAt(screen, 38, r, "    " + elementText(t, termElementOf(page, r)));
  }
  const TermElement e = termElementOf(page, state.termRow);
  constexpr platform::Platform::TextCell kPromptAt{16, 22};
  const std::string prompt = "どのように変更しますか ?  "_sj;
  bool refused = false;
  for (;;) {
    // After a refusal the request to type again stands on row 23, so this pass must not blank it.
    if (!refused) {
      ui::blankText(screen, 6, 22, 74);
      ui::blankText(screen, 0, 23, 78);
      screen.setColour(6);
      ui::printAt(screen, 18, 23, "（「無入力で Hit Enter Key」で中止 ）"_sj);
    }
    screen.setColour(7);
    screen.locate(kPromptAt.column, kPromptAt.row);
    // A comma, a colon or a leading quote would split the term in the file.
    const std::string line = ctx.io.lineInput(prompt, platform::LineKind::FileText, kPromptAt);
    refused = false;
    if (line.empty()) {
      // An empty answer keeps the old text, but a term that is already empty has nothing to keep
      // and is asked again.
      if (elementText(t, e).empty()) continue;
      break;
    }
    if (!fitsWhereShown(e, line)) {
      ui::printAt(screen, 0, 23, "もう一度入力してください"_sj);
      // Removes the refused text from the prompt's column to the right edge, 64 columns.
      ui::blankText(screen, kPromptAt.column, kPromptAt.row, 80 - kPromptAt.column);
      refused = true;
      continue;
    }
    elementText(t, e) = line;
    break;
  }
  drawRows(screen, t, page);
  return stepOfPick(state, pickOnPage(ctx, page));
}

}  // namespace tarno::editor::treasure

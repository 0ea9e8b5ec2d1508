// View 4: the chances of a level-10 member of three kinds of class to
// identify a chest's trap (first page) and to disarm it (second page), by
// trap level, with dexterity 8 or at the ability limit, on the first floor
// or the tenth.

#include <array>
#include <string>

#include "core/sjis.hpp"
#include "editor/treasure/inspector.hpp"
#include "editor/treasure/inspector_figures.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::treasure {
namespace {

using namespace tarno::literals;

constexpr int kTitleColour = 5;
constexpr int kLabelColour = 7;
constexpr int kFigureColour = 6;
constexpr int kTrapLevels = 5;
/// Trap level L's figure stands in columns 10L + 11 to 10L + 13, its "%" after it.
constexpr int figureColumn(int trapLevel) { return 10 * trapLevel + 11; }
// The last figure fills columns 61 to 63 and its "%" stands in 64, so the suffix begins in 65.
constexpr int kSuffixColumn = figureColumn(kTrapLevels) + 4;

enum class Suffix { None, PlainDexterity, Deep, LimitDexterity };

// One printed line: its screen row, the case handed to trapRate, and the note that follows its
// five figures.
struct Line {
  int row;
  TrapCase c;
  Suffix suffix;
};
// These rows must match the ones the fixed skills in inspector_figures.cpp tell apart: 3 and 6
// have identifying skills of their own there.
constexpr int kThiefOnly = 3;
constexpr int kThiefToo = 6;
constexpr int kNoThief = 0;
// Only the first group has lines for the tenth floor. Its two lines at the limit must keep rows 7
// and 8, because drawFigures prints its notice on those rows when it skips them.
constexpr std::array<Line, 8> kLines{{
    {4, {kThiefOnly, false, false}, Suffix::PlainDexterity},
    {5, {kThiefOnly, false, true}, Suffix::Deep},
    {7, {kThiefOnly, true, false}, Suffix::LimitDexterity},
    {8, {kThiefOnly, true, true}, Suffix::Deep},
    {11, {kThiefToo, false, false}, Suffix::None},
    {12, {kThiefToo, true, false}, Suffix::None},
    {14, {kNoThief, false, false}, Suffix::None},
    {15, {kNoThief, true, false}, Suffix::None},
}};

// The dexterity notes start with one blank less on the disarming page; the note for the tenth
// floor is the same on both.
std::string suffixText(Suffix s, TrapPage page) {
  const bool first = page == TrapPage::Identify;
  switch (s) {
    case Suffix::PlainDexterity: return first ? "   能力値　８"_sj : "  能力値　８"_sj;
    case Suffix::Deep: return " （地下１０階）"_sj;
    case Suffix::LimitDexterity: return first ? "   能力値最大時"_sj : "  能力値最大時"_sj;
    case Suffix::None: break;
  }
  return "";
}

void drawLabels(platform::Screen& screen, const data::Tables& t) {
  screen.setColour(kLabelColour);
  ui::printAt(screen, 11, 2, "罠レベル　　１　　　　２　　　　３　　　　４　　　　５"_sj);
  // The bracketed names come from the tables, so they follow whatever the class rows are called
  // there.
  const auto named = [&](int cls) { return "（"_sj + t.ClassNames(cls) + "）"_sj; };
  ui::printAt(screen, 0, 4, "盗賊技能のみのクラス"_sj);
  ui::printAt(screen, 0, 5, named(kThiefOnly));
  ui::printAt(screen, 0, 11, "盗賊技能も持つクラス"_sj);
  ui::printAt(screen, 0, 12, named(kThiefToo));
  ui::printAt(screen, 0, 14, "盗賊技能なしのクラス"_sj);
  ui::printAt(screen, 0, 15, named(kNoThief));
}

void drawFigures(platform::Screen& screen, const data::Tables& t, TrapPage page) {
  const bool first = page == TrapPage::Identify;
  const bool limitShown = limitLinesShown(t);
  screen.setColour(kFigureColour);
  for (const Line& line : kLines) {
    // When the limit differs by race there is no single dexterity to compute with, so the lines on
    // rows 7, 8, 12 and 15 get no figures. The labels beside rows 12 and 15 still stand.
    if (line.c.atLimit && !limitShown) continue;
    for (int level = 1; level <= kTrapLevels; ++level) {
      ui::printAt(screen, figureColumn(level), line.row, ui::rightAligned(trapRate(t, page, line.c, level), 3) + "%");
    }
    ui::printAt(screen, kSuffixColumn, line.row, suffixText(line.suffix, page));
  }
  // The notice fills the two rows left empty above and says that limit and success rate vary by
  // race.
  if (!limitShown) {
    ui::printAt(screen, 23, 7,
                first ? "能力値の上限が種族によって異なるので         能力値最大時"_sj
                      : "能力値の上限が種族によって異なるので        能力値最大時"_sj);
    ui::printAt(screen, 23, 8, "成功率も種族によって異なります"_sj);
  }
}

// Names the settings that enter the rate. Only the first line differs between the pages; the four
// below it are shared.
void drawFoot(platform::Screen& screen, TrapPage page) {
  screen.setColour(kFigureColour);
  ui::printAt(screen, 8, 18,
              page == TrapPage::Identify ? "罠判別成功率に影響する要素　　　　シナリオ構成（１）－Ｍ"_sj
                                         : "罠解除成功率に影響する要素　　　　シナリオ構成（１）－ Ｍ"_sj);
  ui::printAt(screen, 42, 19, "難易度（１）－ Ｃ"_sj);
  ui::printAt(screen, 42, 20, "クラス（３）－ ３"_sj);
  ui::printAt(screen, 42, 21, "能力値 ４ － ６（器用度採用時のみ）"_sj);
  ui::printAt(screen, 42, 22, "宝箱の罠　レベル"_sj);
}

// Each helper sets its own colour before it prints, so only the title depends on the colour in
// force on entry.
void drawPage(platform::Screen& screen, const data::Tables& t, TrapPage page) {
  screen.clear();
  // The second title keeps the colour the first page's wait leaves.
  if (page == TrapPage::Identify) screen.setColour(kTitleColour);
  ui::printAt(screen, 20, 0, page == TrapPage::Identify ? "罠判別成功率"_sj : "罠解除成功率"_sj);
  screen.setColour(kFigureColour);
  ui::printAt(screen, 36, 0, "（キャラクターレベル１０　　地下１階）"_sj);
  drawLabels(screen, t);
  drawFigures(screen, t, page);
  drawFoot(screen, page);
}

}  // namespace

InspectorStep showTrapRates(Context& ctx) {
  // Identifying has to come first: the disarming page sets no title colour and takes over what the
  // wait before it left.
  for (const TrapPage page : {TrapPage::Identify, TrapPage::Disarm}) {
    drawPage(ctx.io.screen(), ctx.tables, page);
    ui::promptWait(ctx);
  }
  return InspectorStep::Menu;
}

}  // namespace tarno::editor::treasure

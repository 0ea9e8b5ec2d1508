// The roster list: one line for each adventurer in use, chosen by its row
// key or a click on its button; "0" or the back button return to the menu.

#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "party/member_line.hpp"
#include "platform/platform.hpp"
#include "training/roster_words.hpp"
#include "training/screen_text.hpp"
#include "training/train_steps.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::training {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace settings = data::settings;
namespace terms = data::terms;

constexpr int kRosterRows = 20;

/// The row keys "1"-"9", then "A"-"K", as the list prints them.
constexpr const char* kRowKeys[kRosterRows] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A",
                                               "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};

/// The back button, then a button for each row in use, on its own line:
/// every row whose condition is not 0, also past a free row (a hand-edited
/// or foreign user file may leave one between rows in use).
std::vector<ui::MenuEntry> rosterEntries(const data::Tables& t) {
  std::vector<ui::MenuEntry> entries;
  entries.push_back({.left = 414, .top = 385, .right = 498, .bottom = 425, .area = {414, 385, 498, 425, "0"},
                     .column = 50, .row = 22, .label = "0    戻る"_sj});
  for (int r = 0; r < kRosterRows; ++r) {
    if (adv::isFree(t, r)) continue;
    const int top = 18 * r + 18;
    entries.push_back({.left = 8, .top = top, .right = 120, .bottom = top + 17,
                       .area = {8, top, 120, top + 17, kRowKeys[r]},
                       .column = 2, .row = r + 1,
                       .label = adv::name(t, r),
                       .gridKey = ui::GridKey{0, r + 1}});
  }
  return entries;
}

void printRosterLine(platform::Screen& screen, const data::Tables& t, int r) {
  const int line = r + 1;
  if (settings::alignmentUsed(t)) ui::printAt(screen, 17, line, t.AlignmentNames(adv::alignment(t, r)));
  ui::printAt(screen, 20, line, t.ClassNames(adv::classRow(t, r)));
  if (!settings::noRaces(t)) ui::printAt(screen, 32, line, t.RaceNames(adv::race(t, r)));
  ui::printAt(screen, 44, line, ui::rightAligned(adv::level(t, r), 3));
  party::printHitPoints(screen, t, r, line, party::LineColumns{.hitPoints = 51, .maxHitPoints = 57});
  ui::printAt(screen, 67, line, t.ConditionNames(rosterConditionWord(t, r)));
}

void drawRosterList(Train& tr, const std::vector<ui::MenuEntry>& entries) {
  const data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 1, 0, t.TermTable(terms::kAdventurer) + "名"_sj);
  ui::printAt(screen, 21, 0, t.TermTable(terms::kClass));
  ui::printAt(screen, 43, 0, t.TermTable(terms::kLevel) + "      " + t.TermTable(terms::kHitPoints));
  for (std::size_t e = 1; e < entries.size(); ++e) {
    screen.setColour(6);
    ui::drawMenu(screen, std::span(entries).subspan(e, 1));
    printRosterLine(screen, t, entries[e].row - 1);  // the entry's line is its roster row + 1
  }
}

/// The blanked prompt rows, the back button and the prompt.
void drawPrompt(Train& tr, const std::vector<ui::MenuEntry>& entries) {
  platform::Screen& screen = tr.ctx.io.screen();
  ui::blankRows(screen, 22, 23, 19, 55);
  ui::drawMenu(screen, std::span(entries).first(1));
  screen.setColour(7);
  ui::printAt(screen, 19, 22, "どの"_sj + tr.ctx.tables.TermTable(terms::kAdventurer) + "ですか ?"_sj);
}

}  // namespace

TrainStep rosterList(Train& tr) {
  const data::Tables& t = tr.ctx.tables;
  const std::vector<ui::MenuEntry> entries = rosterEntries(t);
  drawRosterList(tr, entries);
  for (;;) {
    drawPrompt(tr, entries);
    std::string key;
    int n = -1;
    while (n < 0 || n > kRosterRows) {
      key = ui::waitForEntry(tr.ctx, entries);
      n = ui::numberOfKey(key);
    }
    if (n == 0) return TrainStep::Menu;
    if (adv::isFree(t, n - 1)) continue;
    tr.s.selectedRow = n - 1;
    return TrainStep::CharacterSheet;
  }
}

}  // namespace tarno::training

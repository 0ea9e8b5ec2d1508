// The operations that change the roster's rows: deleting one adventurer,
// changing the registration order, deleting all and starting anew.

#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/terms.hpp"
#include "platform/platform.hpp"
#include "training/roster_rules.hpp"
#include "training/train_steps.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"
#include "ui/yes_no.hpp"

namespace tarno::training {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace terms = data::terms;

constexpr int kRosterRows = 20;

/// YES from (yesLeft, yesTop) to (288, yesBottom), NO from (298, noTop) to
/// (386, noBottom): the buttons differ in height.
std::array<ui::MenuEntry, 2> yesNo(int yesTop, int yesBottom, int noTop, int noBottom, int labelY) {
  std::array<ui::MenuEntry, 2> buttons = ui::yesNoButtons({.yesLeft = 220, .yesRight = 288, .noLeft = 298,
                                                           .noRight = 386, .top = yesTop, .bottom = yesBottom,
                                                           .yesLabelX = 230, .noLabelX = 326, .labelY = labelY});
  ui::MenuEntry& no = buttons[1];
  // The shared layout has one top and one bottom for both buttons, so NO gets its own here. Frame
  // and click area are changed together, or clicks would not match the button drawn.
  no.top = no.area.top = noTop;
  no.bottom = no.area.bottom = noBottom;
  return buttons;
}

/// The question of deleting all or starting anew on a cleared screen.
bool confirmed(Train& tr, const std::string& question) {
  platform::Screen& screen = tr.ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 19, 11, question);
  // YES is 28 pixels high, from 270 to 298, and NO 48, from 260 to 308.
  const std::array<ui::MenuEntry, 2> buttons = yesNo(270, 298, 260, 308, 275);
  ui::drawMenu(screen, buttons);
  return ui::waitForYesNo(tr.ctx, buttons).yes;
}

/// The row keys "1"-"9", then "A"-"K", as the lists print them.
constexpr const char* kRowKeys[kRosterRows] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A",
                                               "B", "C", "D", "E", "F", "G", "H", "I", "J", "K"};

/// The partners a row may swap with: every registered row but its own, and
/// the back button.
std::vector<ui::MenuEntry> partnerEntries(const data::Tables& t, int selected, int registered) {
  std::vector<ui::MenuEntry> entries;
  // This entry has no `gridKey`, and reorder relies on that to tell it from the roster rows.
  entries.push_back({.left = 450, .top = 375, .right = 522, .bottom = 415, .area = {450, 375, 522, 415, "0"},
                     .label = "0   戻る"_sj,
                     .colour = 13,
                     .graphic = ui::GraphicLabel{.x = 434, .y = 386, .magnification = 1, .keyX = 0, .keyY = 0,
                                                 .keyShown = false}});
  for (int r = 0; r < registered; ++r) {
    // The row is left out but the others keep their places and keys: with row 2 selected, text row
    // 5 stays empty and row 3 still answers to "4".
    if (r == selected) continue;
    const int top = 18 * r + 54;
    entries.push_back({.left = 152, .top = top, .right = 264, .bottom = top + 17,
                       .area = {152, top, 264, top + 17, kRowKeys[r]},
                       .column = 20, .row = r + 3,
                       .label = adv::name(t, r),
                       .gridKey = ui::GridKey{17, r + 3}});
  }
  return entries;
}

}  // namespace

// Makes the two tests of deletable one by one, because each refusal has its own message. The
// condition comes first, so an adventurer who is not lost gets that message even in the dungeon.
// Every refusal, and a NO, leads back to the character menu with the roster unchanged.
TrainStep deleteOne(Train& tr) {
  const data::Tables& t = tr.ctx.tables;
  const int row = tr.s.selectedRow;
  platform::Screen& screen = tr.ctx.io.screen();
  ui::blankRows(screen, 21, 23);
  screen.filledBox(1, 400, 639, 430, 0);
  screen.setColour(3);
  const std::string& adventurer = t.TermTable(terms::kAdventurer);
  if (t.CharacterTable(row, adv::field::kCondition) != adv::condition::kLost) {
    ui::printAt(screen, 19, 22, "削除できるのは消失した"_sj + adventurer + "だけです !"_sj);
    ui::promptWait(tr.ctx);
    return TrainStep::CharacterMenu;
  }
  if (adv::inDungeon(t, row)) {
    ui::printAt(screen, 19, 22,
                "削除できるのは"_sj + t.TermTable(terms::kTown) + "にいる"_sj + adventurer + "だけです !"_sj);
    ui::promptWait(tr.ctx);
    return TrainStep::CharacterMenu;
  }
  screen.setColour(7);
  ui::printAt(screen, 19, 21, "本当に削除してもいいですか ?"_sj);
  const std::array<ui::MenuEntry, 2> buttons = yesNo(401, 427, 397, 431, 405);
  ui::drawMenu(screen, buttons);
  if (!ui::waitForYesNo(tr.ctx, buttons).yes) return TrainStep::CharacterMenu;
  // Afterwards `selectedRow` points at whoever moved up, or at an emptied row, so the next step is
  // the list, where a row is chosen anew.
  closeGap(tr.ctx.tables, row);
  return TrainStep::RosterList;
}

// Offers the other registered rows as partners and swaps with the one chosen. The number typed is
// the row + 1, which only works because registeredCount counts an unbroken run from row 0.
TrainStep reorder(Train& tr) {
  data::Tables& t = tr.ctx.tables;
  const int selected = tr.s.selectedRow;
  const int registered = registeredCount(t);
  // A single adventurer has nobody to change places with.
  if (registered == 1) return TrainStep::CharacterMenu;
  platform::Screen& screen = tr.ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 11, 1, adv::name(t, selected));
  ui::printAt(screen, 33, 1, "誰と変更しますか ?"_sj);
  const std::vector<ui::MenuEntry> entries = partnerEntries(t, selected, registered);
  for (const ui::MenuEntry& e : entries) {
    // Set again for each entry, since an entry can bring its own colour, as the back button does.
    screen.setColour(6);
    ui::drawMenu(screen, std::span(&e, 1));
    // The text row gives back the roster row: text row 8 belongs to roster row 5.
    if (e.gridKey) ui::printAt(screen, 38, e.row, t.ClassNames(adv::classRow(t, e.row - 3)));
  }
  for (;;) {
    const std::string key = ui::waitForEntry(tr.ctx, entries);
    if (key == "0" || key == "o" || key == "O") return TrainStep::CharacterSheet;
    const int n = ui::numberOfKey(key);
    // With five registered and row 2 selected, 3 and 6 are both ignored and the wait goes on.
    if (n < 1 || n > registered || n - 1 == selected) continue;
    swapRows(t, selected, n - 1);
    // `selectedRow` now holds the partner, so the list is shown instead of the sheet.
    return TrainStep::RosterList;
  }
}

// Nothing is changed here: YES only leads to the step that clears. The floors' one-time flags, the
// walked squares and the shop's stock survive this path.
TrainStep askDeleteAll(Train& tr) {
  const std::string question = "本当に全員削除してよろしいですか ?"_sj;
  return confirmed(tr, question) ? TrainStep::ClearRoster : TrainStep::Menu;
}

TrainStep askStartAnew(Train& tr) {
  if (!confirmed(tr, "本当にすべて更新してよろしいですか ?"_sj)) return TrainStep::Menu;
  // Takes the one-time flags away before the roster is cleared, since clearRoster by itself would
  // keep them.
  resetForStartAnew(tr.ctx.tables);
  return TrainStep::ClearRoster;
}

// The common end of deleting all and starting anew; both have asked their question before it runs.
TrainStep clearRosterStep(Train& tr) {
  clearRoster(tr.ctx.tables);
  return TrainStep::Menu;
}

}  // namespace tarno::training

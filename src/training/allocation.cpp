// The allocation of the bonus points: each ability in use between its
// lower and upper limit, the classes the abilities open shown as they
// change, and the ways on to the class choice or out of the creation.

#include <span>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "platform/keys.hpp"
#include "platform/platform.hpp"
#include "training/screen_text.hpp"
#include "training/train_steps.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::training {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace classes = data::classes;
namespace keycode = platform::keycode;
namespace settings = data::settings;

constexpr int kCancel = 0;      // the cancel's entry
// Ability a has UP at entry 2a - 1 and DOWN at 2a: ability 3 owns entries 5 and 6, and with eight
// abilities the finish is entry 17. allocationEntries must push in this order, because the drawing
// picks its buttons by position.
constexpr int kFirstChange = 1; // then UP and DOWN of abilities 1-8, then the finish
constexpr int kFinish = kFirstChange + 2 * kAbilityCount;

// Bands lie 36 pixels apart and a button is 30 high, which leaves 6 free: ability 1 starts at y
// 138, ability 8 at y 390.
int bandTop(int ability) { return 36 * ability + 102; }

// Ability 3 gives "C". loweredBy turns the letter back into the number and kDownKeys holds the
// same letters for the hit areas, so the three must agree.
std::string downKey(int ability) { return std::string(1, static_cast<char>('A' + ability - 1)); }

int value(const Train& tr, int ability) { return adv::ability(tr.ctx.tables, tr.s.newRow, ability); }

// Both tests are needed: the first keeps the points from going below zero, the second refuses a
// value already at its upper limit.
bool canRaise(const Train& tr, int ability) {
  return tr.s.bonusPoints >= 1 &&
         value(tr, ability) < upperLimit(tr.ctx.tables, tr.s.newRace, tr.s.sexModifiers, ability);
}
// Asks for no points, as lowering gives one back.
bool canLower(const Train& tr, int ability) {
  return value(tr, ability) > lowerLimit(tr.ctx.tables, tr.s.newRace, tr.s.sexModifiers, ability);
}
// Relies on classFits as printClassNames last returned it, so the class names must be printed
// again after a value changes and before new entries are built.
bool canFinish(const Train& tr) { return tr.s.bonusPoints == 0 && tr.s.classFits; }

/// The screen's entries: the cancel, UP and DOWN of each ability (hidden
/// when it is not in use), the finish. UP takes x 152-199 and DOWN 241-288
/// of the ability's band, the space between the buttons answering nothing.
std::vector<ui::MenuEntry> allocationEntries(const Train& tr) {
  const data::Tables& t = tr.ctx.tables;
  static constexpr const char* kUpKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  static constexpr const char* kDownKeys[] = {"A", "B", "C", "D", "E", "F", "G", "H"};
  std::vector<ui::MenuEntry> entries;
  entries.push_back({.left = 508, .top = 390, .right = 628, .bottom = 420, .area = {508, 390, 628, 420, "Z"},
                     .column = 62, .row = 22, .label = "Z  登録取り止め"_sj});
  // An ability not in use is pushed as hidden rather than skipped, which keeps the positions
  // behind kFirstChange and kFinish fixed.
  for (int a = 1; a <= kAbilityCount; ++a) {
    const int top = bandTop(a);
    const bool hidden = !settings::abilityUsed(t, a);
    entries.push_back({.left = 152, .top = top, .right = 200, .bottom = top + 30,
                       .area = {152, top, 199, top + 30, kUpKeys[a - 1]},
                       .column = 16, .row = abilityRow(a),
                       .label = data::printedNumber(a) + "  UP",
                       .enabled = canRaise(tr, a),
                       .hidden = hidden});
    entries.push_back({.left = 240, .top = top, .right = 288, .bottom = top + 30,
                       .area = {241, top, 288, top + 30, kDownKeys[a - 1]},
                       .column = 28, .row = abilityRow(a),
                       .label = downKey(a) + "  DOWN",
                       .enabled = canLower(tr, a),
                       .hidden = hidden});
  }
  entries.push_back({.left = 336, .top = 390, .right = 476, .bottom = 420, .area = {336, 390, 476, 420, "0"},
                     .column = 40, .row = 22,
                     .label = "0  "_sj + t.TermTable(data::terms::kClass) + "を選択する"_sj,
                     .enabled = canFinish(tr)});
  return entries;
}

// Needs the whole list from allocationEntries, since it takes the finish by its position.
void drawFinishAndLines(Train& tr, std::span<const ui::MenuEntry> entries) {
  const data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  // Lowering an ability gives back a point and so ends a finish that was possible a moment ago;
  // its old button is wiped first.
  if (!canFinish(tr)) screen.filledBox(336, 390, 476, 420, 0);
  ui::drawMenu(screen, entries.subspan(kFinish, 1));
  screen.setColour(6);
  ui::printAt(screen, 45, 18, "ボーナスポイント  "_sj + data::printedNumber(tr.s.bonusPoints));
  screen.setColour(7);
  ui::printAt(screen, 45, 19, "どの"_sj + t.TermTable(data::terms::kAbilityValues) + "を変更しますか ?"_sj);
  screen.setColour(5);
  ui::printAt(screen, 0, abilityRow(tr.s.markedAbility), "●"_sj);
  screen.setColour(6);
  ui::printAt(screen, 45, 20, "（増減に矢印キーも使えます）"_sj);
  screen.setColour(6);
}

// Redraws the buttons of all abilities, not just the changed one: spending the last point takes UP
// away from each of them at once. The entries are built here so that they reflect the current
// points and values.
void drawButtonsAndLines(Train& tr) {
  const data::Tables& t = tr.ctx.tables;
  platform::Screen& screen = tr.ctx.io.screen();
  const std::vector<ui::MenuEntry> entries = allocationEntries(tr);
  for (int a = 1; a <= kAbilityCount; ++a) {
    if (settings::abilityUsed(t, a)) screen.filledBox(152, bandTop(a), 296, bandTop(a) + 30, 0);
  }
  ui::drawMenu(screen, std::span(entries).subspan(kFirstChange, kFinish - kFirstChange));
  drawFinishAndLines(tr, entries);
}

void drawFirst(Train& tr) {
  const data::Tables& t = tr.ctx.tables;
  const int row = tr.s.newRow;
  platform::Screen& screen = tr.ctx.io.screen();
  ui::blankRows(screen, 5, 23);
  screen.filledBox(24, 138, 184, 430, 0);
  screen.setColour(6);
  ui::printAt(screen, 9, 5, t.RaceNames(tr.s.newRace));
  // classFits is not yet set for this screen, so only the cancel is drawn from this list.
  // drawButtonsAndLines builds its own after the class names are printed.
  const std::vector<ui::MenuEntry> entries = allocationEntries(tr);
  ui::drawMenu(screen, std::span(entries).subspan(kCancel, 1));
  screen.setColour(6);
  for (int a = 1; a <= kAbilityCount; ++a) {
    if (settings::abilityUsed(t, a)) printAbilityLine(screen, t, a, value(tr, a));
  }
  for (int c = 0; c < data::kClassCount; ++c) {
    if (classes::inUse(t, c)) screen.filledBox(328, 18 * c + 36, 440, 18 * c + 53, 0);
  }
  tr.s.classFits = printClassNames(screen, t, row);
  for (int c = 0; c < data::kClassCount; ++c) {
    if (!classes::inUse(t, c)) continue;
    screen.setColour(refusesSexOrAlignment(t, row, c) ? 2 : 6);
    // The requirements do not depend on the values being allotted, so they are printed here once
    // and left alone by later changes. Ability 1 stands at column 57, ability 8 at column 78.
    for (int a = 1; a <= kAbilityCount; ++a) {
      ui::printAt(screen, 54 + 3 * a, c + 2, ui::rightAligned(classes::requiredAbility(t, c, a), 2));
    }
  }
  tr.s.markedAbility = 1;
  drawButtonsAndLines(tr);
}

/// Raises or lowers an ability in use within its limits; false when refused.
bool change(Train& tr, int ability, bool raise) {
  data::Tables& t = tr.ctx.tables;
  // The arrow keys pass the marked ability, which may be one not in use, so that is refused here
  // before anything is written or drawn.
  if (ability < 1 || ability > kAbilityCount || !settings::abilityUsed(t, ability)) return false;
  if (raise ? !canRaise(tr, ability) : !canLower(tr, ability)) return false;
  adv::setAbility(t, tr.s.newRow, ability, value(tr, ability) + (raise ? 1 : -1));
  // Points and values move against each other, so their sum stays the same: with 5 points, raising
  // 10 to 11 leaves 4.
  tr.s.bonusPoints += raise ? -1 : 1;
  // The value goes where the first drawing put it, after the ability's own name.
  platform::Screen& screen = tr.ctx.io.screen();
  screen.setColour(6);
  ui::printAt(screen, abilityValueColumn(t, ability), abilityRow(ability), ui::rightAligned(value(tr, ability), 2));
  // Must come before the buttons are drawn, because the finish entry reads classFits.
  tr.s.classFits = printClassNames(screen, t, tr.s.newRow);
  screen.setColour(6);
  drawButtonsAndLines(tr);
  return true;
}

void moveMarker(Train& tr, int by) {
  // The marker stops at both ends without wrapping: from ability 1, going up gives 0 and returns
  // before the old mark is erased.
  const int marked = tr.s.markedAbility + by;
  if (marked < 1 || marked > kAbilityCount) return;
  platform::Screen& screen = tr.ctx.io.screen();
  ui::printAt(screen, 0, abilityRow(tr.s.markedAbility), "  ");
  tr.s.markedAbility = marked;
  // Moving the marker changes no value and no points, so the UP and DOWN buttons can stay as they
  // are.
  drawFinishAndLines(tr, allocationEntries(tr));
}

/// The lowered ability of a letter key "a"-"h" in either case, else 0.
int loweredBy(const std::string& key) {
  if (key.size() != 1) return 0;
  // Clearing bit 0x20 turns a small letter into its capital: "c" is 0x63, becomes 0x43 and gives
  // 3.
  const char c = static_cast<char>(key[0] & ~0x20);
  return c >= 'A' && c <= 'H' ? c - 'A' + 1 : 0;
}

}  // namespace

TrainStep allocate(Train& tr) {
  drawFirst(tr);
  for (;;) {
    // The entries are built again for every wait, so that a button follows the last change in what
    // it accepts.
    const std::string key = ui::waitForEntry(tr.ctx, allocationEntries(tr));
    if (key == "z" || key == "Z") return abandonCreation(tr);
    if (const int lowered = loweredBy(key)) {
      change(tr, lowered, false);
    } else if (key == "0") {
      // The class test is made afresh on the stored row instead of trusting classFits. A refusal
      // stays on this screen and only redraws the buttons.
      if (tr.s.bonusPoints == 0 && someClassFits(tr.ctx.tables, tr.s.newRow)) return TrainStep::ClassChoice;
      drawButtonsAndLines(tr);
    } else if (key == std::string(1, keycode::kUp)) {
      moveMarker(tr, -1);
    } else if (key == std::string(1, keycode::kDown)) {
      moveMarker(tr, 1);
    } else if (key == std::string(1, keycode::kRight)) {
      // The arrows follow the places of the buttons: DOWN is on the right and UP on the left, so
      // the right arrow lowers and the left one raises.
      change(tr, tr.s.markedAbility, false);
    } else if (key == std::string(1, keycode::kLeft)) {
      change(tr, tr.s.markedAbility, true);
    } else if (const int raised = ui::keyValue(key); key.size() == 1 && raised >= 1 && raised <= kAbilityCount) {
      change(tr, raised, true);
    }
  }
}

}  // namespace tarno::training

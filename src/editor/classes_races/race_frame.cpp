/*
 * Asks whether the scenario uses races, lets one be picked from the table, and offers that race's
 * items; the use and name items are carried out here too. The pick is kept in state.editedRace,
 * and the item steps index the tables by it, so the choice must run before the menu. Drawing
 * relies on this order as well: the choice draws the whole table, while the menu only repaints the
 * names and the lower part of the screen over it.
 */
#include <array>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "editor/classes_races/ability_rules.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/classes_races/race_steps.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"
#include "ui/yes_no.hpp"

namespace tarno::editor::classes_races {
namespace races = data::races;
namespace settings = data::settings;
using namespace tarno::literals;

namespace {

constexpr int kOffColour = 2;
constexpr int kOtherRaceColour = 1;
constexpr int kRefusedLabelColour = 5;
constexpr int kLabelColour13 = 13;
constexpr int kNameBytes = 10;
constexpr int kBackRow = 8;
constexpr int kItems = 7;

// Rows are 36 pixels apart, in step with the names' text rows 2 * i + 4: race 2 has its box from y
// 138 and its name on text row 8.
int rowTop(int i) { return 36 * i + 66; }

/// Whether item k (1-7) of the race's menu can be chosen.
bool itemOffered(const data::Tables& t, int race, int k) {
  constexpr int kLifeSpanItem = 4;
  constexpr int kSavingThrowsItem = 7;
  // Item 1 is answered before the in-use test; otherwise a race that is switched off could not be
  // switched on again.
  if (k == 1) return true;
  if (!races::inUse(t, race)) return false;
  if (k == kLifeSpanItem) return !settings::ageNotUsed(t);
  if (k == kSavingThrowsItem) return settings::ownAvoidanceFactors(t);
  return true;
}

struct ItemBox {
  int left, right;
};
// Items 2-6 have boxes 68 pixels wide at a pitch of 80, so item 2 spans x 116-184; items 1 and 7
// have wider boxes of their own.
ItemBox itemBox(int k) {
  if (k == 1) return {12, 104};
  if (k == kItems) return {516, 616};
  return {80 * k - 44, 80 * k + 24};
}

}  // namespace

std::optional<int> raceRowAt(int x, int y) {
  if (x < 24 || x > 136 || y < 66 || y > 384) return std::nullopt;
  // The back row is taken first, from y 353 to 384. Race rows take 31 pixels of their 36, so a
  // click in between, such as y 97-101, gives nothing.
  if (y >= 353) return kBackRow;
  for (int i = 0; i < data::kRaceCount; ++i) {
    if (y >= rowTop(i) && y <= rowTop(i) + 30) return i;
  }
  return std::nullopt;
}

// Tells only where the click fell. An item that cannot be chosen is still returned, and raceMenu
// turns it down.
std::optional<int> raceItemAt(int x, int y) {
  if (x >= 436 && x <= 616 && y >= 363 && y <= 393) return 0;
  if (x < 12 || x > 616 || y < 399 || y > 429) return std::nullopt;
  for (int k = 1; k <= kItems; ++k) {
    if (x >= itemBox(k).left && x <= itemBox(k).right) return k;
  }
  return std::nullopt;
}

RaceStep raceQuestion(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  screen.clear();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 27, 6, "種族を使用しますか ?"_sj);
  screen.setColour(kValueColour);
  ui::printAt(screen, 29, 16, "現在  "_sj + (settings::noRaces(t) ? "No" : "Yes"));
  // Races cannot go while a maximum is relative to them.
  const bool refused =
      isRelative(settings::normalAbilityMaximum(t)) || isRelative(settings::specialAbilityMaximum(t));
  // Unlike the alignment and sex questions, "Ｎｏ" answers from x 320.
  ui::YesNoPlace place = ui::kLargeYesNo;
  place.split->noFrom = 320;
  std::array<ui::MenuEntry, 2> buttons = ui::yesNoButtons(place);
  if (refused) {
    ui::printAt(screen, 7, 18, "最大能力値に種族の基本値基準を採用しているときは不使用にできません"_sj);
    // The button is disabled and the loop below also ignores the answer, so while a maximum is
    // relative only yes leaves this question.
    buttons[1].enabled = false;
    buttons[1].refusedColour = kRefusedLabelColour;
  }
  ui::drawMenu(screen, buttons);
  for (;;) {
    const ui::YesNoAnswer answer = ui::waitForYesNo(ctx, buttons);
    if (answer.yes) {
      settings::setNoRaces(t, false);
      return RaceStep::Choice;
    }
    if (refused) continue;
    settings::setNoRaces(t, true);
    // Answering no also resets the life span and carrying power of all the races, whether or not
    // they are in use.
    for (int r = 0; r < data::kRaceCount; ++r) races::resetLifeAndHolding(t, r);
    return RaceStep::Left;
  }
}

RaceStep raceChoice(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  // Cleared before the table is drawn, since drawRaceTable would otherwise put the other races'
  // names in colour 1.
  state.chosenClassMark = 0;
  drawRaceTable(ctx, state);
  for (int i = 0; i <= kBackRow; ++i) {
    ui::drawButton(screen, 24, rowTop(i), 136, rowTop(i) + 30);
    if (i == kBackRow) {
      screen.setColour(kValueColour);
      ui::printAt(screen, 0, 2 * i + 4, " 0   戻る"_sj);
      continue;
    }
    screen.setColour(races::inUse(t, i) ? kValueColour : kOffColour);
    // Two columns of number and three blanks bring the name to column 5, where the table has it.
    ui::printAt(screen, 0, 2 * i + 4, ui::rightAligned(i + 1, 2) + "   " + t.RaceNames(i));
  }
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 29, 21, "どの種族を変更しますか ?  "_sj);
  const int row = ui::waitForMeaning(
      ctx,
      [](const std::string& key) -> std::optional<int> {
        // "0" is mapped to row 8, while keys 1-8 become rows 0-7.
        if (key == "0") return kBackRow;
        const int n = ui::keyValue(key);
        if (n >= 1 && n <= data::kRaceCount) return n - 1;
        return std::nullopt;
      },
      [](ui::Click c) { return raceRowAt(c.x, c.y); });
  if (row == kBackRow) return RaceStep::Left;
  // The later steps take the race from here.
  state.editedRace = row;
  return RaceStep::Menu;
}

RaceStep raceMenu(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  const int race = state.editedRace;
  // The table above stays as it was drawn. What goes is the prompt rows and the band from y 371
  // down, where the items leave their buttons: dark vision at y 399-429, the saving throw kinds at
  // y 379-404.
  for (int row = 20; row <= 23; ++row) ui::blankText(screen, 4, row, 75);
  screen.filledBox(0, 371, 639, 431, 0);
  for (int i = 0; i <= kBackRow; ++i) {
    // Removes the choice's button and text. The 10 columns blanked match the longest name,
    // kNameBytes, and the name is then printed again.
    screen.filledBox(24, rowTop(i), 136, rowTop(i) + 30, 0);
    ui::blankText(screen, 5, 2 * i + 4, 10);
    if (i == kBackRow) continue;
    int colour = races::inUse(t, i) ? kValueColour : kOffColour;
    // Overrides the in-use colour, so only the edited race's name still shows whether it is in
    // use.
    if (i != race) colour = kOtherRaceColour;
    screen.setColour(colour);
    ui::printAt(screen, 5, 2 * i + 4, t.RaceNames(i));
  }
  screen.setColour(kValueColour);
  ui::printAt(screen, 14, 21, t.RaceNames(race));
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 29, 21, "どれを変更しますか ?"_sj);
  ui::drawButton(screen, 436, 363, 615, 393);
  screen.graphicText(426, 369, "0 戻る"_sj, kLabelColour13);
  for (int k = 1; k <= kItems; ++k) {
    if (itemOffered(t, race, k)) ui::drawButton(screen, itemBox(k).left, 399, itemBox(k).right, 429);
  }
  // Each label is its key and, two places on, its word; an item that cannot
  // be chosen has both in colour 5.
  static constexpr std::array kWords{"使用不使用", "名称", "能力値", "寿命", "暗視", "保持", "危機回避"};
  for (int k = 1; k <= kItems; ++k) {
    // Labels start 10 pixels left of their boxes: item 2 has its label at x 106 and its box from x
    // 116.
    const int x = k == 1 ? 2 : 80 * k - 54;
    const int colour = itemOffered(t, race, k) ? kLabelColour13 : kRefusedLabelColour;
    screen.graphicText(x, 405, std::to_string(k), colour);
    screen.graphicText(x + 16, 405, sjis::fromUtf8(kWords[static_cast<std::size_t>(k - 1)]), colour);
  }
  screen.setColour(kValueColour);
  struct Choice {
    int item;
    bool byKey;
  };
  for (;;) {
    const Choice choice = ui::waitForMeaning(
        ctx,
        [](const std::string& key) -> std::optional<Choice> {
          const int n = ui::keyValue(key);
          // Zero is matched by the key's text, so a key that merely has the value 0 is not taken
          // for the way back.
          if (key == "0" || (n >= 1 && n <= kItems)) return Choice{n, true};
          return std::nullopt;
        },
        [](ui::Click c) -> std::optional<Choice> {
          const std::optional<int> k = raceItemAt(c.x, c.y);
          if (!k) return std::nullopt;
          return Choice{*k, false};
        });
    if (choice.item == 0) return RaceStep::Choice;
    // Nothing has been erased yet, so a refused item just waits again on the same screen.
    if (!itemOffered(t, race, choice.item)) continue;
    // raceLifeSpan reads this to decide between a typed answer and a grid of buttons.
    state.chosenByKey = choice.byKey ? 1 : 0;
    for (int row = 20; row <= 23; ++row) ui::blankText(screen, 4, row, 75);
    screen.filledBox(2, 399, 636, 429, 0);
    screen.filledBox(426, 363, 615, 393, 0);
    // Item 1 acts without asking anything; the others put their prompt beside the race's name,
    // which was blanked just above.
    if (choice.item > 1) {
      screen.setColour(kValueColour);
      ui::printAt(screen, 5, 21, t.RaceNames(race));
    }
    // Kept in the order of the items and of kWords, as item k takes entry k - 1.
    constexpr std::array kSteps{RaceStep::Use,        RaceStep::Name,          RaceStep::Bases,
                                RaceStep::LifeSpan,   RaceStep::DarkVision,    RaceStep::CarryingPower,
                                RaceStep::SavingThrows};
    return kSteps[static_cast<std::size_t>(choice.item - 1)];
  }
}

// Works as a switch. Turning a race on stays with it, and the menu then offers more items; turning
// it off resets the race and goes back to the choice, which draws the table afresh.
RaceStep raceUse(Context& ctx, system::SystemState& state) {
  data::Tables& t = ctx.tables;
  // By what the table shows: a damaged flag switches off too.
  if (!races::inUse(t, state.editedRace)) {
    races::setInUse(t, state.editedRace, true);
    state.chosenClassMark = 0;
    drawRaceTable(ctx, state);
    return RaceStep::Menu;
  }
  races::resetRace(t, state.editedRace);
  return RaceStep::Choice;
}

// An empty answer keeps the present name, but only if there is one; otherwise the question is put
// again. The new name appears in the table when raceMenu repaints the names.
RaceStep raceName(Context& ctx, const system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  for (;;) {
    screen.setColour(kValueColour);
    ui::printAt(screen, 11, 23, "１０字（全角５字）以内           変更しないときはＥｎｔｅｒ Ｋｅｙ"_sj);
    screen.setColour(kQuestionColour);
    screen.locate(23, 21);
    const std::string answer =
        ctx.io.lineInput("新しい名称は ?   "_sj, platform::LineKind::FileText, platform::Platform::TextCell{23, 21});
    if (!answer.empty()) {
      // The limit counts bytes, not characters: a full-width character takes two, so 10 bytes hold
      // five of them.
      t.RaceNames(state.editedRace) = std::string(sjis::cutToBytes(answer, kNameBytes));
      return RaceStep::Menu;
    }
    // A race may not stay without a name.
    if (!t.RaceNames(state.editedRace).empty()) return RaceStep::Menu;
  }
}

}  // namespace tarno::editor::classes_races

/*
 * Runs the monsters-per-floor screen as steps: the table with the choice of floor, the floor's
 * menu, then one of three editors that lead back to that menu. The page and the row of the chosen
 * floor live in the shared state, where the choice writes them and the menu, the editors and the
 * drawing functions read them. Drawing the table clears the screen, so each step puts its buttons
 * and prompts on afterwards.
 */
#include "editor/treasure/encounters.hpp"

#include <optional>
#include <string>

#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "data/fields/encounters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "editor/treasure/chest_trap_rules.hpp"
#include "editor/treasure/encounter_rules.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::treasure {
namespace encounters = data::encounters;
using namespace tarno::literals;

namespace {

constexpr int kValueColour = 6;
constexpr int kQuestionColour = 7;
constexpr int kLabelColour = 13;
// Line r sits on text row r + 3, which is where its button starts in pixels, 18r + 54.
constexpr int kFirstLineRow = 3;

int floorsOf(const data::Tables& t) { return data::settings::editableFloors(t); }

/// A category's groups and its monster range, from `column`.
void printCategory(platform::Screen& screen, const data::Tables& t, int floor, int category, int row, int column) {
  ui::printAt(screen, column, row, data::printedNumber(encounters::mostGroups(t, floor, category)));
  // The range stands five columns right of the group count; monsters are stored from 0 and shown
  // from 1.
  ui::printAt(screen, column + 5, row,
              ui::rightAligned(encounters::firstMonster(t, floor, category) + 1, 3) + "  ～ "_sj +
                  ui::rightAligned(encounters::lastMonster(t, floor, category) + 1, 3));
}

// --- the choice of floor ---

constexpr platform::Rect kPageButton{22, 366, 200, 431};
constexpr platform::Rect kBackButton{312, 366, 600, 431};

// The line has a meaning for the kind Line alone and stays 0 for the others.
struct FloorChoice {
  enum Kind { Back, Turn, Line } kind;
  int line = 0;
};

EncounterStep floorChoice(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const int floors = floorsOf(ctx.tables);
  // Decides whether the page button is drawn and also whether its key and its place answer.
  const bool twoPages = floors >= kFloorsForTwoPages;
  if (twoPages) {
    ui::drawButton(screen, kPageButton.left, kPageButton.top, kPageButton.right, kPageButton.bottom);
    screen.graphicText(10, 390, "Z   次ページを見る"_sj, kLabelColour);
  }
  ui::drawButton(screen, kBackButton.left, kBackButton.top, kBackButton.right, kBackButton.bottom);
  screen.graphicText(300, 390, "0         ＭＥＮＵに戻る"_sj, kLabelColour);
  screen.setColour(kValueColour);
  // May be -1 where the page has no lines; then no button is drawn and the comparisons below
  // refuse each line.
  const int last = lastLine(floors, state.encounterPage);
  for (int r = 0; r <= last; ++r) {
    ui::drawButton(screen, 12, 18 * r + 54, 52, 18 * r + 71);
    // Lines carry the same keys as the trap kinds, "1" to "9" and then "A" to "F", on both pages.
    ui::printAt(screen, 0, r + kFirstLineRow, trapKey(r));
    ui::printAt(screen, 3, r + kFirstLineRow, ui::rightAligned(kFloorsPerPage * state.encounterPage + r + 1, 2));
  }
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 19, 19, "地下何階を変更しますか ?"_sj);
  const auto byKey = [&](const std::string& key) -> std::optional<FloorChoice> {
    if (twoPages && (key == "Z" || key == "z")) return FloorChoice{FloorChoice::Turn};
    if (key == "0" || key == "O" || key == "o") return FloorChoice{FloorChoice::Back};
    if (const std::optional<int> line = floorLineOfKey(key); line && *line <= last) return FloorChoice{FloorChoice::Line, *line};
    return std::nullopt;
  };
  const auto byClick = [&](ui::Click c) -> std::optional<FloorChoice> {
    // The bottom edge isn't tested, so a click below the button counts as well.
    if (c.x >= kBackButton.left && c.x <= kBackButton.right && c.y >= kBackButton.top) return FloorChoice{FloorChoice::Back};
    if (twoPages && c.x >= kPageButton.left && c.x <= kPageButton.right && c.y >= kPageButton.top) {
      return FloorChoice{FloorChoice::Turn};
    }
    if (const std::optional<int> line = floorLineAt(c.x, c.y); line && *line <= last) return FloorChoice{FloorChoice::Line, *line};
    return std::nullopt;
  };
  const FloorChoice choice = ui::waitForMeaning(ctx, byKey, byClick);
  switch (choice.kind) {
    case FloorChoice::Back: return EncounterStep::Left;
    // Flips between pages 0 and 1, then goes through Choice, because the other page's table has to
    // be drawn.
    case FloorChoice::Turn: state.encounterPage = 1 - state.encounterPage; return EncounterStep::Choice;
    case FloorChoice::Line: break;
  }
  state.encounterRow = kFloorsPerPage * state.encounterPage + choice.line;
  return EncounterStep::FloorMenu;
}

// --- the floor's menu ---

EncounterStep floorMenu(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  // Editors come back here with the table changed or covered, so it is drawn from scratch.
  drawEncounterTable(ctx, state);
  clearFloorPrompt(ctx, state);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 21, 19, "どれを変更しますか ?"_sj);
  for (int k = 1; k <= 4; ++k) ui::drawButton(screen, 136 * k - 28, kFloorMenuTop, 136 * k + 76, 431);
  screen.setColour(kValueColour);
  ui::printAt(screen, 12, 22, "1 グループ数     2 範囲           3 攻撃パターン   0 戻る"_sj);
  const auto byKey = [](const std::string& key) -> std::optional<int> {
    // The way back is the fourth button for wideButtonAt, so the key is given the same number.
    if (key == "0") return 4;
    if (key == "1" || key == "2" || key == "3") return key[0] - '0';
    return std::nullopt;
  };
  const int choice = ui::waitForMeaning(ctx, byKey, [](ui::Click c) { return wideButtonAt(c.x, c.y, kFloorMenuTop); });
  if (choice == 4) {
    ui::blankRows(screen, 20, 23, 0, 77);
    screen.filledBox(0, 386, 630, 431, 0);
    // The buttons start at y 377, above the box just cleared, so their upper part needs this
    // second fill.
    screen.filledBox(100, 377, 630, 431, 0);
    // The table is still whole, so just the buttons and the question of the floor choice are drawn
    // again.
    return EncounterStep::ChoiceButtons;
  }
  screen.filledBox(100, 377, 630, 431, 0);
  return choice == 1 ? EncounterStep::Groups : choice == 2 ? EncounterStep::Ranges : EncounterStep::Patterns;
}

EncounterStep runStep(Context& ctx, system::SystemState& state, EncounterStep step) {
  switch (step) {
    // The one difference from ChoiceButtons is the fresh table, needed at the start and after a
    // turn of the page.
    case EncounterStep::Choice: drawEncounterTable(ctx, state); return floorChoice(ctx, state);
    case EncounterStep::ChoiceButtons: return floorChoice(ctx, state);
    case EncounterStep::FloorMenu: return floorMenu(ctx, state);
    case EncounterStep::Groups: return groupsEditor(ctx, state);
    case EncounterStep::Ranges: return rangesEditor(ctx, state);
    case EncounterStep::Patterns: return patternsEditor(ctx, state);
    case EncounterStep::Left: break;
  }
  return EncounterStep::Left;
}

}  // namespace

void drawEncounterTable(Context& ctx, const system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const data::Tables& t = ctx.tables;
  const int page = state.encounterPage;
  screen.clear();
  screen.setColour(kValueColour);
  ui::printAt(screen, 30, 0, "出現モンスター"_sj + data::printedNumber(page));
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 2, 1, "階数　　カテゴリー１　　  　カテゴリー２　　　  カテゴリー３　    攻撃パターン"_sj);
  ui::printAt(screen, 7, 2, "グループ数　 範囲   グループ数　 範囲　 グループ数　 範囲     通常　固定"_sj);
  screen.setColour(kValueColour);
  const int last = lastLine(floorsOf(t), page);
  for (int r = 0; r <= last; ++r) {
    const int floor = kFloorsPerPage * page + r + 1;
    const int row = r + kFirstLineRow;
    ui::printAt(screen, 3, row, ui::rightAligned(floor, 2));
    // Categories 1 to 3 start at columns 10, 30 and 50.
    for (int c = 1; c <= encounters::kCategoryCount; ++c) printCategory(screen, t, floor, c, row, 20 * c - 10);
    // The pattern editor prints over this same cell with the same spacing, so the two must stay
    // alike.
    ui::printAt(screen, 71, row,
                ui::rightAligned(encounters::ordinaryAttackPattern(t, floor), 1) + "     " +
                    ui::rightAligned(encounters::placedAttackPattern(t, floor), 1));
  }
}

void clearFloorPrompt(Context& ctx, const system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  // Leaves row 19 alone; callers that put a question there overwrite or blank it themselves.
  ui::blankRows(screen, 20, 23, 0, 77);
  screen.filledBox(0, 386, 630, 431, 0);
  screen.setColour(kValueColour);
  // Printed after the clearing, as row 21 lies inside the area just wiped.
  ui::printAt(screen, 1, 21, "地下"_sj + data::printedNumber(state.encounterRow + 1) + "階"_sj);
}

void editEncounters(Context& ctx, system::SystemState& state) {
  // Each visit starts on the first page. The row needs no reset, because choosing a floor sets it
  // before the menu or an editor reads it.
  state.encounterPage = 0;
  drive(EncounterStep::Choice, EncounterStep::Left, [&](EncounterStep step) {
    return atSite(static_cast<int>(step), [&] { return runStep(ctx, state, step); });
  });
}

}  // namespace tarno::editor::treasure

// The three editors of a floor's encounters: the most groups and the monster
// range of each category, and the floor's two attack patterns. A category's
// monsters are typed after a key and picked on the monster list after a
// click.

#include <array>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/encounters.hpp"
#include "data/line_format.hpp"
#include "data/parameter_block.hpp"
#include "editor/list_pages.hpp"
#include "editor/number_picker.hpp"
#include "editor/treasure/encounter_rules.hpp"
#include "editor/treasure/encounters.hpp"
#include "editor/treasure/treasure_rank_rules.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::treasure {
namespace encounters = data::encounters;
namespace pb = data::pb;
using namespace tarno::literals;

namespace {

constexpr int kValueColour = 6;
constexpr int kQuestionColour = 7;
constexpr int kLabelColour = 13;
// The fourth wide button, numbered on after the three categories.
constexpr int kBack = 4;
// Monsters are numbered 1-360 on the screen but stored from 0, hence the + 1 and - 1 throughout
// the range editor.
constexpr int kMonsters = 360;

constexpr std::array<const char*, 3> kCategoryTitles{
    "カテゴリー １    (通路に出現するワンダリングモンスター)",
    "カテゴリー ２    (部屋に出現するワンダリングモンスター)",
    "カテゴリー ３    (部屋に初めて入ると出現するモンスター)",
};
std::string categoryTitle(int c) { return sjis::fromUtf8(kCategoryTitles[static_cast<std::size_t>(c - 1)]); }

// The row counts from 0 over both pages: row 17 is floor 18.
int floorOf(const system::SystemState& state) { return state.encounterRow + 1; }

/// "どこを変更しますか ?": sets the category, 1-3 or 4 for the way back by
/// click, and gives true; false for the key "0", which leaves at once. Sets
/// the input mode and the list page.
bool chooseCategory(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  ui::blankText(screen, 10, 19, 68);
  // Starts the monster list on its first page, in step with the page variable the range editor
  // sets to 0.
  ctx.tables.ParameterBlock(pb::kListPage) = 0;
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 27, 20, "どこを変更しますか ?"_sj);
  // Button k covers x 136k - 28 to 136k + 76, as wideButtonAt expects; the fourth runs from 516 to
  // 620.
  for (int k = 1; k <= 4; ++k) ui::drawButton(screen, 136 * k - 28, 381, 136 * k + 76, 426);
  screen.setColour(kValueColour);
  ui::printAt(screen, 12, 22, "1 カテゴリー１   2 カテゴリー２   3 カテゴリー３   0 戻る"_sj);
  // Waits until the input means something here: a click on one of the four buttons or one of the
  // four keys. Anything else is passed over.
  const ui::Input input = [&] {
    for (;;) {
      const ui::Input in = ui::waitForInput(ctx);
      const ui::Click c = ui::lastClick(ctx);
      if (in.clicked ? wideButtonAt(c.x, c.y, kCategoryTop).has_value()
                     : in.key == "0" || in.key == "1" || in.key == "2" || in.key == "3") {
        return in;
      }
    }
  }();
  // Remembered for the range editor, which asks for typed numbers after a key and shows the list
  // for picking after a click.
  state.encounterTyped = input.clicked ? 0 : 1;
  // Leaves the category as it was, so callers must not read it after false.
  if (input.key == "0") return false;
  // A fill alone: the category keys stay on row 22.
  screen.filledBox(90, 377, 630, 431, 0);
  const ui::Click c = ui::lastClick(ctx);
  // The button lookup can be used unchecked because the loop above let through just clicks that
  // hit a button. A key such as "2" becomes 2 by its digit.
  state.encounterCategory = input.clicked ? *wideButtonAt(c.x, c.y, kCategoryTop) : input.key[0] - '0';
  return true;
}

/// A row of `count` buttons with their digits, from x 193; then the digit
/// chosen by its key or its button.
void drawDigitButtons(platform::Screen& screen, int count) {
  for (int k = 1; k <= count; ++k) {
    // Must keep to the same formula as narrowButtonAt, which finds the button under a click: digit
    // 1 covers x 193-246, digit 2 x 249-302.
    ui::drawButton(screen, 56 * k + 137, 395, 56 * k + 190, 431);
    screen.graphicText(56 * k + 148, 396, std::to_string(k), kLabelColour, 4, 2);
  }
}
int waitForDigit(Context& ctx, int count) {
  const auto byKey = [count](const std::string& key) -> std::optional<int> {
    const int v = ui::keyValue(key);
    if (v >= 1 && v <= count) return v;
    return std::nullopt;
  };
  // Returns a digit from 1 to the count; there is no way back from this question.
  return ui::waitForMeaning(ctx, byKey, [count](ui::Click c) { return narrowButtonAt(c.x, c.y, count); });
}

// --- the monster range ---

/// The prompts of each category, with the blanks that clear a typed answer.
struct RangePrompts {
  const char* lowest;
  const char* highest;
};
// Category 1's lowest prompt is the one text without trailing blanks, so the editor passes
// blanksFirst for that category to clear the answer separately.
constexpr std::array<RangePrompts, 3> kRangePrompts{{
    {"出現するモンスターは何番からですか ?", "出現するモンスターは何番までですか ?      "},
    {"出現するモンスターは何番からですか ?       ", "出現するモンスターは何番までですか ?       "},
    {"出現するモンスターは何番からですか ?　     ", "出現するモンスターは何番までですか ?      "},
}};

// Directly behind the prompt: it starts at column 21 and takes 36 cells, 17 full-width characters
// and 2 narrow ones.
constexpr int kAnswerColumn = 57;
constexpr int kAnswerRow = 22;

/// A typed monster number in [lowest, 360], asked until one comes.
int typedMonster(Context& ctx, const char* prompt, bool blanksFirst, int lowest) {
  platform::Screen& screen = ctx.io.screen();
  // Puts the prompt again after each answer out of range. The lowest must not exceed 360, or no
  // answer could end the loop.
  for (;;) {
    screen.setColour(kQuestionColour);
    ui::printAt(screen, 21, kAnswerRow, sjis::fromUtf8(prompt));
    if (blanksFirst) ui::blankText(screen, kAnswerColumn, kAnswerRow, 6);
    screen.setColour(kValueColour);
    ui::printAt(screen, 50, 23,
                lowest == 1 ? std::string("Input 1 - 360") : "Input" + data::printedNumber(lowest) + "- 360");
    if (const std::optional<int> v = wholeWithin(askNumber(ctx, kAnswerColumn, kAnswerRow, "", kValueColour), lowest, kMonsters)) {
      return *v;
    }
  }
}

/// A monster picked on the list (its number), the page kept between picks.
int pickedMonster(Context& ctx, int& page, bool withNote) {
  ui::MenuEntry next{1, 398, 139, 432, {0, 398, 139, 431, "Z"}, 0, 0, {}};
  next.undrawn = true;  // drawn with the prompt area
  const ListPageButtons buttons{std::nullopt, next, withNote ? std::optional<int>(48) : std::nullopt};
  // The result is used unchecked, so the list must end with a pick.
  return *waitOnListPages(ctx, ListKind::Monsters, page, buttons);
}

}  // namespace

EncounterStep groupsEditor(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  const int floor = floorOf(state);
  for (;;) {
    clearFloorPrompt(ctx, state);
    screen.setColour(kQuestionColour);
    ui::printAt(screen, 15, 20, "グループ数"_sj);
    // Key "0" leaves here before anything is written.
    if (!chooseCategory(ctx, state)) return EncounterStep::FloorMenu;
    const int c = state.encounterCategory;
    // A row never written counts one group from here on.
    if (t.FloorEncounterTable(state.encounterRow, encounters::kGroupsField) < 1) {
      t.FloorEncounterTable(state.encounterRow, encounters::kGroupsField) = 1;
    }
    // Has to come before the title is looked up, as there are titles for categories 1 to 3 alone.
    if (c == kBack) return EncounterStep::FloorMenu;
    screen.setColour(kValueColour);
    ui::printAt(screen, 17, 19, categoryTitle(c));
    ui::printAt(screen, 63, 22, "現在 "_sj + data::printedNumber(encounters::mostGroups(t, floor, c)));
    ui::blankText(screen, 10, 20, 65);
    screen.setColour(kQuestionColour);
    ui::printAt(screen, 21, 20, "出現するモンスターは最大何グループですか ?"_sj);
    drawDigitButtons(screen, kMostGroupCount);
    encounters::setMostGroups(t, floor, c, waitForDigit(ctx, kMostGroupCount));
    // Draws the whole table again, so the new number shows and the digit buttons are gone before
    // the next category is asked for.
    drawEncounterTable(ctx, state);
  }
}

EncounterStep rangesEditor(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  const int floor = floorOf(state);
  for (;;) {
    // Needed on each round, because the monster list of the last one covered the table.
    drawEncounterTable(ctx, state);
    clearFloorPrompt(ctx, state);
    screen.setColour(kQuestionColour);
    ui::printAt(screen, 17, 20, "出現範囲"_sj);
    // The order matters: the category is read just when chooseCategory has set it.
    if (!chooseCategory(ctx, state) || state.encounterCategory == kBack) return EncounterStep::FloorMenu;
    const int c = state.encounterCategory;
    int page = 0;
    drawListPage(ctx, ListKind::Monsters);
    // Comes after the list page so that the prompt area is free for the button and texts below.
    clearFloorPrompt(ctx, state);
    ui::drawButton(screen, 1, 398, 139, 432);
    screen.graphicText(6, 406, "次のページを見る"_sj, kLabelColour);
    screen.setColour(kValueColour);
    ui::printAt(screen, 23, 21, categoryTitle(c));
    ui::printAt(screen, 25, 23,
                "現在 "_sj + data::printedNumber(encounters::firstMonster(t, floor, c) + 1) + " - " +
                    data::printedNumber(encounters::lastMonster(t, floor, c) + 1));
    const RangePrompts& prompts = kRangePrompts[static_cast<std::size_t>(c - 1)];
    const bool typed = state.encounterTyped == 1;
    if (typed) {
      // The lowest is stored before the highest is asked for, since the next question takes its
      // limit from the stored value. Typing 25 stores 24, and the highest may then be 25 to 360;
      // an equal number gives a range of one monster.
      encounters::setFirstMonster(t, floor, c, typedMonster(ctx, prompts.lowest, c == 1, 1) - 1);
      const int lowest = encounters::firstMonster(t, floor, c) + 1;
      encounters::setLastMonster(t, floor, c, typedMonster(ctx, prompts.highest, false, lowest) - 1);
      // Back to the table and the choice of category, as after a pick from the list.
      continue;
    }
    screen.setColour(kQuestionColour);
    ui::printAt(screen, 21, kAnswerRow, sjis::fromUtf8(prompts.lowest));
    encounters::setFirstMonster(t, floor, c, pickedMonster(ctx, page, c == 1) - 1);
    // A highest below the lowest asks again, on the page last shown.
    for (;;) {
      screen.setColour(kQuestionColour);
      ui::printAt(screen, 21, kAnswerRow, sjis::fromUtf8(prompts.highest));
      const int highest = pickedMonster(ctx, page, false) - 1;
      // Both sides count from 0 here. With monster 25 as lowest, stored as 24, picking 24 gives 23
      // and asks again, while picking 25 is accepted.
      if (highest < encounters::firstMonster(t, floor, c)) continue;
      encounters::setLastMonster(t, floor, c, highest);
      break;
    }
  }
}

EncounterStep patternsEditor(Context& ctx, system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  clearFloorPrompt(ctx, state);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 15, 19, "通常モンスターの攻撃パターンは何番にしますか ?"_sj);
  screen.setColour(kValueColour);
  ui::printAt(screen, 15, 20, "（各カテゴリーからランダムに選択されて出現するモンスター）"_sj);
  // Drawn once for both questions; the second one changes just the texts above.
  drawDigitButtons(screen, kPatternLevels);
  screen.graphicText(150, 402, "単調"_sj, kLabelColour);
  screen.graphicText(480, 402, "多様"_sj, kLabelColour);
  const int normal = waitForDigit(ctx, kPatternLevels);
  screen.setColour(kQuestionColour);
  // Overwrites the first word of the question, which has the same width; the rest of the sentence
  // stays on the row.
  ui::printAt(screen, 15, 19, "固定"_sj);
  screen.setColour(kValueColour);
  // The four trailing blanks bring this text to the 58 cells of the one it replaces.
  ui::printAt(screen, 15, 20, "（マップエディターで指定した種類が出現するモンスター）    "_sj);
  const int fixed = waitForDigit(ctx, kPatternLevels);
  // Stored after both answers are in, so the two patterns change together.
  setAttackPatterns(ctx.tables, floorOf(state), normal, fixed);
  screen.setColour(kValueColour);
  const int line = state.encounterRow - kFloorsPerPage * state.encounterPage;
  ui::printAt(screen, 71, line + 3, ui::rightAligned(normal, 1) + "     " + ui::rightAligned(fixed, 1));
  ui::blankText(screen, 15, 20, 63);
  ui::blankText(screen, 15, 22, 63);
  screen.filledBox(130, 395, 620, 431, 0);
  return EncounterStep::FloorMenu;
}

}  // namespace tarno::editor::treasure

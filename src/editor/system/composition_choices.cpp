// The composition (1) dialogs of choices: the bonus points, how abilities
// change at a level-up, unidentified names and who identifies items, the
// saving-throw weights and the trap-handling weights on the ten-box
// chooser, and the chained scenario.

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/settings_cells.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/number_picker.hpp"
#include "editor/system/composition_items.hpp"
#include "editor/system/dialog_kit.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"
#include "ui/yes_no.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;
namespace cells = data::settings::cells;

constexpr int kGraphicColour = 13;
constexpr int kWhite = 7;
constexpr int kRed = 2;
constexpr int kYellow = 6;
// The cell decides which ability word the saving-throw page uses; luckUsed reads it.
constexpr int kLuckCell = 10;
constexpr int kBoxes = 10;

std::string number(double v) { return data::printedNumber(v); }
// Only a stored 1 means luck. Any other value makes editLuckThrowWeight word its question and its
// box 0 with 魅力度 instead of 幸運度.
bool luckUsed(const data::Tables& t) { return cells::value(t, kLuckCell) == 1; }

// --- the ten-box chooser --------------------------------------------------------

/// Ten boxes for the choices 0-9, box i over (232, 36i + 49)-(480, 36i + 79)
/// with the digit i in white at column 27 of row 2i + 3 and its text in
/// yellow at `columns[i]` of that row. A click in a box chooses it; every
/// key chooses by its numeric value (a key that is no digit box 0).
struct TenBoxes {
  std::array<std::string, kBoxes> texts;
  std::array<int, kBoxes> columns;
};

// The vector keeps the order of the choices, so the index of an entry is also its number;
// chooseOfTen relies on this when it returns the index of the clicked box. Text rows advance by
// two while the boxes advance by 36 dots, which keeps text and box together: box 3 spans y 157 to
// 187 and its text is on row 9.
std::vector<ui::MenuEntry> tenBoxEntries(const TenBoxes& page) {
  std::vector<ui::MenuEntry> boxes = choiceBoxes(232, 480, 49, 36, 30, kBoxes);
  for (int i = 0; i < kBoxes; ++i) {
    ui::MenuEntry& box = boxes[static_cast<std::size_t>(i)];
    box.area.key = "";
    box.column = page.columns[static_cast<std::size_t>(i)];
    box.row = 2 * i + 3;
    box.label = page.texts[static_cast<std::size_t>(i)];
  }
  return boxes;
}

void drawTenBoxes(platform::Screen& screen, const std::vector<ui::MenuEntry>& boxes) {
  ui::drawMenu(screen, boxes);
  // White also stays set for the caller: editThrowWeight and chooseTrapWeight print their question
  // straight after this without setting a colour of their own.
  screen.setColour(kWhite);
  for (int i = 0; i < kBoxes; ++i) ui::printAt(screen, 27, 2 * i + 3, std::to_string(i));
}

// Waits until a key or click means a number from 0 to 9 and returns it. An input without a meaning
// gives nullopt and the wait goes on, so callers may use the result as an index into ten elements
// without a check. Keys are judged by their value here; the boxes serve only the clicks.
int chooseOfTen(Context& ctx, SystemState& state, const std::vector<ui::MenuEntry>& boxes) {
  return ui::waitForMeaning(
      ctx,
      [&](const std::string& key) -> std::optional<int> {
        // Set before the key is judged, so a refused key changes it too. The input that ends the
        // wait is the last to write it, and so the flag tells how the choice was really made.
        state.chosenByKey = 1;
        const int v = ui::keyValue(key);
        return v >= 0 && v < kBoxes ? std::optional(v) : std::nullopt;
      },
      [&](ui::Click c) -> std::optional<int> {
        state.chosenByKey = 0;
        const std::optional<std::size_t> e = ui::entryAt(boxes, c.x, c.y);
        return e ? std::optional(static_cast<int>(*e)) : std::nullopt;
      });
}

// Builds a page of full-width digits at column 32, then swaps in words for box 0 and for box
// `lastDigit`, one column further left. An empty text leaves that box its digit, and with an empty
// `nine` the value of `lastDigit` has no effect.
TenBoxes digitsPage(const std::string& zero, const std::string& nine, int lastDigit) {
  TenBoxes page;
  static constexpr std::array<const char*, kBoxes> kWide{"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};
  for (int i = 0; i < kBoxes; ++i) {
    page.texts[static_cast<std::size_t>(i)] = sjis::fromUtf8(kWide[static_cast<std::size_t>(i)]);
    page.columns[static_cast<std::size_t>(i)] = 32;
  }
  if (!zero.empty()) {
    page.texts[0] = zero;
    page.columns[0] = 31;
  }
  if (!nine.empty()) {
    page.texts[static_cast<std::size_t>(lastDigit)] = nine;
    page.columns[static_cast<std::size_t>(lastDigit)] = 31;
  }
  return page;
}

/// The stored digit of each box of the saving-throw weights.
constexpr std::array<int, kBoxes> kLevelWeightDigits{5, 4, 3, 2, 1, 0, 9, 8, 7, 6};
// The table runs as (4 - box) MOD 10: box 4 stores 0, box 5 stores 9, box 9 stores 5. The
// recommended box is the one stored as 0, here box 4 and in the level table box 5. Both tables
// must hold each digit once, or boxOfDigit could not find the way back from a stored digit to its
// box.
constexpr std::array<int, kBoxes> kLuckWeightDigits{4, 3, 2, 1, 0, 9, 8, 7, 6, 5};

/// The box of a stored digit; kBoxes for a damaged digit that no box stores.
int boxOfDigit(const std::array<int, kBoxes>& digits, int stored) {
  // The position found is the box: with the luck table a stored 9 gives box 5. When nothing
  // matches, find returns the end, and the distance to it is 10, which is kBoxes.
  return static_cast<int>(std::find(digits.begin(), digits.end(), stored) - digits.begin());
}

/// A saving-throw weight: its question on rows 4, 6, 8 (and 10), the ten
/// boxes, the recommendation, the current box's text on row 23.
void editThrowWeight(Context& ctx, SystemState& state, const std::vector<std::string>& question, const TenBoxes& page,
                     int recommendedRow, const std::string& recommendation, const std::array<int, kBoxes>& digits,
                     int digit) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  const std::vector<ui::MenuEntry> boxes = tenBoxEntries(page);
  drawTenBoxes(screen, boxes);
  for (std::size_t k = 0; k < question.size(); ++k) ui::printAt(screen, 4, 4 + 2 * static_cast<int>(k), question[k]);
  printHint(screen, 10, recommendedRow, recommendation);
  ui::printAt(screen, 8, 23, "現在は"_sj);
  // Both saving-throw weights live in one cell, the level in digit 1 and luck in digit 2. The
  // stored digit is not the number on the box, so it has to go through the table before it can be
  // shown.
  const int current = boxOfDigit(digits, cells::digit(t, settings::kAbilityChangeAvoidanceGuardCell, digit));
  // A digit without a box leaves the place after 現在は blank; without this test the index would run
  // past the ten texts.
  if (current < kBoxes) ui::printAt(screen, 15, 23, page.texts[static_cast<std::size_t>(current)]);
  ui::printAt(screen, 3, 17, "数値が大きいほど効果大"_sj);
  const int box = chooseOfTen(ctx, state, boxes);
  // Writes the table's digit for the box, not the box number: choosing box 7 on the level page
  // stores 8. The other digits of the cell belong to other rules, so only this digit may be
  // replaced.
  cells::setDigit(t, settings::kAbilityChangeAvoidanceGuardCell, digit, digits[static_cast<std::size_t>(box)]);
}

// --- the trap-handling weights ------------------------------------------------------

int chooseTrapWeight(Context& ctx, SystemState& state, const char* firstLine, const char* recommendation, int current) {
  // Shows the page for one trap weight and returns the chosen digit; storing it is left to the
  // caller. Unlike the saving-throw weights, `current` is the box number itself, with no table
  // between.
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  const std::vector<ui::MenuEntry> boxes = tenBoxEntries(digitsPage("", "", 0));
  drawTenBoxes(screen, boxes);
  ui::printAt(screen, 4, 4, sjis::fromUtf8(firstLine));
  ui::printAt(screen, 4, 6, "キャラクターレベルの"_sj);
  ui::printAt(screen, 4, 8, "効果はどの程度に"_sj);
  ui::printAt(screen, 4, 10, "しますか？"_sj);
  printHint(screen, 10, 15, sjis::fromUtf8(recommendation));
  ui::printAt(screen, 8, 19, "現在は"_sj);
  // A stored weight outside 0 to 9 has no box, so no value is printed for it.
  if (current >= 0 && current < kBoxes) ui::printAt(screen, 16, 19, boxes[static_cast<std::size_t>(current)].label);
  ui::printAt(screen, 20, 23, "数値が大きいほど効果大　　　０だとレベルに無関係"_sj);
  return chooseOfTen(ctx, state, boxes);
}

// --- the level-up abilities: two questions on the bottom row ----------------------

constexpr ui::YesNoPlace kClassYesNo{
    .yesLeft = 462, .yesRight = 506, .noLeft = 514, .noRight = 558, .top = 397, .bottom = 429,
    .yesLabelX = 0, .noLabelX = 0, .labelY = 0, .caption = ui::YesNoCaption{472, 405, "Yes    No"},
    .split = ui::YesNoSplit{397, 431, 510}};

/// The identification choice (1-3) that the stored rule stands for: choice
/// k is stored as (k + 1) MOD 3. A rule past the three has no choice.
std::string identifyChoiceText(int rule) {
  // The inverse of the storing formula, indexed by the stored rule: 0 stands for choice 2, 1 for
  // choice 3 and 2 for choice 1. It must change together with the formula in editItemIdentifiers.
  static constexpr std::array<int, 3> kChoiceOfRule{2, 3, 1};
  if (rule < 0 || rule >= static_cast<int>(kChoiceOfRule.size())) return "";
  return data::printedNumber(kChoiceOfRule[static_cast<std::size_t>(rule)]);
}

}  // namespace

// Asks for the largest number of bonus points and then for the smallest. The upper bound of the
// first answer is worked out from the abilities in use, their normal maximum and the base
// abilities of the races; the second answer is bounded by the first.
SystemStep editBonusPointRange(Context& ctx, const SystemState& state) {
  constexpr int kAbilities = 8, kMostBound = 99, kLeastBound = 10, kRelativeFrom = 50;
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  int used = 0;
  for (int a = 1; a <= kAbilities; ++a) used += settings::abilityUsed(t, a) ? 1 : 0;
  const int m = settings::normalAbilityMaximum(t);
  int bound = kMostBound;
  if (m > kRelativeFrom) {
    // Above a maximum of 50 the bound counts only the part over 50 and ignores the races. With 8
    // abilities in use and a maximum of 60 it is 8 * 10 = 80; with a maximum of 70 it would be 160
    // and stays at 99.
    bound = std::min(bound, used * (m - kRelativeFrom));
  } else {
    for (int race = 0; race < data::kRaceCount; ++race) {
      // Races not in use must not narrow the bound. If none is in use, it stays at 99.
      if (!data::races::inUse(t, race)) continue;
      int sum = 0;
      for (int a = 1; a <= kAbilities; ++a) sum += settings::abilityUsed(t, a) ? data::races::baseAbility(t, race, a) : 0;
      // The room a race has left is the sum of its maxima less the sum of its base values; one
      // less keeps the points from filling every ability. With 6 abilities, a maximum of 18 and
      // base values adding up to 50, that is 108 - 50 - 1 = 57. The race with the least room
      // decides.
      bound = std::min(bound, used * m - sum - 1);
    }
  }
  // The first question accepts numbers from 10 up, so a smaller or negative bound is raised to 10;
  // otherwise the range would be empty.
  bound = std::max(bound, kLeastBound);

  screen.clear();
  printQuestion(screen, 7, 7, "ボーナスポイントの最大値は ?"_sj);
  // The stored maximum may exceed a bound that has since shrunk, so the line shows no more than
  // can be entered now.
  printHint(screen, 25, 10, "現在は "_sj + number(std::min(settings::mostBonusPoints(t), bound)));
  const int most = enterNumber(ctx, state, kLeastBound, bound, TypedCell{51, 7});
  settings::setMostBonusPoints(t, most);
  screen.clear();
  printQuestion(screen, 7, 7, "ボーナスポイントの最小値は ?"_sj);
  printHint(screen, 25, 10, "現在は "_sj + number(std::min(settings::fewestBonusPoints(t), most)));
  // The range ends at the maximum just entered, which keeps the smallest number from passing the
  // largest. This is why the maximum has to be asked first.
  settings::setFewestBonusPoints(t, enterNumber(ctx, state, 0, most, TypedCell{51, 7}));
  return SystemStep::Composition1;
}

// Two questions lead to three rules: free choice is settled by the first, while the random answer
// leads on to whether the class has an influence. The dialog draws on the bottom of the page
// without clearing the rest.
SystemStep editLevelUpAbilityRule(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  printQuestion(screen, 2, 23, "レベルアップ時に変化する能力値は ?"_sj);
  // Each box answers from its band's top to the surface's foot, split at x 432.
  const std::vector<ui::MenuEntry> boxes{{326, 397, 410, 429, {326, 397, 432, 431, "1"}, 0, 0, ""},
                                         {454, 397, 538, 429, {433, 397, 538, 431, "2"}, 0, 0, ""}};
  ui::drawMenu(screen, boxes);
  screen.graphicText(312, 405, "1  ランダム     2 自由選択制"_sj, kGraphicColour);
  const std::size_t choice = ui::waitForMeaning(
      ctx, [&](const std::string& key) { return ui::entryOfKey(boxes, key); },
      [&](ui::Click c) { return ui::entryAt(boxes, c.x, c.y); });
  // The wait returns the index of the box, so 1 is the box labelled 2, the free choice.
  if (choice == 1) {
    settings::setLevelUpAbilityRule(t, settings::kAbilitiesChosen);
    return SystemStep::Composition1;
  }
  // The second question uses the same row and the same band, so the first question, its boxes and
  // their caption have to go before it is drawn. The erased area starts at x 312, where the
  // caption starts, and not at the first box.
  ui::blankText(screen, 2, 23, 74);
  ui::eraseBox(screen, 312, 397, 538, 429);
  printQuestion(screen, 2, 23, "変化する能力値はキャラクターのクラスに影響されますか ?"_sj);
  ui::drawYesNo(screen, kClassYesNo);
  const std::array<ui::MenuEntry, 2> buttons = ui::yesNoButtons(kClassYesNo);
  const bool byClass = ui::waitForYesNo(ctx, buttons).yes;
  settings::setLevelUpAbilityRule(t, byClass ? settings::kAbilitiesByClass : settings::kAbilitiesAtRandom);
  return SystemStep::Composition1;
}

SystemStep flipUnidentifiedNames(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  printQuestion(screen, 4, 23, "どちらを変更しますか ?"_sj);
  // Each box answers from y 413 down, split at x 454.
  const std::vector<ui::MenuEntry> boxes{{332, 413, 438, 431, {332, 413, 454, 431, "1"}, 0, 0, ""},
                                         {470, 413, 576, 431, {455, 413, 576, 431, "2"}, 0, 0, ""}};
  ui::drawMenu(screen, boxes);
  screen.graphicText(321, 414, "1  モンスター"_sj, kGraphicColour);
  screen.graphicText(459, 414, "2   アイテム"_sj, kGraphicColour);
  const std::size_t choice = ui::waitForMeaning(
      ctx, [&](const std::string& key) { return ui::entryOfKey(boxes, key); },
      [&](ui::Click c) { return ui::entryAt(boxes, c.x, c.y); });
  // Flipped as row 15 shows it: a value shown as not used (not 0) becomes 0.
  if (choice == 0) {
    settings::setMonstersShowTrueNames(t, !settings::monstersShowTrueNames(t));
  } else {
    settings::setItemsShowTrueNames(t, !settings::itemsShowTrueNames(t));
  }
  return SystemStep::Composition1;
}

// Lets the user choose which classes identify items. The third choice is for classes with only one
// of the purposes named in its label, and it appears only while class 7 is in use.
SystemStep editItemIdentifiers(Context& ctx) {
  constexpr int kPureSpellClass = 7, kListed = 4, kNameBytes = 8;
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 22, 3, "不確定アイテムの鑑別はどうしますか ?"_sj);
  const bool third = data::classes::inUse(t, kPureSpellClass);
  // The number of boxes also limits the answer: without the third box there is no area or label
  // for choice 3, and boxes[2] must not be touched.
  std::vector<ui::MenuEntry> boxes = choiceBoxes(156, 480, 134, 72, 37, third ? 3 : 2);
  boxes[0].column = 18;
  boxes[0].row = 8;
  boxes[0].label = "1  すべてのクラスが不可"_sj;
  boxes[1].column = 18;
  boxes[1].row = 12;
  boxes[1].label = "2  魔法呪文と神聖呪文を持つクラスが可"_sj;
  if (third) {
    boxes[2].column = 18;
    boxes[2].row = 16;
    boxes[2].label = "3  魔法呪文および神聖呪文のみのクラスが可"_sj;
  }
  ui::drawMenu(screen, boxes);
  // Eight bytes hold four full-width characters, which fits the step of nine columns between the
  // two columns of names.
  const auto shortName = [&t](int cls) { return std::string(sjis::cutToBytes(t.ClassNames(cls), kNameBytes)); };
  // Beside choice 2, the first classes with both spell skills: the room holds four.
  int listed = 0;
  for (int cls = 0; cls < data::kClassCount && listed < kListed; ++cls) {
    using data::classes::Skill;
    // A class counts only if both skill digits are other than 0. Classes not in use are listed as
    // well and told apart by the red colour.
    if (data::classes::skillDigit(t, cls, Skill::HolySpells) == 0 || data::classes::skillDigit(t, cls, Skill::MagicSpells) == 0) {
      continue;
    }
    screen.setColour(data::classes::inUse(t, cls) ? kYellow : kRed);
    // Names fill downwards, then to the right: the four places are (61, 11), (61, 12), (70, 11)
    // and (70, 12).
    ui::printAt(screen, 61 + 9 * (listed / 2), 11 + listed % 2, shortName(cls));
    ++listed;
  }
  if (third) printHint(screen, 61, 16, shortName(kPureSpellClass));
  printHint(screen, 34, 20, "現在は"_sj + identifyChoiceText(settings::itemIdentifiers(t)));
  const int choice = waitForChoiceBox(ctx, boxes);
  // waitForChoiceBox counts from 1, unlike chooseOfTen. Choices 1, 2 and 3 are stored as 2, 0 and
  // 1.
  settings::setItemIdentifiers(t, (choice + 1) % 3);
  return SystemStep::Composition1;
}

SystemStep editLevelThrowWeight(Context& ctx, SystemState& state) {
  TenBoxes page = digitsPage("レベルに無関係"_sj, "", 0);
  editThrowWeight(ctx, state, {"危機回避判定において"_sj, "キャラクターレベルの"_sj, "効果はどの程度に"_sj, "しますか？"_sj}, page, 15,
                  "５を推奨"_sj, kLevelWeightDigits, 1);
  return SystemStep::Composition1;
}

SystemStep editLuckThrowWeight(Context& ctx, SystemState& state) {
  const bool luck = luckUsed(ctx.tables);
  // Box 9 carries words as well, sending the user to the ability settings, and is stored as digit
  // 5 through the luck table.
  TenBoxes page = digitsPage(luck ? "幸運度に無関係"_sj : "魅力度に無関係"_sj, "能力値の項目で個々に設定する"_sj, kBoxes - 1);
  editThrowWeight(ctx, state,
                  {"危機回避判定において"_sj, luck ? "幸運度の効果は"_sj : "魅力度の効果は"_sj, "どの程度にしますか？"_sj}, page,
                  13, "４を推奨"_sj, kLuckWeightDigits, 2);
  return SystemStep::Composition1;
}

SystemStep editTrapWeights(Context& ctx, SystemState& state) {
  data::Tables& t = ctx.tables;
  // The two weights are asked on separate pages, and the first is stored before the second page
  // opens. The chosen number is stored as it is.
  settings::setTrapIdentifyLevelWeight(
      t, chooseTrapWeight(ctx, state, "宝箱の罠判別において", "０を推奨", settings::trapIdentifyLevelWeight(t)));
  settings::setTrapDisarmLevelWeight(
      t, chooseTrapWeight(ctx, state, "宝箱の罠解除において", "９を推奨", settings::trapDisarmLevelWeight(t)));
  return SystemStep::Composition1;
}

// Asks for the position in the series, then the identification code, then whether items are
// carried over. Each answer is stored as soon as it is given, and position 0 ends the dialog after
// the first page.
SystemStep editSeries(Context& ctx, SystemState& state) {
  constexpr int kMostCode = 999999, kCodeColumn = 35, kCodeRow = 7, kBlanks = 8;
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 18, 1, "連作シナリオにしますか ?"_sj);
  TenBoxes page;
  for (int n = 0; n < kBoxes; ++n) {
    // The box number is the position itself: box 0 means no series, box 3 the third scenario.
    page.texts[static_cast<std::size_t>(n)] =
        n == 0 ? "連作にはしない"_sj : "連作の"_sj + sjis::fromUtf8(std::array{"", "１", "２", "３", "４", "５", "６", "７", "８", "９"}[static_cast<std::size_t>(n)]) + "番目にする"_sj;
    page.columns[static_cast<std::size_t>(n)] = 32;
  }
  const std::vector<ui::MenuEntry> boxes = tenBoxEntries(page);
  drawTenBoxes(screen, boxes);
  const int position = chooseOfTen(ctx, state, boxes);
  if (position == 0) {
    // No part of a series: the carry-over goes with the position.
    cells::setFrom(t, settings::kMonsterHitShopSeriesCell, 3, 0);
    data::adventurers::clearSeries(t);
    return SystemStep::Composition1;
  }
  settings::setSeriesPosition(t, position);

  screen.clear();
  printQuestion(screen, 18, 4, "識別コードはいくつにしますか ?       1 - 999999"_sj);
  printHint(screen, 18, 11, "連作シナリオではすべてのシナリオにおいて"_sj);
  ui::printAt(screen, 18, 12, "識別コードは同じ数にしなければなりません"_sj);
  int code = 0;
  for (;;) {
    // Fractions are cut off before the test: 1234.7 becomes 1234, while 0.5 becomes 0 and is asked
    // again.
    const double typed = std::floor(askNumber(ctx, kCodeColumn, kCodeRow, "", kWhite));
    // The range is tested on the double, before the conversion, because a typed number too large
    // for an int could not be converted.
    if (typed >= 1 && typed <= kMostCode) {
      code = static_cast<int>(typed);
      break;
    }
    screen.setColour(kWhite);
    // Wipes the refused number so that the next entry starts on an empty field.
    ui::blankText(screen, kCodeColumn, kCodeRow, kBlanks);
  }
  // The position goes here together with the code, in addition to the rule setting stored above;
  // both places have to agree, as clearing the series also resets both.
  data::adventurers::setSeries(t, code, position);

  screen.clear();
  printQuestion(screen, 14, 4, "キャラクターが保有するアイテムを新シナリオに持ち込めますか ？"_sj);
  printHint(screen, 29, 16, "現在  "_sj + (settings::movedAdventurersKeepItems(t) ? "Yes" : "No"));
  ui::printAt(screen, 16, 19, "Ｙｅｓ にしたときは、アイテムの設定時によく考慮してください"_sj);
  ui::printAt(screen, 16, 21, "（新しいシナリオで設定した同じ番号のアイテムに変化します）"_sj);
  constexpr ui::YesNoPlace kCarryOver{.yesLeft = 180, .yesRight = 316, .noLeft = 324, .noRight = 460, .top = 160,
                                      .bottom = 236, .yesLabelX = 200, .noLabelX = 360, .labelY = 180,
                                      .split = ui::YesNoSplit{160, 236, 320}, .yesText = "Ｙｅｓ", .noText = "Ｎｏ",
                                      .labelMagnification = 2};
  ui::drawYesNo(screen, kCarryOver);
  const std::array<ui::MenuEntry, 2> buttons = ui::yesNoButtons(kCarryOver);
  settings::setMovedAdventurersKeepItems(t, ui::waitForYesNo(ctx, buttons).yes);
  return SystemStep::Composition1;
}

}  // namespace tarno::editor::system

// The escape rules: a menu of the four parts of a party's chance to run
// from a battle, each with its own screen that stores the value chosen and
// comes back to the menu; and the recovery from sleep in battle.

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/system/dialog_kit.hpp"
#include "editor/system/difficulty_items.hpp"
#include "editor/system/difficulty_list.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::system {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;

constexpr int kRules = 4;
// Rules are numbered from 1, so 0 is free to mean the way back in the same int result.
constexpr int kBack = 0;
constexpr int kValueColumn = 68;
// The highest grades are also the last indexes of the word tables below, and plus one they are the
// number of boxes on the rules' screens. Another grade therefore needs a word in each table and a
// printed line on its screen.
constexpr int kHighestLevelGrade = 2;
constexpr int kHighestSizeGrade = 3;

std::string number(double v) { return data::printedNumber(v); }

// Clamped because the grade indexes a word table: a stored 5 is shown as grade 2, "２０％ＵＰ", instead
// of reading past the end. The stored setting itself is not changed.
int levelGrade(const data::Tables& t) { return std::clamp(settings::escapeLevelEffect(t), 0, kHighestLevelGrade); }
int sizeGrade(const data::Tables& t) { return std::clamp(settings::escapeSizeEffect(t), 0, kHighestSizeGrade); }

// Does no range check of its own, so the grade must already come from levelGrade or sizeGrade and
// the table must have a text for each of their results.
std::string pick(std::span<const char* const> texts, int grade) {
  return sjis::fromUtf8(texts[static_cast<std::size_t>(grade)]);
}

constexpr std::array<const char*, 3> kLevelWords{"影響しない", "１０％ＵＰ", "２０％ＵＰ"};
// These name the rise for a party of three only. The rule's own screen gives double that for two
// members and triple for one, so grade 2 reads １０％ here and stands for 10, 20 and 30 percent.
constexpr std::array<const char*, 4> kSizeWords{"影響しない", "５％ＵＰ", "１０％ＵＰ", "１５％ＵＰ"};

// --- the menu -----------------------------------------------------------------

/// The five boxes (110, 120 + 54i)-(484, 150 + 54i): rules 1-4 with their
/// values, then the way back. A rule's click band ends two pixel rows above
/// its box's foot; the way back takes its box from one row below its top.
std::vector<PanelRow> escapeMenuRows(const data::Tables& t) {
  static constexpr std::array<const char*, kRules> kLabels{
      "1   逃走成功率の基本値　　　　　　　              現在は", "2   逃走成功率に対するキャラクターレベルの影響　  現在は",
      "3   逃走成功率に対するパーティの人数の影響　　    現在は", "4   逃走成功率に対するパーティのいる階層の影響　  現在は"};
  // Held in half percents, so a stored 3 is shown as 1.5. The division below is by 2.0 because an
  // integer division would drop the half.
  const int floorDrop = settings::escapeDropHalfPercents(t);
  const std::array<std::string, kRules> values{
      number(escapeShown(t)), pick(kLevelWords, levelGrade(t)), pick(kSizeWords, sizeGrade(t)),
      floorDrop == 0 ? "影響しない"_sj : number(floorDrop / 2.0) + "％減"_sj};
  static constexpr std::array<std::string_view, kRules + 1> kKeys{"1", "2", "3", "4", "0"};
  std::vector<PanelRow> rows;
  for (int i = 0; i <= kRules; ++i) {
    // The fifth pass gives 120 + 54 * 4 = 336, the same top that the way back's click area spells
    // out as a literal. If the start or the spacing changes, that area has to be changed by hand.
    const int top = 120 + 54 * i;
    const bool back = i == kRules;
    const ui::ClickArea area = back ? ui::ClickArea{110, 336, 484, 366, "0"}
                                    : ui::ClickArea{110, top, 484, top + 28, kKeys[static_cast<std::size_t>(i)]};
    const std::string label = back ? "0   戻る"_sj : sjis::fromUtf8(kLabels[static_cast<std::size_t>(i)]);
    // Three text rows of 18 pixels make the 54 pixels between boxes, so each label keeps its place
    // in its box: row 7 starts at 126 in the box from 120, row 10 at 180 in the box from 174.
    ui::MenuEntry entry{110, top, 484, top + 30, area, 12, 7 + 3 * i, label};
    std::vector<ValuePiece> value;
    // The way back has no value, and index 4 would lie past the end of the four values.
    if (!back) value.push_back({kValueColumn, values[static_cast<std::size_t>(i)]});
    rows.push_back({std::move(entry), std::move(value)});
  }
  return rows;
}

/// The rule chosen, 1-4, or kBack.
int chooseEscapeRule(Context& ctx, SystemState& state, std::span<const ui::MenuEntry> entries) {
  // Entry 0 becomes rule 1 and entry 3 rule 4, while entry 4, the last row, becomes kBack. This
  // holds only while the entries keep the order of escapeMenuRows.
  const auto ruleOf = [](std::size_t entry) { return entry == kRules ? kBack : static_cast<int>(entry) + 1; };
  return ui::waitForMeaning(
      ctx,
      [&](const std::string& key) -> std::optional<int> {
        const std::optional<std::size_t> e = ui::entryOfKey(entries, key);
        // An empty result is no answer, so the wait goes on; the click handler does the same for a
        // click outside the entries.
        if (!e) return std::nullopt;
        // Recorded only when a rule is chosen: the way back or an unknown key leaves the earlier
        // value standing. The base rate's screen hands this state on to enterNumber.
        if (*e != kRules) state.chosenByKey = 1;
        return ruleOf(*e);
      },
      [&](ui::Click c) -> std::optional<int> {
        const std::optional<std::size_t> e = ui::entryAt(entries, c.x, c.y);
        if (!e) return std::nullopt;
        if (*e != kRules) state.chosenByKey = 0;
        return ruleOf(*e);
      });
}

// --- the rules' screens -----------------------------------------------------------

void editBaseRate(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 13, 5, "戦闘時の逃走成功率の基本値はいくらにしますか ?"_sj);
  printHint(screen, 15, 7, "Input 0  -  100      (0 のときは逃走の選択ができなくなります)"_sj);
  ui::printAt(screen, 25, 9, "現在は "_sj + number(escapeShown(t)) + "%");
  ui::printAt(screen, 58, 9, "「７５」を推奨"_sj);
  // The limits repeat those in the hint, so the two must change together. The current value is
  // printed before this call because the call waits for the answer.
  const int rate = enterNumber(ctx, state, 0, 100, TypedCell{69, 5});
  settings::setEscapeChance(t, rate);
  // The earlier grades are not kept, so a later rate above 0 does not bring them back; they have
  // to be chosen again. The floor effect is left as it is.
  if (rate == 0) {
    // No escape at all: the level and size effects go with it.
    settings::setEscapeLevelEffect(t, 0);
    settings::setEscapeSizeEffect(t, 0);
  }
}

/// The framed boxes of the level and size rules, (72, y)-(609, y + 31)
/// from y 172, 37 pixels apart; their click areas the boxes.
std::vector<ui::MenuEntry> gradeBoxes(int count) {
  // The boxes start at 172, 209, 246 and 283. Text rows 10, 12, 14 and 16 start at 180, 216, 252
  // and 288, so the callers' lines, two rows apart, each fall inside their own box.
  std::vector<ui::MenuEntry> boxes = choiceBoxes(72, 609, 172, 37, 31, count);
  for (ui::MenuEntry& box : boxes) box.area.key = "";
  return boxes;
}

// The box index is the grade, so the boxes, the printed lines and kCurrent must all stay in the
// order none, 10 percent, 20 percent.
void editLevelEffect(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 13, 5, "戦闘時の逃走成功率にキャラクターのレベルが影響しますか ?"_sj);
  const std::vector<ui::MenuEntry> boxes = gradeBoxes(kHighestLevelGrade + 1);
  ui::drawMenu(screen, boxes);
  printHint(screen, 32, 10, "影響しない"_sj);
  ui::printAt(screen, 32, 12, "影響する  (１０％ＵＰ)"_sj);
  ui::printAt(screen, 32, 14, "影響する  (２０％ＵＰ)"_sj);
  ui::printAt(screen, 25, 20, "「成功率２０％ＵＰ」を推奨"_sj);
  ui::printAt(screen, 15, 22, "（「キャラクターレベルの合計≧モンスターレベルの合計」の場合）"_sj);
  static constexpr std::array<const char*, 3> kCurrent{"しない", "１０％ＵＰ", "２０％ＵＰ"};
  ui::printAt(screen, 31, 17, "現在は "_sj + pick(kCurrent, levelGrade(t)));
  // The index is stored as it comes: a click on the third box stores 2, which the menu then shows
  // as "２０％ＵＰ".
  settings::setEscapeLevelEffect(t, static_cast<int>(waitForClickOnBox(ctx, boxes)));
}

// Works like the level screen with one more grade. Each printed line gives the rise for three, two
// and one members, and its position from the top is the grade stored.
void editSizeEffect(Context& ctx) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 13, 5, "戦闘時の逃走成功率にパーティの人数が影響しますか ?"_sj);
  const std::vector<ui::MenuEntry> boxes = gradeBoxes(kHighestSizeGrade + 1);
  ui::drawMenu(screen, boxes);
  printHint(screen, 34, 10, "影響しない"_sj);
  ui::printAt(screen, 14, 12, "３人なら５％ＵＰ、２人なら１０％ＵＰ、１人なら１５％ＵＰ"_sj);
  ui::printAt(screen, 14, 14, "３人なら１０％ＵＰ、２人なら２０％ＵＰ、１人なら３０％ＵＰ"_sj);
  ui::printAt(screen, 14, 16, "３人なら１５％ＵＰ、２人なら３０％ＵＰ、１人なら４５％ＵＰ"_sj);
  ui::printAt(screen, 23, 22, "「３人なら５％ＵＰ・・・・」を推奨"_sj);
  // Shortened to the three-member case, in grade order, to match the full lines above.
  static constexpr std::array<const char*, 4> kCurrent{"影響しない", "３人なら５％ＵＰ・・・・",
                                                       "３人なら１０％ＵＰ・・・・", "３人なら１５％ＵＰ・・・・"};
  ui::printAt(screen, 29, 19, "現在は "_sj + pick(kCurrent, sizeGrade(t)));
  settings::setEscapeSizeEffect(t, static_cast<int>(waitForClickOnBox(ctx, boxes)));
}

}  // namespace

// Handles one choice per call. After a rule's screen it asks for the same step again, so the menu
// is rebuilt from the tables and shows the new value; only the way back leads to the difficulty
// list.
SystemStep escapeRules(Context& ctx, SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 29, 3, "どれにしますか ?"_sj);
  const std::vector<PanelRow> rows = escapeMenuRows(t);
  drawPanel(screen, rows);
  const std::vector<ui::MenuEntry> entries = panelEntries(rows);
  switch (chooseEscapeRule(ctx, state, entries)) {
    case kBack: return SystemStep::Difficulty1;
    case 1: editBaseRate(ctx, state); break;
    case 2: editLevelEffect(ctx); break;
    case 3: editSizeEffect(ctx); break;
    // Only rule 4 arrives here, since chooseEscapeRule returns nothing but 0 to 4. The floor
    // effect goes in and out in half percents, unlike the halved figure in the menu.
    default:
      settings::setEscapeDropHalfPercents(
          t, chooseFloorDrop(ctx, "戦闘時の逃走成功率にパーティのいる階層が影響しますか ?"_sj,
                             settings::escapeDropHalfPercents(t), "「１階層深くなるごとに３％減」を推奨"_sj));
      break;
  }
  return SystemStep::EscapeRules;
}

// Asks once and goes straight back to the difficulty list, without passing through the escape
// menu.
SystemStep editSleepRecovery(Context& ctx, const SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  printQuestion(screen, 13, 5, "戦闘時の眠りからの回復の程度はいくらにしますか ?"_sj);
  printHint(screen, 15, 7, "0 (困難)  -  9 (容易)     (自然には回復しないときは 0)"_sj);
  ui::printAt(screen, 41, 8, "(自動的に必ず回復するときは 9)"_sj);
  ui::printAt(screen, 25, 9, "現在は "_sj + number(settings::sleepRecovery(t)));
  // Both ends of the range have a meaning of their own in the hints: 0 is no natural recovery and
  // 9 is certain recovery.
  settings::setSleepRecovery(t, enterNumber(ctx, state, 0, 9, TypedCell{69, 5}));
  return SystemStep::Difficulty1;
}

}  // namespace tarno::editor::system

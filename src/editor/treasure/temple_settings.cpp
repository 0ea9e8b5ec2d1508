// The temple's settings: the cost per level and the base success rate of
// each of the five cures, the drop of cures by spell, and the fee for
// lifting a curse.

#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "editor/number_picker.hpp"
#include "editor/treasure/facility_rules.hpp"
#include "editor/treasure/facility_screens.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::treasure {
namespace {

using namespace tarno::literals;
namespace settings = data::settings;

// Cures are numbered from 0 in the loops and in the settings calls, while the keys on the screen
// start at 1.
constexpr int kCures = 5;
constexpr std::array<std::string_view, kCures> kCureWords{"毒からの回復", "麻痺からの回復", "石化からの回復",
                                                          "死亡からの復活", "霊魂からの復活"};

// Two text rows per cure keep step with the boxes, which lie 36 pixels apart: cure 4 stands on row
// 13, its box from 84 + 36 * 4 = 228 to 258.
int cureRow(int k) { return 5 + 2 * k; }
std::string number(double v) { return data::printedNumber(v); }

// Draws the boxes first and the text into them. Keys 1-5 stand for the costs, 6-9 and A for the
// success rates, B for the drop, C for the curse fee and 0 for going back.
void drawTemple(platform::Screen& screen, const data::Tables& t) {
  screen.clear();
  screen.setColour(6);
  ui::printAt(screen, 9, 1, "神殿"_sj);
  for (int k = 0; k < kCures; ++k) {
    ui::drawButton(screen, 360, 84 + 36 * k, 424, 114 + 36 * k);
    ui::drawButton(screen, 510, 84 + 36 * k, 574, 114 + 36 * k);
  }
  ui::drawButton(screen, 510, 264, 574, 294);
  ui::drawButton(screen, 360, 318, 568, 348);
  ui::drawButton(screen, 408, 372, 472, 402);
  ui::printAt(screen, 41, 2, "状態の回復の費用　回復成功率の基本値"_sj);
  ui::printAt(screen, 40, 3, "(１レベルあたり) (健康度修正最大±２０)"_sj);
  for (int k = 0; k < kCures; ++k) {
    const int row = cureRow(k);
    ui::printAt(screen, 23, row, sjis::fromUtf8(kCureWords[static_cast<std::size_t>(k)]));
    ui::printAt(screen, 42, row, number(k + 1));
    ui::printAt(screen, 47, row, ui::rightAligned(settings::cureFee(t, k), 4));
    // The fifth rate would be number 10, which no single key can give, so it is shown as A.
    ui::printAt(screen, k < 4 ? 61 : 62, row, k < 4 ? number(k + 6) : "A");
    ui::printAt(screen, 67, row, ui::rightAligned(settings::cureChance(t, k), 3));
  }
  ui::printAt(screen, 23, 15, "呪文使用時の回復成功率低下             B    "_sj + number(settings::spellCureDrop(t)));
  ui::printAt(screen, 23, 18,
              "アイテムの解呪料金  C   アイテム価格の "_sj + number(settings::uncurseFeePercent(t)) + " ％"_sj);
  ui::printAt(screen, 49, 21, "0   戻る"_sj);
  screen.setColour(7);
  ui::printAt(screen, 24, 21, "どれを変更しますか ?"_sj);
}

/// The editing state: every box goes with the value inside it, and the
/// values come back without their keys.
void clearForDialog(platform::Screen& screen, const data::Tables& t) {
  // The loop runs one pass beyond the five cures to reach the box of the drop, whose top is 84 +
  // 36 * 5 = 264. The text on that row is printed again below.
  for (int k = 0; k <= kCures; ++k) {
    ui::eraseBox(screen, 360, 84 + 36 * k, 424, 114 + 36 * k);
    ui::eraseBox(screen, 510, 84 + 36 * k, 574, 114 + 36 * k);
  }
  ui::eraseBox(screen, 360, 318, 568, 348);
  ui::eraseBox(screen, 408, 372, 472, 402);
  screen.setColour(6);
  ui::blankText(screen, 19, 21, 58);
  for (int k = 0; k < kCures; ++k) {
    const int row = cureRow(k);
    // The four blanks run over columns 43 to 46 and bring the fee back to column 47, where
    // drawTemple had put it.
    ui::printAt(screen, 43, row, "    " + ui::rightAligned(settings::cureFee(t, k), 4));
    ui::printAt(screen, 61, row, "     " + ui::rightAligned(settings::cureChance(t, k), 3));
  }
  ui::printAt(screen, 23, 15, "呪文使用時の回復成功率低下                 "_sj + number(settings::spellCureDrop(t)));
  ui::printAt(screen, 23, 18,
              "アイテムの解呪料金      アイテム価格の "_sj + number(settings::uncurseFeePercent(t)) + " ％"_sj);
}

/// A typed dialog: its rows blanked, its range line, its prompt, until a
/// value in range is typed. The range is tested on the typed number itself
/// before its whole part is taken, so no huge or fractional number slips in.
struct TypedDialog {
  // The two rows emptied before each attempt, so that a refused entry does not stay beside the new
  // prompt.
  int firstBlank, secondBlank;
  int rangeRow;
  std::string_view range;
  int promptColumn, promptRow;
  std::string_view prompt;
  // The highest value accepted, itself included; it must agree with the number named in the range
  // text.
  int most;
};

// Asks again without limit until the value fits. With a limit of 160, 12.7 is taken as 12, while
// 160.5 and -0.5 are refused; a value that is not a number fails both comparisons and is refused
// too.
int askTyped(Context& ctx, const TypedDialog& d, const std::string& furtherLine = "") {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    ui::blankText(screen, 19, d.firstBlank, 58);
    ui::blankText(screen, 19, d.secondBlank, 58);
    screen.setColour(6);
    ui::printAt(screen, 31, d.rangeRow, d.range);
    if (!furtherLine.empty()) ui::printAt(screen, 18, 23, furtherLine);
    const double v = askNumber(ctx, d.promptColumn, d.promptRow, sjis::fromUtf8(d.prompt), 7);
    if (v >= 0 && v <= d.most) return static_cast<int>(std::floor(v));
  }
}

// Draws box k of a row, with its key to the left and the percentage inside: choice 7 shows key 7
// and 70.
void drawFeeBox(platform::Screen& screen, int k, int top, int choice) {
  ui::drawButton(screen, 110 + 80 * k, top, 162 + 80 * k, top + 30);
  const std::string key = choice == 10 ? "A" : data::singleText(static_cast<float>(choice));
  // The place 416 fits only the fifth box of a row, so choice 10 must be drawn with k = 4.
  screen.graphicText(choice == 10 ? 416 : 90 + 80 * k, top + 6, key, 13);
  screen.graphicText(118 + 80 * k, top + 6, data::singleText(static_cast<float>(10 * choice)), 13);
}

// Returns the step chosen, not the percentage; templeScreen multiplies it by 10. The click test
// receives nothing but the point, so moving these boxes means changing feeChoiceAt as well.
int askUncurseFee(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::blankText(screen, 19, 20, 58);
  screen.setColour(7);
  ui::printAt(screen, 19, 18, "アイテムの解呪料金はアイテム価格の何％にしますか ?"_sj);
  screen.setColour(6);
  for (int k = 0; k < 6; ++k) drawFeeBox(screen, k, 347, k);
  // The second row holds choices 6 to 10, so its last box, k = 4, is the one with key A.
  for (int k = 0; k < 5; ++k) drawFeeBox(screen, k, 401, k + 6);
  return ui::waitForMeaning(
      ctx, [](const std::string& key) { return percentStepOfKey(key); },
      [](ui::Click c) { return feeChoiceAt(c.x, c.y); });
}

constexpr TypedDialog kCostDialog{18, 20, 22, "Input 0 - 5000", 19, 20, "状態の回復の費用はいくらにしますか ?  ", 5000};
constexpr TypedDialog kRateDialog{18, 19, 21, "Input 0 - 160", 19, 19, "回復成功率の基本値はいくらにしますか ?  ", 160};
constexpr TypedDialog kDropDialog{18, 19, 21, "Input 0 - 60", 17, 19,
                                  "呪文による回復の場合の成功率低下はいくらにしますか ?  ", 60};

}  // namespace

// Handles one choice per call: it draws the screen, waits for an entry, asks for the new value and
// stores it in the tables.
FacilityStep templeScreen(Context& ctx, system::SystemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  drawTemple(screen, t);
  const int entry = ui::waitForMeaning(
      ctx, [](const std::string& key) { return templeEntryOfKey(key); },
      [](ui::Click c) { return templeEntryAt(c.x, c.y); });
  // Going back is settled first, because the branches below would take it for a setting; it also
  // leaves the remembered entry as it was.
  if (entry == kTempleBack) return FacilityStep::Done;
  state.templeEntry = entry;
  clearForDialog(screen, t);
  // The branches test rising bounds, so their order matters. Costs begin at entry 1, which becomes
  // cure 0; rates are counted from kTempleFirstRate.
  if (entry < kTempleFirstRate) {
    settings::setCureFee(t, entry - 1, askTyped(ctx, kCostDialog));
  } else if (entry < kTempleDrop) {
    // The rate dialog also shows the current drop, since a cure by spell succeeds less often than
    // the rate being typed.
    const std::string dropLine =
        "（呪文による回復の場合は成功率は"_sj + number(settings::spellCureDrop(t)) + "減少します）"_sj;
    settings::setCureChance(t, entry - kTempleFirstRate, askTyped(ctx, kRateDialog, dropLine));
  } else if (entry == kTempleDrop) {
    settings::setSpellCureDrop(t, askTyped(ctx, kDropDialog));
  } else {
    settings::setUncurseFeePercent(t, 10 * askUncurseFee(ctx));
  }
  // Returning to the temple step draws the screen anew with the changed value and lets another
  // entry be chosen.
  return FacilityStep::Temple;
}

}  // namespace tarno::editor::treasure

/*
 * Asks for the normal or the special maximum by mouse, first as an absolute value and, when races
 * are used, by way of a button as an increment over the races' initial values. maximumPrompt notes
 * the kind in the run, which relativeGrid reads when the button led there. Both take the races'
 * extremes from the system state, so the settings screen must have filled them in before. The
 * rules decide which cells are offered and what a click really stores, and a stored value leads
 * back to the settings screen.
 */
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "editor/classes_races/ability_rules.hpp"
#include "editor/classes_races/ability_steps.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/numbered_grid.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::classes_races {
namespace settings = data::settings;
using namespace tarno::literals;

namespace {

constexpr int kNoticeColour = 13;
/// The relative button of the absolute grid.
constexpr ui::ClickArea kRelativeButton{116, 374, 324, 398, ""};
/// The lowest y of a click on the absolute grid's lines.
constexpr int kLowestCell = 362;

void notice(platform::Screen& screen) { screen.graphicText(368, 400, "（キーボード入力はできません）"_sj, kNoticeColour); }

/// Waits for a click inside the area; keys are read and dropped.
ui::Click clickInside(Context& ctx, ui::ClickArea area) {
  // No key has a meaning here, as the notice tells the user, and a click outside the area has none
  // either, so the wait goes on.
  return ui::waitForMeaning(
      ctx, [](const std::string&) -> std::optional<ui::Click> { return std::nullopt; },
      [area](ui::Click c) -> std::optional<ui::Click> {
        if (!area.holds(c.x, c.y)) return std::nullopt;
        return c;
      });
}

// Copies the two extremes that abilitySettings left in the state. The ranges per ability stay
// empty, which is enough because the tests and stores called from here read the extremes alone.
RaceRanges rangesOf(const system::SystemState& state) {
  RaceRanges ranges;
  ranges.initialMax = state.raceInitialMax;
  ranges.initialMin = state.raceInitialMin;
  return ranges;
}

/// No race has an initial value to be relative to.
void messageScreenOne(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 23, 8, "種族の能力値の初期値が小さすぎます"_sj);
  ui::printAt(screen, 23, 10, "先に種族の初期能力値を設定してください"_sj);
  ui::promptWait(ctx);
}

/// No increment keeps the two maxima in order.
void messageScreenTwo(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  struct Line {
    int column, row, colour;
    const char* text;
  };
  static constexpr Line kLines[] = {
      {19, 4, kQuestionColour, "最大値(特殊)は最大値(通常)より小さくできないので"},
      {17, 5, kQuestionColour, "適切な数値が選択可能範囲にありません"},
      {17, 8, kValueColour, "最大値(通常)が大きすぎるか、または、"},
      {15, 9, kValueColour, "最大値(特殊)が小さすぎませんか？"},
      {17, 11, kValueColour, "あるいは、種族の能力値の初期値に、大きすぎたり"},
      {15, 12, kValueColour, "小さすぎたりしたものが設定されていませんか？"},
      {17, 15, kValueColour, "最大値は、絶対値で設定するやりかたと、各種族の"},
      {15, 16, kValueColour, "初期値からの相対値で設定するやりかたとの２種類が"},
      {15, 17, kValueColour, "ありますが、最大値(通常)と最大値(特殊)を同じ形式で"},
      {15, 18, kValueColour, "設定すると選択可能範囲が広くなります"},
  };
  for (const Line& l : kLines) {
    screen.setColour(l.colour);
    ui::printAt(screen, l.column, l.row, sjis::fromUtf8(l.text));
  }
  ui::promptWait(ctx);
}

}  // namespace

const NumberedGrid& absoluteGrid() {
  // Two lines of eleven cells: 10 to 20, then 21 to 31. The last cell starts at x 116 + 10 * 36 =
  // 476 and ends at 506, the right edge of the click area in maximumPrompt, so a change here must
  // be carried over there.
  static const NumberedGrid grid{.first = 10,
                                 .count = 22,
                                 .perLine = 11,
                                 .left = 116,
                                 .top = 302,
                                 .across = 36,
                                 .down = 36,
                                 .width = 30,
                                 .height = 24,
                                 .labelDown = 3,
                                 // The second line takes the clicks from y 333.
                                 .bandTop = 297};
  return grid;
}

const NumberedGrid& relativeGrid() {
  // Two lines of ten, starting one cell further right than the absolute grid so that both end at x
  // 506.
  static const NumberedGrid grid{.first = 1,
                                 .count = 20,
                                 .perLine = 10,
                                 .left = 152,
                                 .top = 302,
                                 .across = 36,
                                 .down = 36,
                                 .width = 30,
                                 .height = 24,
                                 .labelOffset = 4,
                                 .labelDown = 3,
                                 // The second line takes the clicks from y 333.
                                 .bandTop = 297};
  return grid;
}

AbilityStep maximumPrompt(Context& ctx, system::SystemState& state, AbilityRun& run, MaximumKind kind) {
  platform::Screen& screen = ctx.io.screen();
  const RaceRanges ranges = rangesOf(state);
  const bool racesUsed = !settings::noRaces(ctx.tables);
  // Must be set before the relative button can be clicked, since relativeGrid learns from the run
  // which maximum it sets.
  run.kind = kind;
  for (;;) {
    ui::blankText(screen, 10, 14, 60);
    screen.setColour(kQuestionColour);
    ui::printAt(screen, 19, 14,
                kind == MaximumKind::Normal ? "レベルアップに伴う能力値上昇の限度は ?"_sj
                                            : "アイテムによる付加を加えた能力値上昇の限度は ?"_sj);
    for (int row = 17; row <= 20; ++row) ui::blankText(screen, 15, row, 55);
    drawNumberedGrid(screen, absoluteGrid(), [&](int v) {
      // The grid counts on to 31 to fill its second line, so this test keeps that cell empty.
      return v <= 30 && absoluteOffered(ctx.tables, kind, v, ranges);
    });
    if (racesUsed) {
      ui::drawButton(screen, kRelativeButton.left, kRelativeButton.top, kRelativeButton.right, kRelativeButton.bottom);
      screen.graphicText(126, 377, "各種族の初期能力値による"_sj, kNoticeColour);
    }
    notice(screen);
    const ui::Click c = clickInside(ctx, {116, 302, 506, 398, ""});
    // Tested before the y limit: the button starts at y 374, below the last cell line that ends at
    // 362, so the next test would throw its clicks away.
    if (racesUsed && kRelativeButton.holds(c.x, c.y)) return AbilityStep::RelativeGrid;
    if (c.y > kLowestCell) continue;
    const std::optional<int> v = numberAt(absoluteGrid(), c.x, c.y);
    // A cell that is not offered can still be clicked, and the store then either moves the value
    // into bounds or refuses it. After a refusal nothing has changed and the prompt is drawn
    // again.
    if (v && storeAbsoluteMaximum(ctx.tables, kind, *v, ranges)) return AbilityStep::Settings;
  }
}

AbilityStep relativeGrid(Context& ctx, system::SystemState& state, const AbilityRun& run) {
  platform::Screen& screen = ctx.io.screen();
  if (!anyInitialValueAboveOne(ctx.tables)) {
    messageScreenOne(ctx);
    return AbilityStep::Settings;
  }
  const RaceRanges ranges = rangesOf(state);
  ui::blankText(screen, 9, 18, 60);
  ui::blankText(screen, 19, 16, 60);
  notice(screen);
  screen.setColour(kQuestionColour);
  // Wipes the absolute grid and the relative button. The notice survives although it is drawn
  // earlier, as it stands at y 400, below this box.
  screen.filledBox(116, 302, 506, 398, 0);
  const bool any = drawNumberedGrid(screen, relativeGrid(),
                                    [&](int n) { return relativeOffered(ctx.tables, run.kind, n, ranges); });
  // With a special maximum of 20 and a largest initial value of 20, for example, even +1 would
  // take the normal maximum past the special one, so no cell is left to choose.
  if (!any) {
    messageScreenTwo(ctx);
    return AbilityStep::Settings;
  }
  ui::printAt(screen, 19, 14, "種族固有の初期能力値よりいくら多くまでにしますか ?"_sj);
  for (;;) {
    const ui::Click c = clickInside(ctx, {152, 302, 506, 372, ""});
    const std::optional<int> n = numberAt(relativeGrid(), c.x, c.y);
    if (!n) continue;
    // The click is looked up by place alone, so n may be an increment that was not offered. The
    // store brings it into line with the other maximum instead of refusing, which is why the step
    // can end here in every case.
    storeRelativeMaximum(ctx.tables, run.kind, *n, ranges);
    return AbilityStep::Settings;
  }
}

}  // namespace tarno::editor::classes_races

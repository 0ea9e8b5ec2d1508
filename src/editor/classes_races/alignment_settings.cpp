/*
 * Shows and changes the alignment settings: whether alignments are used, whether a party may mix
 * them, and how readily they turn. editAlignments starts at the question; each step draws its
 * screen from the tables, waits for one answer, writes any change straight into the tables and
 * returns the next step. Only a yes leads on to the menu, which returns to itself after each
 * change until its way back is taken. Two coordinate functions turn clicks into answers and have
 * to agree with the boxes the screens draw.
 */
#include "editor/classes_races/alignment_steps.hpp"

#include <array>
#include <string>

#include "core/flow.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "editor/classes_races/class_colours.hpp"
#include "editor/number_picker.hpp"
#include "editor/system/dialog_kit.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"
#include "ui/yes_no.hpp"

namespace tarno::editor::classes_races {
namespace settings = data::settings;
namespace adv = data::adventurers;
using namespace tarno::literals;

namespace {

constexpr int kLabelColour13 = 13;
constexpr int kHighestDegree = 9;
constexpr int kMenuItems = 3;

std::string mixing(const data::Tables& t) { return settings::mixedAlignments(t) ? "可"_sj : "不可"_sj; }

AlignSexStep alignQuestion(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  screen.clear();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 27, 6, "善悪の性格を使用しますか ?"_sj);
  screen.setColour(kValueColour);
  const bool used = settings::alignmentUsed(t);
  ui::printAt(screen, 29, 15, "現在  "_sj + (used ? "Yes" : "No"));
  if (used) {
    ui::printAt(screen, 18, 19, "パーティー内で異なる性格の混在"_sj);
    ui::printAt(screen, 69, 19, mixing(t));
    ui::printAt(screen, 18, 21, "友好モンスター攻撃による善から悪への性格の変化度"_sj);
    ui::printAt(screen, 68, 21, data::printedNumber(settings::turnEvilReadiness(t)));
    ui::printAt(screen, 18, 23, "モンスターとの交渉による悪から善への性格の変化度"_sj);
    ui::printAt(screen, 68, 23, data::printedNumber(settings::turnGoodReadiness(t)));
  }
  // Matches alignAnswerAt, where x 320 is still yes and 321 is no; if one moves, the other has to
  // follow.
  constexpr int kNoFrom = 321;
  ui::drawMenu(screen, ui::yesNoButtons(system::largeYesNo(kNoFrom)));
  // The back box is drawn apart from the yes and no entries, and alignAnswerAt reads its clicks.
  // The box starts at x 498, but a click counts as back from 481 on.
  ui::drawButton(screen, 498, 160, 634, 236);
  screen.graphicText(534, 180, "戻る"_sj, kLabelColour13, 2, 2);
  const AlignAnswer answer = ui::waitForMeaning(
      ctx,
      [](const std::string& key) -> std::optional<AlignAnswer> {
        const std::optional<bool> yes = ui::yesNoOfKey(key);
        if (!yes) return std::nullopt;
        // The keyboard never switches alignments off: its "no" goes back.
        return *yes ? AlignAnswer::Yes : AlignAnswer::Back;
      },
      [](ui::Click c) { return alignAnswerAt(c.x, c.y); });
  if (answer == AlignAnswer::Back) return AlignSexStep::Left;
  if (answer == AlignAnswer::No) {
    // Off also forbids mixing, while the adventurers' alignments and both degrees are not touched
    // in this branch.
    settings::setAlignmentUsed(t, false);
    settings::setMixedAlignments(t, false);
    return AlignSexStep::Left;
  }
  // Every row without an alignment, free rows too, becomes neutral.
  for (int row = 0; row < data::kRosterSize; ++row) {
    // Only the value 0 counts as having no alignment, so a repeated yes keeps the alignments
    // already given.
    if (adv::alignment(t, row) == 0) adv::setAlignment(t, row, adv::kNeutral);
  }
  settings::setAlignmentUsed(t, true);
  return AlignSexStep::AlignMenu;
}

/// The degree prompt of item 2 (good turning evil) or 3 (evil turning good).
void degreePrompt(Context& ctx, const system::SystemState& state, int item) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  const bool evil = item == 2;
  screen.clear();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 10, 4,
              evil ? "友好的モンスターへの攻撃で善の性格が悪になる程度は ?"_sj
                   : "友好的モンスターとの交渉で悪の性格が善になる程度は ?"_sj);
  screen.setColour(kValueColour);
  ui::printAt(screen, 25, 9,
              "現在は "_sj + data::printedNumber(evil ? settings::turnEvilReadiness(t) : settings::turnGoodReadiness(t)));
  ui::printAt(screen, 8, 13, "まれ　　　　　　　　　　　　　　 頻繁"_sj);
  ui::printAt(screen, 14, 15, "（０では変化は起きない）"_sj);
  ui::printAt(screen, 18, 17, evil ? "２～４を推奨"_sj : "０～２を推奨"_sj);
  // The picker gets a cell to type in only when chosenByKey is 1; otherwise the optional stays
  // empty.
  const std::optional<TypedCell> typed =
      state.chosenByKey == 1 ? std::optional<TypedCell>(TypedCell{67, 7}) : std::nullopt;
  const int degree = pickNumberAt(ctx, 0, kHighestDegree, typed);
  // The prompt has no answer for cancelling: the picked number is stored as it comes, so keeping
  // the old degree means entering it again.
  if (evil) {
    settings::setTurnEvilReadiness(t, degree);
  } else {
    settings::setTurnGoodReadiness(t, degree);
  }
}

AlignSexStep alignMenu(Context& ctx, const system::SystemState& state) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  screen.clear();
  // Four boxes 72 apart, with tops at y 104, 176, 248 and 320, the last for the way back.
  // alignItemAt repeats this arithmetic.
  for (int k = 0; k <= kMenuItems; ++k) ui::drawButton(screen, 108, 104 + 72 * k, 534, 170 + 72 * k);
  screen.setColour(kValueColour);
  ui::printAt(screen, 12, 7, "1  性格が異なるキャラクターの同一パーティー内の混在"_sj);
  ui::printAt(screen, 69, 7, mixing(t));
  ui::printAt(screen, 12, 11, "2  友好モンスター攻撃による善から悪への性格の変化度"_sj);
  ui::printAt(screen, 68, 11, data::printedNumber(settings::turnEvilReadiness(t)));
  ui::printAt(screen, 12, 15, "3  モンスターとの交渉による悪から善への性格の変化度"_sj);
  ui::printAt(screen, 68, 15, data::printedNumber(settings::turnGoodReadiness(t)));
  ui::printAt(screen, 12, 19, "0  戻る"_sj);
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 27, 3, "どれを変更しますか ?"_sj);
  const int item = ui::waitForMeaning(
      ctx,
      [](const std::string& key) -> std::optional<int> {
        const int n = ui::keyValue(key);
        // Zero is recognised by the key's text, so another key whose value comes out as 0 is not
        // taken for the way back.
        if (key == "0" || (n >= 1 && n <= kMenuItems)) return n;
        return std::nullopt;
      },
      [](ui::Click c) { return alignItemAt(c.x, c.y); });
  if (item == 0) return AlignSexStep::Left;
  if (item == 1) {
    // By what the screen shows: a damaged switch flips too.
    settings::setMixedAlignments(t, !settings::mixedAlignments(t));
  } else {
    degreePrompt(ctx, state, item);
  }
  return AlignSexStep::AlignMenu;
}

}  // namespace

std::optional<AlignAnswer> alignAnswerAt(int x, int y) {
  if (y < 160 || y > 236) return std::nullopt;
  if (x > 480) return AlignAnswer::Back;
  return x > 320 ? AlignAnswer::No : AlignAnswer::Yes;
}

// Everything from y 318 down is back, within the boxes' x range. Above that a click must lie
// inside a box: y 180 falls in 176 to 242 and gives item 2, while y 172 lies in the gap and gives
// nothing.
std::optional<int> alignItemAt(int x, int y) {
  if (x < 108 || x > 534) return std::nullopt;
  if (y > 317) return 0;
  for (int k = 0; k < kMenuItems; ++k) {
    if (y >= 104 + 72 * k && y <= 170 + 72 * k) return k + 1;
  }
  return std::nullopt;
}

void editAlignments(Context& ctx, system::SystemState& state) {
  drive(AlignSexStep::AlignQuestion, AlignSexStep::Left, [&](AlignSexStep step) {
    return atSite(static_cast<int>(step), [&] {
      // Every step but the question runs the menu, which holds only while AlignMenu is the one
      // other step that has a screen.
      return step == AlignSexStep::AlignQuestion ? alignQuestion(ctx) : alignMenu(ctx, state);
    });
  });
}

}  // namespace tarno::editor::classes_races

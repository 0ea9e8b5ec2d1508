#include <array>
#include <optional>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/classes_races/align_sex_steps.hpp"
#include "editor/system/dialog_kit.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/yes_no.hpp"

namespace tarno::editor::classes_races {
using namespace tarno::literals;

namespace {

namespace settings = data::settings;

constexpr int kValueColour = 6;

std::string mixingWord(const data::Tables& t) { return settings::mixedAlignments(t) ? "可"_sj : "不可"_sj; }

// --- the alignment question ----------------------------------------------------

/// What the question's answer does.
enum class UseAnswer { On, Off, Back };

/// The three boxes: Yes and No of the use questions, and back beside them.
/// A click anywhere on the band counts, by x alone: up to 320 Yes, to 480
/// No, from 481 back.
std::array<ui::MenuEntry, 3> useButtons() {
  constexpr int kNoFrom = 321;
  constexpr int kBackFrom = 481;
  constexpr int kRightEdge = 639;
  const std::array<ui::MenuEntry, 2> yesNo = ui::yesNoButtons(ui::kLargeYesNo);
  const ui::YesNoPlace& p = ui::kLargeYesNo;
  std::array<ui::MenuEntry, 3> buttons{yesNo[0], yesNo[1], yesNo[1]};
  buttons[0].area = {0, p.top, kNoFrom - 1, p.bottom, "y"};
  buttons[1].area = {kNoFrom, p.top, kBackFrom - 1, p.bottom, "n"};
  buttons[2].left = 498;
  buttons[2].right = 634;
  buttons[2].area = {kBackFrom, p.top, kRightEdge, p.bottom, "0"};
  buttons[2].label = "戻る"_sj;
  buttons[2].graphic->x = 534;
  return buttons;
}

void drawAlignmentQuestion(platform::Screen& screen, const data::Tables& t) {
  screen.clear();
  system::printQuestion(screen, 27, 6, "善悪の性格を使用しますか ?"_sj);
  const bool used = settings::alignmentUsed(t);
  system::printHint(screen, 29, 15, "現在  "_sj + (used ? "Yes" : "No"));
  if (used) {
    ui::printAt(screen, 18, 19, "パーティー内で異なる性格の混在"_sj);
    ui::printAt(screen, 69, 19, mixingWord(t));
    ui::printAt(screen, 18, 21, "友好モンスター攻撃による善から悪への性格の変化度"_sj);
    ui::printAt(screen, 68, 21, data::printedNumber(settings::turnEvilReadiness(t)));
    ui::printAt(screen, 18, 23, "モンスターとの交渉による悪から善への性格の変化度"_sj);
    ui::printAt(screen, 68, 23, data::printedNumber(settings::turnGoodReadiness(t)));
  }
}

/// Keys answer Yes or back: the keyboard never switches alignments off.
UseAnswer waitForUseAnswer(Context& ctx, const std::array<ui::MenuEntry, 3>& buttons) {
  return ui::waitForMeaning(
      ctx,
      [](const std::string& key) -> std::optional<UseAnswer> {
        const std::optional<bool> yes = ui::yesNoOfKey(key);
        if (!yes) return std::nullopt;
        return *yes ? UseAnswer::On : UseAnswer::Back;
      },
      [&buttons](ui::Click c) -> std::optional<UseAnswer> {
        constexpr std::array kAnswers{UseAnswer::On, UseAnswer::Off, UseAnswer::Back};
        const std::optional<std::size_t> at = ui::entryAt(buttons, c.x, c.y);
        if (!at) return std::nullopt;
        return kAnswers.at(*at);
      });
}

void switchAlignmentsOn(data::Tables& t) {
  for (int row = 0; row < data::kRosterSize; ++row) data::adventurers::giveNeutralWhereNone(t, row);
  settings::setAlignmentUsed(t, true);
}

void switchAlignmentsOff(data::Tables& t) {
  settings::setAlignmentUsed(t, false);
  settings::setMixedAlignments(t, false);
}

// --- the alignment menu ---------------------------------------------------------

constexpr int kBoxLeft = 108;
constexpr int kBoxRight = 534;
constexpr int kBackFromY = 318;
constexpr int kBottomEdge = 431;

/// Box k of the menu: items 1-3, then back, whose click takes everything
/// below the third box's gap within the boxes' x range.
ui::MenuEntry menuBox(int k, std::string_view key, std::string label) {
  const int top = 104 + 72 * k;
  const int bottom = 170 + 72 * k;
  return ui::MenuEntry{.left = kBoxLeft,
                       .top = top,
                       .right = kBoxRight,
                       .bottom = bottom,
                       .area = {kBoxLeft, top, kBoxRight, bottom, key},
                       .column = 12,
                       .row = 7 + 4 * k,
                       .label = std::move(label)};
}

std::array<ui::MenuEntry, 4> alignmentMenuEntries() {
  std::array<ui::MenuEntry, 4> entries{
      menuBox(0, "1", "1  性格が異なるキャラクターの同一パーティー内の混在"_sj),
      menuBox(1, "2", "2  友好モンスター攻撃による善から悪への性格の変化度"_sj),
      menuBox(2, "3", "3  モンスターとの交渉による悪から善への性格の変化度"_sj),
      menuBox(3, "0", "0  戻る"_sj)};
  entries[3].area = {kBoxLeft, kBackFromY, kBoxRight, kBottomEdge, "0"};
  return entries;
}

void drawAlignmentMenu(platform::Screen& screen, const data::Tables& t, const std::array<ui::MenuEntry, 4>& entries) {
  screen.clear();
  ui::drawMenu(screen, entries);
  screen.setColour(kValueColour);
  ui::printAt(screen, 69, 7, mixingWord(t));
  ui::printAt(screen, 68, 11, data::printedNumber(settings::turnEvilReadiness(t)));
  ui::printAt(screen, 68, 15, data::printedNumber(settings::turnGoodReadiness(t)));
  system::printQuestion(screen, 27, 3, "どれを変更しますか ?"_sj);
}

// --- the degree prompt ----------------------------------------------------------

/// One of the two degrees: how it is asked, read and stored.
struct Degree {
  const char* question;
  const char* advice;
  int (*read)(const data::Tables&);
  void (*store)(data::Tables&, int);
};

constexpr Degree kTurnEvil{"友好的モンスターへの攻撃で善の性格が悪になる程度は ?", "２～４を推奨",
                           settings::turnEvilReadiness, settings::setTurnEvilReadiness};
constexpr Degree kTurnGood{"友好的モンスターとの交渉で悪の性格が善になる程度は ?", "０～２を推奨",
                           settings::turnGoodReadiness, settings::setTurnGoodReadiness};

/// Asks the degree, typed at column 67 of row 7 while the system editor's
/// entry was chosen by its key, else on the grid, and stores it.
void askDegree(Context& ctx, const system::SystemState& state, const Degree& degree) {
  constexpr int kHighestDegree = 9;
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  screen.clear();
  system::printQuestion(screen, 10, 4, sjis::fromUtf8(degree.question));
  screen.setColour(kValueColour);
  ui::printAt(screen, 25, 9, "現在は "_sj + data::printedNumber(degree.read(t)));
  ui::printAt(screen, 8, 13, "まれ　　　　　　　　　　　　　　 頻繁"_sj);
  ui::printAt(screen, 14, 15, "（０では変化は起きない）"_sj);
  ui::printAt(screen, 18, 17, sjis::fromUtf8(degree.advice));
  degree.store(t, system::enterNumber(ctx, state, 0, kHighestDegree, TypedCell{67, 7}));
}

}  // namespace

AlignSexStep alignmentQuestion(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  data::Tables& t = ctx.tables;
  drawAlignmentQuestion(screen, t);
  const std::array<ui::MenuEntry, 3> buttons = useButtons();
  ui::drawMenu(screen, buttons);
  switch (waitForUseAnswer(ctx, buttons)) {
    case UseAnswer::On:
      switchAlignmentsOn(t);
      return AlignSexStep::AlignMenu;
    case UseAnswer::Off: switchAlignmentsOff(t); break;
    case UseAnswer::Back: break;
  }
  return AlignSexStep::Left;
}

AlignSexStep alignmentMenu(Context& ctx, const system::SystemState& state) {
  data::Tables& t = ctx.tables;
  const std::array<ui::MenuEntry, 4> entries = alignmentMenuEntries();
  drawAlignmentMenu(ctx.io.screen(), t, entries);
  const std::string key = ui::waitForEntryKey(ctx, entries);
  if (key == "1") {
    // The switch flips by what the menu shows, so that a damaged cell turns
    // to the other word rather than to another damaged value.
    settings::setMixedAlignments(t, !settings::mixedAlignments(t));
  } else if (key == "2") {
    askDegree(ctx, state, kTurnEvil);
  } else if (key == "3") {
    askDegree(ctx, state, kTurnGood);
  } else {
    return AlignSexStep::Left;
  }
  return AlignSexStep::AlignMenu;
}

}  // namespace tarno::editor::classes_races

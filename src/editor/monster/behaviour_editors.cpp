// How a monster behaves apart from its attacks: waking from sleep, fleeing,
// calling for help and turning friendly, each asked on a screen of its own
// with the number picker, and its gaze on four boxes under the sheet.

#include <array>
#include <optional>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/fields/stored_forms.hpp"
#include "data/line_format.hpp"
#include "editor/monster/field_editors.hpp"
#include "editor/monster/sheet.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::monster {
namespace {

using namespace tarno::literals;
namespace mon = data::monsters;
namespace settings = data::settings;

/// The picker typed at (62, 5), on the question's row, after a key; its
/// grid after a click.
int pickBehaviour(Context& ctx, int minimum, int maximum, KeyMode mode) {
  return pickNumberAt(ctx, minimum, maximum,
                      mode == KeyMode::Key ? std::optional<TypedCell>(TypedCell{62, 5}) : std::nullopt);
}

// Clears the whole screen, so a caller prints its hints and the current value after this call. The
// question is in colour 7, and colour 6 stays set for those later lines.
void askQuestion(Context& ctx, std::string_view question) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 15, 5, question);
  screen.setColour(6);
}

}  // namespace

// The current value is printed before the picker waits, and the answer is written only when the
// picker returns.
void editWaking(Context& ctx, int monster, KeyMode mode) {
  platform::Screen& screen = ctx.io.screen();
  askQuestion(ctx, "モンスターの眠りからの回復度はどれにしますか ?"_sj);
  ui::printAt(screen, 17, 7, "0 (困難)  -  9 (容易)     (自然には回復しないときは 0)"_sj);
  ui::printAt(screen, 43, 8, "(自動的に必ず回復するときは 9)"_sj);
  ui::printAt(screen, 25, 9, "現在は "_sj + data::printedNumber(mon::waking(ctx.tables, monster)));
  mon::setWaking(ctx.tables, monster, pickBehaviour(ctx, 0, 9, mode));
}

// Works as a toggle. With the flag set, one call clears it and asks nothing; with it clear, the
// call asks for a level from 1 to 9 and hands it to the setter of the chosen behaviour.
void editChanceSwitch(Context& ctx, int monster, ChanceSwitch which, KeyMode mode) {
  data::Tables& t = ctx.tables;
  const bool flees = which == ChanceSwitch::Flight;
  // A reference into the table, not a copy, so clearing the flag through it changes the monster
  // itself.
  Single& cell = t.MonsterTable(monster, flees ? mon::field::kFleeAgilityConstant4 : mon::field::kHelpAgilityFaces5);
  // A monster that flees or calls is switched off at once, whatever its part above 10000.
  if (data::forms::flag(cell)) {
    data::forms::setFlag(cell, false);
    return;
  }
  askQuestion(ctx, flees ? "モンスターが逃走する確率はどの程度にしますか ?"_sj
                         : "モンスターが仲間を呼ぶ確率はどの程度にしますか ?"_sj);
  ui::printAt(ctx.io.screen(), 19, 7, "1 (小)  -  9 (大)　　　　　　５を推奨"_sj);
  const int level = pickBehaviour(ctx, 1, 9, mode);
  if (flees) {
    mon::setRunsAway(t, monster, level);
  } else {
    mon::setCallsForHelp(t, monster, level);
  }
}

// Gives only the figure shown as a hint; nothing here stores it. A type without a case gets 50:
// type 3 gives 3, type 4 gives 50.
int recommendedFriendliness(int type) {
  switch (type) {
    case 0: return 10;
    case 1: return 5;
    case 2: return 15;
    case 3: return 3;
    case 6: return 25;
    case 14: return 30;
    default: return 50;
  }
}

void editFriendliness(Context& ctx, int monster) {
  constexpr int kNoticeMs = 3000;
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  // The flip comes before both early returns, so it stays in force even when no chance is asked.
  // The test on the next line therefore judges the monster as it is after the flip.
  data::forms::flipFlag(t.MonsterTable(monster, mon::field::kNegotiateWanderingDice5));
  if (mon::neverNegotiates(t, monster)) return;
  screen.clear();
  screen.setColour(7);
  // A chance per monster is asked only while the setting leaves friendliness to each monster.
  // Otherwise the notice stands for three seconds and the stored chance is left as it was.
  if (settings::friendlyChance(t) != settings::kFriendlyByMonster) {
    ui::printAt(screen, 15, 5, "友好化度を設定するには難易度（１）項目２で"_sj);
    ui::printAt(screen, 15, 7, "「個々のモンスターごとに設定」を"_sj);
    ui::printAt(screen, 16, 9, "選択してください"_sj);
    ctx.io.sleep(kNoticeMs);
    return;
  }
  ui::printAt(screen, 15, 5, "モンスターの友好化度はどれにしますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 17, 7, "1 (敵対的)  -  100 (友好的) "_sj);
  ui::printAt(screen, 43, 8, "(１００の時は常に交渉を求めてきます)"_sj);
  ui::printAt(screen, 48, 10, data::printedNumber(recommendedFriendliness(mon::type(t, monster))) + "を推奨"_sj);
  ui::printAt(screen, 25, 9, "現在は "_sj + data::printedNumber(mon::negotiationChance(t, monster)));
  // Always the grid, whichever way the field was chosen.
  mon::setNegotiationChance(t, monster, pickNumberAt(ctx, 1, 100, std::nullopt));
}

// The click areas are wider than the drawn boxes and meet without a gap: x 304 to 400 is sleep
// although its box spans 320 to 384. There is no lower edge, so a click below y 431 counts too.
// The third area gives code 3 and the fourth code 2, because the caption lists paralysis before
// petrifaction while the stored codes run the other way.
std::optional<int> gazeAt(int x, int y) {
  constexpr int kSleep = 1, kPetrify = 2, kParalyse = 3;
  if (y < 396 || x < 224 || x > 576) return std::nullopt;
  if (x < 304) return 0;
  if (x <= 400) return kSleep;
  if (x <= 500) return kParalyse;
  return kPetrify;
}

// The place in the array is the stored code, so key "2" is found at place 3 and gives 3, and key
// "3" gives 2. This must agree with gazeAt, or a key and a click on the same caption would store
// different effects.
std::optional<int> gazeOfKey(std::string_view key) {
  static constexpr std::array<std::string_view, 4> kKeys{"0", "1", "3", "2"};  // by the stored code
  for (std::size_t code = 0; code < kKeys.size(); ++code) {
    if (key == kKeys[code]) return static_cast<int>(code);
  }
  return std::nullopt;
}

void editGaze(Context& ctx, int monster) {
  platform::Screen& screen = ctx.io.screen();
  clearPrompt(ctx);
  ui::blankText(screen, 0, 21, 78);
  for (const int left : {224, 320, 416, 512}) ui::drawButton(screen, left, 396, left + 64, 431);
  screen.graphicText(208, 404, "0   なし    1   眠り    2   麻痺    3   石化"_sj, 13);
  screen.setColour(7);
  ui::printAt(screen, 11, 21, "モンスターのゲイズの効果はどれにしますか ?"_sj);
  // Both lambdas return an empty optional for input that names no effect, so such input stores
  // nothing.
  mon::setGaze(ctx.tables, monster,
               ui::waitForMeaning(
                   ctx, [](const std::string& key) { return gazeOfKey(key); },
                   [](ui::Click c) { return gazeAt(c.x, c.y); }));
}

}  // namespace tarno::editor::monster

// The kinds used outside battle that take rates, a light or a position: the
// rates of the return to town and of the trap spells, the light's nature,
// duration and reach, and what the position shows and for how long. Each
// answer is stored the moment it is given.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/spells.hpp"
#include "data/line_format.hpp"
#include "editor/number_picker.hpp"
#include "editor/spell/dialogs.hpp"
#include "editor/spell/pads.hpp"
#include "editor/spell/spell_menus.hpp"
#include "editor/spell/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;
namespace spells = data::spells;
namespace holy = data::spells::holy;
namespace magic = data::spells::magic;

constexpr int kLongestLight = 400;
constexpr int kLongestRange = 99;
constexpr int kRangeUnit = 1000;  ///< the range stands above the base's three digits
constexpr int kCoordinatesOnly = 1;
constexpr int kKeepMap = 1;

void ask(platform::Screen& screen, int column, std::string_view question) {
  screen.setColour(7);
  ui::printAt(screen, column, 22, question);
}

void hint(platform::Screen& screen, int column, std::string_view text) {
  screen.setColour(6);
  ui::printAt(screen, column, 23, text);
}

/// A typed number, rounded down, asked at (13, 22) after `hintText` until it
/// passes `accepted`.
template <typename Accepted>
int askTyped(Context& ctx, std::string_view hintText, std::string_view question, Accepted accepted) {
  for (;;) {
    clearPrompt(ctx);
    hint(ctx.io.screen(), 15, hintText);
    const double v = std::floor(askNumber(ctx, 13, 22, question));
    if (accepted(v)) return static_cast<int>(v);
  }
}

// --- the light

void lightNature(Context& ctx, SpellEditorState& state) {
  const BottomQuestion nature{
      .buttons = {{12, 148}, {172, 308}, {332, 468}, {492, 628}},
      .splits = {160, 320, 480},
      .labels = {{0, 23, "1 暗闇では見えない  2 暗闇でも見える    3 隠し扉も見える　  4 暗闇隠し扉両方"_sj}},
      .prompt = {23, 22, "明かりの性質はどちらにしますか ?"_sj}};
  spells::setParameter(ctx.tables, state.current, 1, askBottomQuestion(ctx, state, nature));
}

/// The base of the duration, or no limit; then the range that is added to
/// the base at random.
void lightDuration(Context& ctx, const SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  const int base = askTyped(ctx, "1 - 400 歩   (期限なしならば 999)             ３０を推奨"_sj,
                            "明かりの持続時間の基本値はいくらにしますか ?  "_sj, [](double v) {
                              return v == spells::kEndlessLight || (v >= 1 && v <= kLongestLight);
                            });
  // The whole field: a range left from before must not stay beside a new base.
  spells::setParameter(t, state.current, 2, base);
  if (base == spells::kEndlessLight) return;
  const int range = askTyped(ctx, "0 - 99      １５を推奨　　［ 持続時間 ＝ 基本値 ＋（０～範囲）］"_sj,
                             "明かりの持続時間の範囲はいくらにしますか ?  "_sj,
                             [](double v) { return v >= 0 && v <= kLongestRange; });
  spells::setParameter(t, state.current, 2, range * kRangeUnit + base);
}

std::vector<ui::MenuEntry> reachMenu() {
  static constexpr std::array<std::string_view, 4> kKeys{"0", "1", "2", "3"};
  std::vector<ui::MenuEntry> menu;
  for (int n = 0; n <= 3; ++n) {
    const int left = 452 + 40 * n, right = 484 + 40 * n;
    ui::MenuEntry e = entryOn(left, 394, right, 415, {left, 394, right, 415, kKeys.at(n)});
    e.label = data::singleText(static_cast<float>(n));
    e.colour = 13;
    e.graphic = ui::GraphicLabel{.x = 444 + 40 * n, .y = 396, .magnification = 2, .keyX = 0, .keyY = 0,
                                 .keyShown = false, .downMagnification = 1};
    menu.push_back(std::move(e));
  }
  return menu;
}

void lightReach(Context& ctx, SpellEditorState& state) {
  clearPrompt(ctx);
  const std::vector<TextAt> note{{5, 23, "(暗闇以外は呪文無しでも１歩先まで見えます)　　　  　　　"_sj}};
  const int answer = askChoice(ctx, state, reachMenu(), note, {15, 22, "何歩先まで明るくなりますか ?"_sj}, false);
  spells::setParameter(ctx.tables, state.current, 3, answer - 1);
}

// --- the position

std::vector<ui::MenuEntry> positionEffectMenu() {
  return {entryOn(344, 396, 568, 413, {344, 396, 568, 413, "1"}),
          entryOn(88, 414, 312, 431, {88, 414, 312, 431, "2"}),
          entryOn(344, 414, 568, 431, {344, 414, 568, 431, "3"})};
}

std::vector<ui::MenuEntry> mapDurationMenu() {
  return {entryOn(282, 396, 460, 413, {268, 396, 460, 413, "1"}),
          entryOn(74, 414, 252, 431, {74, 414, 267, 431, "2"}),
          entryOn(282, 414, 460, 431, {268, 414, 460, 431, "3"})};
}

void position(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int effect = askChoice(ctx, state, positionEffectMenu(),
                               {{41, 22, "1  座標を表示するだけ"_sj},
                                {9, 23, "2  歩いた部分の地図を表示する   3  全体の地図を表示する"_sj}},
                               {10, 22, "効果はどれにしますか ?"_sj}, false);
  spells::setParameter(t, state.current, 1, effect);
  spells::setParameter(t, state.current, 2, 0);
  spells::setParameter(t, state.current, 3, 0);
  if (effect == kCoordinatesOnly) return;

  ui::eraseBox(screen, 344, 396, 568, 413);
  ui::blankText(screen, 41, 22, 30);
  const BottomQuestion keep{.buttons = {{88, 312}, {344, 568}},
                            .splits = {328},
                            .labels = {{9, 23, "1     Ｙ ｅ ｓ"_sj}, {41, 23, "2  　　Ｎ ｏ"_sj}},
                            .prompt = {10, 22, "移動時にＭＡＰを常時表示し続けますか ?"_sj}};
  if (askBottomQuestion(ctx, state, keep) != kKeepMap) return;

  ui::blankText(screen, 10, 22, 60);
  ui::eraseBox(screen, 88, 414, 568, 431);
  const int duration =
      askChoice(ctx, state, mapDurationMenu(),
                {{34, 22, "1  休息・階移動するまで　　いずれもＳＡＶＥで"_sj},
                 {8, 23, "2  その階にいるあいだ     3  街に戻るまで　　　　　　効果は無くなります"_sj}},
                {4, 22, "効果の持続はどれにしますか ?"_sj}, false);
  spells::setParameter(t, state.current, 2, duration);
}

}  // namespace

SpellStep rates(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPanel(ctx);
  clearPrompt(ctx);
  const int kind = spells::effectKind(t, state.current);
  if (kind == holy::kReturnToTown) {
    // Each question over the one before; the second's blanks cover the first's tail.
    ask(screen, 2, "アイテム・所持金を失う確率はいくらにしますか ?"_sj);
    spells::setParameter(t, state.current, 1, pickOnPad(ctx, kSmallPad, 0, 100, state.byKey));
    ask(screen, 2, "呪文忘却率はいくらにしますか ?"_sj + std::string(16, ' '));
    spells::setParameter(t, state.current, 2, pickOnPad(ctx, kSmallPad, 0, 100, state.byKey));
    ask(screen, 2, "経験値喪失率はいくらにしますか ?"_sj);
    spells::setParameter(t, state.current, 3, pickOnPad(ctx, kSmallPad, 0, 100, state.byKey));
    return SpellStep::List;
  }
  ask(screen, 5, kind == magic::kDisarmTrap ? "罠の解除成功率はいくらにしますか ?"_sj : "罠の鑑別成功率はいくらにしますか ?"_sj);
  spells::setParameter(t, state.current, spells::kTrapSpellChanceParameter,
                       pickOnPad(ctx, kSmallPad, 0, 100, state.byKey));
  spells::setParameter(t, state.current, 2, 0);
  spells::setParameter(t, state.current, 3, 0);
  return SpellStep::List;
}

SpellStep light(Context& ctx, SpellEditorState& state) {
  lightNature(ctx, state);
  lightDuration(ctx, state);
  lightReach(ctx, state);
  return SpellStep::List;
}

SpellStep positionStep(Context& ctx, SpellEditorState& state) {
  position(ctx, state);
  return SpellStep::List;
}

}  // namespace tarno::editor::spell

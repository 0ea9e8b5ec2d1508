// The magic special movement: flying or invisible, for how many steps, and
// what breaks it off. The panel keeps the magic legend throughout, and the
// key flag is neither read nor changed.

#include <cmath>

#include "core/sjis.hpp"
#include "data/fields/spells.hpp"
#include "editor/number_picker.hpp"
#include "editor/spell/dialogs.hpp"
#include "editor/spell/steps.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;
namespace spells = data::spells;

constexpr int kUnlimitedTyped = 999;
constexpr int kUnlimitedStored = 0;
constexpr int kLongestMove = 800;

/// The steps, 1-800, or the unlimited duration as it is stored.
int movementSteps(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    clearPrompt(ctx);
    screen.setColour(6);
    ui::printAt(screen, 25, 23, "1 - 800 歩   (制限なしならば 999)       "_sj);
    const double v = std::floor(askNumber(ctx, 19, 22, "特殊移動の持続時間はいくらにしますか ?  "_sj));
    if (v == kUnlimitedTyped) return kUnlimitedStored;
    if (v >= 1 && v <= kLongestMove) return static_cast<int>(v);
  }
}

}  // namespace

SpellStep specialMovement(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  clearPrompt(ctx);
  const BottomQuestion movement{.buttons = {{154, 310}, {342, 500}},
                                .splits = {326},
                                .labels = {{18, 23, "1  飛行して移動する    2  姿を消して移動する"_sj}},
                                .prompt = {19, 22, "効果はどれにしますか ?"_sj}};
  spells::setParameter(t, state.current, 1, askBottomQuestion(ctx, state, movement));
  spells::setParameter(t, state.current, 3, movementSteps(ctx));
  clearPrompt(ctx);
  const BottomQuestion ending{
      .buttons = {{98, 258}, {286, 448}, {474, 636}},
      .splits = {272, 462},
      .labels = {{11, 23, "1 戦闘･休息で中断する  2  休息で中断する　     3 ＳＡＶＥで中断する"_sj}},
      .prompt = {19, 22, "効果の期限はどれにしますか ?"_sj}};
  // Stored as the choice less one: 0 a battle or a rest, 1 a rest, 2 saving.
  spells::setParameter(t, state.current, 2, askBottomQuestion(ctx, state, ending) - 1);
  return SpellStep::List;
}

}  // namespace tarno::editor::spell

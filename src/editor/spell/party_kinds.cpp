// The holy kinds that act on the party: the target, then the recovery
// dice, the condition with its revival question, or the amount with its
// duration or ability. Each answer is stored the moment it is given.

#include <array>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/spells.hpp"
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

constexpr int kFullRecoveryOffered = 31;  ///< offered for full recovery, stored as `kFullRecovery`
constexpr int kLastPlainCure = 7;         ///< codes 8 and 9 raise the dead and ask about health

// Leaves colour 7 set, so a caller that adds a hint in another colour must set it afterwards.
void ask(platform::Screen& screen, int column, std::string_view question) {
  screen.setColour(7);
  ui::printAt(screen, column, 22, question);
}

// Parameter 2 receives the sides and parameter 3 the number of dice. A 6-sided die used three
// times is stored as 6 and 3, while the choice 31 is stored as the full recovery code and 0.
void recoveryDice(Context& ctx, const SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPanel(ctx);
  clearPrompt(ctx);
  ask(screen, 5, "回復判定には何面サイを用いますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 7, 23, "完全に回復させるときは 31"_sj);
  // The large pad has places for 0 to 31, so 31 takes its very last box, column 3 of row 7. A
  // higher offer would have no place to click.
  const int sides = pickOnPad(ctx, kLargePad, 1, kFullRecoveryOffered, state.byKey);
  // The offered 31 is translated before anything is stored, so it does not end up as a number of
  // sides, and the question about the number of dice is skipped.
  if (sides == kFullRecoveryOffered) {
    spells::setParameter(t, state.current, 2, spells::kFullRecovery);
    spells::setParameter(t, state.current, 3, 0);
    return;
  }
  spells::setParameter(t, state.current, 2, sides);
  // The second pad offers only 1 to 30. Without this clear the first pad's box for 31 would remain
  // in view, though a click on it would be refused.
  clearPanel(ctx);
  clearPrompt(ctx);
  ask(screen, 5, "何個用いますか ?"_sj);
  spells::setParameter(t, state.current, 3, pickOnPad(ctx, kLargePad, 1, 30, state.byKey));
}

std::vector<ui::MenuEntry> conditionMenu() {
  const std::array<std::string, 9> labels{"1  毒"_sj,       "2  麻痺"_sj,
                                          "3  石化"_sj,     "4  眠り"_sj,
                                          "5  麻痺・眠り"_sj, "6  毒・麻痺・石化・眠り"_sj,
                                          "7  毒・麻痺・石化・眠り"_sj, "8  死亡"_sj,
                                          "9  霊魂・死亡"_sj};
  std::vector<ui::MenuEntry> menu;
  for (int n = 1; n <= 9; ++n) {
    // The outline is one pixel taller than its text row at the top. Entry 8 has its label on row
    // 16, which starts at y 288, and its button runs from 287 to 305. The click area equals the
    // outline, so the space between two buttons belongs to neither.
    const int top = 36 * n - 1, bottom = 36 * n + 17;
    ui::MenuEntry e = entryOn(432, top, 608, bottom, {432, top, 608, bottom, answerKey(n)});
    e.column = 52;
    e.row = 2 * n;
    e.label = labels.at(n - 1);
    menu.push_back(std::move(e));
  }
  return menu;
}

void condition(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPanel(ctx);
  const std::vector<ui::MenuEntry> menu = conditionMenu();
  ui::drawMenu(screen, menu);
  // Row 15 is directly below choice 7, whose label reads the same as that of choice 6. This line
  // alone tells the two apart: 7 restores the hit points as well.
  ui::printAt(screen, 52, 15, "(ＨＰも完全に回復させる)"_sj);
  // The same length as the target's question, which it covers.
  ask(screen, 19, "どの状態から回復させますか ?"_sj);
  const int code = waitForAnswer(ctx, menu, nullptr);
  spells::setParameter(t, state.current, 2, code);
  if (code <= kLastPlainCure) {
    spells::setParameter(t, state.current, 3, 0);
    return;
  }
  clearPrompt(ctx);
  const BottomQuestion revival{.buttons = {{152, 312}, {344, 504}},
                               .splits = {328},
                               .labels = {{17, 23, "1   は低下する    2   健康度は低下しない"_sj}},
                               .prompt = {19, 22, "蘇生時に健康度は低下しますか ?"_sj}};
  // The answers 1 and 2 are stored as 0 and 1: 0 means that health drops on revival, 1 that it
  // does not. The plain cures above store 0 here as well, so the value has meaning only with codes
  // 8 and 9.
  spells::setParameter(t, state.current, 3, askBottomQuestion(ctx, state, revival) - 1);
}

// Parameter 2 is the amount, and the kind decides what parameter 3 holds: 0 for the hit rate, the
// chosen ability for the ability kind, and the duration for all others.
void amount(Context& ctx, SpellEditorState& state, int kind) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  clearPanel(ctx);
  clearPrompt(ctx);
  ask(screen, 5, "いくつ変化させますか ?"_sj);
  const bool hitRate = kind == holy::kRaiseHitRate;
  // The hit rate goes up to 50, more than the large pad has places for, so it uses the small one;
  // the other amounts stop at 20.
  spells::setParameter(t, state.current, 2,
                       hitRate ? pickOnPad(ctx, kSmallPad, 1, 50, state.byKey) : pickOnPad(ctx, kLargePad, 1, 20, state.byKey));
  if (hitRate) {
    spells::setParameter(t, state.current, 3, 0);
  } else if (kind == holy::kRaisePartyAbility) {
    spells::setParameter(t, state.current, 3, askAbility(ctx));
  } else {
    clearPrompt(ctx);
    const BottomQuestion duration{.buttons = {{152, 312}, {344, 504}},
                                  .splits = {328},
                                  .labels = {{17, 23, "1   一回の戦闘中のみ    2   一回の探索中ずっと"_sj}},
                                  .prompt = {19, 22, "効果の持続はどちらですか ?"_sj}};
    // Stored as answered, 1 for one fight and 2 for the whole exploration, without the subtraction
    // made for the revival question.
    spells::setParameter(t, state.current, 3, askBottomQuestion(ctx, state, duration));
  }
}

}  // namespace

// The target is stored first, then the kind is read from the tables to choose the dialogs, so the
// spell's effect kind must already be set. Any kind other than healing and curing is treated as a
// change by an amount, including one added later without a branch of its own.
SpellStep partyKinds(Context& ctx, SpellEditorState& state) {
  data::Tables& t = ctx.tables;
  state.editChoice = choosePartyTarget(ctx, state);
  spells::setParameter(t, state.current, 1, state.editChoice);
  clearPanel(ctx);
  const int kind = spells::effectKind(t, state.current);
  if (kind == holy::kHeal) {
    recoveryDice(ctx, state);
  } else if (kind == holy::kCure) {
    condition(ctx, state);
  } else {
    amount(ctx, state, kind);
  }
  return SpellStep::List;
}

}  // namespace tarno::editor::spell

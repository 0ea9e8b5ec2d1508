/*
 * Asks for a new value and stores it in the tables for the current item, then returns to the edit
 * screen. For the ability and the attack count, `state.byKey` picks the way of input: a number
 * typed in the prompt area after a key, or the signed grid on a cleared screen after a click. The
 * critical hit is a switch that goes on to a menu only when it has just been turned on. The
 * ability chooser and the effect conditions set `state.byKey` anew, so the way of input can change
 * in the middle of an edit.
 */
#include "editor/item/combat_bonuses.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/item/edit_screen.hpp"
#include "editor/item/effect_conditions.hpp"
#include "editor/item/value_pickers.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/entry_choice.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace items = data::items;

constexpr int kAbilities = 8;
constexpr int kAbilityReach = 20;
// A magnitude, not the limit itself: the range runs from -10 to 30, and the grid takes the lower
// reach without its sign, as {10, 0, 30}.
constexpr int kFewestAttacks = 10;
constexpr int kMostAttacks = 30;
constexpr int kFrequencies = 4;
constexpr std::string_view kEffectsKey = "5";

/// Ability 1-8 in two rows of four; one not in use has no button and its
/// label in colour 5.
std::vector<ui::MenuEntry> abilityButtons(const data::Tables& t) {
  // The leading 0 makes ability n's digit sit at index n. The characters are static, so a view
  // into them stays valid after the call.
  static constexpr std::string_view kDigits = "012345678";
  std::vector<ui::MenuEntry> e;
  for (int n = 1; n <= kAbilities; ++n) {
    // Ability 5 starts the second row: k = 0, top 414, left 104. Ability 8 ends it with k = 3 and
    // its button at x 464-544.
    const int k = (n - 1) % 4;
    const int top = n <= 4 ? 396 : 414;
    const int left = 120 * k + 104;
    ui::MenuEntry b{left, top, left + 80, top + 17, {left, top, left + 80, top + 17, kDigits.substr(n, 1)}, 0, 0,
                    data::singleText(static_cast<float>(n)) + "   " + t.AbilityNames(n - 1) + "度"_sj, 13};
    // The label starts 24 pixels left of the button's outline and runs across it.
    b.graphic = ui::GraphicLabel{.x = 120 * k + 80, .y = top, .magnification = 1, .keyX = 0, .keyY = 0,
                                 .keyShown = false};
    b.enabled = data::settings::abilityUsed(t, n);
    b.refusedColour = 5;
    e.push_back(std::move(b));
  }
  return e;
}

/// The ability chosen, by a key or a click (kept in `byKey`); one not in
/// use is refused.
int chooseAbility(Context& ctx, ItemState& state) {
  platform::Screen& screen = ctx.io.screen();
  const std::vector<ui::MenuEntry> buttons = abilityButtons(ctx.tables);
  clearPrompt(ctx);
  ui::drawMenu(screen, buttons);
  screen.setColour(7);
  ui::printAt(screen, 11, 21, "装備すると変化する能力値は何ですか ?"_sj);
  for (;;) {
    const ui::EntryChoice choice = ui::waitForEntryChoice(ctx, buttons);
    // The loop only waits again: nothing on the screen has changed, so nothing is redrawn.
    if (!buttons[choice.place].enabled) continue;
    state.byKey = choice.byKey;
    // Places count from 0, abilities from 1.
    return static_cast<int>(choice.place) + 1;
  }
}

/// The critical frequency's buttons 1-4 and the way to the effect
/// conditions, whose click area runs to the right edge.
const std::vector<ui::MenuEntry>& frequencyButtons() {
  // Built on the first call and kept, which is possible because nothing in these entries depends
  // on the tables.
  static const std::vector<ui::MenuEntry> entries = [] {
    std::vector<ui::MenuEntry> e;
    for (int n = 1; n <= kFrequencies; ++n) e.push_back(digitButton(n));
    e.push_back(effectsButton({362, 395, 602, 431}, {362, 395, 639, 431, kEffectsKey},
                              "5   装備状況による効果の有無"_sj, {348, 406}));
    return e;
  }();
  return entries;
}

}  // namespace

ItemStep editAbilityBonus(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int item = state.currentItem;
  for (;;) {
    // The ability is stored before its amount is known, so it stays changed while the amount is
    // asked. After a refused amount the loop comes back here, and a click this time moves on to
    // the grid although the first choice was typed.
    items::setChangedAbility(t, item, chooseAbility(ctx, state));
    if (!state.byKey) {
      screen.clear();
      screen.setColour(7);
      ui::printAt(screen, 11, 2, "装備するといくつ変化しますか ?"_sj);
      ui::printAt(screen, 11, 4, "現在は "_sj + data::printedNumber(items::abilityChange(t, item)));
      screen.setColour(6);
      items::setAbilityChange(t, item, *pickSigned(ctx, {kAbilityReach, 0, kAbilityReach}).value);
      return ItemStep::EditScreen;
    }
    clearPrompt(ctx);
    ui::printAt(screen, 19, 23, "Input  -20  -  20");
    // Rounds down, not towards zero: 20.9 becomes 20 and is taken, -0.5 becomes -1, and -20.5
    // becomes -21 and is refused.
    const double amount = std::floor(askNumber(ctx, 11, 21, "装備するといくつ変化しますか ?  "_sj));
    // The range is tested on the double, so a huge input never reaches the cast to int.
    if (amount >= -kAbilityReach && amount <= kAbilityReach) {
      items::setAbilityChange(t, item, static_cast<int>(amount));
      return ItemStep::EditScreen;
    }
  }
}

ItemStep editAttackCount(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int item = state.currentItem;
  if (!state.byKey) {
    screen.clear();
    screen.setColour(7);
    ui::printAt(screen, 8, 2, "装備すると攻撃回数はいくつに変化しますか ?"_sj);
    screen.setColour(6);
    ui::printAt(screen, 10, 3, "正の数の時は、レベルによる攻撃回数と比較して、大きい方の回数になる"_sj);
    ui::printAt(screen, 10, 4, "負の数の時は、キャラクターレベルによる攻撃回数がその数だけ減少"_sj);
    ui::printAt(screen, 11, 7, "現在は "_sj + data::printedNumber(items::attacksPerRound(t, item)));
    items::setAttacksPerRound(t, item, *pickSigned(ctx, {kFewestAttacks, 0, kMostAttacks}).value);
    return ItemStep::EditScreen;
  }
  // Unlike the ability's amount, a refused number repeats this question alone. The prompt area is
  // cleared each time to remove the old input.
  for (;;) {
    clearPrompt(ctx);
    ui::printAt(screen, 19, 22, "Input  -10  -  30");
    ui::printAt(screen, 22, 23, "正の数の時はその回数になり，負の数の時はその数だけ減少"_sj);
    const double change = std::floor(askNumber(ctx, 11, 21, "装備すると攻撃回数はいくつに変化しますか ?  "_sj));
    if (change >= -kFewestAttacks && change <= kMostAttacks) {
      items::setAttacksPerRound(t, item, static_cast<int>(change));
      return ItemStep::EditScreen;
    }
  }
}

ItemStep editCriticalHit(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int item = state.currentItem;
  // The switch is flipped first and then read back. Turning it off ends here and leaves the stored
  // frequency as it was.
  items::setGivesCriticalHits(t, item, !items::givesCriticalHits(t, item));
  if (!items::givesCriticalHits(t, item)) return ItemStep::EditScreen;
  for (;;) {
    clearPrompt(ctx);
    screen.setColour(7);
    ui::printAt(screen, 6, 21, "クリティカルの発生頻度はどのくらいですか ?"_sj);
    screen.setColour(6);
    ui::printAt(screen, 50, 21, "（２を推奨）"_sj);
    // The frequency is quoted as its digit alone.
    ui::printAt(screen, 66, 21, "現在は "_sj + std::to_string(items::criticalFrequency(t, item)));
    ui::drawMenu(screen, frequencyButtons());
    const std::string key = ui::waitForEntryKey(ctx, frequencyButtons());
    if (key != kEffectsKey) {
      items::setCriticalFrequency(t, item, ui::numberOfKey(key));
      return ItemStep::EditScreen;
    }
    // The effect screen replaces the whole display, so it is wiped and the question drawn again.
    // The critical hit stays switched on meanwhile, and only a frequency key ends the loop.
    state.byKey = editEffectConditions(ctx, item);
    screen.clear();
  }
}

}  // namespace tarno::editor::item

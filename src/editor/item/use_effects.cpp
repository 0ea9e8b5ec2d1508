/*
 * Edits what an item does while its bearer walks and when it is used. The HP and spell editors
 * loop: they show the current value, ask by keyboard or by mouse as state.byKey says, then store
 * the answer and leave for the edit screen, or open the effect conditions. What the conditions
 * return becomes the new state.byKey, so the next round may ask in the other manner. The typed and
 * the clicked spell question share their answer codes, so one test serves both. The break chance
 * goes through the shared editBreakChance.
 */
#include "editor/item/use_effects.hpp"

#include <cmath>
#include <optional>
#include <span>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/items.hpp"
#include "data/fields/spells.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/item/break_chance.hpp"
#include "editor/item/edit_screen.hpp"
#include "editor/item/effect_conditions.hpp"
#include "editor/item/sheet.hpp"
#include "editor/item/value_pickers.hpp"
#include "editor/number_picker.hpp"
#include "platform/platform.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace items = data::items;

constexpr int kHpReach = 30;
constexpr int kOfferedSpells = 80;  ///< spells from 81 on are never offered
// One past the last offered spell, so it cannot be mistaken for one: the clicked list ends at 20 *
// 3 + 19 + 1 = 80.
constexpr int kEffectsAnswer = 81;
constexpr int kSpellsPerBlock = 20;
constexpr std::size_t kListedNameBytes = 16;

// The entry is static, so the pointer handed to pickSigned stays valid through every round of the
// loop.
const ui::MenuEntry& hpEffectsButton() {
  static const ui::MenuEntry entry =
      effectsButton({232, 307, 438, 330}, {232, 307, 438, 330, "V"}, "装備状況による効果の有無"_sj, {240, 310});
  return entry;
}

/// The spell list in four blocks of 20: numbered and cut to 16 bytes for
/// typing, on buttons for clicking; unused spells red, name only.
void drawSpellList(Context& ctx, bool byKey, int current) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  for (int s = 1; s <= kOfferedSpells; ++s) {
    const int block = (s - 1) / kSpellsPerBlock;
    // Spell 45 falls in block 2, row 4: its text starts at column 40 or 41, its button at x 324, y
    // 72.
    const int row = (s - 1) % kSpellsPerBlock;
    const bool inUse = data::spells::useFlag(t, s);
    screen.setColour(inUse ? 6 : 2);
    if (!inUse) {
      ui::printAt(screen, 20 * block + (byKey ? 0 : 1), row, t.SpellNames(s));
    } else if (byKey) {
      // Two digits, a space and 16 bytes fill 19 of the block's 20 columns, so a long name cannot
      // run into the next block.
      ui::printAt(screen, 20 * block, row,
                  ui::fixedWidth(s, 2, ui::Overflow::SignAndDigits) + " " +
                      std::string(sjis::cutToBytes(t.SpellNames(s), kListedNameBytes)));
    } else {
      ui::drawButton(screen, 160 * block + 4, 18 * row, 160 * block + 156, 18 * row + 17);
      ui::printAt(screen, 20 * block + 1, row, t.SpellNames(s));
    }
  }
  screen.setColour(6);
  ui::printAt(screen, 13, 23, "現在は "_sj + (current == 0 ? "なし"_sj : entryOf(t.SpellNames, current)));
}

/// The typed answer: a spell in use or 0, or 81 for the effect conditions.
int typedSpell(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  for (;;) {
    screen.setColour(6);
    ui::printAt(screen, 13, 22, "Input 0 - 81         0  なし     81  装備状況による効果の有無"_sj);
    // Rounding down comes before the test: 12.7 counts as 12, while -0.5 becomes -1 and is
    // refused.
    const double v = std::floor(askNumber(ctx, 11, 21, "使用するとどの呪文が唱えられますか ?  "_sj));
    // The range is tested on the double, so an oversized number is refused before any cast to int,
    // and useFlag is asked only for 1 to 80.
    const bool offered = v == 0 || v == kEffectsAnswer ||
                         (v >= 1 && v <= kOfferedSpells && data::spells::useFlag(ctx.tables, static_cast<int>(v)));
    if (offered) return static_cast<int>(v);
    ui::blankText(screen, 48, 21, 10);
  }
}

/// The clicked spell (0 for "なし"), or 81 for the effect conditions.
int clickedSpell(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  static const ui::MenuEntry effects =
      effectsButton({432, 407, 638, 430}, {432, 407, 639, 431, "V"}, "装備状況による効果の有無"_sj, {440, 410});
  static const ui::MenuEntry none{432, 370, 496, 404, {432, 370, 496, 404, "0"}, 56, 21, ""};
  ui::drawMenu(screen, std::span(&effects, 1));
  ui::drawMenu(screen, std::span(&none, 1));
  screen.setColour(6);
  // The entry's own label is empty; the word is printed here, at the column and row the entry
  // names.
  ui::printAt(screen, 56, 21, "なし"_sj);
  ui::printAt(screen, 13, 22, "（キーボード入力はできません）"_sj);
  screen.setColour(7);
  ui::printAt(screen, 11, 21, "使用するとどの呪文が唱えられますか ?"_sj);
  screen.setColour(6);
  // Keys give no value, so the wait ends only on a click that the second function translates.
  return ui::waitForMeaning(
      ctx, [](const std::string&) { return std::optional<int>(); },
      [&](ui::Click c) -> std::optional<int> {
        if (effects.area.holds(c.x, c.y)) return kEffectsAnswer;
        if (none.area.holds(c.x, c.y)) return 0;
        // The list's 20 rows of 18 pixels end at y 359. Both buttons lie lower and were tested
        // above, so any other click down here waits on.
        if (c.y >= 360) return std::nullopt;
        const int block = c.x / 160;
        const int inBlock = c.x % 160;
        if (block > 3 || inBlock < 4 || inBlock > 156) return std::nullopt;
        // A click at (170, 40) is block 1, 10 pixels in, row 2: spell 20 + 2 + 1 = 23.
        const int spell = kSpellsPerBlock * block + c.y / 18 + 1;
        if (!data::spells::useFlag(ctx.tables, spell)) return std::nullopt;
        return spell;
      });
}

}  // namespace

ItemStep editHpPerStep(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int item = state.currentItem;
  for (;;) {
    if (state.byKey) {
      clearPrompt(ctx);
      ui::printAt(screen, 19, 23, "Input  -30 - 30");
      const double v = std::floor(askNumber(ctx, 11, 21, "ＨＰは１歩ごとにいくつ変化しますか ?  "_sj));
      // An answer out of range starts the round again, which clears the prompt and asks anew.
      if (v < -kHpReach || v > kHpReach) continue;
      items::setHpPerStep(t, item, static_cast<int>(v));
      return ItemStep::EditScreen;
    }
    screen.clear();
    screen.setColour(7);
    ui::printAt(screen, 11, 2, "ＨＰは１歩ごとにいくつ変化しますか ?"_sj);
    screen.setColour(6);
    ui::printAt(screen, 11, 4, "現在は "_sj + data::printedNumber(items::hpPerStep(t, item)));
    // Looked up in every round, so a change just made in the effect conditions shows here.
    ui::printAt(screen, 31, 20,
                items::worksWhenCarried(t, item, items::kHpPerStep) ? "現在は所持するだけで効果あり"_sj
                                                                    : "現在は装備したとき効果あり"_sj);
    const SignedChoice choice = pickSigned(ctx, {kHpReach, 0, kHpReach}, &hpEffectsButton());
    if (choice.value) {
      items::setHpPerStep(t, item, *choice.value);
      return ItemStep::EditScreen;
    }
    // Reached only when the extra button was clicked, as a value has already returned.
    state.byKey = editEffectConditions(ctx, item);
  }
}

// The list is redrawn in each round because its layout depends on state.byKey. An answer of 0 is
// stored like a spell and means none.
ItemStep editUseSpell(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  const int item = state.currentItem;
  for (;;) {
    drawSpellList(ctx, state.byKey, items::useSpell(t, item));
    const int spell = state.byKey ? typedSpell(ctx) : clickedSpell(ctx);
    if (spell != kEffectsAnswer) {
      items::setUseSpell(t, item, spell);
      return ItemStep::EditScreen;
    }
    state.byKey = editEffectConditions(ctx, item);
  }
}

ItemStep editUseBreakChance(Context& ctx, ItemState& state) {
  // The getter and setter travel with the question, so the shared editor reads and writes this
  // chance without knowing the field.
  static const BreakChanceField field{"使用時に壊れる確率はいくつですか ?"_sj, 15, 17, items::useBreakChance,
                                      items::setUseBreakChance};
  return editBreakChance(ctx, state, field);
}

}  // namespace tarno::editor::item

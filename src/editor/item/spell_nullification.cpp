/*
 * Edits an item's defences against spells and monsters' critical hits. The spell screen draws four
 * choices, waits for one and hands it to a sub-editor that asks, writes to the item tables in the
 * context and returns the step to run next; SpellNull brings the freshly drawn choices back.
 * Whether the choice came from a key travels in the item state, which the chance editor reads, so
 * it has to be set before that editor runs. The critical-hit editor draws nothing itself: it hands
 * four table functions and a question to the shared flip-and-ask routine.
 */
#include "editor/item/spell_nullification.hpp"

#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/item_protections.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/item/effect_conditions.hpp"
#include "editor/item/sheet.hpp"
#include "editor/item/status_nullification.hpp"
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
namespace spells = data::spells;

constexpr int kQuestionColour = 7;
constexpr int kTextColour = 6;
constexpr std::size_t kShownNameBytes = 14;
constexpr int kHighestChance = 100;

/// The four choices. The first two buttons share the gap between them, the
/// chance's band reaching y 207; the others take their outline only.
const std::vector<ui::MenuEntry>& choices() {
  // The key in each area is what editSpellNullification tests, and the wait answers with a place
  // in this list, so drawing, waiting and the key lookup must all use the same list.
  static const std::vector<ui::MenuEntry> entries{
      {180, 142, 460, 200, {180, 142, 460, 207, "1"}, 21, 9, "1   呪文全般の無効化確率"_sj},
      {180, 214, 460, 272, {180, 208, 460, 272, "2"}, 21, 13, "2   特定の呪文の完全無効化"_sj},
      {180, 286, 460, 344, {180, 286, 460, 344, "3"}, 21, 17, "3   装備状況による効果の有無"_sj},
      {180, 358, 460, 416, {180, 358, 460, 416, "0"}, 21, 21, "0   戻る"_sj},
  };
  return entries;
}

/// The general chance as the screens show it: 0 while the switch is off.
int shownChance(const data::Tables& t, int item) {
  return items::spellNullification(t, item) ? items::spellNullificationChance(t, item) : 0;
}

void drawChoices(Context& ctx, int item) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 30, 5, "どちらを変更しますか ?"_sj);
  ui::drawMenu(screen, choices());
  screen.setColour(kTextColour);
  const std::string chance =
      items::spellNullification(t, item) ? data::printedNumber(shownChance(t, item)) + "% " : "0%";
  ui::printAt(screen, 60, 9, "現在 "_sj + chance);
  const int spell = items::nullifiedSpell(t, item);
  // Spell 0 means none, so it is tested before the name is looked up.
  const std::string name =
      spell == 0 ? "なし"_sj : std::string(sjis::cutToBytes(entryOf(t.SpellNames, spell), kShownNameBytes));
  ui::printAt(screen, 60, 13, "現在 "_sj + name);
}

/// The general chance 0-100: 0 switches the nullification off and keeps the
/// stored chance; any other chance is stored and switches it on.
ItemStep editRate(Context& ctx, const ItemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int item = state.currentItem;
  screen.clear();
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 15, 2, "どのくらいの確率で呪文を無効化しますか ?"_sj);
  screen.setColour(kTextColour);
  ui::printAt(screen, 25, 4, "現在は "_sj + data::printedNumber(shownChance(t, item)) + "% ");
  const std::optional<TypedCell> typed = state.byKey ? std::optional<TypedCell>(TypedCell{62, 5}) : std::nullopt;
  const int chance = pickNumberAt(ctx, 0, kHighestChance, typed);
  // With 30 stored, entering 0 leaves the 30 in place and turns the switch off, and the screens
  // then show 0. Entering 50 replaces the 30 and turns the switch on.
  if (chance != 0) items::setSpellNullificationChance(t, item, chance);
  items::setSpellNullification(t, item, chance != 0);
  return ItemStep::SpellNull;
}

/// The spells of a school in use and with a level, by level and then by
/// number: holy spells 1-40, magic spells 41-80.
std::vector<int> listedSpells(const data::Tables& t, bool holy) {
  constexpr int kSchoolSize = 40;
  constexpr int kHighestLevel = 9;
  const int first = holy ? 1 : kSchoolSize + 1;
  std::vector<int> listed;
  // The outer loop over levels gives the order without a sort. A spell of level 0 or above 9
  // matches no pass and is left out, as is one whose use digit is 0.
  for (int level = 1; level <= kHighestLevel; ++level) {
    for (int s = first; s < first + kSchoolSize; ++s) {
      if (spells::useDigit(t, s) != 0 && spells::level(t, s) == level) listed.push_back(s);
    }
  }
  return listed;
}

/// A button per listed spell, 20 to a column: holy spells from the left,
/// magic spells from the middle; its area answers the spell's number.
struct SpellButton {
  platform::Rect box;
  int spell;
};

std::vector<SpellButton> spellButtons(const data::Tables& t) {
  constexpr int kPerColumn = 20;
  std::vector<SpellButton> buttons;
  for (const bool holy : {true, false}) {
    const std::vector<int> listed = listedSpells(t, holy);
    const int offset = holy ? 0 : 320;
    for (std::size_t n = 0; n < listed.size(); ++n) {
      // The 21st spell, n = 20, opens column 1 at row 0. A school has at most 40 spells, so two
      // columns are enough: the magic spells end at x 160 + 320 + 4 + 152 = 636, and row 19 ends
      // at y 377, above the "なし" button at 387.
      const int column = static_cast<int>(n) / kPerColumn;
      const int row = static_cast<int>(n) % kPerColumn;
      const int left = 160 * column + offset + 4;
      buttons.push_back({{left, 18 * row + 18, left + 152, 18 * row + 35}, listed[n]});
    }
  }
  return buttons;
}

/// The spell nullified completely, clicked on the list; "なし" clears it and
/// goes on at the edit screen. Keys stay queued.
ItemStep pickSpell(Context& ctx, const ItemState& state) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int item = state.currentItem;
  static const platform::Rect kNone{484, 387, 556, 423};
  screen.clear();
  const std::vector<SpellButton> buttons = spellButtons(t);
  for (const SpellButton& b : buttons) {
    ui::drawButton(screen, b.box.left, b.box.top, b.box.right, b.box.bottom);
    screen.setColour(kTextColour);
    // Turns pixels back into text cells of 8 by 18: a button at left 324, top 18 has its name at
    // column 41, row 1.
    ui::printAt(screen, (b.box.left - 4) / 8 + 1, b.box.top / 18, entryOf(t.SpellNames, b.spell));
  }
  screen.setColour(kQuestionColour);
  ui::printAt(screen, 2, 22, "どの"_sj + t.TermTable(data::terms::kSpell) + "を無効化しますか ?"_sj);
  ui::drawButton(screen, kNone.left, kNone.top, kNone.right, kNone.bottom);
  screen.setColour(kTextColour);
  ui::printAt(screen, 63, 22, "なし"_sj);
  ui::printAt(screen, 30, 22, "(キーボード入力はできません)"_sj);
  const int current = items::nullifiedSpell(t, item);
  ui::printAt(screen, 10, 23, "現在は"_sj + (current == 0 ? "なし"_sj : entryOf(t.SpellNames, current)));
  ui::printAt(screen, 33, 23, "（無効化率は１００％です）"_sj);
  // A click that hits neither a spell nor "なし" changes nothing and waits again, so the list is
  // left by one of those two.
  for (;;) {
    const ui::Click c = ui::waitForClick(ctx);
    if (kNone.contains(c.x, c.y)) {
      items::setNullifiedSpell(t, item, 0);
      return ItemStep::EditScreen;
    }
    for (const SpellButton& b : buttons) {
      if (b.box.contains(c.x, c.y)) {
        items::setNullifiedSpell(t, item, b.spell);
        return ItemStep::SpellNull;
      }
    }
  }
}

}  // namespace

ItemStep editSpellNullification(Context& ctx, ItemState& state) {
  drawChoices(ctx, state.currentItem);
  const ui::EntryChoice choice = ui::waitForEntryChoice(ctx, choices());
  const std::string_view key = choices()[choice.place].area.key;
  if (key == "0") return ItemStep::EditScreen;
  if (key == "3") {
    editEffectConditions(ctx, state.currentItem);
    return ItemStep::SpellNull;
  }
  state.byKey = choice.byKey;
  // Keys "0" and "3" have returned above, which leaves "2" for the spell list.
  return key == "1" ? editRate(ctx, state) : pickSpell(ctx, state);
}

ItemStep editCriticalNullification(Context& ctx, ItemState& state) {
  static constexpr NullifySwitch kCritical{items::flipCriticalHitProtection, items::criticalHitProtection,
                                           items::criticalHitNullifyChance, items::setCriticalHitNullifyChance};
  // The question's string is a temporary and ChanceQuestion keeps a view of it; it lives to the
  // end of this full expression, which covers the whole call.
  return flipAndAskChance(ctx, state, kCritical,
                          {6, 2, "モンスターの特殊攻撃のクリティカルを無効化する確率はどれくらいですか ?"_sj, 5});
}

}  // namespace tarno::editor::item

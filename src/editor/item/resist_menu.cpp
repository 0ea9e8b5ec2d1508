/*
 * Flips one element's protection switch for an item and runs that element's resistance screen,
 * whose editors write their answers into the item tables. A table row per element holds the
 * accessors, and a null pointer or empty optional in it means the element lacks that entry.
 * Drawing, input and the choice of editor rest on the same test of what is offered, so the editors
 * use the accessors unchecked. The wait loop notes in `state.byKey` how an entry was chosen before
 * it opens an editor, and the editor's returned step brings the screen back, drawn with the new
 * values.
 */
#include "editor/item/resist_menu.hpp"

#include <array>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>
#include <utility>

#include "core/error.hpp"
#include "core/sjis.hpp"
#include "data/fields/item_protections.hpp"
#include "data/line_format.hpp"
#include "data/tables.hpp"
#include "editor/item/effect_conditions.hpp"
#include "editor/item/status_nullification.hpp"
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
using items::SpellElement;

// The field number less 38 is the index into `kElements`, so the rows there must stay in field
// order without gaps.
constexpr int kFirstElementField = 38;
constexpr int kLastElementField = 43;

/// The screen's entries by their keys.
enum Entry : int {
  // The numbers are also used in arithmetic: they index the key string and give the pixel and text
  // rows in `resistEntries`, so renumbering an entry moves it on the screen.
  kBack = 0,
  kBreathChance = 1,
  kBreathAmount = 2,
  kSpellChance = 3,  ///< for stone and paralysis, the spell and gaze nullification
  kSpellAmount = 4,
  kSpecialAttack = 5,
  kEffects = 6,
};
// Entries 1 to 5 carry a percentage; 6 and 0 have none, so the loop that prints current values
// ends here.
constexpr int kValueEntries = 5;

// The lower bound of the chances and of the cuts alike; a typed breath chance of 0 is therefore
// asked again.
constexpr int kLowestChance = 1;
constexpr int kHighestChance = 100;
constexpr int kLargestRaise = 20;  ///< the spell damage cut's negatives, −20 to −1
/// The breath chance's all-items setting leaves item 1, the broken item, as
/// it is; the others reach every item.
constexpr int kFirstBreathChanceItem = 2;
constexpr int kFirstItem = 1;

using Reader = int (*)(const data::Tables&, int item);

/// What an element offers and where its values are.
struct Element {
  // Tells the reader which field the row serves; the lookup goes by the row's position, not by
  // this number.
  int fieldNumber;
  const char* word;  ///< UTF-8
  bool (*shownOn)(const data::Tables&, int item);
  void (*setOn)(data::Tables&, int item, bool on);
  Reader breathChance;  ///< nullptr: no breath entries
  // Null exactly where `breathChance` is null, and called only from the editor of entry 1, which
  // is not offered then.
  void (*setBreathChance)(data::Tables&, int item, int percent);
  // No row has both this and `gazeChance`, so entry 3 has one meaning per element; poison and
  // drain have neither and do not offer it.
  std::optional<SpellElement> spell;  ///< fire and blizzard: the spell damage cut
  Reader gazeChance;                  ///< stone and paralysis: the spell and gaze nullification
  Reader specialChance;               ///< the special attack's nullification
};

// The switches read as the sheet reads them: fire and paralysis by their
// part above 10000, the others by their digit.
constexpr std::array<Element, 6> kElements{{
    {38, "火炎", items::fireProtection, items::setFireProtection, items::fireBreathChance, items::setFireBreathChance,
     SpellElement::fire, nullptr, nullptr},
    {39, "吹雪", [](const data::Tables& t, int i) { return items::coldProtectionDigit(t, i) != 0; },
     items::setColdProtection, items::coldBreathChance, items::setColdBreathChance, SpellElement::cold, nullptr,
     nullptr},
    {40, "毒", [](const data::Tables& t, int i) { return items::poisonProtectionDigit(t, i) != 0; },
     items::setPoisonProtection, items::poisonBreathChance, items::setPoisonBreathChance, std::nullopt, nullptr,
     items::poisonAttackNullifyChance},
    {41, "石化", [](const data::Tables& t, int i) { return items::petrificationProtectionDigit(t, i) != 0; },
     items::setPetrificationProtection, items::petrificationBreathChance, items::setPetrificationBreathChance,
     std::nullopt, items::petrificationNullifyChance, items::petrificationAttackNullifyChance},
    {42, "ＤＲＡＩＮ", [](const data::Tables& t, int i) { return items::drainProtectionDigit(t, i) != 0; },
     items::setDrainProtection, items::drainBreathChance, items::setDrainBreathChance, std::nullopt, nullptr,
     items::drainAttackNullifyChance},
    {43, "麻痺", items::paralysisProtection, items::setParalysisProtection, nullptr, nullptr, std::nullopt,
     items::paralysisNullifyChance, items::paralysisAttackNullifyChance},
}};

// Field 41 gives index 3, the stone row. A number outside 38-43 raises the subscript error before
// the table is indexed.
const Element& elementOf(int fieldNumber) {
  if (fieldNumber < kFirstElementField || fieldNumber > kLastElementField) raise(error::kSubscript);
  return kElements[static_cast<std::size_t>(fieldNumber - kFirstElementField)];
}

// Keeps null readers from being called: `shownValue` and `openEntry` rely on it and check nothing
// themselves. Fire offers 1 to 4 but not 5; paralysis, without breath accessors, offers only 3 and
// 5 of the values. The effects entry and the way back fall to the default and are there for every
// element.
bool offers(const Element& e, int entry) {
  switch (entry) {
    case kBreathChance:
    case kBreathAmount: return e.breathChance != nullptr;
    case kSpellChance: return e.spell || e.gazeChance != nullptr;
    case kSpellAmount: return e.spell.has_value();
    case kSpecialAttack: return e.specialChance != nullptr;
    default: return true;
  }
}

// Only entry 3 changes its wording, by whether the element nullifies spells and gazes or cuts
// spell damage.
std::string labelOf(const Element& e, int entry) {
  switch (entry) {
    case kBreathChance: return "1   ブレスのダメージ減少確率"_sj;
    case kBreathAmount: return "2   ブレスのダメージの減少度"_sj;
    case kSpellChance: return e.gazeChance != nullptr ? "3   呪文およびゲイズの無効化確率"_sj : "3   呪文のダメージ減少確率"_sj;
    case kSpellAmount: return "4   呪文のダメージの減少度"_sj;
    case kSpecialAttack: return "5   直接攻撃時の特殊攻撃無効化率"_sj;
    case kEffects: return "6   装備状況による効果の有無"_sj;
    default: return "0              戻る"_sj;
  }
}

/// The value entry 1-5 shows for an element that offers it.
int shownValue(const data::Tables& t, int item, const Element& e, int entry) {
  // The caller must have asked `offers` first, as the optional and the readers are used unchecked.
  // The breath amount is read without an element, because one reduction serves all breaths of the
  // item.
  switch (entry) {
    case kBreathChance: return e.breathChance(t, item);
    case kBreathAmount: return items::breathReduction(t, item);
    case kSpellChance: return e.spell ? items::spellDamageChangeChance(t, item, *e.spell) : e.gazeChance(t, item);
    case kSpellAmount: return items::spellDamageChange(t, item, *e.spell);
    default: return e.specialChance(t, item);
  }
}

/// The screen's entries "1"-"6" and "0": an entry the element does not
/// offer is red, without a button, yet hit-tested.
std::vector<ui::MenuEntry> resistEntries(const Element& e) {
  static constexpr std::string_view kKeys = "0123456";
  std::vector<ui::MenuEntry> entries;
  // The way back comes last although its number is 0, so a place in the list is not an entry
  // number: place 0 is entry 1 and place 6 is entry 0.
  for (int entry : {kBreathChance, kBreathAmount, kSpellChance, kSpellAmount, kSpecialAttack, kEffects, kBack}) {
    // Entry 2 gets top 116, bottom 154 and text row 7. Entry 6 ends at 370, which leaves the way
    // back its own place from 386.
    const int top = entry == kBack ? 386 : 54 * entry + 8;
    const int row = entry == kBack ? 22 : 3 * entry + 1;
    // A slice of a static constant, so a view of it stays valid after the function returns.
    const std::string_view key = kKeys.substr(static_cast<std::size_t>(entry), 1);
    ui::MenuEntry m{180, top, 460, top + 38, {180, top, 460, top + 38, key}, 21, row, labelOf(e, entry)};
    m.enabled = offers(e, entry);
    entries.push_back(std::move(m));
  }
  return entries;
}

void drawScreen(Context& ctx, int item, const Element& e, const std::vector<ui::MenuEntry>& entries) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(6);
  ui::printAt(screen, 4, 0, sjis::fromUtf8(e.word) + "レジスト"_sj);
  screen.setColour(7);
  ui::printAt(screen, 30, 1, "どれを変更しますか ?"_sj);
  ui::drawMenu(screen, entries);
  screen.setColour(6);
  for (int entry = kBreathChance; entry <= kValueEntries; ++entry) {
    // An entry that is not offered may have a null reader, so its value must not be asked for.
    if (!offers(e, entry)) continue;
    // The row formula of `resistEntries`, which sets the value beside its label; the two must
    // change together.
    const int row = 3 * entry + 1;
    // The opening word fills 7 columns from 64, so the number's three places begin at column 71. A
    // raise of 5 ends up as "- 5 %".
    ui::printAt(screen, 64, row, "現在は "_sj + ui::rightAligned(shownValue(t, item, e, entry), 3) + " %");
    // A cut that raises the damage shows its magnitude with the minus
    // sign over the first of its three places.
    if (entry == kSpellAmount && items::spellDamageIncreases(t, item, *e.spell)) ui::printAt(screen, 71, row, "-");
  }
}

/// Stores through `set` in the current item, or in every item from
/// `firstOfAll` on.
template <class Set>
void storeIn(const ItemState& state, bool allItems, int firstOfAll, Set set) {
  // `firstOfAll` bounds only the store in every item; a single store goes to the current item even
  // if that is item 1.
  if (!allItems) {
    set(state.currentItem);
    return;
  }
  // Items count from 1, so the item count is itself the last item number and belongs to the loop.
  for (int item = firstOfAll; item <= data::kItemCount; ++item) set(item);
}

/// The question in white at (column, 2) after a cleared screen, and the
/// current value's line in yellow at (25, `valueRow`).
void ask(Context& ctx, int column, const std::string& question, int valueRow, const std::string& current) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, column, 2, question);
  // Colour 6 stays set on return, and the hints that the callers print next appear in it.
  screen.setColour(6);
  ui::printAt(screen, 25, valueRow, current);
}

// Prints the number without a direction, so `editSpellAmount`, whose value may be a raise, builds
// its own line.
std::string percentLine(int value, std::string_view rest) {
  return "現在は "_sj + data::printedNumber(value) + "% " + std::string(rest);
}

// Typed and clicked answers part here: the typed one is read and checked in place, and only the
// clicked grid can ask for all items.
ItemStep editBreathChance(Context& ctx, const ItemState& state, const Element& e) {
  data::Tables& t = ctx.tables;
  ask(ctx, 10, sjis::fromUtf8(e.word) + "属性のブレスのダメージを減少する確率はどれくらいですか ?"_sj, 5,
      percentLine(e.breathChance(t, state.currentItem), "の確率でダメージを軽減します"_sj));
  GridChoice choice{0};
  if (state.byKey) {
    // Read again at the same place, the hint printed once.
    ui::printAt(ctx.io.screen(), 29, 3, "Input  1 - 100");
    do {
      // The check follows the rounding: 0.5 becomes 0 and is asked again, while 100.7 becomes 100
      // and is taken.
      choice.value = static_cast<int>(std::floor(askNumber(ctx, 62, 3, "", 6)));
    } while (choice.value < kLowestChance || choice.value > kHighestChance);
  } else {
    choice = clickWithAllItems(ctx, kLowestChance, kHighestChance, GridKeys::Queued);
  }
  storeIn(state, choice.allItems, kFirstBreathChanceItem, [&](int item) { e.setBreathChance(t, item, choice.value); });
  return ItemStep::ResistMenu;
}

// Gives the picker a place for a typed answer only when the entry was opened by key, so
// `state.byKey` must be set before an editor runs.
std::optional<TypedCell> typedAt(const ItemState& state, int row) {
  if (!state.byKey) return std::nullopt;
  return TypedCell{62, row};
}

// Takes no element because the value is common to all breaths: a change made on the fire screen
// also shows on the poison screen.
ItemStep editBreathAmount(Context& ctx, const ItemState& state) {
  data::Tables& t = ctx.tables;
  ask(ctx, 15, "ブレスのダメージをどれだけ減らしますか ?"_sj, 4,
      percentLine(items::breathReduction(t, state.currentItem), "のダメージを減らします"_sj));
  ui::printAt(ctx.io.screen(), 20, 6, "（ダメージ減少量の設定はすべての属性のブレスに共通です）"_sj);
  const GridChoice choice = pickWithAllItems(ctx, kLowestChance, kHighestChance, typedAt(state, 4));
  storeIn(state, choice.allItems, kFirstItem, [&](int item) { items::setBreathReduction(t, item, choice.value); });
  return ItemStep::ResistMenu;
}

// Needs an element with a spell set, since `*e.spell` is read unchecked; `openEntry` sends the
// others to the gaze nullification.
ItemStep editSpellChance(Context& ctx, const ItemState& state, const Element& e) {
  data::Tables& t = ctx.tables;
  ask(ctx, 15, sjis::fromUtf8(e.word) + "呪文のダメージを減少する確率はどれくらいですか ?"_sj, 5,
      percentLine(items::spellDamageChangeChance(t, state.currentItem, *e.spell), "の確率でダメージを軽減します"_sj));
  const GridChoice choice = pickWithAllItems(ctx, kLowestChance, kHighestChance, typedAt(state, 7));
  storeIn(state, choice.allItems, kFirstItem,
          [&](int item) { items::setSpellDamageChangeChance(t, item, *e.spell, choice.value); });
  return ItemStep::ResistMenu;
}

// The tables hold a magnitude and a separate direction, which this joins into one signed number
// for the author and splits again when storing.
ItemStep editSpellAmount(Context& ctx, const ItemState& state, const Element& e) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const int item = state.currentItem;
  const int magnitude = items::spellDamageChange(t, item, *e.spell);
  const std::string amount = items::spellDamageIncreases(t, item, *e.spell)
                                 ? " -" + ui::fixedWidth(magnitude, 2, ui::Overflow::Digits) + "% "
                                 : data::printedNumber(magnitude) + "% ";
  screen.clear();
  screen.setColour(7);
  ui::printAt(screen, 15, 1, sjis::fromUtf8(e.word) + "呪文のダメージをどれだけ減らしますか ?"_sj);
  screen.setColour(6);
  ui::printAt(screen, 25, 3, "現在は "_sj + amount + "のダメージを減らします"_sj);
  // The raise limit goes in as a positive 20, though the raises come back as negative numbers.
  const SignedChoice choice = pickSigned(ctx, {kLargestRaise, kLowestChance, kHighestChance, true});
  const int cut = *choice.value;
  // An answer of -15 is stored as 15 with the raise flag on, 30 as 30 with it off. The flag is
  // written for cuts too; otherwise a cut entered over an earlier raise would still count as a
  // raise.
  storeIn(state, choice.allItems, kFirstItem, [&](int each) {
    items::setSpellDamageChange(t, each, *e.spell, std::abs(cut));
    items::setSpellDamageIncreases(t, each, *e.spell, cut < 0);
  });
  return ItemStep::ResistMenu;
}

// Takes only offered entries 1 to 5: the way back and the effects are handled before the call, so
// the default case means entry 5.
ItemStep openEntry(Context& ctx, ItemState& state, const Element& e, int entry) {
  switch (entry) {
    case kBreathChance: return editBreathChance(ctx, state, e);
    case kBreathAmount: return editBreathAmount(ctx, state);
    case kSpellChance: return e.spell ? editSpellChance(ctx, state, e) : editGazeNullification(ctx, state);
    case kSpellAmount: return editSpellAmount(ctx, state, e);
    default: return editSpecialNullification(ctx, state);
  }
}

}  // namespace

ItemStep switchResistance(Context& ctx, ItemState& state) {
  data::Tables& t = ctx.tables;
  const Element& e = elementOf(state.fieldNumber);
  // Negates the state as shown, not the stored digit: a poison digit of 2 counts as on and is
  // switched off.
  e.setOn(t, state.currentItem, !e.shownOn(t, state.currentItem));
  // Reads the switch again after the store, so the next step follows what the sheet will now show.
  return e.shownOn(t, state.currentItem) ? ItemStep::ResistMenu : ItemStep::EditScreen;
}

// Waits until an offered entry is chosen; other input neither redraws the screen nor leaves it.
ItemStep resistMenu(Context& ctx, ItemState& state) {
  const Element& e = elementOf(state.fieldNumber);
  const std::vector<ui::MenuEntry> entries = resistEntries(e);
  drawScreen(ctx, state.currentItem, e, entries);
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    const ui::Click c = ui::lastClick(ctx);
    const std::optional<std::size_t> place =
        input.clicked ? ui::entryAt(entries, c.x, c.y) : ui::entryOfKey(entries, input.key);
    // Red entries are found by the hit test and by key as well, and are dropped here together with
    // input that meets no entry.
    if (!place || !entries[*place].enabled) continue;
    // Turns the place in the list back into an entry number through its key, as the list does not
    // run in number order.
    const int entry = ui::numberOfKey(entries[*place].area.key);
    if (entry == kBack) return ItemStep::EditScreen;
    if (entry == kEffects) {
      editEffectConditions(ctx, state.currentItem);
      return ItemStep::ResistMenu;
    }
    // Must come before `openEntry`, whose editors read it to choose between typing and the grid.
    state.byKey = !input.clicked;
    return openEntry(ctx, state, e, entry);
  }
}

}  // namespace tarno::editor::item

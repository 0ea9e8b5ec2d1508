// Identifying by class skill: the command's own list of the unidentified
// items, numbered by their place in it, and the attempt.

#include "character/identifying.hpp"

#include <string>
#include <string_view>
#include <vector>

#include "character/item_choice.hpp"
#include "core/numbers.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/terms.hpp"
#include "platform/platform.hpp"
#include "party/carrying.hpp"
#include "ui/menu.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::character {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace items = data::items;
namespace mods = data::modifiers;
namespace terms = data::terms;

constexpr int kPerColumn = 5;
// The tenth entry answers to "A" because "0" is the key for back.
constexpr std::string_view kKeys[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "A"};

// The raw slot value, which holds the item, its equip state and the identified mark in one number.
int slotValue(const data::Tables& t, int row, int slot) {
  return num::whole(t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1));
}

/// The slots of the unidentified items, in slot order.
std::vector<int> unidentifiedSlots(const data::Tables& t, int row) {
  std::vector<int> slots;
  for (int slot = 1; slot <= party::itemSlotCount(t); ++slot) {
    const int v = slotValue(t, row, slot);
    if (v > 0 && !adv::slotValueIdentified(v) && adv::itemNumber(t, row, slot) > 0) slots.push_back(slot);
  }
  return slots;
}

/// The list described once: entry n (0 up) at index n, then back.
std::vector<ui::MenuEntry> listMenu(const std::vector<int>& slots) {
  std::vector<ui::MenuEntry> entries;
  // Stops at ten entries, one for each key; further unidentified items are not listed until
  // earlier ones leave the list. Entry n = 7 gives p = 1 and q = 2, so its button runs from (328,
  // 315) to (492, 347) and its text starts at column 39, row 18.
  for (int n = 0; n < static_cast<int>(slots.size()) && n < 10; ++n) {
    const int p = n / kPerColumn, q = n % kPerColumn;
    const int left = 136 + 192 * p, top = 36 * q + 243, right = 300 + 192 * p, bottom = 36 * q + 275;
    entries.push_back({left, top, right, bottom, {left, top, right, bottom, kKeys[n]}, 15 + 24 * p, 2 * q + 14,
                       std::string(kKeys[n]), 6});
  }
  entries.push_back({447, 189, 526, 223, {447, 189, 526, 223, "0"}, 54, 11, "0    戻る"_sj, 6});
  return entries;
}

void showList(Context& ctx, int row, const std::vector<int>& slots) {
  const data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  screen.filledBox(136, 242, 526, 390, 0);
  ui::blankRows(screen, 11, 22, 10, 66);
  screen.setColour(6);
  const std::vector<ui::MenuEntry> entries = listMenu(slots);
  ui::drawMenu(screen, entries);
  // Leaves out the last entry, which is back and has no slot. Counting by `entries` also keeps to
  // the ten shown when `slots` is longer.
  for (int n = 0; n + 1 < static_cast<int>(entries.size()); ++n) {
    const int slot = slots[n];
    const ui::MenuEntry& e = entries[n];
    ui::printAt(screen, e.column + 4, e.row, t.ItemNames(adv::itemNumber(t, row, slot), items::kUnidentifiedName) + "?");
    // Cursed items get the star as well as equipped ones, since both differ from kCarried.
    if (adv::itemState(t, row, slot) != adv::ItemState::kCarried) ui::printAt(screen, e.column + 3, e.row, "*");
  }
}

/// The chosen entry's slot, or 0 for back.
int pick(Context& ctx, const std::vector<int>& slots) {
  // Built from the same slots as the drawn list, so the click areas match the buttons on the
  // screen.
  const std::vector<ui::MenuEntry> entries = listMenu(slots);
  const std::vector<ui::ClickArea> areas = ui::menuAreas(entries);
  const int count = static_cast<int>(entries.size()) - 1;
  for (;;) {
    const std::string key = ui::waitForKeyOrArea(ctx, areas);
    if (key == "0") return 0;
    const int n = ui::numberOfKey(key);
    // Entries count from 1 and `slots` from 0. A number outside the list is ignored and the wait
    // starts again.
    if (n >= 1 && n <= count) return slots[n - 1];
  }
}

}  // namespace

// The base grows by 2 a level up to level 19 and by 1 from there: level 10 gives 30, level 19
// gives 48, level 20 gives 50. The ability modifier is added without a limit, so the result can
// pass 100; attemptIdentification still fails draws above 99.
int identifyChance(const data::Tables& t, int row) {
  const int level = adv::level(t, row);
  const int base = level < 20 ? 2 * level + 10 : level + 30;
  return base + mods::modifier(t, mods::kAbility3Identification, adv::ability(t, row, 3));
}

// The base falls by 2 a level up to level 9 and by 1 from level 10: level 1 gives 32, level 9
// gives 16, level 10 gives 14. It reaches 0 at level 24 and is negative above that. Here the
// modifier is subtracted, so a higher one lowers the risk.
int curseChance(const data::Tables& t, int row) {
  const int level = adv::level(t, row);
  const int base = level < 10 ? 34 - 2 * level : 24 - level;
  return base - mods::modifier(t, mods::kAbility7DangerAvoidance, adv::ability(t, row, 7));
}

Identification attemptIdentification(data::Tables& t, Random& random, int row, int slot) {
  const int value = slotValue(t, row, slot);
  const int item = adv::itemNumber(t, row, slot);
  const double r = random.next() * 100.0;
  // A draw above 99 fails whatever the chance.
  if (r <= 99 && r < identifyChance(t, row)) {
    // The mark is added to the value, so `slot` must hold an item not yet identified;
    // unidentifiedSlots lists only such slots.
    t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1) = adv::kIdentifiedMark + value;
    return Identification::kIdentified;
  }
  // A failure can bring a curse only when the item is itself cursed and is not a belonging one;
  // otherwise no second draw is made.
  if (!items::isCursed(t, item) || items::isBelonging(t, item)) return Identification::kFailed;
  // A second, separate draw. With a chance of 14, a draw of 14 or less curses and 14.1 does not.
  if (curseChance(t, row) < random.next() * 100.0) return Identification::kFailed;
  const int kind = items::kind(t, item);
  for (int s = 1; s <= party::itemSlotCount(t); ++s) {
    if (slotValue(t, row, s) < 1 || items::kind(t, adv::itemNumber(t, row, s)) != kind) continue;
    adv::setItemState(t, row, s, adv::ItemState::kCarried);
    break;
  }
  // Written after the loop, which may meet `slot` itself and set it to kCarried. The new value is
  // also marked identified, so the item no longer appears in this command's list.
  t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1) = adv::wholeSlotValue(item, adv::ItemState::kCursed, true);
  return Identification::kCursed;
}

void identify(Context& ctx, Member member) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const std::vector<int> slots = unidentifiedSlots(t, member.row);
  showList(ctx, member.row, slots);
  // The list is drawn even when it is empty, but then the command ends without waiting for a key.
  if (slots.empty()) return;
  screen.setColour(7);
  ui::printAt(screen, 21, 11,
              "どの"_sj + terms::term(t, terms::kItem) + "を"_sj + terms::term(t, terms::kIdentifying) + "しますか ?"_sj);
  const int slot = pick(ctx, slots);
  if (slot == 0) return;
  ui::blankText(screen, 23, 22, 50);
  ui::blankText(screen, 27, 23, 40);
  // The tables are already changed when this returns; the cases only choose the message. Success
  // shows none and returns at once.
  switch (attemptIdentification(t, ctx.random, member.row, slot)) {
    case Identification::kIdentified: return;
    case Identification::kCursed:
      screen.setColour(7);
      ui::printAt(screen, 21, 11, "  "_sj + terms::term(t, terms::kItem) + "の呪いにかかった  "_sj);
      graveMessageWait(ctx);
      return;
    case Identification::kFailed:
      screen.setColour(7);
      ui::printAt(screen, 21, 11, "    "_sj + terms::term(t, terms::kIdentifying) + "の試みは失敗した    "_sj);
      ui::messageWait(ctx);
      return;
  }
}

}  // namespace tarno::character

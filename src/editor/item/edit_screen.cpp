/*
 * Shows the current item's sheet and turns each key or click into the next `ItemStep`. Drawing and
 * waiting both build their list with `editEntries`, and `meaningOf` turns a place in that list
 * back into a navigation command or a field number, so the order of the list and the place
 * constants must change together. Navigation changes `state.currentItem` itself and asks for a
 * redraw. A field, whether from a key, a chooser or a click, goes through `chosen`, where the
 * guard picks the step. An input without a meaning gives nothing, and the wait goes on.
 */
#include "editor/item/edit_screen.hpp"

#include <array>
#include <cctype>
#include <optional>
#include <span>
#include <string>

#include "core/sjis.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/tables.hpp"
#include "editor/item/choosers.hpp"
#include "editor/item/copy_menu.hpp"
#include "editor/item/effect_conditions.hpp"
#include "editor/item/guard.hpp"
#include "editor/item/picker.hpp"
#include "editor/item/sheet.hpp"
#include "platform/platform.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::item {
namespace {

using namespace tarno::literals;
namespace items = data::items;
namespace settings = data::settings;

constexpr int kSheetRows = 24;
constexpr int kRowHeight = 18;
// The left column's rows 0-2 are taken by the navigation buttons.
constexpr int kFirstLeftRow = 3;
constexpr std::size_t kNavigationEntries = 6;
constexpr std::size_t kLeftRows = kSheetRows - kFirstLeftRow;
// With 6 navigation entries and 21 left rows the middle column starts at place 27 and the right
// one at 51; the last place is 74.
constexpr std::size_t kFirstMiddleEntry = kNavigationEntries + kLeftRows;
constexpr std::size_t kFirstRightEntry = kFirstMiddleEntry + kSheetRows;
constexpr int kLastItem = data::kItemCount;

/// The rows' buttons: x from `left` to `right` over the text row.
struct RowColumn {
  int left, right;
};
constexpr RowColumn kLeft{10, 102};
constexpr RowColumn kMiddle{258, 350};
constexpr RowColumn kRight{490, 591};

// The true-name test comes before the one for item 1, so row 4 loses its button there too when
// true names are shown.
bool leftRowShown(const data::Tables& t, int item, int r) {
  if (r == 4 && settings::itemsShowTrueNames(t)) return false;
  if (item == items::kBrokenItem) return r == 3 || r == 4;
  // Rows 7-21 are classes 1-15, counted from 0 in the table: row 7 is class 1, field 5.
  if (r >= 7 && r <= 21 && data::classes::useDigit(t, r - 7) == 0) return false;
  if (r == 22 && !settings::alignmentUsed(t)) return false;
  return r != 23 || settings::sexesUsed(t);
}

bool middleRowShown(const data::Tables& t, int item, int r) {
  if (item == items::kBrokenItem) return false;
  // The buttons test the race's whole use flag; the guard its units digit.
  if (r <= 7) return data::races::inUse(t, r) && !settings::noRaces(t);
  if (r == 8) return items::isWeapon(t, item);
  const int kind = items::kind(t, item);
  // Row 23 is field 45, corrosion, which has no button for accessories, belongings and boots.
  return r != 23 || (kind != items::kAccessory && kind != items::kBelonging && kind != items::kBoots);
}

// Row 0 (field 46) needs both a weapon and the range rule; row 1 (field 47) needs a weight rule.
// The other rows have a button for any item but item 1.
bool rightRowShown(const data::Tables& t, int item, int r) {
  if (item == items::kBrokenItem) return false;
  if (r == 0) return items::isWeapon(t, item) && settings::weaponRangeUsed(t);
  return r != 1 || settings::itemWeightRule(t) != 0;
}

// Row r covers 18 pixel rows: row 3 spans 54-71, and row 23 ends at 431. A row without a button
// still gets its entry, as leaving it out would shift the places after it.
ui::MenuEntry rowEntry(RowColumn c, int r, bool shown) {
  const int top = kRowHeight * r;
  const int bottom = top + kRowHeight - 1;
  ui::MenuEntry e{c.left, top, c.right, bottom, {c.left, top, c.right, bottom, ""}, 0, 0, ""};
  e.undrawn = !shown;
  return e;
}

/// Steps 4 and 5 of the drawing: the navigation buttons and their texts.
void drawNavigation(Context& ctx, const std::vector<ui::MenuEntry>& entries, int item) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(6);
  ui::drawMenu(screen, std::span(entries).first(kNavigationEntries));
  // Blacks out the place of the copy button, which item 1 does not have, including whatever the
  // sheet printed there.
  if (item == items::kBrokenItem) screen.filledBox(140, 36, 244, 53, 0);
}

ItemStep effectConditions(Context& ctx, ItemState& state) {
  state.byKey = editEffectConditions(ctx, state.currentItem);
  return ItemStep::EditScreen;
}

// When nothing is picked, the step is to leave, not to go back to the sheet.
ItemStep pick(Context& ctx, ItemState& state) {
  return pickItem(ctx, state) ? ItemStep::EditScreen : ItemStep::Leave;
}

// Item 1 cannot be copied, deleted or replaced. For it only the navigation is drawn again, and the
// wait resumes without a full redraw.
ItemStep copy(Context& ctx, ItemState& state, const std::vector<ui::MenuEntry>& entries) {
  if (state.currentItem != items::kBrokenItem) {
    runCopyMenu(ctx, state);
    return ItemStep::EditScreen;
  }
  drawNavigation(ctx, entries, state.currentItem);
  return ItemStep::EditWait;
}

// The field number has to be stored first, because the guard reads it from `state`.
ItemStep chosen(Context& ctx, ItemState& state, int fieldNumber) {
  state.fieldNumber = fieldNumber;
  return guardField(ctx.tables, state);
}

/// What a key does on the edit screen; nothing for a key that is ignored.
std::optional<ItemStep> keyStep(Context& ctx, ItemState& state, const std::string& key,
                                const std::vector<ui::MenuEntry>& entries) {
  // Drops an empty key as well, so `key[0]` below exists.
  if (key.size() != 1) return std::nullopt;
  // The cast matters for bytes above 127: a negative char passed to `toupper` is undefined
  // behaviour.
  const char k = static_cast<char>(std::toupper(static_cast<unsigned char>(key[0])));
  switch (k) {
    case '0': return ItemStep::Leave;
    // Wraps at the end: 360 % 360 + 1 = 1, while 359 gives 360.
    case '1': state.currentItem = state.currentItem % kLastItem + 1; return ItemStep::EditScreen;
    // Adding 358 instead of subtracting 2 keeps the left side of the remainder from going
    // negative: item 1 gives 359 % 360 + 1 = 360, item 2 gives 360 % 360 + 1 = 1.
    case '2': state.currentItem = (state.currentItem + kLastItem - 2) % kLastItem + 1; return ItemStep::EditScreen;
    case '3': return pick(ctx, state);
    case '4': return copy(ctx, state, entries);
    default: break;
  }
  // Handled before the test for item 1, because these two keys work there as well; the field keys
  // after it do not.
  if (k == '5' || k == '6') return chosen(ctx, state, fieldOfKey(key));
  if (state.currentItem == items::kBrokenItem) return std::nullopt;
  std::optional<int> field;
  switch (k) {
    case '9': field = chooseClass(ctx); break;
    case 'C': field = chooseRace(ctx); break;
    case 'K': field = chooseResistance(ctx); break;
    case 'U': field = chooseMonsterType(ctx); break;
    case 'V': return effectConditions(ctx, state);
    default:
      if (fieldOfKey(key) == 0) return std::nullopt;
      field = fieldOfKey(key);
  }
  // A class or race chooser with nothing to offer leaves the screen untouched, so the key can be
  // ignored without a redraw.
  if (!field) return std::nullopt;
  return chosen(ctx, state, *field);
}

std::optional<ItemStep> clickStep(Context& ctx, ItemState& state, ui::Click c,
                                  const std::vector<ui::MenuEntry>& entries) {
  const std::optional<std::size_t> place = ui::entryAt(entries, c.x, c.y);
  if (!place) return std::nullopt;
  const EntryMeaning meaning = meaningOf(*place);
  switch (meaning.kind) {
    case EditEntry::Leave: return ItemStep::Leave;
    case EditEntry::Effects: return effectConditions(ctx, state);
    case EditEntry::Next: state.currentItem = state.currentItem % kLastItem + 1; return ItemStep::EditScreen;
    case EditEntry::Previous:
      state.currentItem = (state.currentItem + kLastItem - 2) % kLastItem + 1;
      return ItemStep::EditScreen;
    case EditEntry::Pick: return pick(ctx, state);
    case EditEntry::Copy: return copy(ctx, state, entries);
    case EditEntry::Row: break;
  }
  // Item 1 has fields in its two name rows only.
  if (state.currentItem == items::kBrokenItem && meaning.fieldNumber > 2) return std::nullopt;
  return chosen(ctx, state, meaning.fieldNumber);
}

}  // namespace

void clearPrompt(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  ui::blankRows(screen, 20, 23);
  // Callers that want another text colour must set it after this call.
  screen.setColour(6);
  screen.filledBox(0, 360, 639, 431, 0);
}

// The labels do not match the buttons one to one: the line of "1" also carries the text of "3",
// whose own entry is therefore blank. The way back takes clicks from x 0, though its button starts
// at 140.
std::vector<ui::MenuEntry> editEntries(const data::Tables& t, int item) {
  std::vector<ui::MenuEntry> entries{
      {140, 0, 244, 17, {0, 0, 244, 17, "0"}, 16, 0, "0  MENUに戻る"_sj},
      {608, 161, 639, 431, {608, 161, 639, 431, "V"}, 0, 0, ""},
      {10, 18, 118, 35, {10, 18, 118, 35, "1"}, 0, 1, "1  次のITEMへ   3  ITEMの選択"_sj},
      {10, 36, 118, 53, {10, 36, 118, 53, "2"}, 0, 2, "2  前のITEMへ"_sj},
      {140, 18, 244, 35, {140, 18, 244, 35, "3"}, 0, 0, ""},
      {140, 36, 244, 53, {140, 36, 244, 53, "4"}, 16, 2, item == items::kBrokenItem ? "" : "4  DataCopy等"_sj},
  };
  // These two indices, like the table in `meaningOf`, rely on the order of the list above.
  entries[1].undrawn = true;
  entries[5].undrawn = item == items::kBrokenItem;
  for (int r = kFirstLeftRow; r < kSheetRows; ++r) entries.push_back(rowEntry(kLeft, r, leftRowShown(t, item, r)));
  for (int r = 0; r < kSheetRows; ++r) entries.push_back(rowEntry(kMiddle, r, middleRowShown(t, item, r)));
  for (int r = 0; r < kSheetRows; ++r) entries.push_back(rowEntry(kRight, r, rightRowShown(t, item, r)));
  return entries;
}

// Worked through: place 6 is left row 3, field 1; place 27 is middle row 0, field 22; place 51 is
// right row 0, field 46; place 74 is field 69. The columns thus number the fields 1-69 without a
// gap.
EntryMeaning meaningOf(std::size_t place) {
  static constexpr std::array<EditEntry, kNavigationEntries> kNavigation{
      EditEntry::Leave, EditEntry::Effects, EditEntry::Next, EditEntry::Previous, EditEntry::Pick, EditEntry::Copy};
  if (place < kNavigationEntries) return {kNavigation[place]};
  if (place < kFirstMiddleEntry) return {EditEntry::Row, static_cast<int>(place - kNavigationEntries) + kFirstLeftRow - 2};
  if (place < kFirstRightEntry) return {EditEntry::Row, static_cast<int>(place - kFirstMiddleEntry) + 22};
  return {EditEntry::Row, static_cast<int>(place - kFirstRightEntry) + 46};
}

ItemStep drawEditScreen(Context& ctx, const ItemState& state) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  const std::vector<ui::MenuEntry> entries = editEntries(ctx.tables, state.currentItem);
  // The row buttons come before the sheet, so that its text lands on top of them. The navigation
  // comes last, since it also blacks out the copy button's place for item 1.
  ui::drawMenu(screen, std::span(entries).subspan(kNavigationEntries));
  drawSheet(ctx, state.currentItem);
  drawNavigation(ctx, entries, state.currentItem);
  return ItemStep::EditWait;
}

ItemStep editWait(Context& ctx, ItemState& state) {
  // One list serves the whole loop: an input that changes the item also returns a step, and the
  // next wait builds the list anew.
  const std::vector<ui::MenuEntry> entries = editEntries(ctx.tables, state.currentItem);
  for (;;) {
    const ui::Input input = ui::waitForInput(ctx);
    // Set before the input is acted on, so the guard and the editors behind it see how the field
    // was chosen. A visit to the effect conditions overwrites it.
    state.byKey = !input.clicked;
    const std::optional<ItemStep> next =
        input.clicked ? clickStep(ctx, state, ui::lastClick(ctx), entries) : keyStep(ctx, state, input.key, entries);
    if (next) return *next;
  }
}

}  // namespace tarno::editor::item

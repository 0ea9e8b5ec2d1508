/// The list of items to take up that equipping and the battle's change of
/// weapon both draw: up to ten numbered boxes in two columns of five, with a
/// "nothing" button, described once so that what is drawn is what a click
/// hits. Only the geometry differs between the two places. Also the two
/// messages both places show: the curse and the overweight load.
#pragma once

#include <string>
#include <vector>

#include "core/context.hpp"
#include "ui/menu.hpp"

namespace tarno::character {

/// Where a list stands.
struct ChoiceLayout {
  int firstTextRow;  ///< the text row of the first entry; each entry takes two rows
  int boxTop;        ///< the first box's top pixel row; a box is 36 pixels below the one above
  int boxBottom;     ///< the first box's bottom pixel row
  int clickBottom;   ///< the first entry's click area reaches this pixel row
  ui::MenuEntry nothing;  ///< the "nothing" button with its label, key "0"
};

/// The equipping steps' list, under the sheet's item list.
ChoiceLayout equippingLayout();

/// The battle's list of weapons, in the battle's message area.
ChoiceLayout weaponChangeLayout();

/// One entry as shown: the name (with "?" when unidentified) and whether
/// "(大型)" follows it.
struct ChoiceLine {
  std::string name;
  bool largeMark;
};

/// The entries' description, entry k (0 up) at index k, then "nothing".
std::vector<ui::MenuEntry> choiceMenu(const ChoiceLayout& layout, const std::vector<ChoiceLine>& lines);

/// Draws the entries with their keys, names and large marks, in text colour
/// 6, and the "nothing" button with its label.
void drawChoice(Context& ctx, const ChoiceLayout& layout, const std::vector<ChoiceLine>& lines);

/// Waits for an entry by its key ("1"-"9", "A" or "a" for the tenth) or a
/// click on it: returns its number, 1 up; 0 for "nothing" ("0", "o", "O" or
/// a click on its button). Anything else waits again.
int waitForChoice(Context& ctx, const ChoiceLayout& layout, int count);

/// The curse of the item in `slot` of roster row `row`, at column 19 of row
/// 11 in text colour 3 over an area the caller cleared, the curse's pause,
/// then the line blanked and text colour 6 set.
void showCurse(Context& ctx, int row, int slot);

/// The pause after a grave message (a curse, a party fallen above the
/// surface): a wait for a key when messages wait for one, else one second
/// whatever the message time, so that it never passes unseen.
void graveMessageWait(Context& ctx);

/// "…が重すぎます" at column 29 of row 12 in text colour 6, then the message wait.
void showOverweight(Context& ctx);

}  // namespace tarno::character

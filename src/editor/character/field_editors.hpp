/// The character editor's pieces: the sheet, and the editor behind each
/// entry of the choice screen. Each editor changes the adventurer in `row`
/// and returns to the choice screen, which draws everything anew.
#pragma once

#include <string_view>

#include "core/context.hpp"

namespace tarno::editor::character {

/// The sheet of `row` on text rows 0-17, over what the screen holds; leaves
/// text colour 6 set.
void printSheet(Context& ctx, int row);

/// Asks `prompt` at (column, row) in text colour 7 and gives the typed
/// answer's numeric value.
double askNumber(Context& ctx, int column, int row, std::string_view prompt);

/// The last click's position.
struct Click {
  int x, y;
};
Click lastClick(const Context& ctx);

// --- name, class and schools, alignment, sex, race, level, HP, age, condition
void editName(Context& ctx, int row);
void editClass(Context& ctx, int row);
void editAlignment(Context& ctx, int row);
void editSex(Context& ctx, int row);
void editRace(Context& ctx, int row);
void editLevel(Context& ctx, int row);
void editHitPoints(Context& ctx, int row);
void editAge(Context& ctx, int row);
void editCondition(Context& ctx, int row);

// --- abilities, counters, spell memory, items
/// Ability 1-8: typed after a key, on the number picker's grid after a click.
void editAbility(Context& ctx, int row, int ability, bool chosenByKey);
/// Every ability to its normal maximum, without a question.
void fillAbilities(Context& ctx, int row);
void editExperience(Context& ctx, int row);
void editGold(Context& ctx, int row);
/// "ＭＰを増加させますか ?" for school 0 (holy) or 1 (magic).
void editSpellPoints(Context& ctx, int row, int school);
void editSpellMemory(Context& ctx, int row);
/// Item slot 1-10.
void editItemSlot(Context& ctx, int row, int slot);

}  // namespace tarno::editor::character

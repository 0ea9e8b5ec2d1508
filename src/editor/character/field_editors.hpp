/// The character editor's pieces: the sheet, and the editor behind each
/// entry of the choice screen. Each editor changes the adventurer in `row`
/// and returns to the choice screen, which draws everything anew.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <utility>

#include "core/context.hpp"
#include "ui/waits.hpp"

namespace tarno::editor::character {

/// The sheet of `row` on text rows 0-17, over what the screen holds; leaves
/// text colour 6 set.
void printSheet(Context& ctx, int row);

using ui::Click;
using ui::lastClick;

/// What a click or a key that chooses nothing gives.
inline constexpr int kNothing = -1;

/// The screen's one wait (`ui::waitForMeaning`) read the editor's way: a
/// click by `byClick`, a key of one letter by `byKey` (given in capitals),
/// and a choice other than kNothing that `allowed` lets through.
int waitForChoice(Context& ctx, const std::function<int(Click)>& byClick, const std::function<int(char)>& byKey,
                  const std::function<bool(int)>& allowed = [](int) { return true; });

/// A question on the bottom rows answered by a row of buttons from pixel
/// row 398 to 431: the question (UTF-8) in text colour 7 at (column, row),
/// the buttons' left and right edges, and their labels (UTF-8) as one
/// graphic text at (labelX, 406).
void drawButtonRow(Context& ctx, int column, int row, std::string_view question,
                   std::initializer_list<std::pair<int, int>> edges, std::string_view labels, int labelX);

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

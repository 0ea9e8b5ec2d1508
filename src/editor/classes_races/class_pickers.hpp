/// The pickers of the class items: a digit from a range on big buttons, the
/// spell school, and the dice picker's 0-20. Each waits until a value is
/// chosen; none has a way back.
#pragma once

#include <optional>
#include <string>

#include "core/context.hpp"

namespace tarno::editor::classes_races {

/// The digits `lowest` to `highest` (within 1-9) on big buttons along the
/// bottom of the screen; a click on a drawn button or the key of an offered
/// digit chooses it.
int pickDigit(Context& ctx, int lowest, int highest);
/// The digit a click on the digit picker of `lowest`-`highest` chooses.
std::optional<int> digitAt(int lowest, int highest, int x, int y);

/// "選択可能な呪文の系統は ?": the school rule 0-7.
int pickSchool(Context& ctx);
/// The rule a click on the school picker chooses.
std::optional<int> schoolAt(int x, int y);

/// The dice picker: 0-20 on two rows of buttons; "A"-"K" are 10-20 and every
/// other key its numeric value.
int pickDice(Context& ctx);
std::optional<int> diceAt(int x, int y);
int diceOfKey(const std::string& key);

/// The alignment item's choice 0-6 by click ("制限なし" to "善と悪のみ") and
/// by key ("0", "O", "o" and "1"-"6").
std::optional<int> alignmentAt(int x, int y);
std::optional<int> alignmentOfKey(const std::string& key);

}  // namespace tarno::editor::classes_races

/// The difficulty (1) list as data: its 24 rows of rules with their current
/// values, then the button of the level-1 special rule and the back button.
/// The screen draws it with `drawPanel` and hit-tests its entries.
#pragma once

#include <vector>

#include "data/tables.hpp"
#include "editor/system/dialog_kit.hpp"

namespace tarno::editor::system {

inline constexpr int kDifficultyRows = 24;
/// The places of the two buttons after the rows.
inline constexpr int kLevelOneButton = kDifficultyRows;
inline constexpr int kDifficultyBackButton = kDifficultyRows + 1;

/// The rows of the list, each with its key ("1"-"9", "A"-"N", "P"), its box
/// (none while its item cannot be used), its click band (x 8-300) and its
/// value; then the level-1 special button ("Q") and the back button ("0").
std::vector<PanelRow> difficultyRows(const data::Tables& t);

/// Whether the scenario surprises at all (the stored rate is not the form
/// of 0 %).
bool surpriseOn(const data::Tables& t);
/// Whether class change is used (cell 36 is not 1).
bool classChangeUsed(const data::Tables& t);
/// Whether ageing is used (the tens digit of cell 71 is not 1).
bool ageingUsed(const data::Tables& t);
/// The defence effect as the list shows it, 0-5 (a damaged group past the
/// rotation read straight on).
int guardShown(const data::Tables& t);
/// The escape chance as the list shows it, 0-100 % (a damaged group past
/// the rotation read straight on).
int escapeShown(const data::Tables& t);
/// The bonus-point ease as the list shows it, 1-9 (likewise).
int bonusEaseShown(const data::Tables& t);
/// The chance, in %, that a failed disarm with the wrong trap named is
/// still tested for avoidance: 0, or 2 to the power code - 1.
double wrongTrapAvoidanceShown(const data::Tables& t);
/// Whether a surprise switch (cell 25, 26 or 27) shows as on: exactly 1.
bool surpriseSwitchShownOn(const data::Tables& t, int cell);

}  // namespace tarno::editor::system

/// The rules of the monsters-per-floor screens as pure functions: the lines
/// a page of the table shows, the floor lines and button rows clicks and
/// keys choose, the two attack patterns of a floor and the monster list's
/// page button.
#pragma once

#include <optional>
#include <string_view>

#include "data/tables.hpp"

namespace tarno::editor::treasure {

inline constexpr int kFloorsPerPage = 15;
/// The table has a second page from this many floors on.
inline constexpr int kFloorsForTwoPages = 16;
inline constexpr int kPatternLevels = 5;
inline constexpr int kMostGroupCount = 4;

/// The last line (0-14) of `page` for a dungeon of `floors` floors (already
/// bounded to 0-30); −1 where the page shows no line.
int lastLine(int floors, int page);

/// The floor line (0-14) of a click on the floor buttons: x up to 52 and y
/// 54-323, line r from y 18r + 54 to 18r + 71.
std::optional<int> floorLineAt(int x, int y);
/// The floor line of a key: "1"-"9" lines 0-8, "A"-"F" in either case 9-14.
std::optional<int> floorLineOfKey(std::string_view key);

/// The button k (1-4) of the floor menu (y from 377) or of the category
/// choice (y from 380) under a click: x from 136k − 28 to 136k + 76.
std::optional<int> wideButtonAt(int x, int y, int top);
inline constexpr int kFloorMenuTop = 377;
inline constexpr int kCategoryTop = 380;
/// The button k (1-`count`) of the count and level rows under a click: y
/// from 395, x from 56k + 137 to 56k + 190.
std::optional<int> narrowButtonAt(int x, int y, int count);

/// The monster list's page button answers from y 398, x up to 139.
bool onListPageButton(int x, int y);

/// Stores both attack patterns of floor `floor` (1-5 each, normal and
/// fixed), keeping the low three digits of field 0.
void setAttackPatterns(data::Tables& t, int floor, int normal, int fixed);

}  // namespace tarno::editor::treasure

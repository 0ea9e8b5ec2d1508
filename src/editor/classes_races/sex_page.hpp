/// The two pages of the sexes' modifiers as one engine with two
/// descriptions: a row per ability (or crisis-avoidance kind) with a box
/// per sex, men's keys the digits and women's the letters; a chosen box
/// gives way to a row of seven value buttons "A"-"G" along the bottom.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.hpp"
#include "data/tables.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::classes_races {

/// What one page shows and stores.
struct SexPage {
  int rows;               ///< 8 abilities or 5 crisis-avoidance kinds
  int lowestValue;        ///< the first value button's value: -3 or 0
  const char* prompt;     ///< the item page's question on row 21 (UTF-8)
  int promptColumn;
  int valuePromptColumn;  ///< where the value row's question stands on row 20
  std::string (*label)(const data::Tables& t, int row);  ///< CP932
  bool (*inUse)(const data::Tables& t, int row);
  int (*shown)(const data::Tables& t, int sex, int row);
  void (*store)(data::Tables& t, int sex, int row, int value);
  std::string (*valuePrompt)(const data::Tables& t, int row);  ///< CP932
  /// The values stand on the value row in their rows' colours; else in the
  /// question's colour 7.
  bool valuesInRowColour;
};

/// The eight abilities' modifiers, -3 to +3 (cells 47-50).
extern const SexPage kAbilityPage;
/// The five crisis-avoidance kinds' modifiers, 0 to 6 (cells 86 and 87).
extern const SexPage kCrisisPage;

/// The item page's entries: the back button first (key "0", also "o" and
/// "O"), then per row the men's box (its digit) and the women's (its letter,
/// either case); a row out of use has no boxes and is refused. The click
/// areas are the boxes.
std::vector<ui::MenuEntry> pageEntries(const SexPage& page, const data::Tables& t);

/// The value row's seven buttons, "A"-"G" (either case) for the values from
/// `lowestValue` up; a click counts by x alone from y 399 down.
std::vector<ui::MenuEntry> valueButtons(const SexPage& page);

/// Runs a page until its way back: each chosen box asks its value on the
/// value row, stores it and draws the page anew.
void runSexPage(Context& ctx, const SexPage& page);

}  // namespace tarno::editor::classes_races

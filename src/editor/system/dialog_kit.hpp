/// What the system editor's rule screens share: the choice boxes, the
/// waits of their pages, and a panel described as data (one row per list
/// line: its box, its click band, its key, its label and the pieces of its
/// value), drawn by one function and read by the tests without a screen.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/context.hpp"
#include "editor/number_picker.hpp"
#include "editor/system/system_state.hpp"
#include "platform/screen.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::system {

/// The number entry of the item editors: typed at `typedAt` when the item
/// was chosen by a key, else clicked on the picker's grid; the whole number
/// chosen from `minimum` to `maximum`.
int enterNumber(Context& ctx, const SystemState& state, int minimum, int maximum, TypedCell typedAt);

/// The choice boxes of an item: `count` boxes, box k spanning x `x1`-`x2`
/// and y top + k × distance to top + k × distance + height, its click area
/// the same, its key the digit k + 1 (a box past the ninth has no key of its
/// own: the screens with that many read their keys themselves). The caller sets each
/// entry's label and place, or prints its texts itself.
std::vector<ui::MenuEntry> choiceBoxes(int x1, int x2, int top, int distance, int height, int count);

/// Waits for a choice box: a click inside one, bounds included, or a key
/// whose numeric value names one (`ui::keyValue`). Every other key or click
/// waits again. Returns the chosen box's number, 1 to the count.
int waitForChoiceBox(Context& ctx, std::span<const ui::MenuEntry> boxes);

/// Waits for a click on one of `boxes` (its click area, edges included);
/// keys are taken and dropped and clicks elsewhere wait again. Returns the
/// box's place in `boxes`.
std::size_t waitForClickOnBox(Context& ctx, std::span<const ui::MenuEntry> boxes);

/// The two side-by-side boxes of a two-way question, (132, 170)-(309, 203)
/// and (332, 170)-(509, 203), their click areas the boxes, no keys; the
/// labels at (leftColumn, 10) and (rightColumn, 10) in text colour 6.
std::vector<ui::MenuEntry> sideBySideBoxes(std::string left, int leftColumn, std::string right, int rightColumn);

/// Prints a question (text colour 7) or a hint or value (text colour 6) at
/// (column, row).
void printQuestion(platform::Screen& screen, int column, int row, std::string_view text);
void printHint(platform::Screen& screen, int column, int row, std::string_view text);

/// Clears the bottom row for a question asked there: the row's strip
/// filled with graphics colour 0 and 78 blanks from column 1.
void clearPromptRow(platform::Screen& screen);

/// Shows the Yes and No boxes of a question asked on the bottom row and
/// waits for its answer: a yes/no key, or a click on the row from x 440 to
/// 600 (yes left of x 520, the gap between the boxes included). True for yes.
bool askYesNoOnBottomRow(Context& ctx);

/// A piece of a panel row's value: printed from `column` of the row in
/// text colour `colour`, or, where `pixel` is set, drawn there as graphic
/// text in graphics colour `colour`.
struct ValuePiece {
  int column;
  std::string text;  ///< CP932
  int colour = 6;
  std::optional<platform::Point> pixel = std::nullopt;
  /// Set for a piece that reaches into another text row than its own.
  std::optional<int> row = std::nullopt;
  bool operator==(const ValuePiece&) const = default;
};

/// One row of a panel: its entry (box or none, click band, key, label and
/// label colour) and its value's pieces in print order.
struct PanelRow {
  ui::MenuEntry entry;
  std::vector<ValuePiece> value;
};

/// Draws a panel: every entry, then every row's value pieces, each row's in
/// its order.
void drawPanel(platform::Screen& screen, std::span<const PanelRow> rows);

/// The entries of a panel, for its wait and its hit tests.
std::vector<ui::MenuEntry> panelEntries(std::span<const PanelRow> rows);

}  // namespace tarno::editor::system

/// A list screen of the system editor: up to 24 keyed rows of rules with
/// their values (and buttons after them), the way back last, and a prompt.
/// Each list is data (its rows, what it refuses, what it clears and which
/// editor an item runs); this draws any of them and takes the choice.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "core/context.hpp"
#include "data/tables.hpp"
#include "editor/system/dialog_kit.hpp"
#include "editor/system/system_state.hpp"
#include "editor/system/system_steps.hpp"
#include "platform/screen.hpp"

namespace tarno::editor::system {

/// The most keyed rows a list has: one a text row, "1"-"9", "A"-"N", "P".
inline constexpr int kListKeyedRows = 24;

/// List row `r` (0-23) on text row r: its box from x 12 to `boxRight`, its
/// click band from x 8 to `bandRight`, both 18 pixels a row; its key the
/// row's ("1"-"9", "A"-"N", "P", the letters in lower case too); its label
/// at column 0.
ui::MenuEntry listRowEntry(int r, std::string label, int boxRight, int bandRight);

/// The same row as a list's rule row: its box and button only where `boxed`.
PanelRow listRuleRow(int r, std::string label, int boxRight, int bandRight, bool boxed);

/// Where a rule's value starts on a list, and the colour it is shown in.
inline constexpr int kListValueColumn = 40;
inline constexpr int kListValueColour = 6;

/// A piece of a rule's value at `column`, or at the value column.
ValuePiece valueAt(int column, std::string text, int colour = kListValueColour);
ValuePiece listValue(std::string text, int colour = kListValueColour);

struct ListScreen {
  /// The rows: entry k is item k + 1, the last one the way back.
  std::vector<PanelRow> rows;
  int promptColumn;
  int promptRow;
  /// Whether an item cannot be chosen now; such a choice waits again.
  bool (*refused)(const data::Tables& t, int item);
  /// Whether a key that names nothing, or an item refused, prints the prompt again.
  bool promptAgainOnMiss;
  /// What an accepted item clears before its editor runs.
  void (*clearForItem)(platform::Screen& screen, std::span<const PanelRow> rows);
  /// Runs item's editor and returns the step to go on at.
  SystemStep (*edit)(Context& ctx, SystemState& state, int item);
};

/// Clears the screen, draws the list and "どれを変更しますか ?" and waits for
/// an item by key or click (`chosenByKey` set by any key, cleared by any
/// click). The way back returns `Menu`; an item not refused clears what the
/// list says and runs its editor.
SystemStep runListScreen(Context& ctx, SystemState& state, const ListScreen& list);

}  // namespace tarno::editor::system

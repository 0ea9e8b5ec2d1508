/// The saving-throw modifiers of a class or a race: one kind menu and one
/// value screen, told apart by a twin's description (the cell, the table
/// redrawn, the name and its place, the buttons' text).
#pragma once

#include <optional>
#include <string>

#include "core/context.hpp"
#include "data/tables.hpp"
#include "editor/classes_races/value_screen.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::editor::classes_races {

/// The kinds 1-5: "異常", "魔力", "変化", "烈風", "呪文".
inline constexpr int kSavingThrowKinds = 5;

struct SavingThrowTwin {
  /// The row being edited.
  int (*row)(const system::SystemState&);
  /// The modifier of kind 1-5 as the value screen shows it: digit kind − 1.
  int (*shown)(const data::Tables&, int row, int kind);
  /// Stores v for kind 1-5 and keeps the other four; kind 5 replaces the
  /// whole part above 10^4.
  void (*store)(data::Tables&, int row, int kind, int v);
  /// The table under the kind menu, the row set apart.
  void (*drawTable)(Context&, system::SystemState&);
  /// The row's name and where it stands, in colour 6.
  PlacedText (*name)(const data::Tables&, int row);
  /// The kind buttons' text (UTF-8), 13 bytes a button.
  const char* buttons;
};

const SavingThrowTwin& classSavingThrows();
const SavingThrowTwin& raceSavingThrows();

/// What a click on the kind menu chooses: 1-5 a kind, 0 back.
std::optional<int> savingThrowKindAt(int x, int y);
/// What a key on the kind menu chooses: "1"-"5" a kind, "0" back.
std::optional<int> savingThrowKindOfKey(const std::string& key);

/// The kind menu and the value screen of each kind chosen, until back.
void runSavingThrows(Context& ctx, system::SystemState& state, const SavingThrowTwin& twin);

}  // namespace tarno::editor::classes_races

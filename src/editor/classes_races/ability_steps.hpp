/// The ability settings' screens, each a step that returns the step to go
/// on at: the settings screen with its menu, the use editor, the two maxima
/// with the relative grid, the modifier tables' chooser and their table
/// screens. Every way out ends at the settings screen, and its "0" at the
/// system editor's menu.
#pragma once

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include <optional>
#include <vector>

#include "editor/classes_races/ability_rules.hpp"
#include "editor/numbered_grid.hpp"
#include "editor/system/system_state.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::classes_races {

enum class AbilityStep {
  Settings = sites::kEditorAbilities.first,  ///< the overview drawn anew, then its menu
  UseEditor,                                 ///< "どの能力を変更しますか ?"
  NormalMaximum,
  SpecialMaximum,
  RelativeGrid,  ///< the increment over each race's initial value
  Chooser,       ///< "どの能力値の各種補正を変更しますか ?"
  TableScreen,   ///< the current ability's modifier tables, until their back box
  Left = 0,      ///< back to the system editor's menu
};
static_assert(sites::keepsTo(sites::kEditorAbilities, AbilityStep::Settings, AbilityStep::TableScreen),
              "the ability settings' steps keep to their site range");

/// What one run of the ability settings carries from a maximum's prompt to
/// its relative grid.
struct AbilityRun {
  MaximumKind kind = MaximumKind::Normal;
};

// --- ability_settings.cpp ---
/// The settings menu's item a click chooses (0 back), in the order of its
/// tests: the back area first, reaching x 416; none outside the buttons.
std::optional<int> settingsItemAt(int x, int y);
/// The ability 1-8 of the use editor's row a click falls on, button or not.
std::optional<int> useAbilityAt(int x, int y);
AbilityStep abilitySettings(Context& ctx, system::SystemState& state);
AbilityStep useEditor(Context& ctx);

// --- ability_maxima.cpp ---
/// The grids of the two forms of a maximum: the absolute values 10-31
/// (31 the empty eleventh cell of the second line) and the increments 1-20.
const NumberedGrid& absoluteGrid();
const NumberedGrid& relativeGrid();
AbilityStep maximumPrompt(Context& ctx, system::SystemState& state, AbilityRun& run, MaximumKind kind);
AbilityStep relativeGrid(Context& ctx, system::SystemState& state, const AbilityRun& run);

// --- modifier_chooser.cpp ---
/// The chooser's nine places: abilities 1-8 (an ability out of use in
/// colour 5 without a box), then the way back; each takes the clicks of
/// its box.
std::vector<ui::MenuEntry> chooserEntries(const data::Tables& t);
AbilityStep modifierChooser(Context& ctx, system::SystemState& state);
/// The head of every modifier table screen: the screen cleared, the scores
/// listed and the ability's name; leaves the top score, the normal limit and
/// the row count in the state, and returns what it listed.
ListedScores drawModifierHead(Context& ctx, system::SystemState& state);

// --- modifier_screens.cpp ---
AbilityStep modifierTableScreen(Context& ctx, system::SystemState& state);

}  // namespace tarno::editor::classes_races

/// The class editor's screens, each a step that returns the step to go on
/// at: the class choice, the item menus of the table's three pages and the
/// items' screens. Every item goes back to the menu of its page.
#pragma once

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "editor/classes_races/class_table.hpp"
#include "editor/system/system_state.hpp"

namespace tarno::editor::classes_races {

enum class ClassStep {
  Entry = sites::kEditorClasses.first,  ///< the screen cleared, the class head, then the choice
  Choice,                               ///< "どのクラスを変更しますか ?" on the current page
  Menu1,                                ///< the items of page 1 for the class being edited
  Menu2,
  Menu3,
  Use,                ///< the class switched into or out of use
  Name,               ///< "新しい名称は ?"
  RequiredAbilities,  ///< the ability menu, until "0"
  Sex,                ///< "選択可能な性別は ?"
  LevelBase,          ///< the experience needed for level 2
  LevelCoefficient,   ///< the growth of the experience from level to level
  Dispel,             ///< the dispel modifier's nine steps
  Spells,
  Hp,
  Alignments,
  HitRate,
  AttackCount,
  ChestTraps,
  SavingThrows,
  Left = 0,  ///< back to the system editor's menu
};
static_assert(sites::keepsTo(sites::kEditorClasses, ClassStep::Entry, ClassStep::SavingThrows),
              "the class editor's steps keep to their site range");

/// The table as the state shows it now.
TableView tableView(const system::SystemState& state);

// --- class_choice.cpp ---
ClassStep classEntry(Context& ctx);
ClassStep classChoice(Context& ctx, system::SystemState& state);

// --- class_menus.cpp ---
ClassStep menuOne(Context& ctx, system::SystemState& state);
ClassStep menuTwo(Context& ctx, system::SystemState& state);
ClassStep menuThree(Context& ctx, system::SystemState& state);

// --- page_one_items.cpp ---
ClassStep useItem(Context& ctx, system::SystemState& state);
ClassStep nameItem(Context& ctx, system::SystemState& state);
ClassStep requiredAbilitiesItem(Context& ctx, system::SystemState& state);
ClassStep sexItem(Context& ctx, system::SystemState& state);

// --- level_items.cpp ---
ClassStep levelBaseItem(Context& ctx, system::SystemState& state);
ClassStep levelCoefficientItem(Context& ctx, system::SystemState& state);
ClassStep dispelItem(Context& ctx, system::SystemState& state);

// --- spell_items.cpp ---
/// The spell settings' item menu and its eight items, until "0".
ClassStep spellsItem(Context& ctx, system::SystemState& state);

// --- page_two_items.cpp ---
ClassStep hpItem(Context& ctx, system::SystemState& state);
ClassStep alignmentsItem(Context& ctx, system::SystemState& state);

// --- page_three_items.cpp ---
ClassStep hitRateItem(Context& ctx, system::SystemState& state);
ClassStep attackCountItem(Context& ctx, system::SystemState& state);
ClassStep chestTrapsItem(Context& ctx, system::SystemState& state);

// --- saving_throws.cpp ---
ClassStep classSavingThrowsItem(Context& ctx, system::SystemState& state);

}  // namespace tarno::editor::classes_races

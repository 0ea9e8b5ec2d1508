/// The system editor's steps: its menu, the screens it reaches and its end.
/// Each screen returns the step to go on at; every screen that is left
/// returns `Menu`, which draws the menu from scratch.
#pragma once

#include "core/site_ranges.hpp"

namespace tarno::editor::system {

enum class SystemStep {
  Menu = sites::kEditorSystemRules.first,  ///< the menu of eighteen screens
  Exit,                                    ///< the end: back to the editor's main menu
  Difficulty1,                             ///< difficulty (1): the list of rules of play
  TrapRules,                               ///< difficulty (1)'s chest-trap rules
  EscapeRules,                             ///< difficulty (1)'s escape rules
  SpellEditor,                             ///< the spell editor, holy or magic by the chosen entry
  Composition1,
  Composition2,
  Encounters,
  Classes,
  Abilities,
  Races,
  Alignments,
  Sexes,
  TreasureRanks,
  ChestTraps,
  Shop,
  Inn,
  Temple,
  Terms,
  SettingsView,
};
static_assert(sites::keepsTo(sites::kEditorSystemRules, SystemStep::Menu, SystemStep::SettingsView));

}  // namespace tarno::editor::system

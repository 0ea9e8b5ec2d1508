/// The settings inspector's steps: its menu and its four views. Each view
/// draws its pages, each ended by a wait for a key or a click, and returns to
/// the menu, which draws itself anew.
#pragma once

#include "core/site_ranges.hpp"

namespace tarno::editor::treasure {

enum class InspectorStep {
  Menu = sites::kEditorInspector.first,  ///< "どのデータを見ますか  ?"
  CharacterHits,                         ///< a member's hit rates and what enters them
  MonsterHits,                           ///< a monster's hit rates and what enters them
  Experience,                            ///< the experience each class needs
  TrapRates,                             ///< identifying and disarming a chest's trap
  Left = 0,                              ///< back to the system editor's menu
};
static_assert(sites::keepsTo(sites::kEditorInspector, InspectorStep::Menu, InspectorStep::TrapRates),
              "the inspector's steps keep to their site range");

}  // namespace tarno::editor::treasure

/// The corrosion editor: how a monster's direct attacks corrode the armour
/// of the character it attacks (never, on a hit, or on a miss too, each with
/// its rate), and how often the weapon that strikes it corrodes. Five
/// screens of their own; every mode is asked first, then the rates.
#pragma once

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "ui/menu.hpp"

namespace tarno::editor::monster {

enum class CorrosionStep {
  Mode = sites::kEditorMonsterCorrosion.first,  ///< none, on a hit, on a miss too
  Menu,                                         ///< which rate to change, or back
  Success,                                      ///< the rate on a hit, 1-100
  Failure,                                      ///< the rate on a miss, 1-100
  Struck,                                       ///< the chance a striking weapon corrodes, 0-100
  Done,                                         ///< back to the edit screen
};
static_assert(sites::keepsTo(sites::kEditorMonsterCorrosion, CorrosionStep::Mode, CorrosionStep::Done),
              "the corrosion editor's steps keep to their sub-range");

/// The mode screen's three boxes; a click counts by its y band inside x
/// 172-376, y 158-292.
std::vector<ui::MenuEntry> corrosionModeEntries();
/// The rate menu's entries 1, 2, 3 and back ("0"), by y band inside x
/// 172-376, y 158-346; entry 2 offered only in mode 2.
std::vector<ui::MenuEntry> corrosionMenuEntries(const data::Tables& t, int monster);

/// Runs the editor until it is done.
void editCorrosion(Context& ctx, int monster);

}  // namespace tarno::editor::monster

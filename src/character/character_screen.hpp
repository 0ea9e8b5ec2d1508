/// The character screen outside battle: the choice of a party member, the
/// member's sheet, and under it the command menu (casting, giving gold,
/// giving an item, equipping, using an item or its power, dropping,
/// identifying). The walk opens it for sheets only.
#pragma once

#include "core/context.hpp"
#include "core/site_ranges.hpp"
#include "magic/spells.hpp"

namespace tarno::character {

enum class ScreenMode {
  Full,        ///< the sheet with the command menu
  SheetsOnly,  ///< the sheet alone, until a key or a click
};

struct ScreenRequest {
  ScreenMode mode = ScreenMode::Full;
  /// 1-8 opens the member in that place of the marching order, and back
  /// then ends the screen; 0 asks for the member.
  int place = 0;
};

/// How the screen ended, for its caller to map.
enum class ScreenEnd {
  Left,          ///< back or "0"
  InRock,        ///< a teleport aimed outside the floor or below the deepest one
  AboveSurface,  ///< a teleport aimed above the town
  Moved,         ///< a teleport moved the party
  InTown,        ///< the party was on a floor when the screen opened and is now in the town
};

enum class ScreenStep {
  Entry = sites::kCharacter.first,
  Choice,
  Sheet,
  SheetsOnlyWait,
  Menu,
  Command,
  Back,
  Done,
};
static_assert(sites::kCharacter.holds(static_cast<int>(ScreenStep::Entry)) &&
                  sites::kCharacter.holds(static_cast<int>(ScreenStep::Done)),
              "the character screen's steps leave its site range");

/// Runs the screen until it ends. `spells` are the program's spell routines,
/// which casting from the menu uses.
ScreenEnd runCharacterScreen(Context& ctx, ScreenRequest request, const magic::Spells& spells);

}  // namespace tarno::character

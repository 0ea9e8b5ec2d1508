/// The player's settings menu "どれを変更しますか ?", drawn on text rows 17
/// to 23 of the caller's screen (the pub's and the camp's): the message
/// time, the screen display mode, the background music (format, sound set
/// and folder) and, when the scenario uses monster pictures (`SystemSettings`
/// 60 = 1), how monsters are pictured in battle. Each setting takes effect
/// when chosen; the message time, the display settings and the music
/// settings are saved with the user file, the sound-set prefix nowhere.
#pragma once

#include "core/context.hpp"

namespace tarno::ui {

/// Runs the menu and its screens until the menu's "0"; the caller has
/// erased its lower screen's graphics and draws its screen again afterwards.
void runSettings(Context& ctx);

}  // namespace tarno::ui

/// The camp menu described once: its buttons with their click areas and
/// keys, and the texts over them, several of which run across two buttons.
/// The same description draws the menu and reads a click or a key.
#pragma once

#include <optional>
#include <string>

#include "data/tables.hpp"
#include "platform/screen.hpp"

namespace tarno::dungeon {

/// The camp's choices: entries 0-9 by their numbers, "#" as 10, the
/// movement help "A" and, in test play, the way back to the editor.
inline constexpr int kCampQuit = 10;
inline constexpr int kCampHelp = 11;
inline constexpr int kCampEditor = 12;

/// Whether the party can use entry 0-12 now; an entry it cannot use is drawn
/// in colour 5 without its button, and choosing it draws the menu again.
bool campEntryUsable(const data::Tables& t, int entry);

/// Draws the buttons and texts of the menu.
void drawCampMenu(platform::Screen& screen, const data::Tables& t);

/// The choice a key stands for, or nothing.
std::optional<int> campKeyChoice(const std::string& key, bool testPlay);

/// The choice a click at (x, y) stands for, or nothing.
std::optional<int> campClickChoice(int x, int y, bool testPlay);

}  // namespace tarno::dungeon

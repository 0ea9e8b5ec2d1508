/// The square events that hurt, tell, sell, give or move the party: traps,
/// message files, item squares, shop squares, warps and passages, with the
/// pieces other events share (taking an item, the common exit, the yes/no
/// question, the member chooser). Each entry is a step of the walk, entered
/// from the step loop; none returns to it.
#pragma once

#include <string>
#include <string_view>

#include "dungeon/walk.hpp"

namespace tarno::platform {
class FileSystem;
class Screen;
}  // namespace tarno::platform

namespace tarno::dungeon {

/// The error site while a message file is open: a missing file resumes at
/// `MessageFileMissing`, a file that ends early at `MessageFileWait`.
inline constexpr int kMessageFileSite = 5;

// --- traps (trap_square.cpp) ---
DungeonStep trapSquare(Walk& w);

// --- message files (message_file.cpp) ---
/// The file named by parameter 1 of the party's square: its number in
/// upper-case hexadecimal followed by "C.DAT".
std::string messageFileName(int number);
/// Prints the first 20 lines of message file `name` from row 1, each cut to
/// its row. The file's errors travel on (54 for a file of fewer lines); the
/// file is left open then, for the caller's error handling to close.
void showMessagePage(platform::FileSystem& files, platform::Screen& screen, std::string_view name);
DungeonStep showMessageFile(Walk& w);
DungeonStep reportMissingMessageFile(Walk& w);
DungeonStep waitAfterMessageFile(Walk& w);

// --- item squares and what other events share with them (item_square.cpp) ---
DungeonStep itemSquare(Walk& w);
/// Hands item `item` to roster row `row` in its free item slot `slot`: the
/// message box with the taker's name and what was taken (by the square's
/// event and the scenario's naming rule), a wait, and the item stored,
/// identified where the event or the scenario says so.
void takeItem(Walk& w, int row, int slot, int item);
/// Erases the message box, redraws and goes on at the walking input.
DungeonStep eventExit(Walk& w);

// --- shop squares (shop_square.cpp) ---
DungeonStep shopSquare(Walk& w);

// --- warps and passages (warps.cpp) ---
DungeonStep warp(Walk& w);
DungeonStep itemGate(Walk& w);
DungeonStep paidWarp(Walk& w);
DungeonStep levelGate(Walk& w);

}  // namespace tarno::dungeon

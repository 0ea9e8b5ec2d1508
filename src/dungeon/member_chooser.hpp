/// The member chooser of the shop and paid-warp squares: a button per
/// member under the message box, a back button and the question; a
/// refusal takes the question's place for a moment.
#pragma once

#include <string>

#include "dungeon/walk.hpp"

namespace tarno::dungeon {

/// Draws the member buttons, the back button and `question`.
void drawMemberChooser(Walk& w, const std::string& question);

/// Waits for a member's button or digit (the party slot, 1 up), or the back
/// button or "0" (0). Anything else waits again.
int chooseMember(Walk& w);

/// Shows `refusal` under the message box's text for the message time, then
/// erases it with whatever stood there.
void flashRefusal(Walk& w, const std::string& refusal);

/// Puts `refusal` where the question and the back button stand for the
/// message time, then draws those two again; the member buttons stay.
void refuseInChooser(Walk& w, const std::string& refusal, const std::string& question);

}  // namespace tarno::dungeon

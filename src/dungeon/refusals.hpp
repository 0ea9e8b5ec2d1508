/// The refusals of the shop, paid-warp and item squares: a message that
/// takes the question's place under the message box for a moment.
#pragma once

#include <string>

#include "dungeon/walk.hpp"
#include "party/member_picker.hpp"

namespace tarno::dungeon {

/// Shows `refusal` under the message box's text for the message time, then
/// erases it with whatever stood there.
void flashRefusal(Walk& w, const std::string& refusal);

/// Puts `refusal` where the picker's question and back button stand for the
/// message time, then draws those two again; the member buttons stay.
void refuseInPicker(Walk& w, const std::string& refusal, const party::Picker& picker);

}  // namespace tarno::dungeon

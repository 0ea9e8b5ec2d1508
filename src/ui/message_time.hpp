/// The message-time dialogs: a question, the current setting, a scale of
/// boxes 0-99 and a box "無限", chosen by a click or a digit key. The choice
/// goes into the message time (`pb::kMessageTime`): 0, 100 × the scale value,
/// or 10000 for "無限"; the keys 1-8 pick the squares 1, 4, ... 64 and 9 picks
/// "無限". There is no way out without a choice. Afterwards the dialog's area
/// is blank, the text colour is 6 and the click event is off; the caller
/// draws its own screen again.
#pragma once

#include "core/context.hpp"

namespace tarno::ui {

/// The battle's dialog, over the pixel band y 100-285.
void chooseMessageTimeInBattle(Context& ctx);

/// The dialog of the dungeon entry and of the settings, over the lower
/// screen from text row 8.
void chooseMessageTime(Context& ctx);

}  // namespace tarno::ui

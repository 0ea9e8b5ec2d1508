/// The rules of the text, riddle and picture squares: which facings see a
/// square's text or picture, whether the party carries an item, how a floor
/// text is placed and how a riddle's answer is judged.
#pragma once

#include <string>
#include <string_view>

#include "data/tables.hpp"

namespace tarno::dungeon {

/// Whether a party facing `facing` (0 north ... 3 west) is shown a square
/// with facing code `code` as the map editor stores it (0 every direction,
/// 1-14 its combinations); a code of 15 or more refuses no facing.
bool facingAccepted(int code, int facing);

/// Whether any member, in any condition, carries item `item` in one of the
/// scenario's item slots, whatever its marks; item 0 is an empty slot.
bool partyCarries(const data::Tables& t, int item);

/// The column a floor text starts in, centred on its last non-blank byte.
int floorTextColumn(std::string_view shown);

/// A typed answer is right when, at every position of the stored answer
/// that is not a blank, the typed line has the same byte; positions never
/// shift and bytes past the stored answer's 28 are not looked at.
bool riddleAnswered(std::string_view stored, std::string_view typed);

}  // namespace tarno::dungeon

/// The floor change: whenever the party arrives on a dungeon floor, that
/// floor is decoded afresh from the store of all floors into the current
/// floor (`FloorMap`, `FloorSettings`, `FloorTexts`, `RoomMarks`), which
/// also undoes whatever play changed on it since the last visit. A move to a
/// floor that had no file at load time offers to save and ends the program.
#pragma once

#include <string>

#include "core/context.hpp"

namespace tarno::load {

enum class FloorChange {
  Entered,     ///< the current floor is the destination floor
  EndProgram,  ///< the floor has no data: the run ends now, with no exit screen
};

/// Changes to the party's floor (floor 1-30). `pb::kCharacter` above 999
/// marks the dungeon's entry call, which shows no message and does not offer
/// the missing-floor question; a floor without data then comes out as empty
/// squares. `pb::kTravelSpell` = 1 puts the message on the spell screen's
/// row 18. Identification effects of duration code 1 or 2 and a map view
/// (`pb::kViewMode`) below 3 end.
FloorChange changeFloor(Context& ctx);

/// Decodes floor index `f` (0-29) of the store into the current floor and
/// copies each square's layer 3 into `RoomMarks`. Layers 4-7 and the texts
/// take a stored 0 as nothing stored.
void decodeStoredFloor(data::Tables& t, int f);

extern const std::string kMovingLine;       ///< "別の階へ移動しています"
extern const std::string kNoMapFileLine;    ///< "移動先のマップデータファイルがありません"

}  // namespace tarno::load

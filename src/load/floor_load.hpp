/// The last step of the set-up for play: every floor file of the scenario
/// read as stored into the store of all floors, with a progress line per
/// floor; the list of floors that are missing or in the older format; and
/// the hand-over to the town hub, or in test play to the dungeon.
#pragma once

#include <string>

#include "core/context.hpp"
#include "load/load_run.hpp"

namespace tarno::load {

/// Reads floors 1 to the dungeon's depth into the store (a missing floor is
/// marked, a short format-2 file kept as far as it goes; a short format-1
/// file is an error that travels on), lists the floors not read in format 2,
/// marks the tables as set up (`pb::kTablesPrepared`), turns an editor's test
/// play (`pb::kTestPlayState` = 1) into test play with the 3D view, clears
/// the file phase, and waits for a key or click unless test play goes on
/// in the dungeon (the party stands on a floor): the load is then ready.
LoadStep loadFloors(Context& ctx, LoadRun& run);

/// The progress line of floor `floor`: "ただいま 地下 n 階　ＭＡＰ ＤＡＴＡ 読み込み中".
std::string floorProgressLine(int floor);

/// The list line of floor `floor` for `FloorFileState` `state` (0 or 1).
std::string floorListLine(int floor, int state);

}  // namespace tarno::load

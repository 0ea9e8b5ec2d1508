/// Filling the store of all floors when a scenario is loaded for play: every
/// floor file of the scenario is read as stored (still scrambled) into its
/// floor of `AllFloorsStore`, `FloorFileKeys`, `StoredFloorTexts` and
/// `StoredFloorSettings`, and `FloorFileState` tells what was found. The
/// screens around it (progress line, list of missing floors) are the
/// loader's.
#pragma once

#include <string_view>

#include "data/tables.hpp"

namespace tarno::platform {
class FileSystem;
}

namespace tarno::data::files {

/// `FloorFileState` values.
inline constexpr int kNoFloorFile = 0;
inline constexpr int kOlderFloorFile = 1;  ///< format 1, or a format-2 file cut within its first seven blocks
inline constexpr int kFullFloorFile = 2;

/// Reads floor `floor` (1-30) into the store: its entries are set to 0
/// first; "F2.DAT" is read whole or up to its end, else "F.DAT" whole
/// (error 54 when it is cut short), else the floor is marked missing
/// (`StoredFloorSettings` element 4 = 1). Sets `FileLoadPhase` (2 or 3) and
/// `FloorFileState`. Other errors travel on.
void loadStoredFloor(platform::FileSystem& files, Tables& tables, std::string_view slot, int floor);

/// Reads floors 1 to `floorCount` into the store, one after the other.
void loadFloorStore(platform::FileSystem& files, Tables& tables, std::string_view slot, int floorCount);

}  // namespace tarno::data::files

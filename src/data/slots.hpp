/// The 36 scenario slots and the names of a slot's files. Slots 0-8 are
/// named "1"-"9", slots 9-34 "A"-"Z"; slot 35 has the empty name, so its
/// files begin with "-". Every file of a slot is its name (the slot
/// character) followed by a suffix; format 2 names end in "2.DAT", format 1
/// names in ".DAT". The files lie in the program's folder.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarno::platform {
class FileSystem;
}

namespace tarno::data {

struct Tables;

inline constexpr int kNamelessSlot = 35;

/// The slot character of slot 0-35 ("" for slot 35). Error 5 for another.
std::string slotCharacter(int slot);
/// The slot whose character this is, if any ("" gives 35).
std::optional<int> slotOfCharacter(std::string_view character);

/// File names of the slot with character `slot`, in format 1 or 2 (error 5
/// for another format).
std::string systemFileName(std::string_view slot, int format);
std::string userFileName(std::string_view slot, int format);
/// The file of floor 1-30 (error 5 for another), its number in upper-case
/// hexadecimal without leading zero: floor 30 of slot "1" in format 1 is
/// "1-1EF.DAT".
std::string floorFileName(std::string_view slot, int floor, int format);
/// The picture shown while the slot's scenario loads (both formats).
std::string titlePictureName(std::string_view slot);

/// Fills `SlotFormats` for every slot: 2 when its format-2 system file
/// opens, else 1 when its format-1 system file opens, else 0. Each file is
/// opened on the file channel and closed at once; only the system file
/// tells whether a slot holds a scenario. A save the program was killed in
/// is mended first, so that each slot holds a whole pair.
void probeSlotFormats(platform::FileSystem& files, Tables& tables);

}  // namespace tarno::data

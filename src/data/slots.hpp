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

/// The `SlotFormats` value of a slot whose system file stands but is not
/// read: a file of a pair that another user's interrupted save left torn,
/// or a link this program does not follow. It is neither a format nor an
/// empty slot: the slot is offered neither to play or modify nor for a new
/// scenario.
inline constexpr int kSlotNotAvailable = -1;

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
/// is mended first, so that each slot holds a whole pair. Where the system
/// file of the format looked at is left out (`platform::Presence::LeftOut`)
/// the slot is `kSlotNotAvailable`, and its format-1 file is not looked at.
void probeSlotFormats(platform::FileSystem& files, Tables& tables);

/// The `SlotFormats` value of the slot with character `slot` alone, as
/// `probeSlotFormats` tells it (error 55 with a file open), for a tool that
/// reads or writes that one slot.
int slotFormat(platform::FileSystem& files, std::string_view slot);

/// The format (1 or 2) of the scenario in `slot` that this program may
/// read; 0 for an empty slot and for one not available.
int scenarioFormatOf(const Tables& tables, int slot);
/// Whether nothing stands in `slot`, so that a new scenario may take it.
bool slotIsFree(const Tables& tables, int slot);
/// Whether `slot` holds a scenario this program does not read.
bool slotNotAvailable(const Tables& tables, int slot);

}  // namespace tarno::data

/// The one pair of files a save replaces together: a scenario slot's system file and user file, `N-S2.DAT` and
/// `N-C2.DAT` (N is the slot's character, 1-9 or A-Z, or nothing for the last slot), in any case. A journal that names
/// anything else is no save's of this program.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tarno::platform {

/// The slot of `name` where it is one file of a slot's pair: its character in upper case, '\0' for the last slot.
std::optional<char> slotOf(std::string_view name);
/// Whether `name` is a slot's file, in any case: of its pair in either format ("1-S.DAT"), or a floor's ("1-1EF2.DAT").
bool slotFile(std::string_view name);
/// Whether `a` and `b` are the system file and the user file of one slot, in either order.
bool slotPair(std::string_view a, std::string_view b);
/// The names of the system file and the user file of `slot`, as the program asks for them.
std::array<std::string, 2> pairOf(char slot);
/// The name of `pairFile`, a file of a slot's pair in any case, as the program asks for it.
std::string programsName(std::string pairFile);

}  // namespace tarno::platform

/// The one pair of files a save replaces together: a scenario slot's system file and user file, `N-S2.DAT` and
/// `N-C2.DAT` (N is the slot's character, 1-9 or A-Z, or nothing for the last slot), in any case. A journal that names
/// anything else is no save's of this program.
#pragma once

#include <string_view>

namespace tarno::platform {

/// Whether `a` and `b` are the system file and the user file of one slot, in either order.
bool slotPair(std::string_view a, std::string_view b);
/// Whether `name` is one file of a slot's pair.
bool slotPairFile(std::string_view name);
/// Whether `a` and `b` are files of one slot's pair, of either kind.
bool sameSlot(std::string_view a, std::string_view b);

}  // namespace tarno::platform

/// The sound-set prefix (`FilePrefix` 2) taken apart: a folder part (empty,
/// a drive's root "X:\", or a drive and folders ending in "\") and the slot
/// character of the sound set, absent for the set with the empty name. The
/// slot character is absent exactly when the prefix is empty or ends in "\".
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarno::ui::settings {

/// The prefix without its slot character.
std::string folderPart(std::string_view prefix);

/// The prefix's slot character, or "" when it has none.
std::string slotPart(std::string_view prefix);

/// The prefix for a folder typed below the root of `drive`: the drive, ":\",
/// the typed name with each "/" made a "\", then "\" and the slot character
/// `slot`. Blanks and quotes stay part of the name; an empty name gives the
/// drive's root with a doubled separator. Nothing when the name holds a
/// control code or one of < > : | ? * (which no folder name may hold, and
/// which a file search would take as wildcards), or when a music file name
/// under the prefix would be longer than the 260 bytes a file search takes.
std::optional<std::string> typedFolderPrefix(char drive, std::string_view typed, std::string_view slot);

}  // namespace tarno::ui::settings

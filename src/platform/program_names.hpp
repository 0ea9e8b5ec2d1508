/// The names the program writes (CP932, "\" separators, an optional drive
/// letter), taken apart and matched to a folder's entries whatever their
/// case.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder/held_folder.hpp"

namespace tarno::platform {

/// A program name taken apart: its drive letter (upper case) if it has one and
/// its folder and file components in UTF-8, with "." dropped and ".." applied.
struct ProgramName {
  std::optional<char> drive;
  std::vector<std::string> parts;
};

ProgramName parseName(std::string_view name);

/// Whether two names are the same, ASCII letters' case aside.
bool sameIgnoringCase(std::string_view a, std::string_view b);

/// The entry of `folder` named `part` whatever its case: the exact name when
/// it is there, else the first in byte order. Only folders or only regular
/// files are considered, as asked, and links, which are not followed here:
/// the walk that goes on from the name judges where one leads.
std::optional<std::string> matchEntry(const HeldFolder& folder, const std::string& part, bool wantFolder);

}  // namespace tarno::platform

/// The names the program writes (CP932, "\" separators, an optional drive letter), taken apart; a folder's entries are
/// matched to them whatever their case by `matchEntry` (folder/name_match.hpp).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarno::platform {

/// A program name taken apart: its drive letter (upper case) if it has one and its folder and file components in UTF-8,
/// with "." dropped and ".." applied.
struct ProgramName {
  std::optional<char> drive;
  std::vector<std::string> parts;
};

ProgramName parseName(std::string_view name);

}  // namespace tarno::platform

/// The folder a tool's --dir names: walked to as every path a user types
/// is (link_walk.hpp), then held and put right as at any start of the
/// program, before the tool reads or changes anything in it.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/folder/folder_lock.hpp"

namespace tarno::tools {

/// Exit status of a tool that runs nothing: another program holds its
/// folder.
inline constexpr int kFolderInUseExit = 3;

/// The hold of the tool `tool` on the folder `dir`, its lines (what keeps
/// the hold from guarding the folder, the journals left there) written to
/// `err`. Nothing, its one line written, where the walk comes to no folder:
/// the tool ends with status 1. Throws UsageError where no folder stands at
/// `dir`.
std::optional<platform::FolderLock> holdToolFolder(std::string_view tool, const std::string& dir, std::ostream& err);

}  // namespace tarno::tools

/// The folder a tool's --dir names: walked to as every path a user types
/// is (link_walk.hpp), then held and put right as at any start of the
/// program, before the tool reads or changes anything in it.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

#include "platform/folder/folder_lock.hpp"

namespace tarno::platform {
class FileSystem;
}

namespace tarno::tools {

/// Exit status of a tool that runs nothing: another program holds its
/// folder.
inline constexpr int kFolderInUseExit = 3;

/// A tool's folder: the hold on it, or the status the tool ends with.
struct ToolFolder {
  std::optional<platform::FolderLock> hold;
  int exit = 0;
};

/// The hold of the tool `tool` on the folder `dir`, its lines (what keeps
/// the hold from guarding the folder, the journals left there) written to
/// `err`. No hold, its one line written, where the tool cannot go on: status
/// 2 where no folder stands at `dir`, 1 where the walk comes to no folder, 3
/// where another program holds it.
ToolFolder holdToolFolder(std::string_view tool, const std::string& dir, std::ostream& err);

/// Whether the tool `tool` may read or write the slot `slot`: not where the
/// slot grid leaves it out (`data::slotFormat`), which its one line then
/// says after the line that says why. The file system's lines go to `err`.
bool slotAvailable(std::string_view tool, platform::FileSystem& files, const std::string& slot, std::ostream& err);

}  // namespace tarno::tools

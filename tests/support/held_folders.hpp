/// A test's folder reached and held as the program reaches and holds its
/// own: walked to as a path a user typed (link_walk.hpp), then held as at a
/// start (folder_lock.hpp).
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/folder/folder_lock.hpp"
#include "platform/folder/held_folder.hpp"
#include "platform/folder/host_entry.hpp"
#include "platform/folder/link_walk.hpp"

namespace tarno::test {

/// The folder at `path`; throws where the walk comes to none.
inline platform::HeldFolder reachFolder(const std::filesystem::path& path) {
  std::optional<platform::HeldFolder> folder = platform::followTypedFolder(path.string(), platform::effectiveUser()).folder;
  if (!folder) throw std::runtime_error("no folder reached at " + path.string());
  return std::move(*folder);
}

/// The hold a start of the program takes on the folder at `path`, its
/// journals put right. A file system made from it and let go of it keeps
/// the folder without the lock, so that the test may hold it again.
inline platform::FolderLock holdFolder(const std::filesystem::path& path) {
  return platform::FolderLock(reachFolder(path));
}

}  // namespace tarno::test

/// The file open on the file channel, shared by the channel (files.cpp) and the saves (file_saves.cpp).
#pragma once

#include "platform/files.hpp"

namespace tarno::platform {

struct FileSystem::Open {
  bool input = false;
  /// The whole input file, or the output written so far.
  std::string bytes;
  std::size_t position = 0;
  /// Where reading lines stops: before a final end-of-file mark.
  std::size_t lineEnd = 0;
  /// The folder of the file an output replaces and its name there, and the folder and the name it was opened by (the
  /// same, unless that name is a link to it).
  std::optional<HeldFolder> folder;
  std::string target;
  std::optional<HeldFolder> namedFolder;
  std::string named;
  /// Set by the failing-output hook: the closing fails.
  bool failAtClose = false;
  /// The file an output replaces, whose permissions, group and owner the new one keeps.
  std::optional<HostEntry> replaced;
};

}  // namespace tarno::platform

/// A file a user names to a tool by its path (a script, a picture, a log): reached by the walk of a typed path
/// (link_walk.hpp), and judged on what the walk found there, never through a link at its name: a regular file may be
/// opened, and a FIFO, pipe or device only where it is this user's or root's, so that no other user's FIFO keeps the
/// tool waiting and no other user's terminal is read. Only then is it opened by its last name in the folder the walk
/// holds, without waiting, and kept only where it is the file judged; a FIFO then waits for its other end. No name
/// needs /proc but the host's own links (/dev/fd/N).
#pragma once

#include <optional>
#include <string>

#include "platform/folder/host_entry.hpp"
#include "platform/folder/link_walk.hpp"

namespace tarno::platform {

/// Where a path a user named leads, and what stands there.
struct NamedFile {
  NameEnd end;
  /// What the host says of it (of the file a host's own link leads to); not present where nothing stands there.
  HostEntry file;
};

/// Where `path` leads for this user; nothing where the walk refused it or came no further, or it ends in a folder.
std::optional<NamedFile> reachNamedFile(const std::string& path);
/// The same for `name` in `folder`, a folder a typed path led to.
std::optional<NamedFile> reachNamedFile(const HeldFolder& folder, const std::string& name);

/// Opens what `named` found with `flags` (an access mode and more), never as the process's terminal, waiting as a FIFO
/// does for its other end; -1, with `errno`, where nothing stands there, it may not be opened or it is gone from there.
int openNamedFile(const NamedFile& named, int flags);

/// The whole of the file at `path`, as a tool reads a file a user named; nothing where it cannot be reached or read.
std::optional<std::string> readNamedFile(const std::string& path);

}  // namespace tarno::platform

/// A file a user names to a tool by its path (a script, a picture, a log): reached by the walk of a typed path
/// (link_walk.hpp), and judged on what stands there before anything can wait on it.
///
/// What stands at the path's end is held first as a path only, never through a link at its name: that never waits,
/// never opens a device and never makes a terminal the tool's own. On that descriptor it is judged: a regular file may
/// be opened, and a FIFO, pipe or device only where it is this user's or root's, so that no other user's FIFO keeps the
/// tool waiting and no other user's terminal is read. Only then is it opened, through the host's own link to that
/// descriptor (/proc/self/fd), so that the file opened is the one judged; it waits there as a FIFO waits for its other
/// end.
#pragma once

#include <optional>
#include <string>

#include "platform/folder/file_bytes.hpp"
#include "platform/folder/host_entry.hpp"
#include "platform/folder/link_walk.hpp"

namespace tarno::platform {

/// Where a path a user named leads, and what stands there.
struct NamedFile {
  NameEnd end;
  /// What stands at the end, held as a path only; none where nothing does.
  UniqueFd place;
  /// What the host says of it.
  HostEntry file;
};

/// Where `path` leads for this user; nothing where the walk refused it or came no further, where it ends in a folder,
/// or where what stands there cannot be held.
std::optional<NamedFile> reachNamedFile(const std::string& path);
/// The same for `name` in `folder`, a folder a typed path led to.
std::optional<NamedFile> reachNamedFile(const HeldFolder& folder, const std::string& name);

/// Opens what `named` holds with `flags` (an access mode and more), never as the process's terminal, waiting as a FIFO
/// does for its other end; -1, with `errno`, where nothing stands there or it may not be opened.
int openNamedFile(const NamedFile& named, int flags);

/// The whole of the file at `path`, read to its end as a tool reads a file a user named; nothing where it cannot be
/// reached, opened or read.
std::optional<std::string> readNamedFile(const std::string& path);

}  // namespace tarno::platform

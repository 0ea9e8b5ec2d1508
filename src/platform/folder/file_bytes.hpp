/// A regular file opened in a held folder, and whole reads and writes of an open file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/folder/held_folder.hpp"
#include "platform/folder/host_entry.hpp"
#include "platform/folder/unique_fd.hpp"

namespace tarno::platform {

/// The regular file at `name` in `folder`, opened with `flags` (an access mode) as every file the program reads or
/// saves is opened: never through a link, never as the process's terminal, never waiting on a FIFO, and checked as a
/// regular file on the descriptor that was opened. -1 otherwise, with `errno` ENOENT when nothing stands there, EEXIST
/// when something that is not a regular file does, and the host's error when it may not be opened. `opened`, where
/// given, gets what the host says of the file opened.
int openRegularFile(const HeldFolder& folder, const std::string& name, int flags, HostEntry* opened = nullptr);

/// No bound on a file's size.
inline constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1);

/// How a whole file read ended.
enum class WholeFile { Read, TooLarge, Unreadable };
/// Reads the open file `fd` whole, from where it stands, into `bytes`. A file of more than `largest` bytes is refused
/// without reading past that bound (nothing of it kept), as is one that cannot be read or is not a regular file.
WholeFile readWholeFile(int fd, std::string& bytes, std::size_t largest);

/// Writes all of `bytes` to the open file `fd`; false where a write failed.
bool writeAll(int fd, std::string_view bytes);

}  // namespace tarno::platform

/// Open files and their bytes: a descriptor that closes itself, a regular file opened in a held folder, and whole reads
/// and writes of one.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "platform/folder/held_folder.hpp"
#include "platform/folder/host_entry.hpp"

namespace tarno::platform {

/// A descriptor of an open file, closed when it goes.
class UniqueFd {
 public:
  UniqueFd() = default;
  explicit UniqueFd(int fd) : fd_(fd) {}
  UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  UniqueFd& operator=(UniqueFd&& other) noexcept {
    std::swap(fd_, other.fd_);
    return *this;
  }
  UniqueFd(const UniqueFd&) = delete;
  UniqueFd& operator=(const UniqueFd&) = delete;
  ~UniqueFd();

  int get() const { return fd_; }
  explicit operator bool() const { return fd_ >= 0; }
  /// Gives the descriptor up to the caller, who closes it.
  int release() { return std::exchange(fd_, -1); }

 private:
  int fd_ = -1;
};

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

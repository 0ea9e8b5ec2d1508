#include "platform/folder/file_bytes.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

namespace tarno::platform {

int openRegularFile(const HeldFolder& folder, const std::string& name, int flags, HostEntry* opened) {
  UniqueFd fd(folder.openAt(name, flags | O_NONBLOCK));
  const std::optional<HostEntry> file = fd ? entryOfOpenFile(fd.get()) : std::nullopt;
  if (file && file->regular && opened != nullptr) *opened = *file;
  if (file && file->regular) return fd.release();
  // A link at the name is no file to open, nor is anything else that is not a regular file.
  if (fd || errno == ELOOP) errno = EEXIST;
  return -1;
}

bool writeAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

WholeFile readWholeFile(int fd, std::string& bytes, std::size_t largest) {
  bytes.clear();
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) return WholeFile::Unreadable;
  if (static_cast<std::uintmax_t>(st.st_size) > largest) return WholeFile::TooLarge;
  // One byte more than the file holds, so that the read that finds its end needs no larger buffer; a file that grows
  // meanwhile is read on only up to one byte past the bound.
  bytes.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t filled = 0;
  WholeFile result = WholeFile::Read;
  for (;;) {
    if (filled > largest) {
      result = WholeFile::TooLarge;
      break;
    }
    // Room for at most one byte past the bound.
    const std::size_t room = largest - filled;
    if (filled == bytes.size()) bytes.resize(bytes.size() + (room >= 4096 ? 4096 : room + 1));
    const ssize_t got = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      if (got < 0) result = WholeFile::Unreadable;
      break;
    }
    filled += static_cast<std::size_t>(got);
    // A regular file gives less than asked only at its end.
    if (filled < bytes.size()) break;
  }
  if (result == WholeFile::Read) {
    bytes.resize(filled);
  } else {
    std::string().swap(bytes);
  }
  return result;
}

}  // namespace tarno::platform

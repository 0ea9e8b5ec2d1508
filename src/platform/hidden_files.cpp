/*
 * Makes and reads the names of a save's hidden files, and opens files in a folder without being
 * led astray by what stands at the name. The process id goes into each hidden name when it is made
 * and is parsed back out to tell whose file it is. The parsers return views into the name they
 * were given, so that name must outlive the result.
 */
#include "platform/hidden_files.hpp"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace tarno::platform {

namespace {

// Ten digits are as many as the largest 32-bit id, 2147483647, has.
bool allDigits(std::string_view text) {
  return !text.empty() && text.size() <= 10 && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

pid_t ownProcessId() {
  // The first call also registers a handler that runs in a forked child, where the kept id would
  // otherwise still be the parent's.
  static pid_t id = [] {
    ::pthread_atfork(nullptr, nullptr, [] { id = ::getpid(); });
    return ::getpid();
  }();
  return id;
}

std::string hiddenStem(const std::string& name, std::string_view kind) {
  // Built by appending to one string, as GCC 12 takes `"." + name` for an
  // overlapping copy (-Wrestrict).
  return std::string(1, '.').append(name).append(kind).append(std::to_string(ownProcessId())).append("-");
}

std::optional<std::string_view> hiddenSavePid(std::string_view name) {
  if (name.empty() || name.front() != '.') return std::nullopt;
  for (const std::string_view mark : {kKeptMark, kTemporaryMark}) {
    // The last mark counts, as the file's own name may hold one: ".a.old-1.txt.tmp-12-3" fails as
    // a kept file, since "1.txt.tmp" is no number, and then gives 12 as a temporary one.
    const std::size_t at = name.rfind(mark);
    if (at == std::string_view::npos || at == 0) continue;
    const std::string_view rest = name.substr(at + mark.size());
    const std::size_t dash = rest.find('-');
    if (dash == std::string_view::npos || !allDigits(rest.substr(0, dash)) || !allDigits(rest.substr(dash + 1))) {
      continue;
    }
    return rest.substr(0, dash);
  }
  return std::nullopt;
}

std::optional<std::string_view> idAfter(std::string_view name, std::string_view stem) {
  if (!name.starts_with(stem) || !allDigits(name.substr(stem.size()))) return std::nullopt;
  return name.substr(stem.size());
}

bool hiddenNameOf(const std::string& target, const std::string& name, std::string_view mark, std::string_view id) {
  const std::string stem = std::string(1, '.').append(target).append(mark).append(id).append("-");
  // The stem alone is not enough: ".a.old-12-3.tmp-7-1" starts with ".a.old-12-" but is process
  // 7's temporary file for ".a.old-12-3".
  return name.starts_with(stem) && hiddenSavePid(name) == id;
}

std::string ownerLockName(std::string_view pid) { return std::string(kOwnerStem).append(pid); }

int openRegularFile(const HeldFolder& folder, const std::string& name, int flags) {
  const std::optional<HostEntry> seen = folder.look(name);
  if (!seen) return -1;
  if (!seen->present) {
    errno = ENOENT;
    return -1;
  }
  if (!seen->regular) {
    errno = EEXIST;
    return -1;
  }
  // A FIFO may take the name after the look; without O_NONBLOCK the open could then wait for its
  // other end.
  const int fd = folder.openAt(name, flags | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ELOOP) errno = EEXIST;  // a link took the name meanwhile
    return -1;
  }
  struct stat opened {};
  // Device and inode together show that the open file is the one looked at, not another put there
  // in between.
  if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_dev == seen->device &&
      opened.st_ino == seen->inode) {
    return fd;
  }
  ::close(fd);
  // Set after the close, which may change errno itself.
  errno = EAGAIN;
  return -1;
}

}  // namespace tarno::platform

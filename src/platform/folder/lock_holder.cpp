#include "platform/folder/lock_holder.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <vector>

namespace tarno::platform {

namespace {

/// The words of `line`, split at spaces.
std::vector<std::string_view> wordsOf(std::string_view line) {
  std::vector<std::string_view> words;
  for (std::size_t at = 0; at < line.size();) {
    const std::size_t start = line.find_first_not_of(" \t", at);
    if (start == std::string_view::npos) break;
    const std::size_t end = std::min(line.find_first_of(" \t", start), line.size());
    words.push_back(line.substr(start, end - start));
    at = end;
  }
  return words;
}

/// `word` as a whole number in `base`; nothing where it is not one.
template <typename Number>
std::optional<Number> numberOf(std::string_view word, int base = 10) {
  Number value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  if (error != std::errc() || end != word.data() + word.size() || word.empty()) return std::nullopt;
  return value;
}

/// Whether `word`, "MAJOR:MINOR:INODE" with the device's numbers in hex,
/// names the file `inode` of the device `major`:`minor`.
bool namesFile(std::string_view word, unsigned major, unsigned minor, ino_t inode) {
  const std::size_t first = word.find(':');
  const std::size_t second = first == std::string_view::npos ? first : word.find(':', first + 1);
  if (second == std::string_view::npos) return false;
  return numberOf<unsigned>(word.substr(0, first), 16) == major &&
         numberOf<unsigned>(word.substr(first + 1, second - first - 1), 16) == minor &&
         numberOf<ino_t>(word.substr(second + 1)) == inode;
}

/// The whole of /proc/locks; nothing where it cannot be read.
std::optional<std::string> procLocks() {
  const int fd = ::open("/proc/locks", O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return std::nullopt;
  std::string text;
  char block[8192];
  ssize_t got = 0;
  while ((got = ::read(fd, block, sizeof block)) > 0) text.append(block, static_cast<std::size_t>(got));
  ::close(fd);
  if (got < 0) return std::nullopt;
  return text;
}

}  // namespace

std::optional<pid_t> flockHolderIn(std::string_view locks, unsigned major, unsigned minor, ino_t inode) {
  for (std::size_t at = 0; at < locks.size();) {
    std::size_t end = locks.find('\n', at);
    if (end == std::string_view::npos) end = locks.size();
    const std::vector<std::string_view> words = wordsOf(locks.substr(at, end - at));
    at = end + 1;
    // "N: FLOCK ADVISORY WRITE PID MAJOR:MINOR:INODE START END"; a waiter's
    // line has "->" before its kind.
    if (words.size() < 6 || words[1] != "FLOCK") continue;
    for (std::size_t w = 3; w < words.size(); ++w) {
      if (!namesFile(words[w], major, minor, inode)) continue;
      // A lock whose process has ended, or that another pid namespace
      // holds, shows 0 or -1.
      const std::optional<pid_t> pid = numberOf<pid_t>(words[w - 1]);
      if (pid && *pid > 0) return pid;
      break;
    }
  }
  return std::nullopt;
}

std::optional<LockHolder> flockHolder(const HostEntry& file) {
  const std::optional<std::string> locks = procLocks();
  if (!locks) return std::nullopt;
  const std::optional<pid_t> pid = flockHolderIn(*locks, major(file.device), minor(file.device), file.inode);
  if (!pid) return std::nullopt;
  struct stat process {};
  if (::stat(("/proc/" + std::to_string(*pid)).c_str(), &process) != 0) return std::nullopt;
  return LockHolder{*pid, userName(process.st_uid)};
}

}  // namespace tarno::platform

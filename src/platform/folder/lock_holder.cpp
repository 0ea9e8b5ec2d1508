#include "platform/folder/lock_holder.hpp"

#include <fcntl.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <vector>

#include "core/printable.hpp"
#include "platform/folder/file_bytes.hpp"
#include "platform/folder/held_folder.hpp"

namespace tarno::platform {

namespace {

/// The most read of /proc/locks, which lists every lock on the host.
constexpr std::size_t kLocksBound = std::size_t{1} << 20;
/// The most read of a process's status or of a descriptor's fdinfo: the lines looked for come first (a `flock` before
/// any other lock).
constexpr std::size_t kEntryBound = 4096;

/// The lines of `text`, without their ends.
std::vector<std::string_view> linesOf(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.push_back(text.substr(at, end - at));
    at = end + 1;
  }
  return lines;
}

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

/// Whether `word`, "MAJOR:MINOR:INODE" with the device's numbers in hex, names the file `inode` of the device
/// `major`:`minor`.
bool namesFile(std::string_view word, unsigned major, unsigned minor, ino_t inode) {
  const std::size_t first = word.find(':');
  const std::size_t second = first == std::string_view::npos ? first : word.find(':', first + 1);
  if (second == std::string_view::npos) return false;
  return numberOf<unsigned>(word.substr(0, first), 16) == major &&
         numberOf<unsigned>(word.substr(first + 1, second - first - 1), 16) == minor &&
         numberOf<ino_t>(word.substr(second + 1)) == inode;
}

/// The process that `line`, a line of /proc/locks, says took a `flock` on the file `inode` of the device
/// `major`:`minor`, as the line gives it: 0 or -1 where the reader cannot see it (it has ended, or another pid
/// namespace holds it). Nothing where the line tells of another file or another kind of lock, or of a process only
/// waiting for it.
std::optional<pid_t> flockTakerIn(std::string_view line, unsigned major, unsigned minor, ino_t inode) {
  // "N: FLOCK ADVISORY WRITE PID MAJOR:MINOR:INODE START END"; a waiter's line has "->" before its kind.
  const std::vector<std::string_view> words = wordsOf(line);
  if (words.size() < 6 || words[1] != "FLOCK") return std::nullopt;
  for (std::size_t w = 3; w < words.size(); ++w) {
    if (namesFile(words[w], major, minor, inode)) return numberOf<pid_t>(words[w - 1]);
  }
  return std::nullopt;
}

/// The whole lines among the first `bound` bytes of the file `name` in `folder`. Nothing where it cannot be opened or
/// read, with `errno` telling why.
std::optional<std::string> headOf(const HeldFolder& folder, const std::string& name, std::size_t bound) {
  const UniqueFd fd(folder.openAt(name, O_RDONLY));
  if (!fd) return std::nullopt;
  // One byte past the bound tells whether the last line read is whole.
  std::string text(bound + 1, '\0');
  std::size_t filled = 0;
  while (filled < text.size()) {
    const ssize_t got = ::read(fd.get(), text.data() + filled, text.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  // Where none of its lines is whole, npos + 1 keeps nothing.
  if (filled > bound) filled = text.rfind('\n', bound - 1) + 1;
  text.resize(filled);
  return text;
}

/// Whether `error` is the host refusing this user a look into a process.
bool refusedLook(int error) { return error == EACCES || error == EPERM; }

/// What a look into a process's descriptors found.
enum class Holding { Holds, HoldsNot, Hidden };

/// Whether the process whose /proc entry is `process` holds a `flock` on `file` now: a `lock:` line of one of its
/// descriptors names the file. A process that has ended holds nothing; Hidden where the host does not let this user
/// look into its descriptors.
Holding holdingOf(const HeldFolder& process, const HostEntry& file) {
  // folderAt holds a folder without reading it, which the host lets anyone do: opening it to read is what asks whether
  // this user may look.
  if (const UniqueFd readable(process.openAt("fdinfo", O_RDONLY | O_DIRECTORY)); !readable) {
    return refusedLook(errno) ? Holding::Hidden : Holding::HoldsNot;
  }
  const std::optional<HeldFolder> descriptors = process.folderAt("fdinfo");
  if (!descriptors) return Holding::HoldsNot;
  for (const std::string& name : descriptors->names()) {
    const std::optional<std::string> info = headOf(*descriptors, name, kEntryBound);
    if (!info) {
      if (refusedLook(errno)) return Holding::Hidden;
      continue;
    }
    for (const std::string_view line : linesOf(*info)) {
      constexpr std::string_view kLock = "lock:";
      if (line.starts_with(kLock) &&
          flockTakerIn(line.substr(kLock.size()), major(file.device), minor(file.device), file.inode)) {
        return Holding::Holds;
      }
    }
  }
  return Holding::HoldsNot;
}

/// Process `pid`, whose /proc entry is `process`, named with its real user: the first number of its status's `Uid:`
/// line, which a set-user-id program does not change. Nothing where it has ended.
std::optional<LockHolder> namedHolder(pid_t pid, const HeldFolder& process) {
  const std::optional<std::string> status = headOf(process, "status", kEntryBound);
  if (!status) return std::nullopt;
  for (const std::string_view line : linesOf(*status)) {
    const std::vector<std::string_view> words = wordsOf(line);
    if (words.size() < 2 || words[0] != "Uid:") continue;
    const std::optional<uid_t> user = numberOf<uid_t>(words[1]);
    if (!user) break;
    return LockHolder{pid, userName(*user)};
  }
  return std::nullopt;
}

}  // namespace

std::optional<pid_t> flockHolderIn(std::string_view locks, unsigned major, unsigned minor, ino_t inode) {
  for (const std::string_view line : linesOf(locks)) {
    const std::optional<pid_t> pid = flockTakerIn(line, major, minor, inode);
    if (pid && *pid > 0) return pid;
  }
  return std::nullopt;
}

std::optional<LockHolder> flockHolder(const HostEntry& file) {
  const std::optional<HeldFolder> proc = HeldFolder::open(HeldFolder::Known::Proc);
  const std::optional<std::string> locks = proc ? headOf(*proc, "locks", kLocksBound) : std::nullopt;
  if (!locks) return std::nullopt;
  const std::optional<pid_t> taker = flockHolderIn(*locks, major(file.device), minor(file.device), file.inode);
  if (!taker) return std::nullopt;
  // Each look goes through the process's entry held open, which a later process given the same number does not take
  // over.
  if (const std::optional<HeldFolder> process = proc->folderAt(std::to_string(*taker))) {
    switch (holdingOf(*process, file)) {
      case Holding::Hidden:
        return LockHolder{*taker, std::nullopt};
      case Holding::Holds:
        if (std::optional<LockHolder> named = namedHolder(*taker, *process)) return named;
        break;
      case Holding::HoldsNot:
        break;
    }
  }
  // The taker has let go, or ended, and a process it passed its descriptor to, or one given that descriptor since,
  // holds the lock.
  for (const std::string& name : proc->names()) {
    const std::optional<pid_t> pid = numberOf<pid_t>(name);
    const std::optional<HeldFolder> process = pid ? proc->folderAt(name) : std::nullopt;
    if (!process || holdingOf(*process, file) != Holding::Holds) continue;
    if (std::optional<LockHolder> named = namedHolder(*pid, *process)) return named;
  }
  return std::nullopt;
}

std::string heldBy(const LockHolder& holder) {
  const std::string process = "process " + std::to_string(holder.pid);
  return holder.user ? process + " of " + printable(*holder.user) : "/proc/locks gives " + process;
}

std::string heldByInJapanese(const LockHolder& holder) {
  const std::string process = "プロセス " + std::to_string(holder.pid);
  return holder.user ? printable(*holder.user, ShownIn::Utf8) + " の" + process : "/proc/locks が示す" + process;
}

}  // namespace tarno::platform

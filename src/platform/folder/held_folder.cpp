/*
 * Performs folder operations relative to an open descriptor, so that renaming the folder or its
 * parents does not redirect them. Names pass a check that refuses slashes, then go to the host's
 * *at calls; failures are reported through errno, which callers read straight afterwards. The
 * descriptor may be one that only allows lookups, so listing, syncing and locking each open the
 * folder again for reading through ".". The lock class at the end keeps its own descriptor, apart
 * from the folder object it was made from.
 */
#include "platform/folder/held_folder.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <linux/magic.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <utility>

namespace tarno::platform {

namespace fs = std::filesystem;

namespace {

/// exFAT's mark, which older kernel headers lack.
constexpr long kExfatMagic = 0x2011BAB0;

/// Whether `name` is one name in a folder, never a path that would be looked up part by part; `errno` is EINVAL where
/// it is not.
bool oneName(const std::string& name) {
  // "a/b" and "" are refused, while ".." passes, which folderAt relies on to go up.
  if (!name.empty() && name.find('/') == std::string::npos) return true;
  errno = EINVAL;
  return false;
}

/// What the host says of `name` in `fd` with `flags`; nothing where it cannot tell. A host without the call that tells
/// the immutable mark (an old kernel, or a sandbox that forbids it) is asked the usual way.
std::optional<HostEntry> statAt(int fd, const char* name, int flags) {
  struct statx sx {};
  constexpr unsigned kAsked = STATX_TYPE | STATX_MODE | STATX_UID | STATX_GID | STATX_INO | STATX_NLINK | STATX_BTIME |
                              STATX_SIZE | STATX_CTIME;
  if (::statx(fd, name, flags, kAsked, &sx) == 0) return entryOf(sx);
  struct stat st {};
  // Only ENOSYS and EPERM lead to the second call. Any other error returns at once with errno
  // untouched, which lets look() tell a missing name from a refusal.
  if ((errno != ENOSYS && errno != EPERM) || ::fstatat(fd, name, &st, flags) != 0) return std::nullopt;
  return entryOf(st);
}

}  // namespace

HeldFolder::HeldFolder(int fd, fs::path path) : fd_(fd), path_(std::move(path)) {}

std::optional<HeldFolder> HeldFolder::open(Known which) {
  // Indexed by the enumerator's value, so the order must match: OwnDescriptors is 2 and picks
  // "/proc/self/fd".
  static constexpr const char* kPaths[] = {"/", "/proc", "/proc/self/fd"};  // as `Known` lists them
  const char* path = kPaths[static_cast<int>(which)];
  return open(path, path);
}

std::optional<HeldFolder> HeldFolder::workingDirectory(fs::path shownAs) { return open(".", std::move(shownAs)); }

std::optional<HeldFolder> HeldFolder::open(const char* path, fs::path shownAs) {
  int fd = ::open(path, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // O_PATH needs no read permission on the folder itself, so a folder that may be searched but not
  // read can still be held for lookups.
  if (fd < 0 && errno == EACCES) fd = ::open(path, O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  HeldFolder folder(fd, std::move(shownAs));
  // A folder removed since (the working directory a program was started in) is no longer there, though it opens.
  if (folder.self().names == 0) {
    errno = ENOENT;
    return std::nullopt;
  }
  return folder;
}

// The copy gets a descriptor of its own, so either object can be destroyed without closing the
// other's. F_DUPFD_CLOEXEC keeps the duplicate from leaking into programs started later.
HeldFolder::HeldFolder(const HeldFolder& other)
    : fd_(other.fd_ ? ::fcntl(other.fd_.get(), F_DUPFD_CLOEXEC, 0) : -1),
      path_(other.path_),
      renamesByLinking_(other.renamesByLinking_),
      fileSystem_(other.fileSystem_) {}

HeldFolder& HeldFolder::operator=(const HeldFolder& other) {
  // The temporary makes the duplicate, and the move assignment then takes it over, so this does
  // not call itself.
  if (this != &other) *this = HeldFolder(other);
  return *this;
}

HostEntry HeldFolder::self() const { return statAt(fd_.get(), "", AT_EMPTY_PATH).value_or(HostEntry{}); }

bool HeldFolder::sameAs(const HeldFolder& other) const { return sameFile(self(), other.self()); }

std::optional<HeldFolder::FileSystemType> HeldFolder::fileSystem() const {
  if (!fileSystem_) {
    struct statfs about {};
    if (::fstatfs(fd_.get(), &about) != 0) return std::nullopt;
    // Only a successful answer is remembered; after a failure the next call asks again.
    fileSystem_ = about.f_type;
  }
  return fileSystem_;
}

bool HeldFolder::keepsOwners() const {
  const std::optional<FileSystemType> type = fileSystem();
  // An unknown file system counts as one that keeps owners.
  return !type || (*type != MSDOS_SUPER_MAGIC && *type != kExfatMagic);
}

// An empty optional never equals a value, so a failed query gives false.
bool HeldFolder::kernelMade() const { return fileSystem() == PROC_SUPER_MAGIC; }

std::optional<HostEntry> HeldFolder::look(const std::string& name) const {
  if (!oneName(name)) return std::nullopt;
  std::optional<HostEntry> entry = statAt(fd_.get(), name.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT);
  // A missing name is an answer, the default entry; other errors, such as EACCES, give nothing.
  if (!entry && errno == ENOENT) return HostEntry{};
  return entry;
}

std::optional<HeldFolder> HeldFolder::folderAt(const std::string& name) const {
  if (!oneName(name)) return std::nullopt;
  const int fd = ::openat(fd_.get(), name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  // From "/a/b", the name "c" is shown as "/a/b/c" and ".." as "/a".
  HeldFolder reached(fd, name == ".." ? path_.parent_path() : path_ / name);
  // The cached file system type is not passed on, because another file system may be mounted at
  // that name.
  reached.renamesByLinking_ = renamesByLinking_;
  return reached;
}

std::optional<HeldFolder::Link> HeldFolder::linkAt(const std::string& name) const {
  if (!oneName(name)) return std::nullopt;
  // O_PATH with O_NOFOLLOW opens the link itself, so the owner and the text below come from one
  // link even if the name is swapped in between.
  const UniqueFd fd(::openat(fd_.get(), name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!fd) return std::nullopt;
  struct stat st {};
  std::optional<Link> link;
  if (::fstat(fd.get(), &st) == 0 && S_ISLNK(st.st_mode)) {
    // readlinkat cuts long text without saying so, so only a result shorter than the buffer is
    // known to be whole. A 5-byte target gets 6 bytes and is accepted at once; a link that reports
    // size 0 starts with 1 byte and doubles until there is room to spare.
    std::string text(static_cast<std::size_t>(st.st_size) + 1, '\0');
    for (;;) {
      const ssize_t got = ::readlinkat(fd.get(), "", text.data(), text.size());
      if (got < 0) break;
      if (static_cast<std::size_t>(got) < text.size()) {
        text.resize(static_cast<std::size_t>(got));
        link = Link{st.st_uid, std::move(text)};
        break;
      }
      text.resize(text.size() * 2);
    }
  } else {
    errno = EINVAL;
  }
  return link;
}

std::vector<std::string> HeldFolder::names() const {
  std::vector<std::string> names;
  // A fresh open also has its own read position, so each listing starts from the first entry.
  UniqueFd fd(::openat(fd_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  DIR* dir = fd ? ::fdopendir(fd.get()) : nullptr;
  if (dir == nullptr) return names;
  (void)fd.release();  // the listing closes it
  while (const dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name != "." && name != "..") names.push_back(name);
  }
  ::closedir(dir);
  return names;
}

bool HeldFolder::writable(const std::string& name) const {
  // AT_EACCESS checks with the effective user and group, the ones that real opens and writes use.
  return (name == "." || oneName(name)) && ::faccessat(fd_.get(), name.c_str(), W_OK, AT_EACCESS) == 0;
}

bool HeldFolder::searchable() const { return ::faccessat(fd_.get(), ".", X_OK, AT_EACCESS) == 0; }

bool HeldFolder::holds(const std::string& name, const HostEntry& seen) const {
  const std::optional<HostEntry> now = look(name);
  return now && sameFile(*now, seen);
}

int HeldFolder::openAt(const std::string& name, int flags, mode_t mode) const {
  if (!oneName(name)) return -1;
  return ::openat(fd_.get(), name.c_str(), flags | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, mode);
}

int HeldFolder::openThroughKernelLink(const std::string& name, int flags) const {
  // This open leaves out O_NOFOLLOW, so it is limited to folders on the proc file system, where
  // the kernel makes the links.
  if (!oneName(name) || !kernelMade()) {
    errno = EINVAL;
    return -1;
  }
  return ::openat(fd_.get(), name.c_str(), flags | O_NOCTTY | O_CLOEXEC);
}

bool HeldFolder::rename(const std::string& from, const HeldFolder& to, const std::string& toName) const {
  return oneName(from) && oneName(toName) && ::renameat(fd_.get(), from.c_str(), to.fd(), toName.c_str()) == 0;
}

bool HeldFolder::renameNoReplace(const std::string& from, const std::string& toName,
                                 const std::function<void()>& linked) const {
  if (!oneName(from) || !oneName(toName)) return false;
  if (!renamesByLinking_) {
    if (::renameat2(fd_.get(), from.c_str(), fd_.get(), toName.c_str(), RENAME_NOREPLACE) == 0) return true;
    // These two errors mean that this kind of rename is not supported, so linking is tried
    // instead. Others, such as EEXIST, are final.
    if (errno != EINVAL && errno != ENOSYS) return false;
  }
  // linkat fails with EEXIST where the new name is taken, which keeps the promise not to replace
  // anything.
  if (::linkat(fd_.get(), from.c_str(), fd_.get(), toName.c_str(), 0) != 0) {
    // A host without hard links either (an old FAT driver) cannot do it.
    if (errno == EPERM || errno == EOPNOTSUPP) errno = EINVAL;
    return false;
  }
  // At this point the file has both names; the old one goes only after the callback returns.
  if (linked) linked();
  // The file stands at its new name whatever becomes of its old one: a name left behind is a second name of it, for the
  // next recovery.
  (void)remove(from);
  return true;
}

bool HeldFolder::makeFolder(const std::string& name) const {
  return oneName(name) && ::mkdirat(fd_.get(), name.c_str(), 0777) == 0;
}

bool HeldFolder::link(const std::string& from, const std::string& toName) const {
  return oneName(from) && oneName(toName) && ::linkat(fd_.get(), from.c_str(), fd_.get(), toName.c_str(), 0) == 0;
}

bool HeldFolder::nameUnnamed(int fd, const std::string& name) const {
  if (!oneName(name)) return false;
  if (::linkat(fd, "", fd_.get(), name.c_str(), AT_EMPTY_PATH) == 0) return true;
  // ENOENT is how the host refuses an empty path to a caller not allowed to use it, so only that
  // error leads to the way through /proc. There, descriptor 7 is the link named "7", and
  // AT_SYMLINK_FOLLOW gives the new name to the file behind it rather than to the link.
  if (errno != ENOENT) return false;
  // A /proc hidden (a private mount namespace) or closed to this user refuses as the descriptor did.
  const std::optional<HeldFolder> descriptors = open(Known::OwnDescriptors);
  if (!descriptors) errno = ENOENT;
  return descriptors &&
         ::linkat(descriptors->fd(), std::to_string(fd).c_str(), fd_.get(), name.c_str(), AT_SYMLINK_FOLLOW) == 0;
}

bool HeldFolder::remove(const std::string& name) const {
  // With flags 0 unlinkat does not remove folders, so a folder at the name gives false.
  return oneName(name) && (::unlinkat(fd_.get(), name.c_str(), 0) == 0 || errno == ENOENT);
}

void HeldFolder::sync() const {
  // fsync does not work on an O_PATH descriptor, hence the separate open for reading.
  const UniqueFd fd(::openat(fd_.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd) ::fsync(fd.get());
}

std::optional<HostEntry> entryOfOpenFile(int fd) { return statAt(fd, "", AT_EMPTY_PATH); }

// flock belongs to the open file description, so a new open is needed: a duplicate of the folder's
// descriptor would share one lock with it, and a second hold in this process would not be refused.
FolderHold::FolderHold(const HeldFolder& folder) : fd_(::openat(folder.fd(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  // When the open failed the loop is skipped, and errno still holds the reason for the failure.
  int status = fd_ ? 0 : -1;
  while (fd_ && (status = ::flock(fd_.get(), LOCK_EX | LOCK_NB)) != 0 && errno == EINTR) {
  }
  if (status == 0) return;
  // Saved before the descriptor is dropped, as closing it may change errno.
  error_ = errno;
  fd_ = UniqueFd();
}

}  // namespace tarno::platform

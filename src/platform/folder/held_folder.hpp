/// A folder held open, through which every look at a name in it and every change to one goes: what was looked at is
/// what is acted on, whatever another user renames, removes or swaps on the folder's path meanwhile.
///
/// Only the last name is looked up again at each call. Between a look and an act another user may still change what
/// stands at that name, as Linux has no removal or rename that checks the file it acts on; but that needs the right to
/// write this very folder, with which they could change the name themselves, so it gains them nothing. No call follows
/// a link at the name.
#pragma once

#include <sys/types.h>
#include <sys/vfs.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/folder/host_entry.hpp"
#include "platform/folder/unique_fd.hpp"

namespace tarno::platform {

class HeldFolder {
 public:
  /// The folders a program opens by their path, as the host gives them: every other folder is reached from one of these
  /// by a walk (link_walk.hpp), so that no path another user may change leads a program into a folder.
  enum class Known {
    Root,            ///< "/"
    Proc,            ///< "/proc"
    OwnDescriptors,  ///< "/proc/self/fd"
  };
  /// Nothing where it cannot be held, with `errno` telling why.
  static std::optional<HeldFolder> open(Known which);
  /// The working directory, opened as "." and never by the path the host gives for it, which another user may have
  /// changed since the program started there; named `shownAs` in messages. Nothing where it was removed (`errno`
  /// ENOENT).
  static std::optional<HeldFolder> workingDirectory(std::filesystem::path shownAs = ".");

  HeldFolder(const HeldFolder& other);
  HeldFolder& operator=(const HeldFolder& other);
  HeldFolder(HeldFolder&& other) noexcept = default;
  HeldFolder& operator=(HeldFolder&& other) noexcept = default;

  /// The path it was reached by, for messages and nothing else.
  const std::filesystem::path& path() const { return path_; }
  /// Names it `shown` in messages: the path a user typed for it.
  void showAs(std::filesystem::path shown) { path_ = std::move(shown); }
  /// Its descriptor, for the calls that take one and a name in it.
  int fd() const { return fd_.get(); }

  /// What the folder itself is.
  HostEntry self() const;
  /// Whether `other` holds the same folder.
  bool sameAs(const HeldFolder& other) const;
  /// Whether its file system keeps owners and modes: FAT keeps neither.
  bool keepsOwners() const;
  /// Whether the host makes its names itself (/proc), whose links name open files rather than paths.
  bool kernelMade() const;

  /// What stands at `name`: not present where nothing does, nothing where the host does not tell this user (a folder
  /// they may not search).
  std::optional<HostEntry> look(const std::string& name) const;
  /// The folder that stands at `name` itself, never one a link leads to; ".." is the folder above. Nothing otherwise,
  /// with `errno` telling why.
  std::optional<HeldFolder> folderAt(const std::string& name) const;
  /// The symbolic link at `name`: who made it and what it says, read from the link that was opened. Nothing where no
  /// link stands there.
  struct Link {
    uid_t owner = 0;
    std::string text;
  };
  std::optional<Link> linkAt(const std::string& name) const;
  /// The names in the folder; none when it cannot be read.
  std::vector<std::string> names() const;
  /// Whether the host lets this user write `name` ("." for the folder); `errno` tells why not.
  bool writable(const std::string& name) const;
  /// Whether the host lets this user look up names in it; `errno` tells why not.
  bool searchable() const;
  /// Whether `name` holds the very file `seen` (looked at earlier) now.
  bool holds(const std::string& name, const HostEntry& seen) const;

  /// Opens `name` with `flags`, never through a link, never as the process's terminal; -1 with `errno` otherwise.
  int openAt(const std::string& name, int flags, mode_t mode = 0) const;
  /// Opens the file that the host's own link `name` leads to (where `kernelMade`), the link followed by the host alone;
  /// -1 with `errno` otherwise.
  int openThroughKernelLink(const std::string& name, int flags) const;
  /// Renames `from` to `toName` in `to`, replacing what stands there.
  bool rename(const std::string& from, const HeldFolder& to, const std::string& toName) const;
  /// The same where nothing stands at `toName`; false with `errno` EEXIST where something does, and EINVAL where the
  /// host can neither rename so nor give a file a second name.
  ///
  /// A host that cannot rename without replacing (NFS) gives the file `toName` as a second name, which it refuses where
  /// anything stands, and then removes `from`; `linked` runs between the two. A program killed there leaves the file
  /// with both names.
  bool renameNoReplace(const std::string& from, const std::string& toName,
                       const std::function<void()>& linked = {}) const;
  /// Makes the folder `name`, as the user's mask allows.
  bool makeFolder(const std::string& name) const;
  /// Gives the file at `from` (a link itself) the second name `toName`.
  bool link(const std::string& from, const std::string& toName) const;
  /// Gives `fd`, a file made here with no name (O_TMPFILE), the name `name`: through the descriptor itself, which the
  /// host lets only its opener (before Linux 6.10, a user who may read every file) name, else through its name in
  /// /proc, where /proc is to be seen. False with `errno` EEXIST where something stands there, ENOENT where neither
  /// way serves.
  bool nameUnnamed(int fd, const std::string& name) const;
  /// Removes the name `name`; what nothing stands at counts as removed.
  bool remove(const std::string& name) const;
  /// Makes completed renames and removals in it survive a crash; a failure here loses nothing the program can still act
  /// on, so it is not reported.
  void sync() const;

  /// Test hook: renames that replace nothing, here and in every folder reached from here by name, go as on a host that
  /// refuses them.
  void renameByLinking(bool byLinking) { renamesByLinking_ = byLinking; }

 private:
  HeldFolder(int fd, std::filesystem::path path);
  /// The folder at `path`, reached as the path says, links and all; opened for reading where this user may read it,
  /// else only held.
  static std::optional<HeldFolder> open(const char* path, std::filesystem::path shownAs);

  /// The host's number for a kind of file system.
  using FileSystemType = decltype(statfs::f_type);
  /// The kind of file system it is on, asked of the host once: an open folder never moves to another. Nothing where the
  /// host does not tell.
  std::optional<FileSystemType> fileSystem() const;

  UniqueFd fd_;
  std::filesystem::path path_;
  bool renamesByLinking_ = false;
  mutable std::optional<FileSystemType> fileSystem_;
};

/// What the host says of the open file `fd`; nothing where it does not tell.
std::optional<HostEntry> entryOfOpenFile(int fd);

/// An exclusive lock on a folder itself, held until it is destroyed: the hold of one program on its folder, which the
/// host lets go however the program ends. It is the system's `flock` on the folder, taken without waiting, so another
/// holder in the same process meets it as another program would.
class FolderHold {
 public:
  explicit FolderHold(const HeldFolder& folder);

  bool held() const { return static_cast<bool>(fd_); }
  /// Why it is not held: EWOULDBLOCK where another holder has it, EACCES where this user may not read the folder, else
  /// what the host said (an NFS folder refuses a lock on a folder).
  int error() const { return error_; }

 private:
  UniqueFd fd_;
  int error_ = 0;
};

}  // namespace tarno::platform

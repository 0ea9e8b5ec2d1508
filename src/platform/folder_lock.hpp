/// A program's hold on its folder for as long as the program runs, and what
/// it tells the user when it cannot run there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/file_lock.hpp"
#include "platform/held_folder.hpp"
#include "platform/save_recovery.hpp"

namespace tarno::platform {

/// An exclusive lock on the hidden file `kFolderLockName` in the folder. A
/// second hold on the folder, from another program or the same process,
/// finds it taken and does not wait. The holder removes the file when it
/// lets go, where it may; a holder that is killed leaves it unlocked for the
/// next one.
///
/// Once held, the folder is put right of what interrupted saves left there
/// (`recoverInterruptedSaves`). A pair of files that another user's save
/// left torn, and that this user cannot put back, refuses the program as a
/// held folder does, since it must be neither played nor edited; so does a
/// journal whose save's program still runs.
class FolderLock {
 public:
  static constexpr const char* kFolderLockName = ".tarno-lock";

  /// Takes the hold. What stands at the lock's name and cannot be locked
  /// counts as another's hold, never as no hold: only where nothing stands
  /// there and the folder refuses a file (where the program's saves fail as
  /// well) does the program go on unguarded.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  /// Whether the program must not run in the folder: another program holds
  /// it or one of its saves, what stands at the lock's name cannot be
  /// locked, or another user's save left a pair torn that this user cannot
  /// put right.
  bool refused() const;

  /// Why the program is refused or goes on unguarded, in one line for
  /// standard error (without its end): the folder, what stands there and
  /// what the user may do. Empty when the folder is held.
  std::string account() const;
  /// The same for the window's message box, in Japanese (UTF-8), a line for
  /// each sentence, as the box does not wrap its text.
  std::string accountInJapanese() const;
  /// A line for standard error (without its end) for each journal in the
  /// folder that no save of this program wrote: nothing acted on it.
  std::vector<std::string> notes() const;

 private:
  /// The first journal left for `why`.
  const LeftJournal* left(LeftJournal::Why why) const;
  /// Whether this user may remove what stands at the lock's name: in a
  /// sticky folder only its owner, the folder's or root may.
  bool mayRemoveTheLock() const;

  std::filesystem::path folder_;
  std::optional<HeldFolder> held_;
  NamedFileLock lock_;
  std::vector<LeftJournal> leftJournals_;
};

}  // namespace tarno::platform

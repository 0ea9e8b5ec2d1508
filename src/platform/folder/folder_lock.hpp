/// A program's hold on its folder for as long as the program runs, and what it tells the user when it cannot run there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/folder/held_folder.hpp"
#include "platform/folder/lock_holder.hpp"
#include "platform/folder/save_recovery.hpp"

namespace tarno::platform {

/// The program's folder, opened once at the start and held open for the whole run. The folder itself is the lock
/// (`FolderHold`), so nothing another user puts at any name can keep the program out or let a second one in; a second
/// hold finds it taken and does not wait. Once held, it is put right of what this user's interrupted saves left there
/// (`recoverInterruptedSaves`); unheld, nothing is acted on. The only refusal is a folder another program holds.
class FolderLock {
 public:
  /// How taking the hold ended.
  enum class Outcome {
    Held,          ///< the folder is this program's
    Busy,          ///< another program holds it
    Unwritable,    ///< this user may not write it: no lock is taken
    Unlockable,    ///< the host refuses to lock it: nothing keeps a second program out
    Unsearchable,  ///< this user may not look up names in it
    Unopened,      ///< it cannot be opened at all
  };

  /// The hold on `folder`, a folder a walk reached (link_walk.hpp), named in messages as it is.
  explicit FolderLock(HeldFolder folder);
  /// The hold on the working directory the program was started in, as `HeldFolder::workingDirectory(shownAs)` opens it.
  static FolderLock ofWorkingDirectory(const std::filesystem::path& shownAs);

  /// Whether the program must not run in the folder: another program holds it.
  bool refused() const { return outcome_ == Outcome::Busy; }
  /// Whether no other program saves in the folder while this one runs.
  bool holds() const { return outcome_ == Outcome::Held; }
  /// Whether the recovery acts there: held, or unguarded where the host will not lock it.
  Holding holding() const;
  /// The folder as it was opened; nothing where it could not be.
  const std::optional<HeldFolder>& folder() const { return held_; }
  /// What the start's recovery did not put right.
  const Recovery& recovery() const { return recovery_; }

  /// Why the program is refused or goes on unguarded, in one line for standard error (without its end): the folder,
  /// what stands in the way and what the user may do. A folder in use names the process holding it and its user, where
  /// the host tells, or only the process that /proc/locks gives, where this user may not see whether it holds the
  /// folder still. Empty when the folder is held.
  std::string account() const;
  /// The same for the window's message box, in Japanese (UTF-8), a line for each sentence, as the box does not wrap its
  /// text; empty where the program runs.
  std::string accountInJapanese() const;
  /// The recovery's lines for standard error (`Recovery::lines`).
  const std::vector<std::string>& notes() const { return recovery_.lines; }

 private:
  /// The hold on `folder`, or why there is none where it could not be opened, as `errno` tells.
  explicit FolderLock(std::optional<HeldFolder> folder);

  std::filesystem::path path_;
  std::optional<HeldFolder> held_;
  std::optional<FolderHold> hold_;
  Outcome outcome_ = Outcome::Unopened;
  int error_ = 0;
  /// Who holds the folder, where another program does and the host tells.
  std::optional<LockHolder> holder_;
  Recovery recovery_;
};

/// The line for a folder `shown` so that another program holds it: the one `holder`, where the host tells.
std::string inUse(const std::filesystem::path& shown, const std::optional<LockHolder>& holder);

}  // namespace tarno::platform

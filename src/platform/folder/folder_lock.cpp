/*
 * Takes a lock on the program's folder, sorts the result into one outcome, and turns that outcome
 * into text for the user. Both public ways in lead to the private constructor, which checks search
 * permission, then write permission, then tries the lock, and stops at the first obstacle. The
 * outcome, the saved error number and the displayed path set there are what the message functions
 * read later.
 */
#include "platform/folder/folder_lock.hpp"

#include <cerrno>
#include <string>
#include <system_error>

#include "core/printable.hpp"

namespace tarno::platform {

namespace fs = std::filesystem;

FolderLock::FolderLock(HeldFolder folder) : FolderLock(std::optional<HeldFolder>(std::move(folder))) {}

FolderLock FolderLock::ofWorkingDirectory(const fs::path& shownAs) {
  FolderLock lock(HeldFolder::workingDirectory(shownAs));
  // The constructor returns before it sets the path when the folder could not be opened, and the
  // message still needs a name to show.
  lock.path_ = shownAs;
  return lock;
}

FolderLock::FolderLock(std::optional<HeldFolder> folder) : held_(std::move(folder)) {
  if (!held_) {
    // Read before any other call can change it. For errors other than EACCES the outcome keeps its
    // initial value, Unopened.
    error_ = errno;
    // Only the working directory comes unopened: it is opened by the name "." looked up in it, which the host refuses
    // only where this user may not search it.
    if (error_ == EACCES) outcome_ = Outcome::Unsearchable;
    return;
  }
  path_ = held_->path();
  if (!held_->searchable()) {
    outcome_ = Outcome::Unsearchable;
    error_ = errno;
    return;
  }
  if (!held_->writable(".")) {
    outcome_ = Outcome::Unwritable;
    error_ = errno;
  } else if (FolderHold hold(*held_); hold.held()) {
    hold_ = std::move(hold);
    outcome_ = Outcome::Held;
  } else {
    error_ = hold.error();
    // A folder this user may not read cannot be locked either, though they may write it.
    outcome_ = error_ == EWOULDBLOCK ? Outcome::Busy : Outcome::Unlockable;
    if (outcome_ == Outcome::Busy) holder_ = flockHolder(held_->self());
  }
  // This comes last because holding() is worked out from the outcome. A busy folder is skipped,
  // since the files there may belong to saves its holder is still making.
  if (outcome_ != Outcome::Busy) recovery_ = recoverInterruptedSaves(*held_, holding());
}

Holding FolderLock::holding() const {
  return holds() ? Holding::Held : outcome_ == Outcome::Unlockable ? Holding::Unguarded : Holding::No;
}

std::string inUse(const fs::path& shown, const std::optional<LockHolder>& holder) {
  return printable(shown.string()) + " is in use by another program" + (holder ? ": " + heldBy(*holder) : "");
}

std::string FolderLock::account() const {
  // The reason in brackets comes from the saved error number, so each outcome worded here must
  // have set it.
  const auto cannotBe = [&](const std::string& what, const std::string& so) {
    return printable(path_.string()) + " cannot be " + what + " (" + std::generic_category().message(error_) +
           "): " + so;
  };
  const std::string unguarded = "nothing keeps a second program out of it";
  const std::string unusable = "no scenario in it can be read or saved";
  switch (outcome_) {
    case Outcome::Held: return "";
    case Outcome::Busy: return inUse(path_, holder_);
    case Outcome::Unwritable: return cannotBe("written", unguarded);
    case Outcome::Unlockable: return cannotBe("locked", unguarded);
    case Outcome::Unsearchable: return cannotBe("searched", unusable);
    case Outcome::Unopened: return cannotBe("opened", unusable);
  }
  return "";
}

std::string FolderLock::accountInJapanese() const {
  if (outcome_ != Outcome::Busy) return "";
  std::string busy = "このフォルダは他のプログラムが使用中です";
  if (holder_) busy += "\n（" + heldByInJapanese(*holder_) + "）";
  return busy;
}

}  // namespace tarno::platform

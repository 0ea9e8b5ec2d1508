#include "platform/folder/folder_lock.hpp"

#include <unistd.h>

#include <cerrno>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "core/printable.hpp"
#include "platform/folder/host_entry.hpp"

namespace tarno::platform {

namespace fs = std::filesystem;

namespace {

std::string hostMessage(int error) { return std::generic_category().message(error); }

/// The users' names known so far, each looked up in the user database once: a folder may hold thousands of journals of
/// one writer, a line each.
using UserNames = std::map<uid_t, std::string>;

/// The name of `user`, looked up where `names` does not know it yet, as a line shows it: a user database may give any
/// bytes.
const std::string& nameOf(UserNames& names, uid_t user) {
  const auto [at, added] = names.try_emplace(user);
  if (added) at->second = printable(userName(user));
  return at->second;
}

/// `path` as a line shows it.
std::string shown(const fs::path& path) { return printable(path.string()); }

/// Each of `names` as a line shows it.
std::vector<std::string> shown(const std::vector<std::string>& names) {
  std::vector<std::string> each;
  for (const std::string& name : names) each.push_back(printable(name));
  return each;
}

/// Who may act on what `owner` left.
std::string ownerOrRoot(UserNames& names, uid_t owner) {
  return owner == 0 ? "root" : nameOf(names, owner) + " or root";
}

/// `items` joined as a sentence lists them: "a", "a and b", "a, b and c".
std::string inWords(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

/// Whom this user is to ask about what `owner` left, as "; ask WHOM": never themselves, so no one where they are root.
std::string askAbout(UserNames& names, uid_t owner) {
  const uid_t user = effectiveUser();
  if (user == 0) return "";
  return "; ask " + (user == owner ? std::string("root") : ownerOrRoot(names, owner));
}

/// The line for a journal that is not this program's. It never tells the user to remove it while files of its save
/// stand beside it, which would then be lost: it names them, says which pair is left out as one its save could have
/// torn, and how to put the pair back by hand where that moves only the writer's own files and this user may do it.
std::string notOursLine(UserNames& names, const LeftJournal& j) {
  std::string line = shown(j.journal) + " is not a journal this program writes: it was left as it stands";
  const std::string ask = askAbout(names, j.writer);
  const auto asking = [&](const std::string& what) { return ask.empty() ? "" : ask + what; };
  if (!j.read) return line + asking(" before removing it");
  if (j.beside.empty()) return line + (j.removable ? " and may be removed" : asking(" to remove it"));
  line += ", and so were the files of its save beside it, " + inWords(shown(j.beside));
  if (j.torn) line += "; " + inWords(shown(j.pair)) + " are left out";
  if (j.putBack.empty()) return line + asking(" before removing any of them");
  std::vector<std::string> renames;
  for (const auto& [kept, name] : j.putBack) renames.push_back(printable(kept) + " to " + printable(name));
  return line + "; to put the pair back by hand, rename " + inWords(renames);
}

/// The line for another user's pair left torn, which this user cannot put back: it is left out, and its writer or root
/// can put it right.
std::string tornLine(UserNames& names, const LeftJournal& j) {
  return shown(j.journal) + " is a save by " + nameOf(names, j.writer) + " that did not finish, which this user " +
         "cannot put right: " + inWords(shown(j.pair)) + " are left out until " + ownerOrRoot(names, j.writer) +
         " starts the program in the folder";
}

/// The line for another user's save that names a link, whose pair only its writer's program judges.
std::string throughLinksLine(UserNames& names, const LeftJournal& j) {
  const std::string& writer = nameOf(names, j.writer);
  return shown(j.journal) + " is a save by " + writer + " that leads through links only " + writer +
         "'s program follows: " + inWords(shown(j.pair)) + " are left out until " + writer +
         " starts the program in the folder";
}

/// The line for this user's own torn pair behind a folder another program holds.
std::string folderInUseLine(const LeftJournal& j) {
  return shown(j.journal) + " is a save that did not finish: " + inWords(shown(j.pair)) + " are left out while " +
         shown(j.inUse) + " is in use by another program";
}

/// The line for this user's own torn pair that this start could not put back.
std::string ownTornLine(const LeftJournal& j) {
  return shown(j.journal) + " is a save that did not finish, which could not be put right yet: " +
         inWords(shown(j.pair)) + " are left out until it is";
}

/// The line for another user's save that left its pair whole, which this user could not finish putting right.
std::string unfinishedLine(UserNames& names, const LeftJournal& j) {
  return shown(j.journal) + " is a save by " + nameOf(names, j.writer) +
         " that did not finish, which this user cannot put right now: it was left as it stands";
}

}  // namespace

FolderLock::FolderLock(HeldFolder folder) : FolderLock(std::optional<HeldFolder>(std::move(folder))) {}

FolderLock FolderLock::ofWorkingDirectory(const fs::path& shownAs) {
  FolderLock lock(HeldFolder::workingDirectory(shownAs));
  lock.path_ = shownAs;
  return lock;
}

FolderLock::FolderLock(std::optional<HeldFolder> folder) : held_(std::move(folder)) {
  if (!held_) {
    error_ = errno;
    // Only the working directory comes unopened: it is opened by the name
    // "." looked up in it, which the host refuses only where this user may
    // not search it.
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
  if (outcome_ != Outcome::Busy) recovery_ = recoverInterruptedSaves(*held_, holds());
}

bool FolderLock::refused() const { return outcome_ == Outcome::Busy; }

std::vector<std::string> FolderLock::notes() const {
  std::vector<std::string> lines;
  UserNames names;
  for (const LeftJournal& j : recovery_.left) {
    switch (j.why) {
      case LeftJournal::Why::NotOurs:
        lines.push_back(notOursLine(names, j));
        break;
      case LeftJournal::Why::AnotherUsers:
        lines.push_back(tornLine(names, j));
        break;
      case LeftJournal::Why::Unfinished:
        lines.push_back(unfinishedLine(names, j));
        break;
      case LeftJournal::Why::ThroughLinks:
        lines.push_back(throughLinksLine(names, j));
        break;
      case LeftJournal::Why::FolderInUse:
        lines.push_back(folderInUseLine(j));
        break;
      case LeftJournal::Why::OwnTorn:
        lines.push_back(ownTornLine(j));
        break;
    }
  }
  return lines;
}

std::string FolderLock::account() const {
  const std::string folder = shown(path_);
  switch (outcome_) {
    case Outcome::Held:
      return "";
    case Outcome::Busy:
      return folder + " is in use by another program" + (holder_ ? ": " + heldBy(*holder_) : "");
    case Outcome::Unwritable:
      return folder + " cannot be written (" + hostMessage(error_) + "): nothing keeps a second program out of it";
    case Outcome::Unlockable:
      return folder + " cannot be locked (" + hostMessage(error_) + "): nothing keeps a second program out of it";
    case Outcome::Unsearchable:
      return folder + " cannot be searched (" + hostMessage(error_) + "): no scenario in it can be read or saved";
    case Outcome::Unopened:
      return folder + " cannot be opened (" + hostMessage(error_) + "): no scenario in it can be read or saved";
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

#include "platform/folder/folder_lock.hpp"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <system_error>

#include "platform/folder/host_entry.hpp"

namespace tarno::platform {

namespace fs = std::filesystem;

namespace {

std::string hostMessage(int error) { return std::generic_category().message(error); }

/// Who may act on what `owner` left, joined by `orWord` in the message's
/// language.
std::string ownerOrRoot(uid_t owner, std::string_view orWord) {
  if (owner == 0) return "root";
  return userName(owner).append(orWord).append("root");
}

}  // namespace

FolderLock::FolderLock(const fs::path& folder) : FolderLock(folder, folder) {}

FolderLock FolderLock::ofWorkingDirectory(const fs::path& shownAs) { return FolderLock(".", shownAs); }

FolderLock::FolderLock(const fs::path& folder, const fs::path& shownAs)
    : path_(shownAs), held_(HeldFolder::open(folder, shownAs)) {
  if (!held_) {
    error_ = errno;
    return;
  }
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
    // A folder this user may not read cannot be locked either, though they
    // may write it.
    outcome_ = error_ == EWOULDBLOCK ? Outcome::Busy : Outcome::Unlockable;
    if (outcome_ == Outcome::Busy) holder_ = flockHolder(held_->self());
  }
  if (outcome_ != Outcome::Busy) recovery_ = recoverInterruptedSaves(*held_, holds());
}

bool FolderLock::refused() const {
  return outcome_ == Outcome::Busy || left(LeftJournal::Why::AnotherUsers) != nullptr;
}

const LeftJournal* FolderLock::left(LeftJournal::Why why) const {
  const auto found = std::find_if(recovery_.left.begin(), recovery_.left.end(),
                                  [&](const LeftJournal& j) { return j.why == why; });
  return found == recovery_.left.end() ? nullptr : &*found;
}

std::vector<std::string> FolderLock::notes() const {
  std::vector<std::string> lines;
  for (const LeftJournal& j : recovery_.left) {
    std::string line = j.journal.string();
    if (j.why == LeftJournal::Why::Unfinished) {
      line.append(" is a save by ")
          .append(userName(j.writer))
          .append(" that did not finish, which this user cannot put right now: it was left as it stands");
    } else if (j.why != LeftJournal::Why::NotOurs) {
      continue;
    } else if (j.filesBeside) {
      line.append(" is not a journal this program writes: it was left as it stands; hidden files of its save stand "
                  "beside it, so ask ")
          .append(ownerOrRoot(j.writer, " or "))
          .append(" before removing it");
    } else {
      line.append(" is not a journal this program writes: it was left as it stands and may be removed");
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string FolderLock::account() const {
  if (const LeftJournal* torn = left(LeftJournal::Why::AnotherUsers); torn != nullptr) {
    return torn->journal.string() + " is a save by " + userName(torn->writer) +
           " that did not finish, which this user cannot put right: only " + ownerOrRoot(torn->writer, " or ") +
           " can, by starting the program in the folder";
  }
  const std::string folder = path_.string();
  switch (outcome_) {
    case Outcome::Held:
      return "";
    case Outcome::Busy:
      return folder + " is in use by another program" +
             (holder_ ? ": process " + std::to_string(holder_->pid) + " of " + holder_->user : "");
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
  if (const LeftJournal* torn = left(LeftJournal::Why::AnotherUsers); torn != nullptr) {
    return "このフォルダには " + userName(torn->writer) + " の保存が途中で止まったまま残っています。\n" +
           "このユーザーでは元に戻せません。\n" + ownerOrRoot(torn->writer, " か ") +
           " がこのフォルダでプログラムを起動すると元に戻ります。";
  }
  if (outcome_ != Outcome::Busy) return "";
  std::string busy = "このフォルダは他のプログラムが使用中です";
  if (holder_) busy += "\n（" + holder_->user + " のプロセス " + std::to_string(holder_->pid) + "）";
  return busy;
}

}  // namespace tarno::platform

#include "platform/output_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/folder/folder_lock.hpp"
#include "platform/folder/name_match.hpp"
#include "platform/folder/replacement.hpp"
#include "platform/folder/slot_pair.hpp"

namespace tarno::platform {

namespace {

/// Whether `file` is the file the descriptor `standard` stands on, open for writing.
bool standsOn(const HostEntry& file, int standard) {
  const int flags = ::fcntl(standard, F_GETFL);
  const std::optional<HostEntry> stream =
      flags >= 0 && (flags & O_ACCMODE) != O_RDONLY ? entryOfOpenFile(standard) : std::nullopt;
  return stream && sameFile(*stream, file);
}

}  // namespace

OutputFile::OutputFile(const std::optional<NamedFile>& named, bool unnamedFirst) {
  if (!named) return;
  const NameEnd& end = named->end;
  const HostEntry& file = named->file;
  // An open descriptor the host's own link names is the caller's: it is written where it stands, as the caller gave it.
  const bool replaced = !file.present || (file.regular && !end.kernelLink);
  if (replaced && slotFile(end.name) && hold_.emplace(*end.folder).error() == EWOULDBLOCK) {
    const std::optional<LockHolder> holder = flockHolder(end.folder->self());
    // This process's own hold, a tool's on its folder, is the lock already.
    inUse_ = holder && holder->pid == ::getpid() ? "" : platform::inUse(end.folder->path(), holder);
    if (!inUse_.empty()) return;
  }
  if (replaced) removeGoneOutputs(*end.folder, ListedNames(*end.folder).all());
  if (standsOn(file, STDOUT_FILENO)) {
    target_ = STDOUT_FILENO;
  } else if (standsOn(file, STDERR_FILENO)) {
    target_ = STDERR_FILENO;
  } else if (replaced) {
    replace(*end.folder, end.name, file, unnamedFirst);
  } else {
    // No O_TRUNC: a FIFO waits for its reader, and a device has nothing to cut; a file the caller holds open is cut to
    // nothing first.
    opened_ = UniqueFd(openNamedFile(*named, O_WRONLY));
    if (opened_ && file.regular && ::ftruncate(opened_.get(), 0) != 0) return;
    target_ = opened_.get();
  }
  good_ = target_ >= 0;
}

void OutputFile::replace(const HeldFolder& folder, const std::string& name, const HostEntry& replaced, bool unnamed) {
  if (refusesWriting(folder, name, replaced)) return;
  if (replaced.names == 1 && replaced.owner == effectiveUser() && !folder.writable(".")) {
    // A folder that takes no new name leaves his own one-named file to write in place: the one a killed tool cuts.
    HostEntry opened;
    opened_ = UniqueFd(openRegularFile(folder, name, O_WRONLY, &opened));
    if (opened_ && sameFile(opened, replaced) && ::ftruncate(opened_.get(), 0) == 0) target_ = opened_.get();
    return;
  }
  std::string hidden;
  opened_ = UniqueFd(createOutput(folder, name, hidden, unnamed));
  const std::optional<HostEntry> made = opened_ ? entryOfOpenFile(opened_.get()) : std::nullopt;
  if (!made) return;
  // A new file gets the mode one made at its name would; one over another user's file his owner permissions alone.
  const mode_t mask = ::umask(077);  // the host tells it only by setting another: the strictest, for a moment
  ::umask(mask);
  const bool own = replaced.present && replaced.owner == made->owner;
  HostEntry kept = *made;
  kept.mode = !replaced.present ? 0666 & ~mask : replaced.mode & (own ? 07777 : S_IRWXU);
  kept.group = own ? replaced.group : made->group;
  // Made in its place, braced as clang 14 makes no aggregate from parentheses: a copy that went would remove it.
  replacement_.reset(new Replacement{folder, name, std::move(hidden), kept, replaced.present,
                                     own ? accessListOf(folder, name, replaced) : std::nullopt});
  target_ = opened_.get();
}

bool OutputFile::write(std::string_view bytes) { return good_ = good_ && writeAll(target_, bytes); }

bool OutputFile::close() {
  if (target_ < 0) return false;
  Replacement* const r = replacement_.get();
  // Private until its bytes are on disk, just before its rename. A new file leaves one made at its name meanwhile.
  const int fd = opened_.get();
  bool good = good_ && (!r || (::fsync(fd) == 0 && keepWhatTheReplacedFileHad(r->folder, fd, r->made, r->list) &&
                               r->folder.holds(r->hidden, r->made) &&
                               (r->stood ? r->folder.rename(r->hidden, r->folder, r->name)
                                         : r->folder.renameNoReplace(r->hidden, r->name))));
  if (r && good) r->folder.sync();
  // A replacement's lock goes with its descriptor, only once it stands at its name or is removed.
  replacement_.reset();
  if (opened_) good = ::close(opened_.release()) == 0 && good;
  hold_.reset();
  target_ = -1;
  good_ = false;
  return good;
}

bool writeOutputFile(const std::optional<NamedFile>& named, std::string_view bytes, std::string* inUse) {
  OutputFile file(named);
  if (inUse != nullptr) *inUse = file.inUse();
  return file.write(bytes) && file.close();
}

}  // namespace tarno::platform

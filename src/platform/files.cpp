/*
 * Resolves the program's file names to host entries, reads and buffers one sequential file, and
 * keeps track of which files this run has seen. Reads pass through `walkName`, which yields a
 * folder held open, a matched name and the end of any links; `openWalked` turns that result into a
 * descriptor or an error. `openInput` loads the whole file into `open_`, from which the byte, line
 * and view readers take, while output gathers there until `close` or `closeWith` replaces the
 * target. Sightings in `seen_` and names in `leftOut_` connect reads with later saves and
 * recoveries.
 */
#include "platform/files.hpp"

#include <fcntl.h>

#include <cerrno>
#include <algorithm>
#include <exception>

#include "core/error.hpp"
#include "core/printable.hpp"
#include "core/sjis.hpp"
#include "platform/folder/folder_lock.hpp"
#include "platform/open_file.hpp"
#include "platform/folder/name_match.hpp"
#include "platform/folder/slot_pair.hpp"
#include "platform/program_names.hpp"

namespace tarno::platform {

namespace {

// Measured in bytes of the name as the program gives it, before conversion to UTF-8; exactly 260
// is still looked up.
constexpr std::size_t kLongestName = 260;
constexpr char kEndOfFileMark = 0x1A;

}  // namespace

// `recoveryDue_` is initialised from `waiting_`, so `waiting_` must stay declared before it in the
// class.
FileSystem::FileSystem(const FolderLock& hold)
    : folder_(hold.folder()),
      folderHolding_(hold.holding()),
      // The start's lines were given already: a later recovery tells only what is new.
      notes_(hold.notes()),
      leftOut_(hold.recovery().leftOut),
      stale_(hold.recovery().stale),
      told_(hold.recovery().journals.begin(), hold.recovery().journals.end()),
      waiting_(hold.recovery().waiting),
      recoveryDue_(waiting_) {}

// An output still open is dropped with its buffer, not written: only an explicit close replaces a
// file.
FileSystem::~FileSystem() { discardHeld(); }

void FileSystem::refuseRenameNoReplace(bool refuse) {
  if (folder_) folder_->renameByLinking(refuse);
}

// The line is remembered even with no sink set, so it is not given again once there is one.
void FileSystem::note(const std::string& line) const {
  if (std::find(notes_.begin(), notes_.end(), line) != notes_.end()) return;
  notes_.push_back(line);
  if (noteSink_) noteSink_(line);
}

std::optional<HeldFolder> FileSystem::driveFolder(LinkWalk& walk, char drive) const {
  const std::optional<HeldFolder> drives = walk.into(*folder_, "drives");
  return drives ? walk.into(*drives, std::string(1, drive)) : std::nullopt;
}

// The comparison is exact, so callers pass the name as matched on the host. A file of the same
// name in another folder is unaffected, since `leftOut_` speaks only of the program's folder.
bool FileSystem::closed(const HeldFolder& folder, std::string_view name) const {
  return !leftOut_.empty() && leftOut_.contains(std::string(name)) && folder_ && folder.sameAs(*folder_);
}

// For `X:\SUB\A.DAT` the walk starts at `drives/X`, enters `SUB`, then matches `A.DAT` and follows
// it to its end. The reach starts as missing, so an early return reads as "not there" unless a
// more exact reason is set.
FileSystem::WalkedName FileSystem::walkName(std::string_view name) const {
  const ProgramName parsed = parseName(name);
  WalkedName walked;
  walked.end.reach = Reach::Missing;
  if (parsed.parts.empty() || !folder_) return walked;
  LinkWalk walk(effectiveUser());
  std::optional<HeldFolder> folder = folder_;
  if (parsed.drive) {
    folder = driveFolder(walk, *parsed.drive);
    if (!folder) {
      walked.driveReady = false;
      return walked;
    }
  }
  // Stops before the last part, which may name a file; the check for empty parts above keeps `part
  // + 1` within range.
  for (auto part = parsed.parts.begin(); part + 1 != parsed.parts.end(); ++part) {
    folder = walk.into(*folder, matchEntry(*folder, *part, true).value_or(*part));
    if (!folder) {
      walked.end.reach = walk.reach();
      return walked;
    }
  }
  // With no match the name stays as asked, so the result still carries a folder and a name when
  // nothing stands there.
  walked.name = matchEntry(*folder, parsed.parts.back(), false).value_or(parsed.parts.back());
  walked.end = walk.toEnd(*folder, walked.name);
  // A file of a pair a journal stands for is what a roll-back needs: no read or save goes there, whatever name or link
  // of this user's leads to it.
  walked.closed = closed(*folder, walked.name) || (walked.end.folder && closed(*walked.end.folder, walked.end.name));
  // Overrides even a successful walk, so `openWalked` and `exists` need no check of their own for
  // closed names.
  if (walked.closed) walked.end.reach = Reach::Refused;
  walked.folder = std::move(folder);
  return walked;
}

std::optional<std::string> FileSystem::pairFileOf(const HeldFolder& folder, const std::string& name) const {
  if (!slotOf(name) || !folder_ || !folder.sameAs(*folder_)) return std::nullopt;
  return programsName(name);
}

// Bytes are read only where the host keeps no identities; elsewhere the entry alone identifies the
// file. An empty `Seen` stands for no regular file reached.
FileSystem::Seen FileSystem::standing(const std::string& name, std::string* found) const {
  const WalkedName walked = walkName(name);
  if (found) *found = walked.name;
  if (walked.end.reach != Reach::Reached || !walked.end.entry.regular) return {};
  Seen seen{walked.end.entry, {}};
  const UniqueFd fd(identities() ? -1 : openRegularFile(*walked.end.folder, walked.end.name, O_RDONLY));
  if (fd) readWholeFile(fd.get(), seen.bytes, kUnbounded);
  return seen;
}

// Must run after the change it records, because it looks at the folder afresh. Names outside a
// slot's pair are ignored.
void FileSystem::see(const HeldFolder& folder, const std::string& name) {
  if (const std::optional<std::string> file = pairFileOf(folder, name)) {
    unfinished_.erase(*file);
    seen_[*file] = standing(*file);
  }
}

OpenedFile FileSystem::openExisting(std::string_view name) const { return openWalked(walkName(name)); }

// The drive is checked first because an unready drive also leaves the reach as missing, which
// would otherwise give the wrong error.
OpenedFile FileSystem::openWalked(WalkedName walked) {
  if (!walked.driveReady) raise(error::kDriveNotReady);
  const NameEnd& end = walked.end;
  if (end.reach != Reach::Reached || !end.entry.regular) raise(error::kFileNotFound);
  const int fd = openRegularFile(*end.folder, end.name, O_RDONLY);
  if (fd < 0) raise(errno == ENOENT || errno == EEXIST ? error::kFileNotFound : error::kPathAccess);
  return {UniqueFd(fd), walked.name};
}

bool FileSystem::exists(std::string_view name) const {
  if (name.size() > kLongestName) return false;
  try {
    const WalkedName walked = walkName(name);
    return walked.end.reach == Reach::Reached && walked.end.entry.regular;
  } catch (const std::exception&) {
    return false;
  }
}

std::vector<Presence> FileSystem::existAmong(std::span<const std::string> names) const {
  // Results keep the order of `names`; an entry skipped by the loop stays `Missing`.
  std::vector<Presence> found(names.size(), Presence::Missing);
  if (!folder_) return found;
  // The name as it stands for each one asked for, from one reading of the folder.
  const ListedNames listed(*folder_);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i].size() > kLongestName) continue;
    const std::string wanted = sjis::toUtf8(names[i]);
    const std::optional<ListedNames::Found> matched = listed.match(wanted);
    // A slot left out is so whether or not anything stands at its names.
    if (closed(*folder_, matched ? matched->name : wanted)) {
      found[i] = Presence::LeftOut;
      continue;
    }
    if (!matched) continue;
    const NameEnd end = followLinks(*folder_, matched->name, effectiveUser());
    if (end.reach == Reach::Reached && end.entry.regular) {
      found[i] = Presence::Present;
    } else if (end.reach == Reach::Refused || end.reach == Reach::NotAFolder) {
      found[i] = Presence::LeftOut;
      note(printable((folder_->path() / matched->name).string()) +
           " is a link this program does not follow (only a link of this user's or root's, in a folder no other "
           "user may write, that leads only into such folders, and no more than 40 in a row): it is left out");
    }
  }
  return found;
}

void FileSystem::remove(std::string_view name) {
  const WalkedName at = mayGo(name);
  if (at.end.reach != Reach::Reached || !at.end.entry.regular) raise(error::kFileNotFound);
  // Removed, as a save replaces, where the walk of links this user trusts leads, through the folder it held open.
  if (!at.folder->remove(at.name)) raise(error::kPathAccess);
  // Records that the slot's file is gone, so that a later save does not expect the file this run
  // deleted.
  see(*at.folder, at.name);
}

void FileSystem::openInput(std::string_view name, std::size_t largest) {
  if (open_) raise(error::kFileAlreadyOpen);
  WalkedName walked = walkName(name);
  // A pair left out comes back as soon as a look can settle it: a read of any other file pays nothing for it.
  if (walked.closed && recoveryDue_) {
    recoverInterruptedSaves();
    // Walked again because the recovery can change both the folder and `leftOut_`.
    walked = walkName(name);
  }
  auto file = std::make_unique<Open>();
  file->input = true;
  // Taken before `walked` is moved from on the next line.
  const std::optional<std::string> slot = walked.folder ? pairFileOf(*walked.folder, walked.name) : std::nullopt;
  const OpenedFile opened = openWalked(std::move(walked));
  const WholeFile read = readWholeFile(opened.fd.get(), file->bytes, largest);
  if (read == WholeFile::TooLarge) raise(error::kOutOfMemory);
  if (read != WholeFile::Read) raise(error::kPathAccess);
  // What the run loads, a save of the slot's files must still find there.
  if (slot) seen_[*slot] = {entryOfOpenFile(opened.fd.get()).value_or(HostEntry{}), identities() ? "" : file->bytes};
  file->lineEnd = file->bytes.size();
  // For the five bytes `AB`, CR, LF, 0x1A, `lineEnd` is 4: `readLine` gives `AB` and then raises
  // past end, while `peekByte` still returns 26.
  if (!file->bytes.empty() && file->bytes.back() == kEndOfFileMark) --file->lineEnd;
  // Set last, so an error at any earlier step leaves the channel closed.
  open_ = std::move(file);
}

bool FileSystem::isOpen() const { return open_ != nullptr; }

bool FileSystem::isInput() const { return open_ && open_->input; }

int FileSystem::peekByte() const {
  if (!isInput() || open_->position >= open_->bytes.size()) return -1;
  // The cast keeps a byte of 0xFF as 255, distinct from the -1 that marks the end.
  return static_cast<unsigned char>(open_->bytes[open_->position]);
}

int FileSystem::readByte() {
  const int byte = peekByte();
  if (byte >= 0) ++open_->position;
  return byte;
}

std::size_t FileSystem::inputSize() const { return isInput() ? open_->bytes.size() : 0; }

std::size_t FileSystem::inputPosition() const { return isInput() ? open_->position : 0; }

FileSystem::InputView FileSystem::input() {
  if (!isInput()) {
    // Reset on each call, so a position moved by an earlier caller without input does not carry
    // over.
    noInputPosition_ = 0;
    return {{}, noInputPosition_};
  }
  return {open_->bytes, open_->position};
}

std::string FileSystem::readLine() {
  if (!isInput()) raise(error::kInvalidArgument);
  Open& file = *open_;
  if (file.position >= file.lineEnd) raise(error::kPastEnd);
  const std::string_view rest = std::string_view(file.bytes).substr(0, file.lineEnd).substr(file.position);
  // With no CR, `find` returns `npos` and the minimum takes the rest. For `A`, CR, LF, `B` the
  // first call moves the position from 0 to 3 and the second returns `B`.
  const std::size_t length = std::min(rest.find('\r'), rest.size());
  std::string line(rest.substr(0, length));
  file.position += length;
  if (length < rest.size()) {
    ++file.position;  // the CR
    if (length + 1 < rest.size() && rest[length + 1] == '\n') ++file.position;
  }
  return line;
}

// Bytes only gather in memory here, so a failure to write the file shows at the close.
void FileSystem::write(std::string_view bytes) {
  if (!open_ || open_->input) raise(error::kInvalidArgument);
  open_->bytes.append(bytes);
}

void FileSystem::writeLine(std::string_view bytes) {
  write(bytes);
  write(std::string_view("\r\n"));
}

void FileSystem::close() {
  if (!open_) return;
  // Moved out first, so the channel is free again even when the replacing raises.
  const std::unique_ptr<Open> file = std::move(open_);
  if (!file->input) replaceTarget(*file, {});
}

void FileSystem::closeWith(std::string_view lastBytes) {
  if (!open_ || open_->input) raise(error::kInvalidArgument);
  const std::unique_ptr<Open> file = std::move(open_);
  replaceTarget(*file, lastBytes);
}

void FileSystem::closeAll() {
  // Dropping the buffer without `replaceTarget` is what leaves the old file standing.
  open_.reset();
  discardHeld();
}

}  // namespace tarno::platform

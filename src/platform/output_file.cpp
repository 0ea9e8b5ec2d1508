#include "platform/output_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/folder/hidden_files.hpp"
#include "platform/folder/replacement.hpp"
#include "platform/named_file.hpp"

namespace tarno::platform {

namespace {

/// Whether `file` is the file the descriptor `standard` stands on, open for writing.
bool standsOn(const HostEntry& file, int standard) {
  const int flags = ::fcntl(standard, F_GETFL);
  const std::optional<HostEntry> stream = flags >= 0 && (flags & O_ACCMODE) != O_RDONLY
                                              ? entryOfOpenFile(standard)
                                              : std::nullopt;
  return stream && sameFile(*stream, file);
}

}  // namespace

OutputFile::OutputFile(const std::optional<NamedFile>& named, bool unnamedFirst) {
  if (!named) return;
  const NameEnd& end = named->end;
  const HostEntry& file = named->file;
  if (!file.present || (file.regular && !end.kernelLink)) {
    const std::vector<std::string> listed = end.folder->names();
    removeGoneOutputs(*end.folder, {listed.begin(), listed.end()});
  }
  if (!file.present) {
    opened_ = UniqueFd(end.folder->openAt(end.name, O_WRONLY | O_CREAT | O_EXCL, 0666));
    target_ = opened_.get();
  } else if (standsOn(file, STDOUT_FILENO)) {
    target_ = STDOUT_FILENO;
  } else if (standsOn(file, STDERR_FILENO)) {
    target_ = STDERR_FILENO;
  } else if (file.regular && !end.kernelLink) {
    // An open descriptor the host's own link names is the caller's: it is written where it stands, as the caller gave
    // it.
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
  if (refusesWriting(folder, name, replaced) || !hiddenNamesFit(name)) return;
  std::string hidden;
  // Private until it has what the replaced file had.
  opened_ = UniqueFd(createOutput(folder, name, hidden, unnamed));
  if (!opened_) return;
  keepWhatTheReplacedFileHad(opened_.get(), replaced, NewOwner::Writer);
  const std::optional<HostEntry> made = entryOfOpenFile(opened_.get());
  if (!made) return;
  replacement_ = std::make_unique<Replacement>(Replacement{folder, name, std::move(hidden), *made});
  target_ = opened_.get();
}

OutputFile::~OutputFile() { dropReplacement(); }

void OutputFile::dropReplacement() {
  const Replacement* const r = replacement_.get();
  if (r && r->folder.holds(r->hidden, r->made)) r->folder.remove(r->hidden);
}

bool OutputFile::write(std::string_view bytes) {
  good_ = good_ && writeAll(target_, bytes);
  return good_;
}

bool OutputFile::close() {
  if (target_ < 0) return false;
  Replacement* const r = replacement_.get();
  bool good = good_ && (!r || (::fsync(opened_.get()) == 0 && r->folder.holds(r->hidden, r->made) &&
                               r->folder.rename(r->hidden, r->folder, r->name)));
  if (r && good) r->folder.sync();
  // A replacement's lock goes with its descriptor, only once it stands at its name or is removed.
  if (!good) dropReplacement();
  replacement_.reset();
  if (opened_) good = ::close(opened_.release()) == 0 && good;
  target_ = -1;
  good_ = false;
  return good;
}

bool writeOutputFile(const std::optional<NamedFile>& named, std::string_view bytes) {
  OutputFile file(named);
  const bool written = file.write(bytes);
  return file.close() && written;
}

}  // namespace tarno::platform

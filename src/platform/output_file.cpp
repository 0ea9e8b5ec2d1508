#include "platform/output_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>

#include "platform/folder/file_bytes.hpp"
#include "platform/folder/held_folder.hpp"
#include "platform/folder/host_entry.hpp"
#include "platform/folder/link_walk.hpp"

namespace tarno::platform {

namespace {

/// Whether `file`, as fstat told of it, is the file the descriptor
/// `standard` stands on, open for writing.
bool sameFile(const struct stat& file, int standard) {
  struct stat st {};
  const int flags = ::fcntl(standard, F_GETFL);
  return flags >= 0 && (flags & O_ACCMODE) != O_RDONLY && ::fstat(standard, &st) == 0 &&
         st.st_dev == file.st_dev && st.st_ino == file.st_ino;
}

}  // namespace

OutputFile::OutputFile(const std::filesystem::path& path) {
  // The folder the user named is taken as given; a link at the name is
  // followed only as a save follows one, so that another user's link in a
  // folder others may write leads the output nowhere.
  const std::optional<HeldFolder> folder = HeldFolder::open(path.has_parent_path() ? path.parent_path() : ".");
  if (!folder) return;
  const NameEnd end = followLinks(*folder, path.filename().string(), effectiveUser());
  if (end.reach != Reach::Reached || end.entry.folder) return;
  // No O_TRUNC: where the path leads to standard output's own file, cutting
  // it would lose what the stream wrote before, and a second offset at 0
  // would write over it. No O_NONBLOCK: a FIFO waits for its reader.
  opened_ = end.kernelLink ? end.folder->openThroughKernelLink(end.name, O_WRONLY)
                           : end.folder->openAt(end.name, O_WRONLY | O_CREAT, 0666);
  if (opened_ < 0) return;
  struct stat st {};
  if (::fstat(opened_, &st) != 0) return;
  if (sameFile(st, STDOUT_FILENO)) {
    target_ = STDOUT_FILENO;
  } else if (sameFile(st, STDERR_FILENO)) {
    target_ = STDERR_FILENO;
  } else {
    // A device or a FIFO has nothing to cut.
    if (S_ISREG(st.st_mode) && ::ftruncate(opened_, 0) != 0) return;
    target_ = opened_;
  }
  good_ = true;
}

OutputFile::~OutputFile() {
  if (opened_ >= 0) ::close(opened_);
}

bool OutputFile::write(std::string_view bytes) {
  good_ = good_ && writeAll(target_, bytes);
  return good_;
}

bool OutputFile::close() {
  if (opened_ < 0) return false;
  const bool closed = ::close(opened_) == 0;
  opened_ = -1;
  const bool good = good_ && closed;
  good_ = false;
  return good;
}

bool writeOutputFile(const std::filesystem::path& path, std::string_view bytes) {
  OutputFile file(path);
  const bool written = file.write(bytes);
  return file.close() && written;
}

}  // namespace tarno::platform

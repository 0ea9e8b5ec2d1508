#include "platform/named_file.hpp"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/folder/file_bytes.hpp"
#include "platform/folder/held_folder.hpp"
#include "platform/folder/who_may.hpp"

namespace tarno::platform {

namespace {

std::optional<NamedFile> fileAt(NameEnd end) {
  if (end.reach != Reach::Reached) return std::nullopt;
  // What the host's own link leads to is looked at through a descriptor that opens nothing; a folder is no file.
  const UniqueFd place(end.kernelLink ? end.folder->openThroughKernelLink(end.name, O_PATH) : -1);
  const std::optional<HostEntry> file = end.kernelLink ? entryOfOpenFile(place.get()) : end.entry;
  if (!file || file->folder) return std::nullopt;
  return NamedFile{std::move(end), *file};
}

/// Whether a tool may open `file`: a regular file, or anything but a folder or a link that is this user's or root's.
bool mayOpen(const HostEntry& file) {
  return file.present && !file.folder && !file.link && (file.regular || trustedOwner(file.owner, effectiveUser()));
}

}  // namespace

std::optional<NamedFile> reachNamedFile(const std::string& path) {
  return fileAt(followTypedPath(path, effectiveUser()));
}

std::optional<NamedFile> reachNamedFile(const HeldFolder& folder, const std::string& name) {
  return fileAt(followLinks(folder, name, effectiveUser()));
}

int openNamedFile(const NamedFile& named, int flags) {
  const auto& [end, file] = named;
  errno = file.present ? EACCES : ENOENT;
  if (!mayOpen(file)) return -1;
  const HeldFolder& folder = *end.folder;
  UniqueFd fd;
  // A FIFO no one reads yet refuses a writer: asked again while its name holds it (a host's own link never does).
  for (const int now = flags | O_NONBLOCK;; ::usleep(20'000)) {
    fd = UniqueFd(end.kernelLink ? folder.openThroughKernelLink(end.name, now) : folder.openAt(end.name, now));
    if (fd || errno != ENXIO || !file.fifo || !folder.holds(end.name, file)) break;
  }
  if (!fd) return -1;
  const std::optional<HostEntry> opened = entryOfOpenFile(fd.get());
  // The caller's own flags, O_NONBLOCK gone, once the file opened is the one judged.
  if (!opened || !sameFile(*opened, file) || ::fcntl(fd.get(), F_SETFL, flags) != 0) {
    errno = EACCES;
    return -1;
  }
  // A FIFO opened so gives its end at once where no writer came yet: it waits until it can be read or written.
  for (pollfd ready{fd.get(), POLLIN | POLLOUT, 0}; ::poll(&ready, 1, -1) < 0 && errno == EINTR;) {
  }
  return fd.release();
}

std::optional<std::string> readNamedFile(const std::string& path) {
  const std::optional<NamedFile> named = reachNamedFile(path);
  const UniqueFd fd(named ? openNamedFile(*named, O_RDONLY) : -1);
  if (!fd) return std::nullopt;
  std::string bytes;
  char block[4096];
  for (ssize_t got; (got = ::read(fd.get(), block, sizeof block)) != 0;) {
    if (got < 0 && errno != EINTR) return std::nullopt;
    if (got > 0) bytes.append(block, static_cast<std::size_t>(got));
  }
  return bytes;
}

}  // namespace tarno::platform

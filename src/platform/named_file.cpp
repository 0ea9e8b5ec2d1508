#include "platform/named_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "platform/folder/held_folder.hpp"
#include "platform/folder/who_may.hpp"

namespace tarno::platform {

namespace {

/// The file at the end of a walk.
std::optional<NamedFile> fileAt(NameEnd reached) {
  NamedFile named{std::move(reached), {}, {}};
  const NameEnd& end = named.end;
  if (end.reach != Reach::Reached || end.entry.folder) return std::nullopt;
  if (!end.entry.present) return named;
  named.place = UniqueFd(end.kernelLink ? end.folder->openThroughKernelLink(end.name, O_PATH)
                                        : end.folder->openAt(end.name, O_PATH));
  if (!named.place) return std::nullopt;
  const std::optional<HostEntry> file = entryOfOpenFile(named.place.get());
  // A folder where the walk saw none, through a kernel link, leads to no file.
  if (!file || file->folder) return std::nullopt;
  named.file = *file;
  return named;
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
  if (!named.place || !mayOpen(named.file)) {
    errno = named.place ? EACCES : ENOENT;
    return -1;
  }
  const std::optional<HeldFolder> open = HeldFolder::open(HeldFolder::Known::OwnDescriptors);
  if (!open) return -1;
  return open->openThroughKernelLink(std::to_string(named.place.get()), flags);
}

std::optional<std::string> readNamedFile(const std::string& path) {
  const std::optional<NamedFile> named = reachNamedFile(path);
  if (!named) return std::nullopt;
  const UniqueFd fd(openNamedFile(*named, O_RDONLY));
  if (!fd) return std::nullopt;
  std::string bytes;
  char block[4096];
  for (;;) {
    const ssize_t got = ::read(fd.get(), block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return std::nullopt;
    if (got == 0) return bytes;
    bytes.append(block, static_cast<std::size_t>(got));
  }
}

}  // namespace tarno::platform

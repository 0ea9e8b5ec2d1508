#include "platform/folder/link_walk.hpp"

#include <cerrno>
#include <memory>
#include <utility>

#include "platform/folder/who_may.hpp"

namespace tarno::platform {

namespace {

/// The kernel's own bound on the links one path may go through.
constexpr int kMostLinks = 40;

/// How far a walk came that the host stopped with `error`.
Reach reachOf(int error) {
  if (error == ENOENT) return Reach::Missing;
  if (error == EACCES || error == EPERM) return Reach::Unseen;
  return Reach::Refused;
}

/// The end of a walk that came no further, for `why`.
NameEnd notReached(Reach why) { return {why, {}, {}, {}}; }

/// Where a walk of the typed `path` starts: "/" where it is absolute, else the working directory.
std::optional<HeldFolder> typedStart(const std::string& path) {
  return path.starts_with('/') ? HeldFolder::open(HeldFolder::Known::Root) : HeldFolder::workingDirectory();
}

}  // namespace

bool LinkWalk::passes(const HeldFolder& folder, uid_t linkOwner) {
  return followsLink(keepsNamesFor(folder, user_), linkOwner, user_) && ++links_ <= kMostLinks;
}

std::optional<std::string> LinkWalk::follow(const HeldFolder& folder, const std::string& name) {
  const std::optional<HeldFolder::Link> link = folder.linkAt(name);
  if (!link) return stop(reachOf(errno));
  if (!passes(folder, link->owner)) return stop(Reach::Refused);
  return link->text;
}

std::optional<LinkWalk::Place> LinkWalk::startOf(const Place& at, const std::string& text) {
  if (!text.starts_with('/')) return at;
  std::optional<HeldFolder> root = HeldFolder::open(HeldFolder::Known::Root);
  if (!root) return stop(reachOf(errno));
  return placeOf(std::move(*root));
}

LinkWalk::Place LinkWalk::placeOf(HeldFolder folder) const {
  const HostEntry self = folder.self();
  const bool keeps = keepsNamesFor(folder, user_);
  return {std::make_shared<const HeldFolder>(std::move(folder)), self.device, self.inode, keeps};
}

std::optional<LinkWalk::Place> LinkWalk::step(const Place& at, const std::string& part) {
  std::optional<Place> reached = enter(at, part);
  // Past a link, what the walk reaches is the link's maker's only where no one else may change its names.
  if (reached && links_ > 0 && !reached->keepsNames) return stop(Reach::Refused);
  return reached;
}

std::optional<LinkWalk::Place> LinkWalk::enter(const Place& at, const std::string& part) {
  if (part.empty() || part == ".") return at;
  // A folder entered by its own name, or the one above, is the same folder each time within one walk: no one but the
  // user (and root) may change the names of a folder the walk passes, so a path that goes in and out of it again and
  // again is looked up once.
  const StepKey key{at.device, at.inode, part};
  if (const auto known = entered_.find(key); known != entered_.end()) return known->second;
  const HeldFolder& folder = *at.folder;
  std::optional<HostEntry> entry;
  if (part != "..") {
    entry = folder.look(part);
    if (entry && !entry->present && making_ && folder.makeFolder(part)) entry = folder.look(part);
    if (!entry) return stop(reachOf(errno));
    if (!entry->present) return stop(Reach::Missing);
  }
  if (entry && entry->link) {
    const std::optional<std::string> text = follow(folder, part);
    if (!text) return std::nullopt;
    const std::optional<Place> start = startOf(at, *text);
    if (!start) return std::nullopt;
    return walkThrough(*start, *text);
  }
  if (entry && !entry->folder) return stop(Reach::NotAFolder);
  std::optional<HeldFolder> held = folder.folderAt(part);
  if (!held) return stop(reachOf(errno));
  Place place = placeOf(std::move(*held));
  // The folder that holds the other is the one whose names must be kept: for the folder above, that is the one entered.
  // A typed path's folders are the user's own choice up to its first link.
  const bool given = given_ == Given::UpToFirstLink && links_ == 0;
  if (!given && !(entry ? at.keepsNames : place.keepsNames)) return stop(Reach::Refused);
  return entered_.emplace(key, std::move(place)).first->second;
}

std::optional<LinkWalk::Place> LinkWalk::walkThrough(const Place& from, const std::string& path) {
  std::optional<Place> at = from;
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    at = step(*at, path.substr(start, end - start));
    if (!at) return std::nullopt;
    start = end + 1;
  }
  return at;
}

std::optional<HeldFolder> LinkWalk::into(const HeldFolder& folder, const std::string& part) {
  const std::optional<Place> at = step(placeOf(folder), part);
  return at ? std::optional(*at->folder) : std::nullopt;
}

std::optional<HeldFolder> LinkWalk::toFolder(HeldFolder start, const std::string& path) {
  const std::optional<Place> from = startOf(placeOf(std::move(start)), path);
  const std::optional<Place> at = from ? walkThrough(*from, path) : std::nullopt;
  return at ? std::optional(*at->folder) : std::nullopt;
}

NameEnd LinkWalk::toEnd(HeldFolder start, std::string name) {
  Place at = placeOf(std::move(start));
  for (;;) {
    // The folders on the way to the last name, from where a path says.
    const std::size_t slash = name.rfind('/');
    if (slash != std::string::npos) {
      const std::optional<Place> from = startOf(at, name);
      if (!from) return notReached(reach_);
      std::optional<Place> parent = walkThrough(*from, name.substr(0, slash));
      if (!parent) return notReached(reach_);
      at = std::move(*parent);
      name.erase(0, slash + 1);
    }
    // A path that ends in a folder leads to no file.
    if (name.empty() || name == "." || name == "..") return notReached(Reach::Refused);
    const HeldFolder& folder = *at.folder;
    const std::optional<HostEntry> entry = folder.look(name);
    if (!entry) return notReached(reachOf(errno));
    if (!entry->link) return {Reach::Reached, folder, std::move(name), *entry};
    if (folder.kernelMade()) {
      // Its text names an open file, not a path: the host alone follows it.
      const std::optional<HeldFolder::Link> link = folder.linkAt(name);
      if (!link) return notReached(reachOf(errno));
      if (!passes(folder, link->owner)) return notReached(Reach::Refused);
      return {Reach::Reached, folder, std::move(name), *entry, true};
    }
    std::optional<std::string> text = follow(folder, name);
    if (!text) return notReached(reach_);
    name = std::move(*text);
  }
}

NameEnd followLinks(const HeldFolder& from, const std::string& name, uid_t user) {
  return LinkWalk(user).toEnd(from, name);
}

NameEnd followTypedPath(const std::string& path, uid_t user) {
  std::optional<HeldFolder> start = typedStart(path);
  if (!start) return notReached(reachOf(errno));
  return LinkWalk(user, LinkWalk::Given::UpToFirstLink).toEnd(std::move(*start), path);
}

TypedFolder followTypedFolder(const std::string& path, uid_t user, bool making) {
  std::optional<HeldFolder> start = typedStart(path);
  if (!start) return {reachOf(errno), std::nullopt};
  LinkWalk walk(user, LinkWalk::Given::UpToFirstLink);
  if (making) walk.makeMissingFolders();
  std::optional<HeldFolder> folder = walk.toFolder(std::move(*start), path);
  if (!folder) return {walk.reach(), std::nullopt};
  folder->showAs(path);
  return {Reach::Reached, std::move(folder)};
}

bool replaceable(const NameEnd& end) {
  return end.reach == Reach::Reached && (!end.entry.present || end.entry.regular);
}

}  // namespace tarno::platform

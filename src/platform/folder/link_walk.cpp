#include "platform/folder/link_walk.hpp"

#include "platform/folder/name_keepers.hpp"

#include <cerrno>
#include <utility>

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
NameEnd notReached(Reach why) {
  NameEnd end;
  end.reach = why;
  return end;
}

}  // namespace

bool LinkWalk::passes(const HeldFolder& folder, uid_t linkOwner) {
  return trustedOwner(linkOwner, user_) && keepsNamesFor(folder, user_) && ++links_ <= kMostLinks;
}

std::optional<std::string> LinkWalk::follow(const HeldFolder& folder, const std::string& name) {
  const std::optional<HeldFolder::Link> link = folder.linkAt(name);
  if (!link) return stop(reachOf(errno));
  if (!passes(folder, link->owner)) return stop(Reach::Refused);
  return link->text;
}

std::optional<HeldFolder> LinkWalk::startOf(const HeldFolder& folder, const std::string& text) {
  if (!text.starts_with('/')) return folder;
  std::optional<HeldFolder> root = HeldFolder::open("/");
  if (!root) return stop(reachOf(errno));
  return root;
}

std::optional<HeldFolder> LinkWalk::into(const HeldFolder& folder, const std::string& part) {
  if (part.empty() || part == ".") return folder;
  std::optional<HostEntry> entry;
  if (part != "..") {
    entry = folder.look(part);
    if (!entry) return stop(reachOf(errno));
    if (!entry->present) return stop(Reach::Missing);
  }
  if (entry && entry->link) {
    const std::optional<std::string> text = follow(folder, part);
    if (!text) return std::nullopt;
    const std::optional<HeldFolder> start = startOf(folder, *text);
    if (!start) return std::nullopt;
    return through(*start, *text);
  }
  if (entry && !entry->folder) return stop(Reach::Refused);
  std::optional<HeldFolder> held = folder.folderAt(part);
  if (!held) return stop(reachOf(errno));
  // The folder that holds the other is the one whose names must be kept:
  // for the folder above, that is the one entered.
  if (!keepsNamesFor(entry ? folder : *held, user_)) return stop(Reach::Refused);
  return held;
}

std::optional<HeldFolder> LinkWalk::through(const HeldFolder& from, const std::string& path) {
  std::optional<HeldFolder> folder = from;
  for (std::size_t start = 0; start <= path.size();) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    folder = into(*folder, path.substr(start, end - start));
    if (!folder) return std::nullopt;
    start = end + 1;
  }
  return folder;
}

NameEnd LinkWalk::toEnd(HeldFolder folder, std::string name) {
  for (;;) {
    // A link's path that ends in a folder leads to no file.
    if (name.empty() || name == "." || name == "..") return notReached(Reach::Refused);
    const std::optional<HostEntry> entry = folder.look(name);
    if (!entry) return notReached(reachOf(errno));
    if (!entry->link) return {Reach::Reached, std::move(folder), std::move(name), *entry};
    if (folder.kernelMade()) {
      // Its text names an open file, not a path: the host alone follows it.
      const std::optional<HeldFolder::Link> link = folder.linkAt(name);
      if (!link) return notReached(reachOf(errno));
      if (!passes(folder, link->owner)) return notReached(Reach::Refused);
      return {Reach::Reached, std::move(folder), std::move(name), *entry, true};
    }
    const std::optional<std::string> text = follow(folder, name);
    if (!text) return notReached(reach_);
    const std::optional<HeldFolder> start = startOf(folder, *text);
    if (!start) return notReached(reach_);
    const std::size_t slash = text->rfind('/');
    const std::string path = slash == std::string::npos ? std::string() : text->substr(0, slash);
    std::optional<HeldFolder> parent = through(*start, path);
    if (!parent) return notReached(reach_);
    folder = std::move(*parent);
    name = slash == std::string::npos ? *text : text->substr(slash + 1);
  }
}

NameEnd followLinks(const HeldFolder& from, const std::string& name, uid_t user) {
  return LinkWalk(user).toEnd(from, name);
}

bool replaceable(const NameEnd& end) {
  return end.reach == Reach::Reached && (!end.entry.present || end.entry.regular);
}

}  // namespace tarno::platform

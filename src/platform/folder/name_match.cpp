#include "platform/folder/name_match.hpp"

namespace tarno::platform {

namespace {

std::string folded(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

/// What stands at `name` in `folder`, where a lookup considers it: a link, or a folder or a regular file as asked.
std::optional<HostEntry> fitting(const HeldFolder& folder, const std::string& name, bool wantFolder) {
  std::optional<HostEntry> entry = folder.look(name);
  if (entry && !entry->link && !(wantFolder ? entry->folder : entry->regular)) entry.reset();
  return entry;
}

}  // namespace

std::optional<std::string> matchEntry(const HeldFolder& folder, const std::string& part, bool wantFolder) {
  // The name as written is the usual case, and needs no look through the folder.
  if (fitting(folder, part, wantFolder)) return part;
  const std::string wanted = folded(part);
  std::optional<std::string> best;
  for (std::string& name : folder.names()) {
    if (folded(name) != wanted || (best && name >= *best) || !fitting(folder, name, wantFolder)) continue;
    best = std::move(name);
  }
  return best;
}

ListedNames::ListedNames(const HeldFolder& folder) : folder_(folder), self_(folder.self()) {
  const std::vector<std::string> listed = folder.names();
  names_.insert(listed.begin(), listed.end());
}

const std::optional<ListedNames::Found>& ListedNames::match(const std::string& part) const {
  const auto [known, added] = matched_.try_emplace(part);
  std::optional<Found>& found = known->second;
  if (!added) return found;
  if (const std::optional<HostEntry> entry = fitting(folder_, part, false)) return found = Found{part, *entry};
  if (folded_.empty()) {
    for (const std::string& name : names_) folded_.emplace(folded(name), name);
  }
  // Each folded name's entries stand in byte order, as the listing gave them.
  for (auto [at, to] = folded_.equal_range(folded(part)); at != to; ++at) {
    if (const std::optional<HostEntry> entry = fitting(folder_, at->second, false)) {
      return found = Found{at->second, *entry};
    }
  }
  return found;
}

}  // namespace tarno::platform

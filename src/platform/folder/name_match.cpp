#include "platform/folder/name_match.hpp"

#include <algorithm>

namespace tarno::platform {

namespace {

std::string folded(std::string_view name) {
  std::string lower(name);
  for (char& c : lower) c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
  return lower;
}

/// Whether `name` in `folder` is what a lookup considers: a link, or a folder or a regular file as asked.
bool fits(const HeldFolder& folder, const std::string& name, bool wantFolder) {
  const std::optional<HostEntry> entry = folder.look(name);
  return entry && (entry->link || (wantFolder ? entry->folder : entry->regular));
}

}  // namespace

std::optional<std::string> matchEntry(const HeldFolder& folder, const std::string& part, bool wantFolder) {
  // The name as written is the usual case, and needs no look through the folder.
  if (fits(folder, part, wantFolder)) return part;
  std::optional<std::string> best;
  for (std::string& name : folder.names()) {
    if (folded(name) != folded(part) || (best && name >= *best) || !fits(folder, name, wantFolder)) continue;
    best = std::move(name);
  }
  return best;
}

ListedNames::ListedNames(const HeldFolder& folder) : folder_(folder) {
  const std::vector<std::string> listed = folder.names();
  names_.insert(listed.begin(), listed.end());
}

std::optional<std::string> ListedNames::match(const std::string& part) const {
  if (names_.contains(part) && fits(folder_, part, false)) return part;
  if (folded_.empty()) {
    for (const std::string& name : names_) folded_.emplace(folded(name), name);
  }
  // Each folded name's entries stand in byte order, as the listing gave them.
  const auto [from, to] = folded_.equal_range(folded(part));
  const auto found = std::find_if(from, to, [&](const auto& entry) { return fits(folder_, entry.second, false); });
  if (found == to) return std::nullopt;
  return found->second;
}

}  // namespace tarno::platform

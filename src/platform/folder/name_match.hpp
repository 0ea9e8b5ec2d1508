/// A name looked up in a folder as every read of the program looks it up: as written where it stands, else in another
/// case, the first in byte order. The reads, the saves and the judge of a save's journal all find a name so, so that
/// what a journal or a hidden file names is what a read of that name would reach.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/folder/held_folder.hpp"

namespace tarno::platform {

/// The entry of `folder` named `part` whatever its case: the exact name when it is there, else the first in byte order.
/// Only folders or only regular files are considered, as asked, and links, which are not followed here: the walk that
/// goes on from the name judges where one leads.
std::optional<std::string> matchEntry(const HeldFolder& folder, const std::string& part, bool wantFolder);

/// A folder as one look found it, its names listed once, among which files are matched as `matchEntry` matches one.
class ListedNames {
 public:
  explicit ListedNames(const HeldFolder& folder);
  /// Forgets what the matches found, once something in the folder changed: a name is then looked at again.
  void forget() { matched_.clear(); }

  const std::set<std::string>& all() const { return names_; }
  /// What the folder itself is.
  const HostEntry& self() const { return self_; }
  /// A file matched, and what stands there.
  struct Found {
    std::string name;
    HostEntry entry;
  };
  /// The file `part` as `matchEntry(folder, part, false)` finds it, looked at once until forgotten: in another case,
  /// among the names listed.
  const std::optional<Found>& match(const std::string& part) const;

 private:
  const HeldFolder& folder_;
  HostEntry self_;
  std::set<std::string> names_;
  /// The names by their letters in lower case, made at the first part not found as written.
  mutable std::multimap<std::string, std::string> folded_;
  mutable std::map<std::string, std::optional<Found>> matched_;
};

}  // namespace tarno::platform

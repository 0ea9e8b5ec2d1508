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

/// The names of a folder, listed once, among which many files are matched as `matchEntry` matches one.
class ListedNames {
 public:
  explicit ListedNames(const HeldFolder& folder);

  const std::set<std::string>& all() const { return names_; }
  /// The file `part` as `matchEntry(folder, part, false)` finds it.
  std::optional<std::string> match(const std::string& part) const;

 private:
  const HeldFolder& folder_;
  std::set<std::string> names_;
  /// The names by their letters in lower case, made at the first part not found as written.
  mutable std::multimap<std::string, std::string> folded_;
};

}  // namespace tarno::platform

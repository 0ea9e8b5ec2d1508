#include "tools/tool_folder.hpp"

#include <cerrno>
#include <ostream>
#include <system_error>

#include "core/printable.hpp"
#include "platform/folder/host_entry.hpp"
#include "platform/folder/link_walk.hpp"
#include "tools/options.hpp"

namespace tarno::tools {

std::optional<platform::FolderLock> holdToolFolder(std::string_view tool, const std::string& dir, std::ostream& err) {
  using platform::Reach;
  platform::TypedFolder typed = platform::followTypedFolder(dir, platform::effectiveUser());
  if (typed.reach == Reach::Missing || typed.reach == Reach::NotAFolder) throw UsageError(printable(dir) + " is not a folder");
  if (!typed.folder) {
    err << tool << ": " << printable(dir) << " is not reached: "
        << (typed.reach == Reach::Unseen
                ? "a folder on its way cannot be searched (" + std::generic_category().message(EACCES) + ")"
                : "only a link of this user's or root's, in a folder no other user may write, that leads only into "
                  "such folders, is followed, and no more than 40 in a row")
        << '\n';
    return std::nullopt;
  }
  std::optional<platform::FolderLock> hold(std::in_place, std::move(*typed.folder));
  if (!hold->account().empty()) err << tool << ": " << hold->account() << '\n';
  // A line a write: a folder may give thousands.
  for (const std::string& note : hold->notes()) err << (std::string(tool) + ": " + note + '\n');
  return hold;
}

}  // namespace tarno::tools

/*
 * Takes the folder a tool works in and checks the slot it was asked for, telling each refusal on
 * `err`. holdToolFolder comes first, since slotAvailable needs a file system, which the tools
 * build on the hold. A result without a hold carries the exit status instead.
 */
#include "tools/tool_folder.hpp"

#include <cerrno>
#include <ostream>
#include <system_error>

#include "core/printable.hpp"
#include "data/slots.hpp"
#include "platform/files.hpp"
#include "platform/folder/host_entry.hpp"
#include "platform/folder/link_walk.hpp"
#include "tools/options.hpp"

namespace tarno::tools {

ToolFolder holdToolFolder(std::string_view tool, const std::string& dir, std::ostream& err) {
  using platform::Reach;
  platform::TypedFolder typed = platform::followTypedFolder(dir, platform::effectiveUser());
  if (typed.reach == Reach::Missing || typed.reach == Reach::NotAFolder) {
    err << tool << ": " << printable(dir) << " is not a folder\n";
    return {std::nullopt, kUsageExit};
  }
  // Any other reason for having no folder ends here with status 1, so the folder can be moved out
  // below.
  if (!typed.folder) {
    err << tool << ": " << printable(dir) << " is not reached: "
        << (typed.reach == Reach::Unseen
                ? "a folder on its way cannot be searched (" + std::generic_category().message(EACCES) + ")"
                : "only a link of this user's or root's, in a folder no other user may write, that leads only into "
                  "such folders, is followed, and no more than 40 in a row")
        << '\n';
    return {std::nullopt, 1};
  }
  ToolFolder held{platform::FolderLock(std::move(*typed.folder))};
  const platform::FolderLock& hold = *held.hold;
  if (!hold.account().empty()) err << tool << ": " << hold.account() << '\n';
  // A line a write: a folder may give thousands.
  for (const std::string& note : hold.notes()) err << (std::string(tool) + ": " + note + '\n');
  // Tested after the account and notes are printed, so the reason is already on `err`. The refused
  // lock goes away with `held`.
  if (hold.refused()) return {std::nullopt, kFolderInUseExit};
  return held;
}

bool slotAvailable(std::string_view tool, platform::FileSystem& files, const std::string& slot, std::ostream& err) {
  // Set before slotFormat runs, because the refusal below refers to notes printed above it. The
  // sink stays on `files` after the return, so `err` and the characters behind `tool` must outlive
  // its use.
  files.setNoteSink([tool, &err](const std::string& line) { err << (std::string(tool) + ": " + line + '\n'); });
  if (data::slotFormat(files, slot) != data::kSlotNotAvailable) return true;
  err << tool << ": slot " << (slot.empty() ? "\"\"" : slot)
      << " is left out, as said above: it is neither read nor written\n";
  return false;
}

}  // namespace tarno::tools

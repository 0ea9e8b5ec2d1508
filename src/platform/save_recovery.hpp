/// What interrupted saves left in a program's folder, put right: the
/// recovery that each program runs before it reads the folder's scenarios.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <vector>

namespace tarno::platform {

/// A journal the recovery left as it stands, and why the user must hear of
/// it.
struct LeftJournal {
  enum class Why {
    /// It names what no save of this program names (a path, "..", a link
    /// its writer did not make, a file its writer's save could not have
    /// made): nothing is acted on, and nothing in the folder needs it.
    NotOurs,
    /// Another user's save that this user cannot put right (in a sticky
    /// folder, say, where one user may not rename another's files): the pair
    /// it names is torn until that user or root starts a program here.
    AnotherUsers,
  };
  std::filesystem::path journal;
  Why why = Why::NotOurs;
  uid_t writer = 0;
};

/// Mends what interrupted saves left in `folder` (and in the folders its
/// links, this user's own or root's, lead to): a paired replacement that did
/// not finish is rolled back to the whole old pair, as far as its journal's
/// writer could, its journal's names taken from the folder the journal
/// stands in now, and the hidden temporary and kept files of saves whose
/// program is gone are removed. A save's program is gone when its lock can
/// be taken, whatever runs under its old id. A kept old file stays, with its
/// journal, until its pair stands whole. Never raises.
std::vector<LeftJournal> recoverInterruptedSaves(const std::filesystem::path& folder);

}  // namespace tarno::platform

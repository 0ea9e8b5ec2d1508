/// What interrupted saves left in a program's folder, put right: the
/// recovery that each program runs before it reads the folder's scenarios.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/folder/held_folder.hpp"

namespace tarno::platform {

/// A journal the recovery left as it stands, and why the user must hear of
/// it.
struct LeftJournal {
  enum class Why {
    /// It is not one this program writes: another user could have written
    /// it (it has a second name, or others may write it), this user may not
    /// read it, or it records what no save of this program records, or
    /// files that are not the ones it names. Nothing is acted on.
    NotOurs,
    /// Another user's save in a sticky folder that left its pair torn, whose
    /// roll-back the host refuses this user: the pair stays torn until its
    /// writer or root starts a program here.
    AnotherUsers,
    /// Another user's save that this user could not put right for another
    /// reason (the host would not let this user look where it leads, or
    /// refused a change): left for a later program, and the program runs on.
    Unfinished,
  };
  std::filesystem::path journal;
  Why why = Why::NotOurs;
  uid_t writer = 0;
  /// NotOurs: whether hidden files it names stand beside it, which a later
  /// recovery would take for leftovers once the journal is gone.
  bool filesBeside = false;
};

/// What the recovery did not put right.
struct Recovery {
  std::vector<LeftJournal> left;
  /// The names in the folder of the files of pairs that journals left torn:
  /// such a pair is never offered as whole.
  std::set<std::string> torn;
  /// Whether a journal of this user's stays, to be looked at again later.
  bool ownWaiting = false;
};

/// Test hooks into the recovery.
struct RecoveryHooks {
  /// Runs after a journal is judged and before it is acted on.
  std::function<void()> betweenLookAndAct;
};

/// Mends what interrupted saves left in `folder` (and in the folders its
/// links, where this user's saves follow them, lead to): a paired
/// replacement that did not finish is rolled back to the whole old pair, as
/// far as its journal's writer's save could have acted, and the hidden new
/// and kept files that no journal names any more are removed.
///
/// Where this program `holds` the folder, every journal and hidden file
/// there is a gone program's. Where it does not (a folder the host will not
/// lock), another program may be saving there: only this user's journals
/// are rolled back, and no hidden file is removed. A folder a link leads to
/// is acted in only while this program holds it too. The folder is listed
/// once; every look and every change goes through the folders held open.
/// Never raises.
Recovery recoverInterruptedSaves(const HeldFolder& folder, bool holds, const RecoveryHooks& hooks = {});

}  // namespace tarno::platform

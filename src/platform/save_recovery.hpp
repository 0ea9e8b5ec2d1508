/// What interrupted saves left in a program's folder, put right: the
/// recovery that each program runs before it reads the folder's scenarios.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <vector>

#include "platform/held_folder.hpp"

namespace tarno::platform {

/// A journal the recovery left as it stands, and why the user must hear of
/// it.
struct LeftJournal {
  enum class Why {
    /// It is not one this program writes: another user could have written
    /// it (it has a second name, or others may write it), this user may not
    /// read it, or it names what no save of this program names or files in
    /// a state no save leaves. Nothing is acted on.
    NotOurs,
    /// Another user's save that this user cannot put right: the host
    /// refused a change (in a sticky folder, say, where one user may not
    /// rename another's files), or would not let this user look. The pair
    /// it names is torn until its writer (or root, where `rootMay`) starts a
    /// program here.
    AnotherUsers,
    /// Its save's program still holds the save's lock: the folder is in use.
    InUse,
  };
  std::filesystem::path journal;
  Why why = Why::NotOurs;
  uid_t writer = 0;
  /// AnotherUsers: whether root's program may put it right, which acts only
  /// in the journal's folder and in folders its writer owns.
  bool rootMay = true;
  /// NotOurs: whether hidden files of its save stand beside it, which a
  /// later recovery would take once the journal is gone.
  bool filesBeside = false;
};

/// Test hooks into the recovery.
struct RecoveryHooks {
  /// Runs after a journal is judged and before it is acted on.
  std::function<void()> betweenLookAndAct;
};

/// Mends what interrupted saves left in `folder` (and in the folders its
/// links, this user's own or root's, lead to): a paired replacement that did
/// not finish is rolled back to the whole old pair, as far as its journal's
/// writer's save could have acted, and the hidden temporary and kept files
/// of saves whose program is gone are removed. A save's program is gone
/// when its lock can be taken, whatever runs under its old id. A kept old
/// file stays, with its journal, until its pair stands whole. Every look and
/// every change goes through the folders held open. Never raises.
std::vector<LeftJournal> recoverInterruptedSaves(const HeldFolder& folder, const RecoveryHooks& hooks = {});

}  // namespace tarno::platform

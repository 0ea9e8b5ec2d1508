/// What interrupted saves left in a program's folder, put right: the recovery that each program runs before it reads
/// the folder's scenarios.
#pragma once

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/folder/held_folder.hpp"

namespace tarno::platform {

/// A journal of this user's that no start rolls back any more (save_journal.hpp's `Verdict::NotOurs`): the next save
/// of its slot removes it.
struct StaleJournal {
  char slot = 0;
  std::string name;
  HostEntry file;
};

/// What the recovery did not put right.
struct Recovery {
  /// A line for each journal of this user's it left that he must hear of (journal_lines.hpp), without its end, and the
  /// journal each tells of, in the same order: a run gives one line for each journal.
  std::vector<std::string> lines;
  std::vector<std::string> journals;
  /// What a read of a slot's files finds in the folder, or the names it asks for where it finds nothing, for the pairs
  /// this user's journals close: such a pair is never offered, read, saved or removed. The grid, the tools, the reads
  /// and the saves all ask this one answer.
  std::set<std::string> leftOut;
  std::vector<StaleJournal> stale;
  /// Whether a journal stays that this user's start acts on, or a hidden file it could not remove: to be looked at
  /// again later.
  bool waiting = false;
};

/// Whether the program holds the folder it mends, and so whether it acts there.
enum class Holding {
  /// Not held, though the host locks the folder (it could not be written): another program may be saving there, and
  /// nothing is acted on.
  No,
  /// The host will not lock it: this user's journals are acted on unguarded, and no hidden file is removed.
  Unguarded,
  /// Held: every hidden file of this user's there is a gone program's.
  Held,
};

/// Test hooks into the recovery.
struct RecoveryHooks {
  /// Runs after a journal is judged and before it is acted on.
  std::function<void()> betweenLookAndAct;
};

/// Mends what this user's interrupted saves left in `folder`: a paired save that did not finish is rolled back where
/// every name it records holds what its save left, and his hidden files that no journal names go, as do his gone
/// tools' outputs; a kept file that is its data's only name goes only by a roll-back. Elsewhere only a roll-back acts.
///
/// Only this user's own journals are evidence (his by owner, with one name, that only he may write): another user's,
/// readable or not, closes no slot, is never acted on and gives no line; what it names only stays out of the sweep. A
/// folder a link leads to is acted in only while no other program holds it. Never raises.
Recovery recoverInterruptedSaves(const HeldFolder& folder, Holding holding, const RecoveryHooks& hooks = {});

}  // namespace tarno::platform

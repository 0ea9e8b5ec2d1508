/// What interrupted saves left in a program's folder, put right: the recovery that each program runs before it reads
/// the folder's scenarios.
#pragma once

#include <sys/types.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/folder/held_folder.hpp"

namespace tarno::platform {

/// What the recovery did not put right.
struct Recovery {
  /// A line for each journal it left that the user must hear of (journal_lines.hpp), without its end.
  std::vector<std::string> lines;
  /// What a read of a slot's files finds in the folder, or the names it asks for where it finds nothing, for the pairs
  /// that journals left torn, those another user's journal leads to through links, and those a journal stands for that
  /// this start acts on but could not settle, whole or not: such a pair is never offered, read or saved. The grid, the
  /// tools, the reads and the saves all ask this one answer, of what a read finds.
  std::set<std::string> leftOut;
  /// Those and the names of every other pair a journal stands for that some start could still act on: a save there
  /// would be undone by it, or would leave it naming files that are no longer the ones it records.
  std::set<std::string> unsavable;
  /// Whether a journal stays that this user's start acts on, or a hidden file it could not remove: to be looked at
  /// again later.
  bool waiting = false;
};

/// Whether the program holds the folder it mends, and whose journals it acts on.
enum class Holding {
  /// Not held: another program may be saving there, and only this user's own journals are acted on.
  No,
  /// Held by a start: every journal and hidden file there is a gone program's.
  AtTheStart,
  /// Held in a run, which acts only on this user's own journals, so that no run plays a pair a settle changes.
  InARun,
};

/// Test hooks into the recovery.
struct RecoveryHooks {
  /// Runs after a journal is judged and before it is acted on.
  std::function<void()> betweenLookAndAct;
};

/// Mends what interrupted saves left in `folder`: a paired replacement that did not finish is rolled back to the whole
/// old pair, as far as its journal's writer's save could have acted, and the hidden files that no journal needs go, as
/// do this user's tools' outputs that no running tool holds. A kept file that is its data's only name goes only by its
/// own save or by its journal's roll-back. In a folder a link leads to, only a roll-back acts, on the files its journal
/// names: what else a killed save left there waits for a start in that folder.
///
/// Another user's journal is judged, and acted on, in its own folder alone (`judgeJournal`). A pair is left out
/// wherever a journal left it torn (`JournalReading::torn`), this user's own journal's too; journals this user may not
/// read leave out each pair beside which their writer's hidden files show it torn, each writer's in one line.
///
/// Where this program holds the folder, every hidden file there is a gone program's. Where it does not (a
/// folder this user may not write, or that the host will not lock), another program may be saving there: only this
/// user's journals are rolled back, and no hidden file of a save is removed. A folder a link leads to is acted in only
/// while no other program holds it (one the host will not lock is acted in unguarded, as a save there is). The folder
/// is listed once; every look and every change goes through the folders held open; the journals removed are made
/// durable together. Never raises.
Recovery recoverInterruptedSaves(const HeldFolder& folder, Holding holding, const RecoveryHooks& hooks = {});

}  // namespace tarno::platform

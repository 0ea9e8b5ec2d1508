/// What interrupted saves left in a program's folder, put right: the recovery that each program runs before it reads
/// the folder's scenarios.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/folder/held_folder.hpp"

namespace tarno::platform {

/// A journal the recovery left as it stands, and what the user must hear of it.
struct LeftJournal {
  enum class Why {
    /// It is not one this program writes: another user could have written it (it has a second name, or others may write
    /// it), this user may not read it, or it records what no save of this program records, or files that are not the
    /// ones it names. Nothing is acted on.
    NotOurs,
    /// Another user's save that left its pair torn, which this user cannot put back: the host refuses them the
    /// roll-back, or the folder is not this program's to act in. Left out until its writer or root runs here.
    AnotherUsers,
    /// Another user's save that left its pair whole, which this user could not finish putting right (the host would not
    /// let this user look where it leads, or refused a change): left for a later program.
    Unfinished,
    /// Another user's save that names a link his program follows and that could have left its pair torn: only his
    /// program follows his links, so the pair is left out until he starts one here.
    ThroughLinks,
    /// This user's own save that left its pair torn in a folder one of its links leads to, which another program holds:
    /// the pair is left out until that program lets go and a later one here puts it back.
    FolderInUse,
    /// This user's own save that left its pair torn, which this program could not put back now (the host refused a
    /// change, or would not let it look where the pair's links lead): left out until it can.
    OwnTorn,
  };
  std::filesystem::path journal;
  Why why = Why::NotOurs;
  uid_t writer = 0;
  /// The names its pair has in the folder, as it records them.
  std::vector<std::string> pair;
  /// Whether that pair is left out, as one its save could have torn.
  bool torn = false;
  /// FolderInUse: the folder another program holds.
  std::filesystem::path inUse;
  /// NotOurs: whether its text was read, so that what it names is known.
  bool read = true;
  /// NotOurs: the hidden files its save made that stand beside it, which would lose what they keep if the journal went.
  std::vector<std::string> beside;
  /// NotOurs: each kept old file beside it and the name it goes back to, where all are its writer's, so is what stands
  /// at those names, this user may rename them, and they are not another folder's, moved here with the journal; empty
  /// otherwise.
  std::vector<std::pair<std::string, std::string>> putBack;
  /// Whether the host lets this user remove it: never a folder, which a plain removal does not remove.
  bool removable = false;
};

/// What the recovery did not put right.
struct Recovery {
  std::vector<LeftJournal> left;
  /// The names in the folder of the files of pairs that journals left, or could have left, torn, and of pairs another
  /// user's journal leads to through links: such a pair is never offered as whole.
  std::set<std::string> torn;
  /// Whether a journal of this user's stays, to be looked at again later.
  bool ownWaiting = false;
};

/// Test hooks into the recovery.
struct RecoveryHooks {
  /// Runs after a journal is judged and before it is acted on.
  std::function<void()> betweenLookAndAct;
};

/// Mends what interrupted saves left in `folder`: a paired replacement that did not finish is rolled back to the whole
/// old pair, as far as its journal's writer's save could have acted, and the hidden files there that no journal needs
/// are removed: this user's own new file never put in place, and a kept old file only where it is a second name of the
/// file that stands at its own name. A kept file that is its data's only name goes only by its own save or by its
/// journal's roll-back; what another user put at a new file's name, freed or never made, stays. In a folder a link
/// leads to, only a roll-back acts, on the files its journal names: what else a killed save left there waits for a
/// start in that folder, as only that folder's journals tell what is still needed.
///
/// Another user's journal is judged, and acted on, in its own folder alone (`judgeJournal`): a pair it names through a
/// link is left out for its writer. A pair is left out wherever a journal left it, or could have left it, torn
/// (`couldHaveTorn`), this user's own journal's too.
///
/// Where this program `holds` the folder, every journal and hidden file there is a gone program's. Where it does not (a
/// folder this user may not write, or that the host will not lock), another program may be saving there: only this
/// user's journals are rolled back, the others are judged only to leave out the pairs they could have torn, and no
/// hidden file is removed. A folder a link leads to is acted in only while this program holds it too: a torn pair there
/// that another program holds is left out with a line naming that folder. The folder is listed once; every look and
/// every change goes through the folders held open; the journals removed are made durable together. Never raises.
Recovery recoverInterruptedSaves(const HeldFolder& folder, bool holds, const RecoveryHooks& hooks = {});

}  // namespace tarno::platform

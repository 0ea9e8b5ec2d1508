/// The line a start gives the user for each journal of his own it leaves: what the journal is, which files are left
/// out, and what the user may do to get them back, by what stands in the way as the host shows it.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/folder/who_may.hpp"

namespace tarno::platform {

/// A journal the recovery left as it stands, every name in it already printable.
struct LeftJournal {
  enum class Why {
    /// Its text is not a journal this program writes.
    NotAJournal,
    /// A save that no start rolls back: it stands in a folder it does not record, or its files are not all the ones its
    /// save made or kept (save_journal.hpp's `Verdict::NotOurs`).
    Stale,
    /// A save that left its pair torn, which this start could not put back, or not yet where another program holds a
    /// folder one of its links leads to.
    OwnTorn,
  };
  std::string journal;
  Why why = Why::NotAJournal;
  /// Whether its pair is left out, and the names left out.
  bool torn = false;
  std::vector<std::string> pair;
  /// OwnTorn: why it could not be put back, where the host or the walk told.
  std::string reason;
  /// OwnTorn: the folder another program holds, if one does.
  std::string inUse;
  /// Whether this program holds its folder, without which no start acts.
  bool held = true;
  /// Stale: the hidden files its save made that stand beside it, which would lose what they keep if the journal went.
  std::vector<std::string> beside;
  /// OwnTorn: each kept old file and the name it goes back to, where this user may rename them now.
  std::vector<std::pair<std::string, std::string>> putBack;
  /// Or what keeps this user from those renames, or from the roll-back, as the host shows it; the folder or the file
  /// that bears it, and that folder's owner.
  Hindrance hindrance = Hindrance::None;
  std::string hindered;
  uid_t hinderedOwner = 0;
  /// OwnTorn: a folder of the writer's own that others may write, where his walk stopped.
  std::string loose;
  /// OwnTorn: the names its roll-back put back before the host refused the rest.
  std::vector<std::string> putBackNow;
  /// NotAJournal: whether the host lets this user remove it.
  bool removable = false;
};

/// The users' names known so far, each looked up once in a start.
using UserNames = std::map<uid_t, std::string>;

/// The line for `j`, without its end.
std::string lineOf(const LeftJournal& j, UserNames& names);

}  // namespace tarno::platform

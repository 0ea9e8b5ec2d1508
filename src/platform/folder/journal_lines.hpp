/// The line a start gives the user for each journal it leaves: what the journal is, which files are left out, and what
/// the user may do to get them back, or whom to ask, by what stands in the way as the host shows it. A line promises no
/// other user's start: it cannot know what his start meets past a link, or whether he may still write the folder.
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
    /// It is not one this program writes: another user could have written it (it has a second name, or others may write
    /// it), or it records what no save of this program records, or files that are not the ones it names.
    NotOurs,
    /// This user may not read it: what it names is known only from the hidden files its writer left beside.
    Unread,
    /// Another user's save that did not finish, which this user cannot put right: the host refuses them the roll-back,
    /// the folder is not this program's to act in, or it leads through links only its writer's program follows.
    AnotherUsers,
    /// This user's own save that left its pair torn, which this start could not put back, or not yet where another
    /// program holds a folder one of its links leads to.
    OwnTorn,
  };
  std::string journal;
  /// Unread: how many more journals of the writer's this user may not read.
  std::size_t more = 0;
  Why why = Why::NotOurs;
  uid_t writer = 0;
  /// Whether its pair is left out, as one its save left torn, and the names left out.
  bool torn = false;
  std::vector<std::string> pair;
  /// AnotherUsers: it leads through links this user does not follow.
  bool throughLinks = false;
  /// OwnTorn: why it could not be put back, where the host or the walk told.
  std::string reason;
  /// OwnTorn: the folder another program holds, if one does.
  std::string inUse;
  /// NotOurs: the hidden files its save made that stand beside it, which would lose what they keep if the journal went.
  std::vector<std::string> beside;
  /// NotOurs and OwnTorn: each kept old file and the name it goes back to, where this user may rename them now.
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
  /// NotOurs: whether the host lets this user remove it (never a folder, which a plain removal does not remove).
  bool removable = false;
};

/// The users' names known so far, each looked up once in a start: a folder may hold thousands of journals of one writer.
using UserNames = std::map<uid_t, std::string>;

/// The line for `j`, without its end.
std::string lineOf(const LeftJournal& j, UserNames& names);

}  // namespace tarno::platform

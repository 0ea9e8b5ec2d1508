/// Where a name leads through the links a user may trust: their own and root's. Another user's link in a shared folder,
/// at the name or on the way, must carry this user's reads and saves nowhere.
///
/// A walk starts in a folder held open and goes part by part, each folder held in turn and each link judged by the link
/// that was opened, so that nothing is looked up again by a path another user may change. A link is passed only where
/// it is the user's or root's, and a link or a folder on the way only where the folder that holds it keeps its names
/// for the user (who_may.hpp): in a folder that others may write, sticky or not, a walk follows no link and enters no
/// folder. Once a walk has followed a link, every folder it reaches after it, the one holding the last name included,
/// must keep its names for the user too: a link's end in a folder another user may change (a file directly in /tmp, a
/// group's folder) is no more this user's than a link there would be.
///
/// The folder a walk starts in is taken as given, and so are the folders a user typed, up to the first link on their
/// path. The links are counted across all parts as the kernel counts them: the 40th is followed, a 41st refused.
///
/// Reads, saves, recoveries and a tool's paths and folders all walk by this one rule.
#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "platform/folder/held_folder.hpp"
#include "platform/folder/host_entry.hpp"

namespace tarno::platform {

/// How far a walk came.
enum class Reach {
  Reached,  ///< to the end
  Refused,  ///< to a link the user may not trust, links that go round, or a folder on the way that is not one
  Unseen,   ///< to a folder the host does not let this user look into
  Missing,  ///< to a folder on the way that is not there
  NotAFolder,  ///< to a name on the way that is neither a folder nor a link
};

/// Where a name leads, and what stands there.
struct NameEnd {
  Reach reach = Reach::Refused;
  /// The folder the last name stands in, once reached.
  std::optional<HeldFolder> folder;
  std::string name;
  /// What stands at the name itself (absent where nothing does yet).
  HostEntry entry;
  /// Whether the name is a link the host makes itself (/proc/self/fd/1, where /dev/stdout leads), which names an open
  /// file rather than a path: it passed the rule, and only the host follows it (`HeldFolder::openThroughKernelLink`).
  bool kernelLink = false;
};

/// One walk on behalf of a user, its links counted across every part.
class LinkWalk {
 public:
  /// Which folders a walk takes as given, whoever may change their names.
  enum class Given {
    Start,            ///< the folder it starts in (the program's folder)
    UpToFirstLink,    ///< also every folder a typed path names before its first link
  };

  explicit LinkWalk(uid_t user, Given given = Given::Start) : user_(user), given_(given) {}

  /// From here on, a folder missing on the way is made, in the folder the walk stands in, before the walk goes into it.
  void makeMissingFolders() { making_ = true; }

  /// The folder at `part` in `folder`: a folder itself, or one a trusted link leads to; `reach()` says why not.
  std::optional<HeldFolder> into(const HeldFolder& folder, const std::string& part);
  /// Where `name` in `folder` leads: through a chain of trusted links, each part of every link's path walked by the
  /// same rule, even to a file not there yet. `name` may itself be a path, as a link's is.
  NameEnd toEnd(HeldFolder start, std::string name);
  /// The folder `path` leads to from `start`, by the rule of `toEnd`'s way to its last name; `reach()` says why not.
  std::optional<HeldFolder> toFolder(HeldFolder start, const std::string& path);

  /// Why the last step came no further.
  Reach reach() const { return reach_; }

 private:
  /// A folder the walk stands in, shared among the steps that reach it, and which folder it is.
  struct Place {
    std::shared_ptr<const HeldFolder> folder;
    dev_t device = 0;
    ino_t inode = 0;
    /// Whether it keeps its names for the user (who_may.hpp).
    bool keepsNames = false;
  };
  /// A folder entered from another by a name of it, or "..".
  using StepKey = std::tuple<dev_t, ino_t, std::string>;
  Place placeOf(HeldFolder folder) const;
  /// The folder at `part` from `at`, as `into` tells it, refused where a link was followed before it and it does not
  /// keep its names.
  std::optional<Place> step(const Place& at, const std::string& part);
  /// The same, whatever links came before.
  std::optional<Place> enter(const Place& at, const std::string& part);
  /// The folder `path` names from `from`, part by part.
  std::optional<Place> walkThrough(const Place& from, const std::string& path);
  /// Whether a link of `linkOwner` in `folder` may be followed, counting it.
  bool passes(const HeldFolder& folder, uid_t linkOwner);
  /// What the link at `name` in `folder` says, where it may be followed.
  std::optional<std::string> follow(const HeldFolder& folder, const std::string& name);
  /// Where `text`, a link's path read in the folder `at`, starts from.
  std::optional<Place> startOf(const Place& at, const std::string& text);
  std::nullopt_t stop(Reach why) {
    reach_ = why;
    return std::nullopt;
  }

  uid_t user_;
  Given given_;
  bool making_ = false;
  int links_ = 0;
  /// The folders this walk entered, by where from and by what name.
  std::map<StepKey, Place> entered_;
  Reach reach_ = Reach::Reached;
};

/// Where `name` in `from` leads on behalf of `user`: one walk's end.
NameEnd followLinks(const HeldFolder& from, const std::string& name, uid_t user);

/// Where `path`, as a user typed it, leads on behalf of `user`: walked from "/" where it is absolute, else from the
/// working directory, the folders it names before its first link taken as given.
NameEnd followTypedPath(const std::string& path, uid_t user);

/// A folder a user typed, once walked to.
struct TypedFolder {
  Reach reach = Reach::Refused;
  /// The folder, named in messages by the path typed; none where the walk came no further.
  std::optional<HeldFolder> folder;
};

/// The folder at `path`, as a user typed it, walked to on behalf of `user` as `followTypedPath` walks; with `making`,
/// the folders missing on the way are made, as a tool's output folder is.
TypedFolder followTypedFolder(const std::string& path, uid_t user, bool making = false);

/// Whether a save may replace what `end` found: a regular file, or nothing yet, reached through links the user trusts.
bool replaceable(const NameEnd& end);

}  // namespace tarno::platform

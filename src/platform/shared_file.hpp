/// The files a program makes for the programs of every user of its folder:
/// the folder's lock, a save's owner lock and a save's journal. Each takes
/// its name with its final mode and its whole contents, so that a program
/// killed at any moment leaves nothing there that another user may not
/// open, nor a file cut short, nor a file with two names.
#pragma once

#include <functional>
#include <string>

#include "platform/held_folder.hpp"

namespace tarno::platform {

/// Who may write a file made for the programs of every user of a folder.
enum class Shared {
  /// A lock's file, whose bytes mean nothing: written by whoever may write
  /// the folder, as some file systems take an exclusive lock only on a file
  /// open for writing.
  Lock,
  /// What another user's program reads and acts on (a save's journal):
  /// written by its maker alone.
  Record,
};

/// Test hooks into the making of a shared file.
struct MakingHooks {
  /// Makes it as a host without unnamed files does: under a hidden name
  /// of its own first.
  bool hiddenNameFirst = false;
  /// Runs once, when the file is made and filled and has not yet taken
  /// its name.
  std::function<void()> beforeNaming;
};

/// Makes a new file `name` in `folder` for the programs of every user of
/// it: readable by everyone, writable as `shared` says, and of the folder's
/// group where this user belongs to it, whatever the process's mask of
/// modes, with what `fill` writes into it (false when it could not).
/// Returns it open for reading and writing, or -1, with `errno` EEXIST when
/// something stood at the name: it is never followed, opened or replaced.
///
/// It is made unnamed and then named; where the host cannot, it is made
/// under a hidden name and renamed to its name, so that it never has two.
/// Another program's recovery may take that hidden name for a gone save's
/// leftover and remove it: the file is then made again.
int makeSharedFile(const HeldFolder& folder, const std::string& name, Shared shared,
                   const std::function<bool(int fd)>& fill = nullptr, const MakingHooks& hooks = {});

}  // namespace tarno::platform

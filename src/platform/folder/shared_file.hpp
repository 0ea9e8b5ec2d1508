/// The file a program makes for the programs of every user of its folder, a save's journal: it takes its name with its
/// final mode and its whole contents, so that a program killed at any moment leaves nothing there that another user may
/// not open, nor a file cut short, nor a file with two names.
#pragma once

#include <functional>
#include <string>

#include "platform/folder/held_folder.hpp"

namespace tarno::platform {

/// Test hooks into the making of a shared file.
struct MakingHooks {
  /// Makes it as a host without unnamed files does: under a hidden name of its own first.
  bool hiddenNameFirst = false;
  /// Runs once, when the file is made and filled and has not yet taken its name.
  std::function<void()> beforeNaming;
};

/// Makes a new file `name` in `folder` for the programs of every user of it: readable by everyone, written by its maker
/// alone, and of the folder's group where this user belongs to it, whatever the process's mask of modes, with what
/// `fill` writes into it (false when it could not). Returns it open for reading and writing, or -1, with `errno` EEXIST
/// when something stood at the name: it is never followed, opened or replaced.
///
/// It is made unnamed and then named; where the host cannot, it is made under a fresh hidden name and renamed to its
/// name, so that it never has two.
int makeSharedFile(const HeldFolder& folder, const std::string& name, const std::function<bool(int fd)>& fill,
                   const MakingHooks& hooks = {});

}  // namespace tarno::platform

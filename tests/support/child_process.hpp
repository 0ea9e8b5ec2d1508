/// A piece of a test run in a child process of its own: where it may change
/// what the test process must keep (its user), or may wait for ever.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>

namespace tarno::test {

/// What `action`, run in a child process, returned, or the signal that
/// stopped the child. The child is stopped after twenty seconds, so that a
/// wait that would never end fails the test instead of holding it.
std::string inAChild(const std::function<std::string()>& action);

/// Keeps the calling process's view of /proc empty, as in a sandbox without
/// it (a private mount namespace with a tmpfs over /proc); for a forked
/// child, as root. False where the host does not let it.
bool withoutProc();

/// Gives the calling process a private mount namespace in which `dir` is a bind mount of its own, which it may then
/// remount read-only (MS_REMOUNT | MS_BIND | MS_RDONLY) and back, as root. Why it cannot; empty where it did.
std::string whyNoMountOfItsOwn(const std::filesystem::path& dir);

/// A child process that runs `body` and talks with the test over two pipes:
/// `body` gets the end it writes to the test and the end it reads from it,
/// and must end the child itself (`_exit`). A child still running when this
/// is destroyed is killed.
class ChildOnPipes {
 public:
  explicit ChildOnPipes(const std::function<void(int toTest, int fromTest)>& body);
  ~ChildOnPipes();
  ChildOnPipes(const ChildOnPipes&) = delete;
  ChildOnPipes& operator=(const ChildOnPipes&) = delete;

  /// The child's process id.
  pid_t pid() const { return pid_; }
  /// The end the test reads what the child writes from.
  int fromChild() const { return fromChild_; }
  /// The end the test writes to the child.
  int toChild() const { return toChild_; }
  /// Closes the end the test writes to: the child reads its end.
  void closeToChild();

  /// Kills the child as the system would; whether SIGKILL ended it.
  bool kill();
  /// Waits for the child's end: its exit status, or -1 when it did not exit.
  int ended();

 private:
  pid_t pid_ = -1;
  int fromChild_ = -1;
  int toChild_ = -1;
};

}  // namespace tarno::test

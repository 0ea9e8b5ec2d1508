/*
 * Forks children for tests and brings back what they said and how they ended. inAChild reads one
 * pipe to its end and then reaps the child, while ChildOnPipes keeps two pipes open for a
 * dialogue. Its kill and ended both reap the child and reset pid_, so a test calls one of them,
 * once. The mount helpers change the calling process itself, so they belong inside a forked child.
 */
#include "support/child_process.hpp"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>

namespace tarno::test {

namespace {

constexpr unsigned kLongestChildSeconds = 20;

// A pipe may take part of the text at a time, so the loop goes on from `done` until all is
// written.
bool writeAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written <= 0) return false;
    done += static_cast<std::size_t>(written);
  }
  return true;
}

}  // namespace

std::string inAChild(const std::function<std::string()>& action) {
  int out[2];
  if (::pipe(out) != 0) return "no pipe for a child";
  const pid_t child = ::fork();
  if (child < 0) return "no child process";
  if (child == 0) {
    ::close(out[0]);
    ::alarm(kLongestChildSeconds);
    // Ended without the test process's exit handlers: its folders and
    // report are not the child's to end.
    ::_exit(writeAll(out[1], action()) ? 0 : 1);
  }
  ::close(out[1]);
  std::string said;
  char buffer[512];
  // Reading to the end comes before waitpid: a child with more text than the pipe holds would
  // block in its write, and the wait would not return. The end comes because the parent has closed
  // its own writing end.
  for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // A child stopped by the alarm shows as signal 14 (SIGALRM on Linux).
  if (WIFSIGNALED(status)) return said + "the child was stopped by signal " + std::to_string(WTERMSIG(status));
  return said;
}

bool withoutProc() {
  // The mounts are made private before the tmpfs goes on, so that it does not spread to the host's
  // /proc.
  return ::unshare(CLONE_NEWNS) == 0 && ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         ::mount("none", "/proc", "tmpfs", 0, nullptr) == 0;
}

std::string whyNoMountOfItsOwn(const std::filesystem::path& dir) {
  const auto failed = [](const std::string& what) { return what + " failed (" + std::strerror(errno) + ")"; };
  if (::unshare(CLONE_NEWNS) != 0) return failed("a mount namespace of its own");
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return failed("making its mounts private");
  // Binding the folder onto itself makes it a mount point, so its flags can change apart from the
  // file system around it.
  if (::mount(dir.c_str(), dir.c_str(), nullptr, MS_BIND, nullptr) != 0) return failed("a bind mount of the folder");
  return "";
}

ChildOnPipes::ChildOnPipes(const std::function<void(int, int)>& body) {
  int toTest[2];
  int fromTest[2];
  if (::pipe2(toTest, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
  if (::pipe2(fromTest, O_CLOEXEC) != 0) {
    ::close(toTest[0]);
    ::close(toTest[1]);
    throw std::runtime_error("no pipe");
  }
  pid_ = ::fork();
  if (pid_ < 0) throw std::runtime_error("no child process");
  if (pid_ == 0) {
    ::close(toTest[0]);
    ::close(fromTest[1]);
    // A body that returns ends the child with status 0.
    body(toTest[1], fromTest[0]);
    ::_exit(0);
  }
  ::close(toTest[1]);
  ::close(fromTest[0]);
  fromChild_ = toTest[0];
  toChild_ = fromTest[1];
}

ChildOnPipes::~ChildOnPipes() {
  if (pid_ > 0) kill();
  if (fromChild_ >= 0) ::close(fromChild_);
  closeToChild();
}

void ChildOnPipes::closeToChild() {
  if (toChild_ >= 0) ::close(toChild_);
  toChild_ = -1;
}

// Needs a child not yet reaped: with pid_ at -1 the signal would go to every process the user may
// signal. False when the child had already ended another way.
bool ChildOnPipes::kill() {
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
}

// Blocks until the child ends; one that reads to the end of its input needs closeToChild first.
int ChildOnPipes::ended() {
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace tarno::test

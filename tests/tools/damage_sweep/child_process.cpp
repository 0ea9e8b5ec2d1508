/*
 * Forks the test process, runs the work in the child and collects its lines through a pipe, then
 * turns the wait status into a ChildEnd. The child leaves by _exit, so the exit handlers and
 * stream buffers it inherited from the parent are not run or flushed a second time. The parent
 * closes its own write end before reading, because the pipe reports its end only once no writer is
 * left.
 */
#include "child_process.hpp"

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

#if defined(__SANITIZE_ADDRESS__) && __has_include(<sanitizer/lsan_interface.h>)
#include <sanitizer/lsan_interface.h>
#define TARNO_SWEEP_LEAK_CHECK 1
#endif

namespace tarno::test::sweep {

namespace {

// One write may take only part of the text, hence the loop. A failure ends the process at once, so
// this may be called only in the child.
void writeAll(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) ::_exit(kChildThrew);
    done += static_cast<std::size_t>(n);
  }
}

[[noreturn]] void runChild(int fd, const std::function<void(const std::function<void(const std::string&)>&)>& work,
                          LeakCheck leaks) {
  int code = 0;
  try {
    work([fd](const std::string& line) { writeAll(fd, line + "\n"); });
  } catch (...) {
    code = kChildThrew;
  }
#ifdef TARNO_SWEEP_LEAK_CHECK
  // Leaving by _exit skips the leak check at the process's end: do it here.
  if (code == 0 && leaks == LeakCheck::Done && __lsan_do_recoverable_leak_check() != 0) code = kChildLeaked;
#else
  (void)leaks;
#endif
  ::close(fd);
  ::_exit(code);
}

}  // namespace

ChildEnd inChild(const std::function<void(const std::function<void(const std::string&)>& say)>& work,
                 LeakCheck leaks) {
  int fds[2];
  if (::pipe(fds) != 0) throw std::runtime_error("inChild: no pipe");
  // What the parent buffered must not be written twice.
  std::fflush(nullptr);
  const pid_t child = ::fork();
  if (child < 0) throw std::runtime_error("inChild: no fork");
  if (child == 0) {
    ::close(fds[0]);
    runChild(fds[1], work, leaks);
  }
  ::close(fds[1]);
  std::string text;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
    if (n > 0) {
      text.append(buffer, static_cast<std::size_t>(n));
    } else if (n == 0 || errno != EINTR) {
      // Reached at the pipe's end or on a real error; a read interrupted by a signal is tried
      // again.
      break;
    }
  }
  ::close(fds[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ChildEnd end;
  // Only text closed by a newline counts as a line, so a last line cut short by the child's death
  // is dropped.
  for (std::size_t at = 0, next; (next = text.find('\n', at)) != std::string::npos; at = next + 1) {
    end.said.push_back(text.substr(at, next - at));
  }
  end.exited = WIFEXITED(status);
  end.status = end.exited ? WEXITSTATUS(status) : WTERMSIG(status);
  return end;
}

}  // namespace tarno::test::sweep

#include "support/child_process.hpp"

#include <sys/wait.h>
#include <unistd.h>

namespace tarno::test {

namespace {

constexpr unsigned kLongestChildSeconds = 20;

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
  for (ssize_t got; (got = ::read(out[0], buffer, sizeof buffer)) > 0;) {
    said.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(out[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFSIGNALED(status)) return said + "the child was stopped by signal " + std::to_string(WTERMSIG(status));
  return said;
}

}  // namespace tarno::test

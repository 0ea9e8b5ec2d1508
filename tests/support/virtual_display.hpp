/// An X server without a screen (Xvfb) for what must be drawn by a real one:
/// started once for the run on a display it finds free, and stopped at its
/// end; none when Xvfb is not installed.
#pragma once

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <optional>
#include <string>

namespace tarno::test {

class VirtualDisplay {
 public:
  static const VirtualDisplay& get() {
    static const VirtualDisplay display;
    return display;
  }
  /// The display's name (":N"), or nothing, with `why` saying why.
  const std::optional<std::string>& name() const { return name_; }
  const std::string& why() const { return why_; }

  ~VirtualDisplay() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

 private:
  VirtualDisplay() {
    int ends[2];
    if (pipe(ends) != 0) {
      why_ = "no pipe for Xvfb";
      return;
    }
    // Xvfb picks a free display and writes its number to the pipe. Its root
    // window is black, so that a window not yet drawn is one plain colour.
    const std::string fd = std::to_string(ends[1]);
    const char* argv[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1000x24", "-br",
                          "-nolisten", "tcp", nullptr};
    if (posix_spawnp(&pid_, "Xvfb", nullptr, nullptr, const_cast<char* const*>(argv), environ) != 0) {
      pid_ = 0;
      why_ = "Xvfb is not installed (Debian package xvfb)";
    }
    close(ends[1]);
    if (pid_ > 0) readDisplay(ends[0]);
    close(ends[0]);
  }

  void readDisplay(int from) {
    std::string number;
    pollfd ready{from, POLLIN, 0};
    char c = 0;
    while (poll(&ready, 1, 10000) == 1 && read(from, &c, 1) == 1 && c != '\n') number += c;
    if (number.empty()) {
      why_ = "Xvfb did not start";
      return;
    }
    name_ = ":" + number;
  }

  pid_t pid_ = 0;
  std::optional<std::string> name_;
  std::string why_;
};

}  // namespace tarno::test

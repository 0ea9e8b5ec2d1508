/// A file marked immutable by a test, as `chattr +i` marks it: which no
/// permission bit shows, and which refuses every change, root's too.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

namespace tarno::test {

/// Marks `path` immutable for as long as it lives, where the host lets this
/// user do so; `marked()` tells whether it did.
class ImmutableMark {
 public:
  explicit ImmutableMark(const std::filesystem::path& path) : fd_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
    if (fd_ >= 0 && ::ioctl(fd_, FS_IOC_GETFLAGS, &flags_) == 0) {
      const int marked = flags_ | FS_IMMUTABLE_FL;
      marked_ = ::ioctl(fd_, FS_IOC_SETFLAGS, &marked) == 0;
    }
  }
  ~ImmutableMark() {
    if (marked_) ::ioctl(fd_, FS_IOC_SETFLAGS, &flags_);
    if (fd_ >= 0) ::close(fd_);
  }
  ImmutableMark(const ImmutableMark&) = delete;
  ImmutableMark& operator=(const ImmutableMark&) = delete;
  bool marked() const { return marked_; }

 private:
  int fd_;
  int flags_ = 0;
  bool marked_ = false;
};

}  // namespace tarno::test

/*
 * Gives each test a folder of its own under the system's temporary directory and deletes it with
 * the object.
 */
#include "support/temp_folder.hpp"

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <atomic>
#include <string>

namespace tarno::test {

TempFolder::TempFolder() {
  static std::atomic<int> counter{0};
  // The process id separates test programs running together, the counter the folders within one.
  path_ = std::filesystem::temp_directory_path() /
          ("tarno-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(path_);
  std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

bool makeNullDevice(const std::filesystem::path& path) {
  return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
}

}  // namespace tarno::test

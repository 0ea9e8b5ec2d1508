/// A temporary folder that is removed again when the test ends.
#pragma once

#include <filesystem>

namespace tarno::test {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Makes a device node with the null device's numbers at `path`, in a scratch
/// folder (never the real /dev); false where this user may not.
bool makeNullDevice(const std::filesystem::path& path);

}  // namespace tarno::test

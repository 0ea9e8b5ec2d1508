/// The fuzz targets' scratch program folder: one per process, holding the
/// files a reader opens, with the fuzzer's bytes put in place of one of them.
#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "platform/files.hpp"
#include "platform/folder/folder_lock.hpp"
#include "platform/folder/host_entry.hpp"
#include "platform/folder/link_walk.hpp"

namespace tarno::fuzz {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tarno-fuzz-XXXXXX").string();
    root_ = ::mkdtemp(pattern.data());
    files.emplace(platform::FolderLock(*platform::followTypedFolder(root_.string(), platform::effectiveUser()).folder));
  }
  ~ScratchFolder() {
    files.reset();
    std::filesystem::remove_all(root_);
  }

  void put(const std::string& name, const std::uint8_t* data, std::size_t size) const {
    std::ofstream(root_ / name, std::ios::binary).write(reinterpret_cast<const char*>(data),
                                                         static_cast<std::streamsize>(size));
  }

  std::string read(const std::string& name) const {
    std::ifstream in(root_ / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::optional<platform::FileSystem> files;

 private:
  std::filesystem::path root_;
};

}  // namespace tarno::fuzz

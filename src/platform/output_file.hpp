/// A file a tool writes its output to, named by the user: a plain file, a
/// device or a FIFO, or the very file the tool's standard output or error
/// goes to (/dev/stdout, /dev/stderr, or that file's own name).
///
/// The folder the path names is taken as given. A link at the last name is
/// followed only where a save would follow it (link_walk.hpp): another
/// user's link, or any link in a folder others may write, leads the output
/// nowhere, and the file is not opened.
///
/// It is written in place, never replaced by a rename. A file that is
/// standard output's or standard error's is written through that stream's
/// descriptor, at its offset, so that neither overwrites the other's bytes;
/// any other regular file is cut to nothing first. The bytes go straight to
/// the descriptor: a caller that buffers its own writes to standard output
/// or error flushes them before each write here, so that the order stays.
#pragma once

#include <filesystem>
#include <string_view>

namespace tarno::platform {

class OutputFile {
 public:
  /// Opens (or makes) the file at `path`. A failed opening, a link not
  /// followed or a folder at the name, shows only as `write` and `close`
  /// returning false.
  explicit OutputFile(const std::filesystem::path& path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  /// Appends `bytes`. False, and nothing more written, once the opening or
  /// any write has failed, as on a full disk.
  bool write(std::string_view bytes);
  /// Closes the file: true where it opened, every write went whole and the
  /// closing did too. Later calls of either return false.
  bool close();

 private:
  /// The descriptor opened at the path, and the one the bytes go to: that
  /// one, or standard output's or error's.
  int opened_ = -1;
  int target_ = -1;
  bool good_ = false;
};

/// Writes `bytes` as the whole of the output file at `path`; false where it
/// could not be opened, a write failed or the closing did.
bool writeOutputFile(const std::filesystem::path& path, std::string_view bytes);

}  // namespace tarno::platform

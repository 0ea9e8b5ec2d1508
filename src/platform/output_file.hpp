/// A file a tool writes its output to, named by the user: a plain file, a device or a FIFO, or the very file the tool's
/// standard output or error goes to (/dev/stdout, /dev/stderr, or that file's own name).
///
/// The path is reached and judged as every file a user names to a tool is (named_file.hpp): a link the walk may not
/// follow, another user's FIFO or device, or a folder at the name leads the output nowhere: nothing is opened there.
/// A scenario slot's file (slot_pair.hpp) is written as a save is, under its folder's lock from opening to closing.
///
/// Standard output's or error's file is written through that stream's descriptor, at its offset. A plain file, or one
/// not there yet, is replaced as a save replaces one (replacement.hpp), so that no name another user gave a file is
/// written through and no file cut short stands; only where the folder takes no new name is this user's own one-named
/// file written in place. The new file is this user's, under the output's hidden name and lock, private until just
/// before its rename, when it takes what the replaced file had (only its owner permissions, from another user's). A
/// caller that buffers its writes to standard output or error flushes them before each write here.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/folder/file_bytes.hpp"
#include "platform/folder/held_folder.hpp"
#include "platform/folder/host_entry.hpp"
#include "platform/named_file.hpp"

namespace tarno::platform {

class OutputFile {
 public:
  /// Opens (or makes) the file reached at `named`; none leads the output nowhere. A failed opening, a link not followed
  /// or a file that may not be written shows only as `write` and `close` returning false. `unnamedFirst` false is a
  /// test hook: a replacement is made at its hidden name, as on a host that makes or names no unnamed file.
  explicit OutputFile(const std::optional<NamedFile>& named, bool unnamedFirst = true);
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  /// Appends `bytes`. False, and nothing more written, once the opening or any write has failed, as on a full disk.
  bool write(std::string_view bytes);
  /// Closes the file, putting a replacement in place: true where it opened, every write went whole and the closing did
  /// too. Later calls of either return false; an output never closed leaves the file it would replace as it was.
  bool close();
  /// The in-use line (folder_lock.hpp) where another program holds the folder of the slot's file it was to write.
  const std::string& inUse() const { return inUse_; }

 private:
  /// A new file at `hidden` in `folder`, to replace `name` there (where a file `stood`): the file as it was made, with
  /// what it is given just before, and the replaced file's access list where it was this user's. Where it does not
  /// stand at its name, it is removed when it goes, before its descriptor, whose lock keeps a sweep from it.
  struct Replacement {
    HeldFolder folder;
    std::string name;
    std::string hidden;
    HostEntry made;
    bool stood;
    std::optional<std::string> list;
    ~Replacement() { if (folder.holds(hidden, made)) folder.remove(hidden); }
  };
  /// Starts the output to `name` in `folder`, which is `replaced`: its replacement, or that file written in place.
  void replace(const HeldFolder& folder, const std::string& name, const HostEntry& replaced, bool unnamed);

  std::optional<FolderHold> hold_;  // on the folder of a slot's file, let go last
  std::string inUse_;
  /// The descriptor opened at the path, or of the replacement, where one was.
  UniqueFd opened_;
  /// The descriptor the bytes go to: that one, or standard output's or error's.
  int target_ = -1;
  std::unique_ptr<Replacement> replacement_;
  bool good_ = false;
};

/// Writes `bytes` as the whole of the output file reached at `named`; false where it could not be opened, a write
/// failed or the closing did. `inUse`, where given, gets the output's in-use line.
bool writeOutputFile(const std::optional<NamedFile>& named, std::string_view bytes, std::string* inUse = nullptr);

}  // namespace tarno::platform

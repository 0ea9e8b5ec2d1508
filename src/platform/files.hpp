/// The program's files: names as the program writes them (CP932, "\"
/// separators, optional drive letter) mapped onto the host, matched without
/// regard to case, and one sequential file channel.
///
/// A name without a drive lives in the program's folder. A drive letter "X:"
/// maps to the folder "X" under the drives root (an unmapped drive holds
/// nothing and is "not ready"). Writing replaces a file only when the write
/// completed: the bytes go to a temporary name that is renamed over the old
/// file on close, so a failed or interrupted save leaves the old file whole.
///
/// A read follows any link. A save, which changes a file and names, goes
/// from the program's folder part by part through the links this user
/// trusts (link_walk.hpp), and acts only through the folders it held open
/// as it looked.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/held_folder.hpp"
#include "platform/host_entry.hpp"
#include "platform/link_walk.hpp"

namespace tarno::platform {

/// No bound on a file's size.
inline constexpr std::size_t kUnbounded = static_cast<std::size_t>(-1);

/// How a whole file read ended.
enum class WholeFile { Read, TooLarge, Unreadable };
/// Reads the file at `path` whole into `bytes`. A file of more than
/// `largest` bytes is refused without reading past that bound (nothing of
/// it kept), as is one that cannot be read or is not a regular file (a FIFO
/// is never waited for).
WholeFile readWholeFile(const std::filesystem::path& path, std::string& bytes, std::size_t largest);
/// The same for the open file `fd`, read from where it stands.
WholeFile readWholeFile(int fd, std::string& bytes, std::size_t largest);

/// Writes all of `bytes` to the open file `fd`; false where a write failed.
bool writeAll(int fd, std::string_view bytes);

/// Thrown by the stopping hook: the save ends where it stands, as if the
/// program had been killed there.
struct SaveStopped {};

class FileSystem {
 public:
  FileSystem(std::filesystem::path programFolder, std::filesystem::path drivesRoot);
  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  const std::filesystem::path& programFolder() const { return programFolder_; }

  /// The host path of an existing file, found whatever its case.
  std::optional<std::filesystem::path> find(std::string_view name) const;
  /// As `find`, for a file that must be there: error 72 for an unmapped
  /// drive, 63 when it is missing.
  std::filesystem::path existing(std::string_view name) const;
  /// Whether a file of that name exists. Never raises: false for a missing
  /// drive or folder, or a name over 260 bytes.
  bool exists(std::string_view name) const;
  /// Whether each of `names`, plain names of files in the program's folder,
  /// is a regular file there, whatever its case: as `exists` tells it, from
  /// one reading of the folder for all of them. Never raises.
  std::vector<bool> existAmong(std::span<const std::string> names) const;
  /// Deletes a file. Error 63 when there is none, 72 for an unmapped drive.
  void remove(std::string_view name);

  // --- the one file channel ---
  /// Opens a file for reading. Error 63 when missing, 72 for an unmapped
  /// drive, 55 when a file is already open, and 7 (out of memory) for a
  /// file of more than `largest` bytes, which a reader passes as the most
  /// its format holds: none of the file is read then.
  void openInput(std::string_view name, std::size_t largest = kUnbounded);
  /// Opens a file for writing (it replaces the old one on close). Error 72
  /// for an unmapped drive, 55 when a file is already open, and 73 when it
  /// cannot be created or the host would refuse the replacement: a folder
  /// or a file that refuses writing, another user's link on the way, what is
  /// not a regular file at the name or at the link's end, or another user's
  /// file in a sticky folder that is not this user's either. The new file
  /// keeps the replaced one's permissions, its group where this user
  /// belongs to it, and, saved by root, its owner.
  void openOutput(std::string_view name);
  bool isOpen() const;
  bool isInput() const;

  /// The next byte of the input file without taking it, or -1 at its end (or
  /// with no input open). Every byte is seen, a final 0x1A included.
  int peekByte() const;
  /// Takes the next byte of the input file, or -1 at its end.
  int readByte();
  /// The input file's size and the reading position.
  std::size_t inputSize() const;
  std::size_t inputPosition() const;
  /// The whole input file and its reading position, for a parser that reads
  /// from memory: it moves the position (at most to the end of the bytes)
  /// past what it took. Both stay valid while the file is open; with no
  /// input open the bytes are empty.
  struct InputView {
    std::string_view bytes;
    std::size_t& position;
  };
  InputView input();
  /// Reads a whole line up to CR LF, a lone CR, or the end; a lone LF is an
  /// ordinary byte and a 0x1A that is the file's last byte ends the file.
  /// Error 54 at the end, 5 with no input open.
  std::string readLine();

  /// Appends bytes to the output file. Error 5 with no output open.
  void write(std::string_view bytes);
  /// Appends bytes and CR LF.
  void writeLine(std::string_view bytes);

  /// Closes the open file; an output file replaces the old one here. Error 67
  /// when it cannot be written (the old file stays).
  void close();
  /// Appends `lastBytes` to the output file and closes it, as `write` and
  /// `close` do, without keeping a copy of them. Error 5 with no output open.
  void closeWith(std::string_view lastBytes);
  /// Closes whatever is open; an unfinished output file is discarded and the
  /// old file stays. Never raises (error handlers call it).
  void closeAll();

  /// Holds back the replacing, so that several files replace their old ones
  /// together: from `holdReplacements` on, an output file that closes is
  /// kept whole (synced) under its temporary name; `replaceHeld` then renames
  /// each over its old file in the order they closed (error 67 when one
  /// cannot be), and `discardHeld` deletes them and leaves the old files as
  /// they were. Either ends the hold; so does `closeAll`, which discards.
  ///
  /// The old files stay safe until the new ones all stand: each keeps a
  /// second hidden name (a hard link, or a rename where the file system has
  /// no links), and a hidden journal beside them lists the pair, so that a
  /// save killed half-way is rolled back by `recoverInterruptedSaves`.
  void holdReplacements();
  void replaceHeld();
  void discardHeld();

  /// Mends what interrupted saves left in the program's folder, as
  /// `platform::recoverInterruptedSaves` (save_recovery.hpp) tells. Never
  /// raises.
  void recoverInterruptedSaves();

  /// Test hook: make the Nth write (flushing a file's bytes) or the Nth rename
  /// from now fail as a full disk would. 0 switches it off.
  void failNthWrite(int n) { failWriteCountdown_ = n; }
  void failNthRename(int n) { failRenameCountdown_ = n; }
  /// Test hook: the Nth file opened for writing from now (each opening
  /// counts) fails once with `error`: 72 or 73 at the opening, 67 at the
  /// closing, where it fails as a failed write does, the old file left as it
  /// was. Error 5 for another error number; n = 0 switches it off.
  void failNthOutput(int n, int error);
  /// Test hook: the file system refuses hard links, as FAT does.
  void refuseLinks(bool refuse) { refuseLinks_ = refuse; }
  /// Test hook: a paired replacement stops with `SaveStopped` after its Nth
  /// step from now (each new file written whole, the journal, each old file
  /// kept, each new file put in place, the journal's removal), leaving the
  /// folder as a killed program would. 0 switches it off.
  void stopSaveAfterStep(int n) { stopSaveCountdown_ = n; }

 private:
  struct Open;
  /// Where a name lives on the host, for reading. `driveMapped` is false for
  /// an unmapped drive; `path` is empty when the file or a folder on the way
  /// is missing.
  struct HostName {
    bool driveMapped = true;
    std::optional<std::filesystem::path> path;
  };
  HostName hostPath(std::string_view name) const;

  /// Where a save of a name goes: the folder its last part stands in and
  /// that part, matched whatever its case, and where the name leads. No
  /// folder where one on the way is missing or may not be followed to.
  struct SaveName {
    std::optional<HeldFolder> folder;
    std::string name;
    NameEnd end;
  };
  /// Error 72 for an unmapped drive.
  SaveName saveName(std::string_view name) const;

  /// Replaces the output's target with its bytes and then `tail`.
  void replaceTarget(const Open& output, std::string_view tail);
  /// Writes the output whole, its bytes and then `tail`, under a fresh
  /// temporary name beside its target and returns that name; error 67 when
  /// it cannot.
  std::string writeTemporary(const Open& output, std::string_view tail);
  /// Counts a step of a paired replacement for the stopping hook.
  void saveStepDone();

  /// A new file written whole and held back: in `folder` under the hidden
  /// name `temporary`, to replace `target`, named `named` in `namedFolder`.
  struct Held {
    HeldFolder folder;
    std::string temporary;
    std::string target;
    HeldFolder namedFolder;
    std::string named;
  };

  /// A folder where this process's save has hidden files, and the lock it
  /// holds there while they stand (see `recoverInterruptedSaves`).
  struct OwnerLock {
    HeldFolder folder;
    int fd = -1;
  };
  /// Takes this process's lock in `folder` before a save makes files there.
  void lockFolderForSave(const HeldFolder& folder);
  /// Lets the locks go when a save ends; their files go too, unless the save
  /// `stopped` as if killed (the host lets the locks go then, and nothing else).
  void endSave(bool stopped);
  /// Ends the save where it stands when the scope it guards is left.
  struct SaveEnd {
    FileSystem& files;
    ~SaveEnd() { files.endSave(false); }
  };

  std::filesystem::path programFolder_;
  std::filesystem::path drivesRoot_;
  std::unique_ptr<Open> open_;
  std::size_t noInputPosition_ = 0;
  int failWriteCountdown_ = 0;
  int failRenameCountdown_ = 0;
  int failOutputCountdown_ = 0;
  int failOutputError_ = 0;
  int stopSaveCountdown_ = 0;
  bool refuseLinks_ = false;
  bool holding_ = false;
  std::vector<Held> held_;
  std::vector<OwnerLock> ownerLocks_;
};

}  // namespace tarno::platform

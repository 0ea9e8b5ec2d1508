/// The program's files: names as the program writes them (CP932, "\" separators, optional drive letter) mapped onto the
/// host, matched without regard to case, and one sequential file channel.
///
/// A name without a drive lives in the program's folder; "X:" maps to the folder "X" in its folder "drives" (an
/// unmapped drive is "not ready"). A save replaces a file only once the new one is whole, through a temporary name.
///
/// The program's folder is opened once and every read and save starts from it, part by part through the links this
/// user trusts (link_walk.hpp), acting only through the folders held open as they looked. What a link the walk may not
/// follow leads to counts as missing, and a slot's file there, or of a pair the recovery left out (save_recovery.hpp),
/// as left out: no read, save or removal goes there. A save goes only under the folder's lock, once what earlier saves
/// left is settled, and over a slot's file only as this run last read or saved it (a user file alone, beside the
/// system file so seen; after a lock taken late, every file of the slot).
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder/file_bytes.hpp"
#include "platform/folder/held_folder.hpp"
#include "platform/folder/host_entry.hpp"
#include "platform/folder/link_walk.hpp"
#include "platform/folder/save_recovery.hpp"

namespace tarno::platform {

/// A file opened for reading, and its name on the host (UTF-8), which may differ in case from the one asked for.
struct OpenedFile {
  UniqueFd fd;
  std::string name;
};

/// Whether a file the program looks for is there.
enum class Presence {
  Missing,
  Present,
  /// Something stands at its name that the program does not read: a file of a pair an interrupted save left torn, or a
  /// link it does not follow.
  LeftOut,
};

/// Thrown by the stopping hook: the save ends where it stands, as if the program had been killed there.
struct SaveStopped {};

class FolderLock;

class FileSystem {
 public:
  /// The files of the program's folder, the folder that `hold` opened and holds (none where it could not open one): the
  /// drives are the folder "drives" in it.
  explicit FileSystem(const FolderLock& hold);
  ~FileSystem();
  FileSystem(const FileSystem&) = delete;
  FileSystem& operator=(const FileSystem&) = delete;

  /// Where the lines the file system has for the user go (a line each, without its end): a link it does not follow, and
  /// a journal that a recovery after a save leaves. Each is given once in a run, none that the start gave already. None
  /// go anywhere until this is set.
  void setNoteSink(std::function<void(const std::string&)> sink) { noteSink_ = std::move(sink); }

  /// Opens an existing regular file, found whatever its case, for reading: error 72 for an unmapped drive or one that
  /// is not ready, 63 when it is missing (or left out, or reached only through a link the program does not follow, or
  /// not a regular file), 70 when it may not be read.
  OpenedFile openExisting(std::string_view name) const;
  /// Whether a file of that name exists. Never raises: false for a missing drive or folder, a file left out, or a name
  /// over 260 bytes.
  bool exists(std::string_view name) const;
  /// Whether each of `names`, plain names of files in the program's folder, is a regular file there, whatever its case:
  /// as `exists` tells it, from one reading of the folder for all of them. A file of a pair that a journal left torn,
  /// and a link the program does not follow, are left out; a link gets a line saying why. Never raises.
  std::vector<Presence> existAmong(std::span<const std::string> names) const;
  /// Deletes a file, as a save goes. Error 63 when there is none (or a save may not go there), 72 for an unmapped
  /// drive, 73 where another program holds the folder.
  void remove(std::string_view name);

  // --- the one file channel ---
  /// Opens a file for reading. Error 63 when missing, 72 for an unmapped drive, 55 when a file is already open, and 7
  /// (out of memory) for a file of more than `largest` bytes, which a reader passes as the most its format holds: none
  /// of the file is read then.
  void openInput(std::string_view name, std::size_t largest = kUnbounded);
  /// Opens a file for writing (it replaces the old one on close). Error 72 for an unmapped drive, 55 when a file is
  /// already open, and 73, before anything is made, where the host would refuse it: a folder or file that refuses
  /// writing, a folder another program holds (the lock is taken here where the start could not), a link or folder the
  /// walk may not pass, a pair left out, a slot's file another program changed since this run saw it (with a line), no
  /// regular file at the name, another user's file in a sticky folder, or a name too long for its hidden forms.
  void openOutput(std::string_view name);
  bool isOpen() const;
  bool isInput() const;

  /// The next byte of the input without taking it, or -1 at its end or with no input open; a final 0x1A is seen too.
  int peekByte() const;
  /// Takes the next byte of the input file, or -1 at its end.
  int readByte();
  std::size_t inputSize() const;
  std::size_t inputPosition() const;
  /// The whole input file and its reading position, for a parser that reads from memory: it moves the position (at most
  /// to the end of the bytes) past what it took. Both stay valid while the file is open; with no input open the bytes
  /// are empty.
  struct InputView {
    std::string_view bytes;
    std::size_t& position;
  };
  InputView input();
  /// Reads a whole line up to CR LF, a lone CR, or the end; a lone LF is an ordinary byte and a 0x1A that is the file's
  /// last byte ends the file. Error 54 at the end, 5 with no input open.
  std::string readLine();

  /// Appends bytes to the output file. Error 5 with no output open.
  void write(std::string_view bytes);
  /// Appends bytes and CR LF.
  void writeLine(std::string_view bytes);

  /// Closes the open file; an output file replaces the old one here. Error 67 when it cannot be written, 73 where the
  /// host will not give it what the old one had (the old file stays).
  void close();
  /// Appends `lastBytes` to the output file and closes it, as `write` and `close` do, without keeping a copy of them.
  /// Error 5 with no output open.
  void closeWith(std::string_view lastBytes);
  /// Closes whatever is open, dropping an unfinished output (the old file stays). Never raises: error handlers call it.
  void closeAll();

  /// Holds back the replacing, so that a slot's two files replace their old ones together: from `holdReplacements` on,
  /// an output that closes is kept whole under its temporary name; `replaceHeld` renames each over its old file (error
  /// 67 when one cannot be), `discardHeld` (or `closeAll`) deletes them. The old files keep a second hidden name and a
  /// journal records the pair until the new ones stand, so that `recoverInterruptedSaves` rolls a killed save back.
  void holdReplacements();
  void replaceHeld();
  void discardHeld();

  /// Mends what interrupted saves left in the program's folder, as `platform::recoverInterruptedSaves`
  /// (save_recovery.hpp) tells, where that is due (the hold's start mended the folder already): after each save of its
  /// own that did not finish, and for as long as a save of this user's waits to be put right. The folder is held, so no
  /// other program's save can have left anything since. Never raises.
  void recoverInterruptedSaves();

  /// Test hooks: the Nth write (flushing a file's bytes) or Nth rename from now fails as on a full disk; 0 is off.
  void failNthWrite(int n) { failWriteCountdown_ = n; }
  void failNthRename(int n) { failRenameCountdown_ = n; }
  /// Test hook: the Nth file opened for writing from now (each opening counts) fails once with `error`: 72 or 73 at the
  /// opening, 67 at the closing, where it fails as a failed write does, the old file left as it was. Error 5 for
  /// another error number; n = 0 switches it off.
  void failNthOutput(int n, int error);
  /// Test hook: the file system refuses hard links and tells files apart only by their bytes, as FAT does.
  void refuseLinks(bool refuse) { refuseLinks_ = refuse; }
  /// Test hook: the host gives a new file nothing the replaced one had, as a share that sets its own modes does.
  void refuseModes(bool refuse) { refuseModes_ = refuse; }
  /// Test hook: the file system refuses a rename that replaces nothing, as NFS does, so that such a rename goes by a
  /// second name and a removal.
  void refuseRenameNoReplace(bool refuse);
  /// Test hook: a paired replacement stops with `SaveStopped` after its Nth step from now (each new file written whole,
  /// each old file kept by a link, the journal, each old file moved aside where there are no links, each new file put
  /// in place, the journal's removal; where a rename that replaces nothing goes by a second name, that name is a step
  /// before the rename's), leaving the folder as a killed program would. 0 switches it off.
  void stopSaveAfterStep(int n);
  /// Test hook: `action` runs after the Nth step from now, as that hook counts them, and the save goes on (a folder
  /// made read-only there, say).
  void atSaveStep(int n, std::function<void()> action);

 private:
  struct Open;
  /// Where a name leads, for a read or a save: the folder its last part stands in and that part, matched whatever its
  /// case, and the end of the walk from there. No folder where one on the way is missing or may not be followed to;
  /// `driveReady` is false for a drive that is unmapped or cannot be reached.
  struct WalkedName {
    bool driveReady = true;
    std::optional<HeldFolder> folder;
    std::string name;
    NameEnd end;
    /// Whether it is one of the names walked to that stand closed, and so refused.
    bool closed = false;
  };
  WalkedName walkName(std::string_view name) const;
  /// The file a read's walk reached, opened, with the errors of `openExisting`.
  static OpenedFile openWalked(WalkedName walked);
  /// The folder of `drive` in the folder "drives", walked to by `walk`; nothing where it is not ready.
  std::optional<HeldFolder> driveFolder(LinkWalk& walk, char drive) const;
  /// The one answer to whether a save or a removal may go, asked before anything is written: under the folder's lock,
  /// once what earlier saves left is settled, the name walked to where no journal stands for it. Error 72 for a drive
  /// that is not ready.
  WalkedName mayGo(std::string_view name);
  /// Whether `name`, as a read found it in `folder`, is left out, of the program's folder.
  bool closed(const HeldFolder& folder, std::string_view name) const;
  /// Removes the journals of this user's that no start rolls back for the slot of the file `named`, just saved in
  /// `folder`.
  void removeStaleJournals(const HeldFolder& folder, const std::string& named);
  /// Gives `line` to the user, once in a run.
  void note(const std::string& line) const;

  /// A slot's file as this run saw it (not present where nothing stood), with its bytes where the host keeps no
  /// identities (FAT).
  struct Seen {
    HostEntry file;
    std::string bytes;
  };
  bool identities() const { return !refuseLinks_ && folder_ && folder_->keepsOwners(); }
  /// The file of a slot's pair that `name` in `folder` is, as the program asks for it, in the program's folder.
  std::optional<std::string> pairFileOf(const HeldFolder& folder, const std::string& name) const;
  /// What a read of the slot's file `name` finds now, and the name found.
  Seen standing(const std::string& name, std::string* found = nullptr) const;
  /// Takes what stands now at `name` in `folder`, a slot's file, as this run's last sight of it.
  void see(const HeldFolder& folder, const std::string& name);
  /// Error 73, with a line, for a save at `at` over a slot's file this run did not load.
  void mayReplace(const WalkedName& at);

  /// Replaces the output's target with its bytes and then `tail`.
  void replaceTarget(const Open& output, std::string_view tail);
  /// A new file written whole, its bytes and then `tail`, under a fresh hidden name beside its target: that name, and
  /// the file as it was made.
  struct Written {
    std::string temporary;
    HostEntry made;
  };
  /// Error 67 when it cannot be written.
  Written writeTemporary(const Open& output, std::string_view tail);
  /// Counts a step of a paired replacement for the stopping hook.
  void saveStepDone();

  /// A new file written whole and held back: in `folder` under the hidden name `temporary`, to replace `target`, named
  /// `named` in `namedFolder`.
  struct Held {
    HeldFolder folder;
    std::string target;
    Written written;
    HeldFolder namedFolder;
    std::string named;
  };

  /// Holds `folder`, where a save is about to act, for as long as the save acts there; the program's own folder for the
  /// rest of the run, where the start could not. Error 73, with the in-use line, where another program holds it.
  void holdForSave(const HeldFolder& folder);
  /// Lets the folders a save held go when it ends.
  void endSave();
  /// Ends the save where it stands when the scope it guards is left.
  struct SaveEnd {
    FileSystem& files;
    ~SaveEnd() { files.endSave(); }
  };

  std::optional<HeldFolder> folder_;
  /// Whether no other program saves in the folder while this one runs, and so whether a settle acts there.
  Holding folderHolding_ = Holding::Held;
  std::function<void(const std::string&)> noteSink_;
  /// The lines given so far, the start's among them.
  mutable std::vector<std::string> notes_;
  /// The lock taken at the first save of a run that started without it.
  std::optional<FolderHold> lateHold_;
  /// What this run last read or saved of each slot's file, and those a save of its own left unfinished, taken as they
  /// stand: under the lock since, nothing else changed them.
  std::map<std::string, Seen> seen_;
  std::set<std::string> unfinished_;
  /// What the last recovery left out, where no read or save goes; the journals the next save of their slot removes.
  std::set<std::string> leftOut_;
  std::vector<StaleJournal> stale_;
  /// The journals a line was given of, the start's among them.
  std::set<std::string> told_;
  /// Whether a journal or a hidden file waits that the last recovery would act on, as it found.
  bool waiting_ = false;
  /// Whether that is so, or a save of this run did not finish or left a kept file.
  bool recoveryDue_ = false;
  std::unique_ptr<Open> open_;
  std::size_t noInputPosition_ = 0;
  int failWriteCountdown_ = 0;
  int failRenameCountdown_ = 0;
  int failOutputCountdown_ = 0;
  int failOutputError_ = 0;
  int saveStepCountdown_ = 0;
  std::function<void()> saveStepAction_;
  bool refuseLinks_ = false;
  bool refuseModes_ = false;
  bool holding_ = false;
  std::vector<Held> held_;
  /// The folders other than the program's that the save under way holds.
  std::vector<std::pair<HeldFolder, FolderHold>> saveHolds_;
};

}  // namespace tarno::platform

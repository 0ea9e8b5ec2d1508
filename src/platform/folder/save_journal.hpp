/// The journal of a paired replacement: what it records, how it is written, how a recovery reads it back and judges it,
/// and the roll-back it makes possible.
///
/// A journal carries the identity of everything it names: the folder it was written in and, for each file, the folder
/// of the file it replaces, the new file the save made and the old file it kept (an inode number, with the birth time
/// where the host tells it, and the device within one boot). A recovery acts on a journal only where it stands in the
/// folder it records, and renames or removes only the files it records, so a journal moved, renamed or copied
/// elsewhere, or one whose names another user filled, acts on nothing. Where owners mean nothing (FAT), or in a folder
/// no other user may change where the journal is this user's own, it is matched by its names instead: a folder copied
/// to another disk after a crash still recovers.
///
/// A journal may be another user's, and may be forged by anyone who may write the folder: it is acted on only as far as
/// its writer's save could have acted. It names the two files of one slot (slot_pair.hpp) and nothing else, and a new
/// file in place must be the writer's. This user's own journal is followed through links as their save followed them;
/// another user's leads through none, since following his links would look with this user's eyes where he may not, and
/// a pair a link stands at is left for him. What stands at a name the save had freed, or never made, is no part of it
/// and is left.
///
/// An older save's journal (hidden_files.hpp) recorded names alone: it is rolled back by its names only where those can
/// mean nothing but what its writer's save made.
#pragma once

#include <sys/types.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/folder/held_folder.hpp"
#include "platform/folder/host_entry.hpp"

namespace tarno::platform {

/// One file of a paired replacement: the name the save was given in the journal's folder (a link there stays as it is),
/// the folder and the name of the file it replaces (where that link leads), the hidden new and kept files beside that
/// file, what each name held when last looked at (absent where nothing stood), and the new and the old file as the save
/// made and kept them.
struct PairedFile {
  bool existed = false;
  std::string named;
  HeldFolder folder;
  std::string target;
  std::string temporary;
  std::string kept;
  HostEntry atTarget;
  HostEntry atTemporary;
  HostEntry atKept;
  HostEntry made;
  HostEntry old;

  /// Whether the new file stands at its name: its temporary name gone, or, where the host renames by a second name and
  /// the save stopped between the two, still a name of that very file.
  bool newInPlace() const;
  /// Whether, as it stands, it is no longer the old file.
  bool replaced() const;
};

/// The journal of `files`, written in `folder`, once the new files are whole and the old kept, before any is replaced.
std::string journalText(const HeldFolder& folder, const std::vector<PairedFile>& files);

namespace journal_bounds {
/// Each field ends with a NUL.
constexpr std::size_t field(std::size_t longest) { return longest + 1; }
constexpr std::size_t kHead = 15;              // "tarno-journal-2"
constexpr std::size_t kBoot = 36;              // the host's boot id
constexpr std::size_t kIdentity = 4 * 20 + 3;  // four numbers of 64 bits
constexpr std::size_t kSlotName = 8;           // "N-S2.DAT"
constexpr std::size_t kHidden = NAME_MAX;      // what hiddenNamesFit allows
constexpr std::size_t kEnd = 3;                // "end"
constexpr std::size_t kToday =
    field(kHead) + field(kBoot) + field(kIdentity) +
    2 * (field(1) + field(kSlotName) + field(kIdentity) + 2 * (field(kHidden) + field(kIdentity))) + field(kEnd);
constexpr std::size_t kOlder = 2 * (field(1) + field(kSlotName) + 2 * field(kHidden)) + field(kEnd);
}  // namespace journal_bounds

/// The longest text a journal of one pair can be, of either kind: a longer file is not a journal, and is read no
/// further.
inline constexpr std::size_t kLongestJournal = std::max(journal_bounds::kToday, journal_bounds::kOlder);

/// One file as a journal records it.
struct RecordedFile {
  bool existed = false;
  std::string named;
  HostEntry folder;
  std::string temporary;
  HostEntry made;
  /// Empty for a new file, which keeps nothing.
  std::string kept;
  HostEntry old;
};

/// What a journal's text says.
struct JournalRecord {
  /// The process id that names an older save's journal, which recorded no identities; empty for today's.
  std::string olderId;
  /// The boot it was written in, for whether its devices still mean the same.
  std::string boot;
  HostEntry folder;
  std::vector<RecordedFile> files;
  /// Written to its end: only a file system that cannot make a file unnamed shows a journal cut short, which was cut
  /// before any old file was touched.
  bool whole = false;
};

/// The record in `text`, the journal named `journalName`; nothing where it is not a journal this program writes, told
/// from the text and the name alone, before anything it names is looked at. Its kind follows from its name. It names
/// the pair of one slot, its hidden names are that save's own kind, and a new file's kept name, which an earlier save
/// of today wrote, is dropped.
std::optional<JournalRecord> parseJournal(const std::string& text, std::string_view journalName);

/// Whether this user may act on a journal.
enum class Verdict {
  /// What it records stands as its writer's save could have left it.
  Sound,
  /// It stands in a folder it does not record, names what no save of this program names (a link the save would not
  /// follow, a hidden name no save makes), or files that are not the ones it records, or in a state no save leaves, or
  /// it is an older journal whose names may mean what another user made: nothing is acted on.
  NotOurs,
  /// This user may not look where it leads, or this user's own leads through a link their walk goes no further than.
  Unseen,
  /// Another user's, naming a link his program follows: only his program follows his links, so its pair is left for
  /// him. A link his program would refuse makes the journal one that is not ours.
  ThroughLinks,
};

/// A journal's files as they stand, the verdict on them, and whether its pair is left out.
struct JournalReading {
  std::vector<PairedFile> files;
  Verdict verdict = Verdict::NotOurs;
  /// Whether `writer`'s save could have left the pair torn: the one judge of whether a pair is left out, whoever starts
  /// and whatever the verdict. A file of the pair is no longer the old one (a new file counts as in place at both its
  /// names), a regular file of the writer's stands at a hidden name it gives, and the writer could have replaced the
  /// pair himself (in a sticky folder, the folder is his or so is every file at the pair's names). A link his program
  /// follows hides what stands beyond it from every other user, and counts as torn for them; one it would refuse tears
  /// nothing. A journal alone, one naming another user's files where he could not have replaced them, or one moved
  /// from its folder, tears nothing.
  bool torn = false;
};

/// Judges `record`, a journal that `writer` wrote standing in `folder`, from one look at each name it gives there, a
/// link judged by itself and the folder holding it (who_may.hpp). A link his program would refuse makes the journal
/// not ours; another user's journal leads through no link his program follows (`ThroughLinks`), while this user's own
/// is walked on through it as their save went, and judged where it ends. Another user's is sound only where its
/// roll-back changes no file that its writer could not have removed or renamed there. An older journal is not ours
/// unless it is this user's own in a folder that keeps its names for them.
JournalReading judgeJournal(const JournalRecord& record, const HeldFolder& folder, uid_t writer);

/// Whether the journal `record`, standing in `folder`, was moved there from the folder it records together with an old
/// file its save kept, still the very file it records: its pair is another folder's, and the names it gives here may be
/// another scenario's. A copy of its folder holds copies, which are not.
bool movedFromItsFolder(const JournalRecord& record, const HeldFolder& folder);

/// Puts every old file of a paired replacement back and removes the new ones, whatever step it reached, acting on a
/// name only while it still holds what was last seen there: a kept file goes back over the new file or where nothing
/// stands, and goes only once every old file stands in its place again. False where the host refused a change or a name
/// no longer holds what was seen: what is left waits for a later roll-back.
bool rollBack(const std::vector<PairedFile>& files);

}  // namespace tarno::platform

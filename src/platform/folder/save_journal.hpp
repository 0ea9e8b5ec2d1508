/// The journal of a paired replacement: what it records, how it is written, how a recovery reads it back and judges it,
/// and the roll-back it makes possible.
///
/// A journal carries the identity of everything it names (an inode number, with the birth time where the host tells it,
/// and the device within one boot): its folder and, for each file, the folder of the file it replaces, the new file
/// and the kept old one. It acts only where it stands in the folder it records and on the files it records, so a copy,
/// or a journal beside a later save's files, acts on nothing. Only on FAT, whose numbers may change between mounts, is
/// it matched by its names. Only this user's own journals are judged (save_recovery.hpp), each naming one slot's pair
/// (slot_pair.hpp), followed through links as its save followed them.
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
#include "platform/folder/name_match.hpp"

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

/// The longest a journal of one pair can be, of either kind: a longer file is not a journal, and is read no further.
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

/// Whether this user may act on a journal, from the soundest to the least sound.
enum class Verdict {
  /// What it records stands as its writer's save could have left it.
  Sound,
  /// This user may not look where it leads, or it leads through a link their walk goes no further than.
  Unseen,
  /// It stands in a folder it does not record, names what no save of this program names (a link the save would not
  /// follow, a hidden name no save makes), or files that are not all the ones its save made or kept (a later save's
  /// among them, whoever saved it), or it is an older journal whose names may mean what another user made: nothing is
  /// acted on.
  NotOurs,
};

/// A journal's files as they stand, the verdict on them, and what of its pair is left out.
struct JournalReading {
  std::vector<PairedFile> files;
  Verdict verdict = Verdict::NotOurs;
  /// Whether its save left the pair torn, by what stands in the folder it records: a new file of its save at a name of
  /// the pair (by the identity it records, owned as the save leaves a file), or a name a read finds nothing at while
  /// the kept file holds the recorded old one, and not every new file in place. A journal that records no identities
  /// tells only by the writer's own files, at the pair's names or kept beside an empty name, where a hidden file of his
  /// stands.
  bool torn = false;
  /// The pair's names as a read of the slot finds them in the journal's folder, or as the program asks for them where
  /// it finds nothing: what is left out where the pair is torn.
  std::vector<std::string> found;
  /// Each kept file that holds its recorded old file beside a name holding nothing or its save's new file (never a save
  /// that stands since), and not as a second name of it: renamed to its name, it puts that file back by hand.
  std::vector<PairedFile> putBack;
};

/// Whether `entry` is a regular file as `writer`'s save leaves one: his own, or any owner's for root's, which keeps the
/// replaced file's owner. Where the file system keeps no owners, every regular file.
bool savedBy(const HostEntry& entry, uid_t writer, bool ownersKept);

/// Judges `record`, a journal of this user's standing in `folder`, whose names are `names`, from one look at each name
/// it gives there, found as a read finds it (name_match.hpp), a link judged by itself and the folder holding it
/// (who_may.hpp). A link their program would refuse makes the journal not ours; one it follows is walked on, as their
/// save went, and judged where it ends. An older journal is not ours unless the folder keeps its names for this user.
JournalReading judgeJournal(const JournalRecord& record, const HeldFolder& folder, const ListedNames& names);

/// Puts every old file of a paired replacement back and removes the new ones, whatever step it reached, acting on a
/// name only while it still holds what was last seen there: a kept file goes back over the new file or where nothing
/// stands, and goes only once every old file stands in its place again. False where the host refused a change or a name
/// no longer holds what was seen: what is left waits for a later roll-back.
bool rollBack(const std::vector<PairedFile>& files);

}  // namespace tarno::platform

/// The journal of a paired replacement: what it lists, how it is written,
/// how a recovery reads it back, and the roll-back it makes possible.
///
/// A journal may be another user's, and may be forged by anyone who may
/// write the folder: it is acted on only as far as its writer's save could
/// have acted. Each name is a plain name in the journal's own folder, a
/// link at it (or on the way) is followed only where its writer or root made
/// it, and the roll-back undoes only what the files show that save made:
/// the hidden names that carry the journal's id, and a new file in place
/// that is the writer's. No mode, access list or user database is read to
/// guess the writer's rights; the host judges those as the roll-back acts.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "platform/held_folder.hpp"

namespace tarno::platform {

/// One file of a paired replacement: the name the save was given in the
/// journal's folder (a link there stays as it is), the folder and the name
/// of the file it replaces (where that link leads), and the hidden new and
/// kept files beside that file.
struct PairedFile {
  bool existed = false;
  std::string named;
  HeldFolder folder;
  std::string target;
  std::string temporary;
  std::string kept;
};

/// The journal of `files`, each named by its plain names, as a save writes
/// it before it touches any old file.
std::string journalText(const std::vector<PairedFile>& files);

/// Whether this user may act on a journal.
enum class Verdict {
  /// What it lists stands as its writer's save could have left it.
  Sound,
  /// It names what no save of this program names (a path, "..", a link its
  /// writer did not make, what is not a regular file, a hidden name without
  /// its id), or files in a state no save leaves: nothing is acted on.
  NotOurs,
  /// This user may not look where it leads.
  Unseen,
  /// Another user's save that reached, through its writer's link, a folder
  /// that neither is the journal's nor its writer's own: left for its
  /// writer's own program.
  WritersOwn,
};

/// What a journal standing in a folder lists.
struct JournalReading {
  std::vector<PairedFile> files;
  /// Written to its end: a journal cut short was written before any old
  /// file was touched.
  bool whole = false;
  Verdict verdict = Verdict::NotOurs;
};

/// The files `text`, a journal that `writer` wrote in `folder` under a name
/// that carries the id `id`, lists, each name resolved in that folder
/// through the links `writer` trusts, and the verdict on what stands there.
JournalReading readJournal(const std::string& text, const HeldFolder& folder, std::string_view id, uid_t writer);

/// Puts every old file of a paired replacement back and removes the new
/// ones, whatever step it reached. A kept old file goes only once every old
/// file stands in its place again. False where the host refused a change,
/// or an old file is nowhere to be put back: what is left waits for a later
/// roll-back.
bool rollBack(const std::vector<PairedFile>& files);

}  // namespace tarno::platform

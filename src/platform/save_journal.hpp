/// The journal of a paired replacement: what it lists, how it is written,
/// how a recovery reads it back, and the roll-back it makes possible.
///
/// A journal may be another user's, and may be forged by anyone who may
/// write the folder: it is acted on only as far as its writer could act
/// alone. Each name is a plain name in the journal's own folder, a link at
/// it is followed only where its writer (or root) made it, and it names
/// only files its writer's save could have made or replaced.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tarno::platform {

/// One file of a paired replacement: the name the save was given (a link
/// stays as it is), the file it replaces (where that link leads), and the
/// hidden new and kept files beside that file.
struct PairedFile {
  bool existed = false;
  std::filesystem::path named;
  std::filesystem::path target;
  std::filesystem::path temporary;
  std::filesystem::path kept;
};

/// The journal of `files` standing in `journalFolder`: each file named
/// relative to that folder, and its hidden files by their names beside it,
/// so that a folder moved or mounted elsewhere after a crash is still
/// rolled back.
std::string journalText(const std::vector<PairedFile>& files, const std::filesystem::path& journalFolder);

/// What a journal standing in a folder lists.
struct JournalReading {
  std::vector<PairedFile> files;
  /// Written to its end: a journal cut short was written before any old
  /// file was touched.
  bool whole = false;
  /// False for a journal this program does not write: one that names a path,
  /// "..", a link its writer did not make, something that is not a regular
  /// file, or a file its writer's save could not have made or replaced.
  /// Nothing is acted on then.
  bool sound = false;
};

/// The files `text`, a journal that `writer` wrote in `folder`, lists, each
/// name resolved against that folder and through the links `writer` trusts.
JournalReading readJournal(const std::string& text, const std::filesystem::path& folder, uid_t writer);

/// Puts every old file of a paired replacement back and removes the new
/// ones, whatever step it reached. A kept old file goes only once every old
/// file stands in its place again; false (and nothing removed) when one
/// could not be put back.
bool rollBack(const std::vector<PairedFile>& files);

}  // namespace tarno::platform

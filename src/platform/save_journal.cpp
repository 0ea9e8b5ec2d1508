#include "platform/save_journal.hpp"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/hidden_files.hpp"
#include "platform/link_walk.hpp"

namespace tarno::platform {

namespace fs = std::filesystem;

namespace {

/// Ends a journal written whole.
constexpr std::string_view kJournalEnd = "end";

/// Whether `name` names one entry of a folder, not the folder or the one above.
bool plainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

/// The name in the journal's `folder` that a journal's field gives: a plain
/// name, or an older journal's full path of a file directly in that folder.
std::optional<std::string> nameInFolder(const std::string& field, const HeldFolder& folder) {
  if (field.find('/') == std::string::npos) {
    return plainName(field) ? std::optional(field) : std::nullopt;
  }
  const fs::path full(field);
  const std::string name = full.filename().string();
  if (!full.is_absolute() || !plainName(name)) return std::nullopt;
  const std::optional<HeldFolder> parent = HeldFolder::open(full.parent_path());
  if (!parent || !parent->sameAs(folder)) return std::nullopt;
  return name;
}

/// The verdicts in the order in which one file's outweighs another's.
constexpr Verdict kWeakestFirst[] = {Verdict::Sound, Verdict::WritersOwn, Verdict::Unseen, Verdict::NotOurs};

Verdict heavier(Verdict a, Verdict b) {
  const auto rank = [](Verdict v) { return std::find(std::begin(kWeakestFirst), std::end(kWeakestFirst), v); };
  return rank(a) < rank(b) ? b : a;
}

/// What a journal says of one file, with the folder the name leads to.
struct Listed {
  Verdict verdict = Verdict::NotOurs;
  std::optional<PairedFile> file;
};

/// A file where this user may not look.
Listed unseen() {
  Listed one;
  one.verdict = Verdict::Unseen;
  return one;
}

/// Whether `entry` is a new file that the save of `writer` could have put
/// there: its own, or, for root, who keeps the owner of what it replaces,
/// the replaced file's owner's. On a file system that keeps no owners,
/// every regular file.
bool madeBySave(const HostEntry& entry, uid_t writer, std::optional<uid_t> replacedOwner, bool ownersKept) {
  return entry.present && entry.regular &&
         (!ownersKept || entry.owner == writer || (writer == 0 && replacedOwner && entry.owner == *replacedOwner));
}

/// Whether what stands at `f`'s names is what `writer`'s save, or its
/// roll-back part-done, leaves: what rolling it back then changes is only
/// what that save made. `target` is what stands at the file's name.
bool leftBySave(const PairedFile& f, const HostEntry& target, const HostEntry& temporary, const HostEntry& kept,
                uid_t writer, bool ownersKept) {
  if ((temporary.present && !temporary.regular) || (kept.present && !kept.regular)) return false;
  if (!f.existed) {
    // A new file keeps nothing; once the hidden new file is gone, what
    // stands at the name is the new file in place.
    return !kept.present && (temporary.present || !target.present || madeBySave(target, writer, {}, ownersKept));
  }
  // A kept old file goes back where nothing stands, over the save's own new
  // file, or where it is the very file that stands there.
  if (kept.present) {
    return !target.present || sameFile(kept, target) || madeBySave(target, writer, kept.owner, ownersKept);
  }
  return target.present;
}

/// One file of a journal: its fields `existed`, `named`, `temporary` and
/// `kept` as written in `folder`, whose name carries `id`, by `writer`.
Listed listed(const std::string* fields, const HeldFolder& folder, std::string_view id, uid_t writer,
              bool ownersKept) {
  const std::optional<std::string> named = nameInFolder(fields[1], folder);
  if (!named) return {};
  NameEnd end = followLinks(folder, *named, writer);
  if (end.reach == Reach::Unseen) return unseen();
  if (!replaceable(end)) return {};
  // A journal of an older save names its hidden files by their full paths.
  const std::string temporary = fs::path(fields[2]).filename().string();
  const std::string kept = fs::path(fields[3]).filename().string();
  if (!hiddenNameOf(end.name, temporary, kTemporaryMark, id) || !hiddenNameOf(end.name, kept, kKeptMark, id)) {
    return {};
  }
  PairedFile f{fields[0] == "1", *named, std::move(*end.folder), end.name, temporary, kept};
  const std::optional<HostEntry> temporaryEntry = f.folder.look(temporary);
  const std::optional<HostEntry> keptEntry = f.folder.look(kept);
  if (!temporaryEntry || !keptEntry) return unseen();
  if (!leftBySave(f, end.entry, *temporaryEntry, *keptEntry, writer, ownersKept)) return {};
  const bool writersOwnFolder = f.folder.sameAs(folder) || f.folder.self().owner == writer;
  const Verdict verdict =
      !ownersKept || writer == effectiveUser() || writersOwnFolder ? Verdict::Sound : Verdict::WritersOwn;
  return {verdict, std::move(f)};
}

}  // namespace

std::string journalText(const std::vector<PairedFile>& files) {
  std::string text;
  for (const PairedFile& f : files) {
    for (const std::string& field : {std::string(f.existed ? "1" : "0"), f.named, f.temporary, f.kept}) {
      text += field;
      text += '\0';
    }
  }
  text += kJournalEnd;
  text += '\0';
  return text;
}

JournalReading readJournal(const std::string& text, const HeldFolder& folder, std::string_view id, uid_t writer) {
  std::vector<std::string> fields;
  for (std::size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1) {
    fields.push_back(text.substr(start, end - start));
  }
  const bool ownersKept = folder.keepsOwners();
  JournalReading reading;
  reading.verdict = Verdict::Sound;
  for (std::size_t i = 0; i + 4 <= fields.size(); i += 4) {
    Listed one = listed(&fields[i], folder, id, writer, ownersKept);
    reading.verdict = heavier(reading.verdict, one.verdict);
    if (reading.verdict == Verdict::NotOurs) return {};
    if (one.file) reading.files.push_back(std::move(*one.file));
  }
  reading.whole = !fields.empty() && fields.back() == kJournalEnd;
  return reading;
}

bool rollBack(const std::vector<PairedFile>& files) {
  for (const PairedFile& f : files) {
    if (!f.existed) continue;
    const std::optional<HostEntry> kept = f.folder.look(f.kept);
    const std::optional<HostEntry> target = f.folder.look(f.target);
    if (!kept || !target) return false;
    if (!kept->present) {
      if (!target->present) return false;
      continue;
    }
    // A kept hard link of the file that stands there only loses its name
    // below.
    if (!sameFile(*kept, *target) && !f.folder.rename(f.kept, f.folder, f.target)) return false;
  }
  for (const PairedFile& f : files) {
    if (f.existed) {
      if (!f.folder.remove(f.kept)) return false;
    } else {
      const std::optional<HostEntry> temporary = f.folder.look(f.temporary);
      if (!temporary) return false;
      // The new file had been put in place.
      if (!temporary->present && !f.folder.remove(f.target)) return false;
    }
    if (!f.folder.remove(f.temporary)) return false;
  }
  return true;
}

}  // namespace tarno::platform

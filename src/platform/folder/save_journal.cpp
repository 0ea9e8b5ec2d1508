#include "platform/folder/save_journal.hpp"

#include <charconv>
#include <fstream>
#include <iterator>
#include <optional>

#include "platform/folder/hidden_files.hpp"
#include "platform/folder/link_walk.hpp"
#include "platform/folder/name_keepers.hpp"

namespace tarno::platform {

namespace {

/// Opens a journal of this kind: older journals recorded no identities.
constexpr std::string_view kJournalHead = "tarno-journal-2";
/// Ends a journal written whole.
constexpr std::string_view kJournalEnd = "end";
/// The fields of one file.
constexpr std::size_t kFileFields = 7;
/// Where nothing stood.
constexpr std::string_view kNothing = "-";

/// The host's id of this boot; empty where it does not tell.
const std::string& bootId() {
  static const std::string id = [] {
    std::ifstream in("/proc/sys/kernel/random/boot_id");
    std::string line;
    std::getline(in, line);
    return line;
  }();
  return id;
}

std::string identityText(const HostEntry& file) {
  if (!file.present) return std::string(kNothing);
  std::string text = std::to_string(file.device) + ' ' + std::to_string(file.inode);
  if (file.born) text += ' ' + std::to_string(file.birthSeconds) + ' ' + std::to_string(file.birthNanoseconds);
  return text;
}

template <typename Number>
bool readNumber(std::string_view& text, Number& number) {
  while (text.starts_with(' ')) text.remove_prefix(1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end == text.data()) return false;
  text.remove_prefix(static_cast<std::size_t>(end - text.data()));
  return true;
}

std::optional<HostEntry> identityOf(std::string_view text) {
  HostEntry file;
  if (text == kNothing) return file;
  file.present = true;
  if (!readNumber(text, file.device) || !readNumber(text, file.inode)) return std::nullopt;
  if (!text.empty()) {
    if (!readNumber(text, file.birthSeconds) || !readNumber(text, file.birthNanoseconds)) return std::nullopt;
    file.born = true;
  }
  return text.empty() ? std::optional(file) : std::nullopt;
}

/// Whether `name` names one entry of a folder, not the folder or the one above.
bool plainName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos;
}

/// How a journal's files are told from others.
struct Matching {
  /// By the identities it records, else by names alone.
  bool byIdentity = true;
  /// Whether the devices it records are this boot's.
  bool sameBoot = false;
  /// Whether the folder's file system keeps owners.
  bool ownersKept = true;
  uid_t writer = 0;

  bool same(const HostEntry& recorded, const HostEntry& now) const {
    return byIdentity ? sameFileSince(recorded, now, sameBoot) : true;
  }
};

/// Whether `entry` is a new file that the save of `writer` could have put
/// there: its own, or, for root, who keeps the owner of what it replaces,
/// the replaced file's owner's. On a file system that keeps no owners,
/// every regular file.
bool madeBySave(const HostEntry& entry, const Matching& m, std::optional<uid_t> replacedOwner) {
  return entry.present && entry.regular &&
         (!m.ownersKept || entry.owner == m.writer ||
          (m.writer == 0 && replacedOwner && entry.owner == *replacedOwner));
}

/// Whether what stands at `f`'s names is what its save, or its roll-back
/// part-done, leaves: what rolling it back then changes is only what that
/// save made.
bool leftBySave(const PairedFile& f, const RecordedFile& r, const Matching& m) {
  if ((f.atTemporary.present && !f.atTemporary.regular) || (f.atKept.present && !f.atKept.regular)) return false;
  if (f.atTemporary.present && !m.same(r.made, f.atTemporary)) return false;
  if (f.atKept.present && (!f.existed || !m.same(r.old, f.atKept))) return false;
  const std::optional<uid_t> replacedOwner = f.atKept.present ? std::optional(f.atKept.owner) : std::nullopt;
  if (!f.existed) {
    // A new file keeps nothing; once the hidden new file is gone, what
    // stands at the name is the new file in place.
    return !f.atTarget.present || (f.atTemporary.present && !m.byIdentity) ||
           (m.same(r.made, f.atTarget) && madeBySave(f.atTarget, m, replacedOwner));
  }
  // The old file stands at its name or kept, and a kept file goes back
  // only over the save's own new file, or where nothing stands.
  if (!f.atTarget.present) return f.atKept.present;
  if (f.atKept.present && sameFile(f.atKept, f.atTarget)) return true;
  const bool old = m.byIdentity ? sameFileSince(r.old, f.atTarget, m.sameBoot) : !f.atKept.present;
  return old || (f.atKept.present && m.same(r.made, f.atTarget) && madeBySave(f.atTarget, m, replacedOwner));
}

/// Whether `f`, as it stands, is no longer the old file.
bool replaced(const PairedFile& f) {
  if (!f.existed) return f.atTarget.present && !f.atTemporary.present;
  return !f.atTarget.present || (f.atKept.present && !sameFile(f.atKept, f.atTarget));
}

/// What a journal says of one file, with the folder the name leads to.
struct Listed {
  Verdict verdict = Verdict::NotOurs;
  std::optional<PairedFile> file;
};

Listed listed(const RecordedFile& r, const HeldFolder& folder, const Matching& m) {
  if (!plainName(r.named)) return {};
  NameEnd end = followLinks(folder, r.named, m.writer);
  if (end.reach == Reach::Unseen) return {Verdict::Unseen, std::nullopt};
  if (!replaceable(end)) return {};
  const bool here = end.folder->sameAs(folder);
  if (!m.same(r.folder, end.folder->self()) || !hiddenNameOf(end.name, r.temporary, kTemporaryMark) ||
      !hiddenNameOf(end.name, r.kept, here ? kKeptMark : kFarKeptMark)) {
    return {};
  }
  const std::optional<HostEntry> temporary = end.folder->look(r.temporary);
  const std::optional<HostEntry> kept = end.folder->look(r.kept);
  if (!temporary || !kept) return {Verdict::Unseen, std::nullopt};
  PairedFile f{r.existed, r.named, std::move(*end.folder), end.name, r.temporary, r.kept,
               end.entry, *temporary, *kept, r.made, r.old};
  if (!leftBySave(f, r, m)) return {};
  return {Verdict::Sound, std::move(f)};
}

}  // namespace

std::string journalText(const HeldFolder& folder, const std::vector<PairedFile>& files) {
  std::vector<std::string> fields{std::string(kJournalHead), bootId(), identityText(folder.self())};
  for (const PairedFile& f : files) {
    fields.insert(fields.end(), {f.existed ? "1" : "0", f.named, identityText(f.folder.self()), f.temporary,
                                 identityText(f.made), f.kept, identityText(f.old)});
  }
  fields.emplace_back(kJournalEnd);
  std::string text;
  for (const std::string& field : fields) text.append(field).push_back('\0');
  return text;
}

std::optional<JournalRecord> parseJournal(const std::string& text) {
  std::vector<std::string> fields;
  for (std::size_t start = 0, end; (end = text.find('\0', start)) != std::string::npos; start = end + 1) {
    fields.push_back(text.substr(start, end - start));
  }
  JournalRecord record;
  record.whole = !fields.empty() && fields.back() == kJournalEnd;
  if (record.whole) fields.pop_back();
  if (fields.size() < 3 || fields[0] != kJournalHead) return std::nullopt;
  const std::optional<HostEntry> folder = identityOf(fields[2]);
  if (!folder || !folder->present) return std::nullopt;
  record.boot = fields[1];
  record.folder = *folder;
  std::size_t at = 3;
  for (; at + kFileFields <= fields.size(); at += kFileFields) {
    const std::string* f = &fields[at];
    const std::optional<HostEntry> fileFolder = identityOf(f[2]);
    const std::optional<HostEntry> made = identityOf(f[4]);
    const std::optional<HostEntry> old = identityOf(f[6]);
    if ((f[0] != "0" && f[0] != "1") || !fileFolder || !fileFolder->present || !made || !made->present || !old ||
        old->present != (f[0] == "1")) {
      return std::nullopt;
    }
    record.files.push_back({f[0] == "1", f[1], *fileFolder, f[3], *made, f[5], *old});
  }
  if (record.whole && at != fields.size()) return std::nullopt;
  return record;
}

JournalReading judgeJournal(const JournalRecord& record, const HeldFolder& folder, uid_t writer) {
  Matching m;
  m.ownersKept = folder.keepsOwners();
  m.writer = writer;
  m.sameBoot = !record.boot.empty() && record.boot == bootId();
  // Only this user could have moved or copied their own journal in a folder
  // no one else may change, and only there may a journal copied with its
  // folder to another disk be matched by names.
  m.byIdentity = m.ownersKept && !(writer == effectiveUser() && keepsNamesFor(folder, writer));
  JournalReading reading;
  if (!m.same(record.folder, folder.self())) return reading;
  reading.verdict = Verdict::Sound;
  if (!record.whole) return reading;
  for (const RecordedFile& r : record.files) {
    Listed one = listed(r, folder, m);
    if (one.verdict == Verdict::NotOurs) return {};
    if (one.verdict == Verdict::Unseen) reading.verdict = Verdict::Unseen;
    if (!one.file) continue;
    reading.torn = reading.torn || replaced(*one.file);
    reading.files.push_back(std::move(*one.file));
  }
  return reading;
}

bool rollBack(const std::vector<PairedFile>& files) {
  for (const PairedFile& f : files) {
    if (!f.existed) continue;
    if (!f.atKept.present) {
      // The old file was never moved aside.
      if (!f.atTarget.present) return false;
      continue;
    }
    // A kept hard link of the file that stands there only loses its name
    // below.
    if (f.atTarget.present && sameFile(f.atKept, f.atTarget)) continue;
    if (!f.folder.holds(f.kept, f.atKept)) return false;
    const bool back = f.atTarget.present
                          ? f.folder.holds(f.target, f.atTarget) && f.folder.rename(f.kept, f.folder, f.target)
                          : f.folder.renameNoReplace(f.kept, f.target);
    if (!back) return false;
  }
  for (const PairedFile& f : files) {
    if (f.existed) {
      if (f.atKept.present && f.folder.holds(f.kept, f.atKept) && !f.folder.remove(f.kept)) return false;
    } else if (f.atTarget.present && !f.atTemporary.present) {
      // The new file had been put in place.
      if (!f.folder.holds(f.target, f.atTarget) || !f.folder.remove(f.target)) return false;
    }
    if (f.atTemporary.present && f.folder.holds(f.temporary, f.atTemporary) && !f.folder.remove(f.temporary)) {
      return false;
    }
  }
  return true;
}

}  // namespace tarno::platform

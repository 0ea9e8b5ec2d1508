#include "platform/folder/who_may.hpp"

#include <sys/stat.h>

#include <optional>
#include <string>

#include "platform/folder/hidden_files.hpp"
#include "platform/folder/save_journal.hpp"

namespace tarno::platform {

bool trustedOwner(uid_t owner, uid_t user) { return owner == user || owner == 0; }

bool mayChange(const HostEntry& folder, const HostEntry& entry, uid_t user) {
  const bool stickyKeeps = (folder.mode & S_ISVTX) != 0 && user != 0 && entry.owner != user && folder.owner != user;
  return !entry.present || !stickyKeeps;
}

bool keepsNamesFor(const HeldFolder& folder, uid_t user) {
  return !folder.keepsOwners() || keepsNamesFor(folder.self(), true, user);
}

bool keepsNamesFor(const HostEntry& self, bool ownersKept, uid_t user) {
  return !ownersKept || (self.present && trustedOwner(self.owner, user) && (self.mode & (S_IWGRP | S_IWOTH)) == 0);
}

bool followsLink(bool keepsNames, uid_t linkOwner, uid_t user) { return keepsNames && trustedOwner(linkOwner, user); }

bool withinWritersRights(const PairedFile& f, const HostEntry& folder, uid_t writer) {
  return mayChange(folder, f.atKept, writer) && mayChange(folder, f.atTemporary, writer) &&
         (!f.replaced() || mayChange(folder, f.atTarget, writer));
}

bool couldHaveTorn(const JournalRecord& record, const HeldFolder& folder, uid_t writer) {
  if (!record.whole || movedFromItsFolder(record, folder)) return false;
  const HostEntry self = folder.self();
  const bool ownersKept = folder.keepsOwners();
  const auto his = [&](const HostEntry& e) { return e.present && e.regular && (!ownersKept || e.owner == writer); };
  bool torn = false;
  bool hisBeside = false;
  for (const RecordedFile& r : record.files) {
    const std::optional<HostEntry> target = folder.look(r.named);
    if (!target || !mayChange(self, *target, writer)) return false;
    if (target->link) {
      // His save went where his link leads and left its hidden files there, which only his program looks at; a link it
      // would refuse no save of his named.
      if (!followsLink(keepsNamesFor(self, ownersKept, writer), target->owner, writer)) return false;
      torn = hisBeside = true;
      continue;
    }
    // Hidden names that stand beside no file of the pair are no part of it.
    if (!hiddenNameOf(r.named, r.temporary, kTemporaryMark, record.olderId) ||
        (r.existed && !hiddenNameOf(r.named, r.kept, kKeptMark, record.olderId))) {
      return false;
    }
    const std::optional<HostEntry> temporary = folder.look(r.temporary);
    const std::optional<HostEntry> kept = r.existed ? folder.look(r.kept) : HostEntry{};
    if (!temporary || !kept) return false;
    hisBeside = hisBeside || his(*temporary) || his(*kept);
    // A new file stands at its name once its hidden name is gone, or is a second name of it (a rename by a second name
    // stopped between its two calls); what another user put at that hidden name is none of it.
    torn = torn || (r.existed ? his(*kept) && (!target->present || !sameFile(*kept, *target))
                              : target->present && (!his(*temporary) || sameFile(*target, *temporary)));
  }
  return torn && hisBeside;
}

}  // namespace tarno::platform

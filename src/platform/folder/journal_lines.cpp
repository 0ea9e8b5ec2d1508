#include "platform/folder/journal_lines.hpp"

#include <string_view>

#include "core/printable.hpp"
#include "platform/folder/host_entry.hpp"

namespace tarno::platform {

namespace {

/// The name of `user`, looked up where `names` does not know it yet, as a line shows it: a user database may give any
/// bytes.
const std::string& nameOf(UserNames& names, uid_t user) {
  const auto [at, added] = names.try_emplace(user);
  if (added) at->second = printable(userName(user));
  return at->second;
}

/// `items` joined as a sentence lists them: "a", "a and b", "a, b and c".
std::string inWords(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

/// "; ask root to " and `what`, which only root may do (remount a file system, take a mark off), where this user is not
/// root.
std::string rootTo(const std::string& what) { return effectiveUser() == 0 ? "" : "; ask root to " + what; }

/// How a pair left out is put back, as the end of a line: what the start put back, then what stands in the way as the
/// host shows it and who may take it away, or the renames by hand. Empty where there is none of these.
std::string byHand(UserNames& names, const LeftJournal& j) {
  const std::size_t now = j.putBackNow.size();
  const std::string done = now == 0 ? "" : "; " + inWords(j.putBackNow) + (now == 1 ? " was" : " were") + " put back";
  switch (j.hindrance) {
    case Hindrance::WriteBit:
      return done + "; " + j.hindered + " may not be written: " +
             (j.hinderedOwner == effectiveUser() ? "its write bit is this user's to give back"
                                                 : "ask " + nameOf(names, j.hinderedOwner) + " for its write bit");
    case Hindrance::ReadOnly:
      return done + "; " + j.hindered + " is on a file system mounted read-only" + rootTo("remount it");
    case Hindrance::Immutable:
    case Hindrance::AppendOnly:
      return done + "; " + j.hindered + " is marked " +
             (j.hindrance == Hindrance::Immutable ? "immutable" : "append-only") + rootTo("take the mark off");
    case Hindrance::None: break;
  }
  if (!j.loose.empty()) {
    return done + "; others may write " + j.loose + ": after chmod go-w " + j.loose +
           " this user's start puts it right";
  }
  if (j.putBack.empty()) return done;
  std::vector<std::string> renames;
  for (const auto& [kept, name] : j.putBack) renames.push_back(kept + " to " + name);
  return done + "; to put the pair back by hand, rename " + inWords(renames);
}

/// Where the guide tells how to put a pair right by hand.
constexpr std::string_view kByHand =
    "; docs/playing.md, \"What a save that did not finish leaves\", tells how to put it right by hand";

/// The line for a save no start rolls back. It never tells the user to remove it while files of its save stand beside
/// it, which would then be lost, and gives no rename: what stands may be a later save's.
std::string staleLine(const LeftJournal& j) {
  std::string line = j.journal + " is a save that did not finish, which no start rolls back: it was left as it stands";
  if (!j.beside.empty()) line += ", and so were the files of its save beside it, " + inWords(j.beside);
  if (j.torn) line += "; " + inWords(j.pair) + " are left out";
  if (j.torn || !j.beside.empty()) line += kByHand;
  return j.torn ? line : line + "; the next save of its slot removes it";
}

}  // namespace

std::string lineOf(const LeftJournal& j, UserNames& names) {
  switch (j.why) {
    case LeftJournal::Why::NotAJournal:
      return j.journal + " is not a journal this program writes: it was left as it stands" +
             (j.removable ? " and may be removed" : "");
    case LeftJournal::Why::Stale:
      return staleLine(j);
    case LeftJournal::Why::OwnTorn: {
      if (!j.inUse.empty()) {
        return j.journal + " is a save that did not finish: " + inWords(j.pair) + " are left out while " + j.inUse +
               " is in use by another program";
      }
      const std::string fix = byHand(names, j);
      return j.journal + " is a save that did not finish, which could not be put right" +
             (j.reason.empty() ? "" : " (" + j.reason + ")") + ": " + inWords(j.pair) + " are left out" +
             (!fix.empty() ? fix : j.held ? std::string(kByHand) : "; the next start tries again");
    }
  }
  return "";
}

}  // namespace tarno::platform

#include "platform/folder/journal_lines.hpp"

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

/// The renames that put a pair back by hand, as the end of a line; empty where there are none.
std::string byHand(const LeftJournal& j) {
  if (j.putBack.empty()) return "";
  std::vector<std::string> renames;
  for (const auto& [kept, name] : j.putBack) renames.push_back(kept + " to " + name);
  return "; to put the pair back by hand, rename " + inWords(renames);
}

/// What becomes of the pair, as the end of a line.
std::string pairEnd(const LeftJournal& j) {
  return j.torn ? ": " + inWords(j.pair) + " are left out" : ": it was left as it stands";
}

/// The line for a journal that is not this program's. It never tells the user to remove it while files of its save
/// stand beside it, which would then be lost, nor while its pair is left out: it names them, and how to put the pair
/// back by hand where that moves only the writer's own files and this user may do it. No one is told to ask himself.
std::string notOursLine(UserNames& names, const LeftJournal& j) {
  std::string line = j.journal + " is not a journal this program writes: it was left as it stands";
  const uid_t user = effectiveUser();
  const std::string ask =
      user == 0 ? "" : "; ask " + (j.writer == 0 || user == j.writer ? "root" : nameOf(names, j.writer) + " or root");
  const auto asking = [&](const std::string& what) { return ask.empty() ? "" : ask + what; };
  if (!j.beside.empty()) line += ", and so were the files of its save beside it, " + inWords(j.beside);
  if (j.torn) line += "; " + inWords(j.pair) + " are left out";
  if (!j.putBack.empty()) return line + byHand(j);
  if (!j.beside.empty()) return line + asking(" before removing any of them");
  if (j.torn) return line + asking(" before removing it");
  return line + (j.removable ? " and may be removed" : asking(" to remove it"));
}

}  // namespace

std::string lineOf(const LeftJournal& j, UserNames& names) {
  switch (j.why) {
    case LeftJournal::Why::NotOurs:
      return notOursLine(names, j);
    case LeftJournal::Why::Unread:
      return j.journal + " is a save by " + nameOf(names, j.writer) + " that this user cannot read" + pairEnd(j);
    case LeftJournal::Why::AnotherUsers:
      return j.journal + " is a save by " + nameOf(names, j.writer) +
             (j.throughLinks ? " that leads through links this user does not follow"
                             : " that did not finish, which this user cannot put right" + std::string(j.torn ? "" : " now")) +
             pairEnd(j);
    case LeftJournal::Why::OwnTorn:
      return j.journal + " is a save that did not finish, which could not be put right" +
             (j.reason.empty() ? "" : " (" + j.reason + ")") + pairEnd(j) + byHand(j);
    case LeftJournal::Why::FolderInUse:
      return j.journal + " is a save that did not finish: " + inWords(j.pair) + " are left out while " + j.inUse +
             " is in use by another program";
  }
  return "";
}

}  // namespace tarno::platform

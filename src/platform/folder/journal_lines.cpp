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

/// "; ask W or root" and then `what`: whoever of the journal's writer and root is not this user, root asking no one;
/// or, `writerOnly`, only the writer, whom root too asks. Empty where that leaves no one.
std::string ask(UserNames& names, const LeftJournal& j, const std::string& what, bool writerOnly = false) {
  const uid_t user = effectiveUser();
  std::string whom;
  if (j.writer != user && (writerOnly || (j.writer != 0 && user != 0))) whom = nameOf(names, j.writer);
  if (user != 0 && !writerOnly) whom += whom.empty() ? "root" : " or root";
  return whom.empty() ? "" : "; ask " + whom + what;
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

/// What becomes of the pair, as the end of a line, and whom to ask to put it right: root asks the writer.
std::string pairEnd(UserNames& names, const LeftJournal& j, bool writerOnly = false) {
  if (!j.torn) return j.more == 0 ? ": it was left as it stands" : ": they were left as they stand";
  return ": " + inWords(j.pair) + " are left out" +
         ask(names, j, " to put it right", writerOnly || effectiveUser() == 0);
}

/// The line for a journal that is not this program's. It never tells the user to remove it while files of its save
/// stand beside it, which would then be lost, nor while its pair is left out: it names them, and how to put the pair
/// back by hand where that moves only the pair's own kept files; its writer, whom only root could help, is sent to the
/// guide's fix by hand. No one is told to ask himself.
std::string notOursLine(UserNames& names, const LeftJournal& j) {
  std::string line = j.journal + " is not a journal this program writes: it was left as it stands";
  if (!j.beside.empty()) line += ", and so were the files of its save beside it, " + inWords(j.beside);
  if (j.torn) line += "; " + inWords(j.pair) + " are left out";
  if (const std::string fix = byHand(names, j); !fix.empty()) return line + fix;
  if (!j.beside.empty() && j.writer == effectiveUser() && j.writer != 0) {
    return line + "; docs/playing.md, \"What a save that did not finish leaves\", tells how to put it right by hand";
  }
  if (!j.beside.empty()) return line + ask(names, j, " before removing any of them");
  if (j.torn) return line + ask(names, j, " before removing it");
  return line + (j.removable ? " and may be removed" : ask(names, j, " to remove it"));
}

}  // namespace

std::string lineOf(const LeftJournal& j, UserNames& names) {
  const std::string by = nameOf(names, j.writer);
  switch (j.why) {
    case LeftJournal::Why::NotOurs:
      return notOursLine(names, j);
    case LeftJournal::Why::Unread:
      return j.journal + (j.more == 0 ? " is a save by " : " and " + std::to_string(j.more) + " more are saves by ") +
             by + " that this user cannot read" + pairEnd(names, j);
    case LeftJournal::Why::AnotherUsers:
      return j.journal + " is a save by " + by +
             (j.throughLinks ? " that leads through links this user does not follow"
                             : std::string(" that did not finish, which this user cannot put right") +
                                   (j.torn ? "" : " now")) +
             pairEnd(names, j, j.throughLinks);
    case LeftJournal::Why::OwnTorn: {
      if (!j.inUse.empty()) {
        return j.journal + " is a save that did not finish: " + inWords(j.pair) + " are left out while " + j.inUse +
               " is in use by another program";
      }
      const std::string fix = byHand(names, j);
      return j.journal + " is a save that did not finish, which could not be put right" +
             (j.reason.empty() ? "" : " (" + j.reason + ")") + ": " + inWords(j.pair) + " are left out" +
             (fix.empty() ? ask(names, j, " to put it right") : fix);
    }
  }
  return "";
}

}  // namespace tarno::platform

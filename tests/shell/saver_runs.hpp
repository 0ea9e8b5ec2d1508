// The whole program run by a saver in a process of his own, its script
// given in parts, beside a root process that changes the host for it at
// its asks (a folder turned read-only, a mark set, another program
// started), and what the tests of its saves look at in the folder after:
// the pair as it stands and the next start's slot 1.
#pragma once

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/handovers.hpp"
#include "core/error.hpp"
#include "data/builtin_words.hpp"
#include "data/files/editor_readers.hpp"
#include "data/slots.hpp"
#include "data/tables.hpp"
#include "platform/files.hpp"
#include "platform/folder/folder_lock.hpp"
#include "platform/folder/shared_folder.hpp"
#include "platform/font.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"
#include "shell/program.hpp"
#include "support/another_user.hpp"
#include "support/child_process.hpp"
#include "support/held_folders.hpp"

namespace tarno::test {

namespace saver_runs_fs = std::filesystem;

inline constexpr const char* kSystemFile = "1-S2.DAT";
inline constexpr const char* kUserFile = "1-C2.DAT";

/// Each file of slot 1's pair as it stands: its size and a digest of its
/// bytes, or that it is missing.
inline std::string pairIn(const saver_runs_fs::path& dir) {
  std::string said;
  for (const char* name : {kSystemFile, kUserFile}) {
    said += std::string(said.empty() ? "" : ", ") + name + ": ";
    if (!saver_runs_fs::is_regular_file(saver_runs_fs::symlink_status(dir / name))) {
      said += "missing";
      continue;
    }
    const std::string bytes = platform::shared::contents(dir / name);
    said += std::to_string(bytes.size()) + " bytes, digest " + std::to_string(std::hash<std::string>{}(bytes));
  }
  return said;
}

inline std::set<std::string> hiddenNamesIn(const saver_runs_fs::path& dir) {
  std::set<std::string> hidden;
  for (const std::string& name : platform::shared::listing(dir)) {
    if (name.starts_with('.')) hidden.insert(name);
  }
  return hidden;
}

/// A device whose script comes in parts: where a part runs out, `next` is
/// asked with the number of parts run so far and gives the next part, or
/// nothing to end the run there.
class PartedDevice : public platform::HeadlessDevice {
 public:
  using Next = std::function<std::optional<std::string>(int partsRun)>;
  PartedDevice(const std::string& first, Next next) : HeadlessDevice(platform::Script::parse(first)), next_(next) {}

  void poll(std::vector<platform::InputEvent>& events, bool idle) override {
    for (;;) {
      try {
        HeadlessDevice::poll(events, idle);
        return;
      } catch (const platform::ProgramEnd& end) {
        if (end.why != platform::ProgramEnd::Why::ScriptExhausted) throw;
        std::optional<std::string> more = next_(++partsRun_);
        if (!more) throw;
        script() = platform::Script::parse(*more);
      }
    }
  }

 private:
  Next next_;
  int partsRun_ = 0;
};

/// Where the part of a run ran out, with the run's file system and
/// platform.
using AtPartEnd = std::function<std::optional<std::string>(int partsRun, platform::FileSystem&, platform::Platform&)>;

/// A run with nothing more to give where its script runs out.
inline std::optional<std::string> noMore(int, platform::FileSystem&, platform::Platform&) { return std::nullopt; }

/// One run of the whole program from a fresh start in `dir`, fed `first`
/// and then the parts `next` gives; its random sequence from `seed`, so
/// that each run's save draws keys of its own. The start's lines and the
/// file system's go to `notes`.
inline void runFromAStart(const saver_runs_fs::path& dir, std::uint32_t seed, const std::string& first,
                          const AtPartEnd& next, std::vector<std::string>& notes) {
  const platform::FolderLock hold = holdFolder(dir);
  if (!hold.account().empty()) notes.push_back(hold.account());
  notes.insert(notes.end(), hold.notes().begin(), hold.notes().end());
  platform::FileSystem* files = nullptr;
  platform::Platform* io = nullptr;
  PartedDevice device(first, [&](int partsRun) { return next(partsRun, *files, *io); });
  platform::FileSystem theFiles(hold);
  theFiles.setNoteSink([&notes](const std::string& line) { notes.push_back(line); });
  platform::Platform theIo(device, theFiles, platform::Font::standard());
  files = &theFiles;
  io = &theIo;
  shell::RunOptions options;
  options.seed = seed;
  shell::runProgram(hold, theIo, options, app::programHandovers());
}

inline std::string joinedLines(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + '\n';
  return text;
}

/// `fields` in one text, to be told across a pipe, each ended by a 0 byte.
inline std::string fieldsText(std::initializer_list<const std::string*> fields) {
  std::string all;
  for (const std::string* field : fields) all.append(*field).push_back('\0');
  return all;
}

/// The fields of `text`, as `fieldsText` made it, into `fields`; a text
/// without its ends (why the runs could not be made) goes whole into the
/// first.
inline void fieldsOf(const std::string& text, std::initializer_list<std::string*> fields) {
  std::size_t start = 0;
  for (std::string* field : fields) {
    const std::size_t end = text.find('\0', start);
    if (end == std::string::npos) {
      if (start == 0) **fields.begin() = text;
      return;
    }
    *field = text.substr(start, end - start);
    start = end + 1;
  }
}

/// Writes `text` whole to `fd`.
inline void tell(int fd, const std::string& text) {
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t written = ::write(fd, text.data() + done, text.size() - done);
    if (written <= 0) return;
    done += static_cast<std::size_t>(written);
  }
}

/// The saver's end of the pipes to the root process beside it.
class RootBeside {
 public:
  RootBeside(int toRoot, int fromRoot) : toRoot_(toRoot), fromRoot_(fromRoot) {}
  /// Asks the root process for `what` and waits for its answer.
  void ask(char what) const {
    tell(toRoot_, std::string(1, what));
    char answer = 0;
    (void)!::read(fromRoot_, &answer, 1);
  }

 private:
  int toRoot_;
  int fromRoot_;
};

/// The saver's end of its runs, told to the root process after it.
inline constexpr char kRunsEnded = 'E';

/// `runs` made in a child process of this root process that becomes `who`;
/// this process answers each of its asks by `answer`, which gives why it
/// could not where it could not, and ends the runs there. What `runs`
/// returned, or why they failed.
inline std::string besideRoot(const TestUser& who, const std::function<std::string(const RootBeside&)>& runs,
                              const std::function<std::string(char)>& answer) {
  ChildOnPipes saver([&](int toRoot, int fromRoot) {
    std::string told;
    if (!become(who)) {
      told = "the saver's process could not become that user";
    } else {
      try {
        told = runs(RootBeside(toRoot, fromRoot));
      } catch (const std::exception& e) {
        told = std::string("the runs failed: ") + e.what();
      } catch (...) {
        told = "the runs failed";
      }
    }
    tell(toRoot, std::string(1, kRunsEnded) + told);
    ::_exit(0);
  });
  std::string said;
  for (char ask = 0; ::read(saver.fromChild(), &ask, 1) == 1;) {
    if (ask == kRunsEnded) {
      char buffer[4096];
      for (ssize_t got; (got = ::read(saver.fromChild(), buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(got));
      }
      break;
    }
    if (const std::string why = answer(ask); !why.empty()) return why;
    tell(saver.toChild(), "k");
  }
  saver.ended();
  return said;
}

/// Remounts the bind mount at `dir` read-only, or back; why it could not.
inline std::string remount(const saver_runs_fs::path& dir, bool readOnly) {
  if (::mount(nullptr, dir.c_str(), nullptr, MS_REMOUNT | MS_BIND | (readOnly ? MS_RDONLY : 0), nullptr) == 0)
    return "";
  return std::string("the remount failed (") + std::strerror(errno) + ")";
}

/// How slot 1 of `dir` is offered at a start in this process, as the slot
/// grid sees it, and whether it loads.
inline std::string slot1AtAStart(const saver_runs_fs::path& dir) {
  std::string said = "slot 1: ";
  try {
    platform::FileSystem files(holdFolder(dir));
    auto t = std::make_unique<data::Tables>();
    data::setBuiltinWords(*t);
    const data::files::StartupTerms startupTerms = t->TermTable;
    data::probeSlotFormats(files, *t);
    const int format = static_cast<int>(t->SlotFormats(0));
    said += format == data::kSlotNotAvailable ? "not available" : "format " + std::to_string(format);
    if (data::slotFormat(files, "1") != format) said += ", another format alone";
    if (format != 2) return said;
    const data::files::EditorScenario read = data::files::readEditorScenario(files, *t, "1", 2, startupTerms);
    if (read.outcome != data::files::ScenarioRead::Read) return said + ", a file missing";
    return said + (data::files::acceptEditorScenario(*t, read.checks, read.pin) == data::files::ScenarioCheck::Ready
                       ? ", loads"
                       : ", its files do not belong together");
  } catch (const RuntimeError& e) {
    return said + ", error " + std::to_string(e.number());
  }
}

/// The same at the next start by `who`, in a process of his own.
inline std::string theNextStart(const saver_runs_fs::path& dir, const TestUser& who) {
  return inAChild([&]() -> std::string { return become(who) ? slot1AtAStart(dir) : "not that user"; });
}

}  // namespace tarno::test

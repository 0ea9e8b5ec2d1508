// The start of the program in a folder beside journals another user left,
// against a start in a folder with none, interleaved iteration by
// iteration: tarno-headless's own process, its recovery of the folder, its
// first screen and its line for each journal. The median of the
// iterations' ratios shows what the journals cost:
// - 2,000 forged journals, a third of each kind (naming /etc/passwd by a
//   process id's name, the same by a name of today, and 64 KiB of NUL
//   bytes): a start lists the folder once and reads each journal once, no
//   further than a journal of one pair can be, never the whole folder
//   again;
// - ten journals of the writer's in his own 0755 folder, naming 1-S2.DAT
//   and 1-C2.DAT, which lead through 40 links of about 4,000 bytes, each
//   touring 580 folders no other enters (23,200 in all), and 2,000 such
//   journals naming two chains of 40 links that climb in and out of one
//   folder: another user's journal leads nowhere through links, so each
//   costs one look at each name;
// - one journal whose names are the writer's links in root's sticky 1777
//   folder, where no save follows a link;
// - 1,000 journals of 1,000 writers that the start may not read, each beside
//   two hidden files of its writer's in other cases than any slot's file,
//   among 100,000 plain files, against the same start with the journals
//   readable: what a start may not read it judges slot by slot in one pass
//   over the folder's names, however many writers there are.
#include <benchmark/benchmark.h>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "platform/files.hpp"
#include "support/held_folders.hpp"
#include "support/interleaved.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kForgedJournals = 2000;
/// The user who writes the journals, in a group of his own id.
constexpr uid_t kWriter = 65534;
/// The links a path may go through, and about how long each one's path is.
constexpr int kMostLinks = 40;
constexpr std::size_t kLinkBytes = 4000;
/// A save of a pair whose files both stand, with hard links: each new file
/// written, each old one kept, then the journal.
constexpr int kJournalWritten = 5;

/// A fresh folder under the system's temporary folder, removed at the end.
class Scratch {
 public:
  explicit Scratch(const std::string& name) : path_(fs::temp_directory_path() / name) {
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~Scratch() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

/// Starts the program in `folder`, with `as` before it on the command line,
/// and lets it run to its first wait for a key.
void start(const fs::path& folder, const std::string& as = "") {
  const std::string command = as + std::string(TARNO_TOOLS_DIR) + "/tarno-headless --dir '" + folder.string() +
                              "' </dev/null >/dev/null 2>&1";
  benchmark::DoNotOptimize(std::system(command.c_str()));
}

void BM_StartBesideForgedJournals(benchmark::State& state) {
  const Scratch forged("tarno-bench-forged-journals");
  const Scratch plain("tarno-bench-no-journals");
  // Both the names a journal once had (a process's id) and the names of
  // journals now (16 hexadecimal digits), which the start reads and judges,
  // and journals of NUL bytes alone, as long as the longest the start read.
  static constexpr char kForged[] = "0\0/etc/passwd\0.x.tmp-1-0\0.x.old-1-0\0end\0";
  const std::string text(kForged, sizeof kForged - 1);
  const std::string nuls(64 * 1024, '\0');
  for (int n = 0; n < kForgedJournals; ++n) {
    char token[17];
    std::snprintf(token, sizeof token, "%016x", n);
    const int kind = n % 3;
    const std::string name = kind == 0 ? ".paired-save-" + std::to_string(100001 + n) : ".paired-save-" + std::string(token);
    std::ofstream(forged.path() / name, std::ios::binary) << (kind == 2 ? nuls : text);
  }
  tarno::bench::timeAgainst(
      state, "no_journals", [&] { start(forged.path()); }, [&] { start(plain.path()); });
}
BENCHMARK(BM_StartBesideForgedJournals)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

/// Runs `work` in a process of the writer's; whether it ran and said yes.
bool asTheWriter(const std::function<bool()>& work) {
  const pid_t child = ::fork();
  if (child == 0) {
    const gid_t group = static_cast<gid_t>(kWriter);
    const bool became = ::setgroups(0, nullptr) == 0 && ::setresgid(group, group, group) == 0 &&
                        ::setresuid(kWriter, kWriter, kWriter) == 0;
    ::_exit(became && work() ? 0 : 1);
  }
  int status = 0;
  return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

/// Gives `path` to the writer, never following a link there.
void toTheWriter(const fs::path& path) {
  if (::lchown(path.c_str(), kWriter, static_cast<gid_t>(kWriter)) != 0) std::perror(path.c_str());
}

/// Makes `name` in `folder` lead to `target` (a path from `folder`) through
/// 40 links of the writer's, each path climbing in and out of the writer's
/// folder `d` until it is about 4,000 bytes long.
void chainOfLinks(const fs::path& folder, const std::string& name, const std::string& target) {
  std::string climb;
  while (climb.size() + 5 + name.size() + 8 < kLinkBytes) climb += "d/../";
  for (int i = 0; i < kMostLinks; ++i) {
    const std::string link = i == 0 ? name : name + ".link" + std::to_string(i);
    const std::string next = i + 1 == kMostLinks ? target : name + ".link" + std::to_string(i + 1);
    fs::create_symlink(climb + next, folder / link);
    toTheWriter(folder / link);
  }
}

/// The writer's save of the pair in `folder`, whole and then again, stopped
/// once its journal is written.
bool stoppedSave(const fs::path& folder) {
  for (const int stop : {0, kJournalWritten}) {
    try {
      tarno::platform::FileSystem files(tarno::test::holdFolder(folder));
      files.stopSaveAfterStep(stop);
      files.holdReplacements();
      for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
        files.openOutput(name);
        files.write(std::string(name) + (stop == 0 ? " old" : " new"));
        files.close();
      }
      files.replaceHeld();
      if (stop != 0) return false;
    } catch (const tarno::platform::SaveStopped&) {
      return stop != 0;
    } catch (...) {
      return false;
    }
  }
  return false;
}

/// Makes `folder` the writer's own, with `d` to climb through and `t` where
/// the pair's files stand.
void writersFolders(const fs::path& folder, fs::perms perms) {
  for (const fs::path& f : {folder, folder / "d", folder / "t"}) {
    fs::create_directories(f);
    toTheWriter(f);
    fs::permissions(f, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                           fs::perms::others_read | fs::perms::others_exec);
  }
  fs::permissions(folder, perms);
}

/// Whether a journal stands in `folder`.
bool aJournalIn(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(".paired-save-")) return true;
  }
  return false;
}

/// The mode of a folder of the writer's own that others may read.
constexpr fs::perms kOwnFolder = fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec;

/// Gives the journal in `folder` `copies` more names of journals, each a
/// file of the writer's of the same text.
void moreJournals(const fs::path& folder, int copies) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    if (!entry.path().filename().string().starts_with(".paired-save-")) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    for (int n = 0; n < copies; ++n) {
      char token[17];
      std::snprintf(token, sizeof token, "%016x", n);
      const fs::path copy = folder / (std::string(".paired-save-") + token);
      std::ofstream(copy, std::ios::binary) << text;
      toTheWriter(copy);
    }
    return;
  }
}

/// The writer's 0755 folder: his save follows his links to `t`, and the
/// journal it leaves is given 1,999 more names.
bool inTheWritersOwnFolder(const fs::path& folder) {
  writersFolders(folder, kOwnFolder);
  for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) chainOfLinks(folder, name, std::string("t/") + name);
  if (!asTheWriter([&] { return stoppedSave(folder); })) return false;
  moreJournals(folder, kForgedJournals - 1);
  return true;
}

/// The folders each link of the writer's tours, and the links of the chain.
constexpr int kToured = 580;

/// The path of about 4,000 bytes that enters, from `folder`, `kToured`
/// folders of `m` that no other path enters, the `first`th on (each named
/// by three digits of base 36), and climbs back to `folder`.
std::string tour(const fs::path& folder, int first) {
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  constexpr int kBase = sizeof kDigits - 1;
  std::string path = "m/";
  for (int n = first; n < first + kToured; ++n) {
    const std::string name{kDigits[n / kBase / kBase % kBase], kDigits[n / kBase % kBase], kDigits[n % kBase]};
    fs::create_directory(folder / "m" / name);
    path.append(name).append("/../");
  }
  return path + "../";
}

/// The writer's 0755 folder, his pair's files standing in `t` once his save
/// stopped, and his names of it leading there through 40 links, each of
/// which tours 580 folders: the two names each go through a link of their
/// own, and then through the chain of the 39 links `L0` to `L38` that ends
/// at `t`. Nine more names give the journal to ten.
bool throughManyFolders(const fs::path& folder) {
  writersFolders(folder, kOwnFolder);
  fs::create_directories(folder / "m");
  if (!asTheWriter([&] { return stoppedSave(folder); })) return false;
  const auto makeLink = [&](const std::string& text, const std::string& name) {
    fs::create_symlink(text, folder / name);
    toTheWriter(folder / name);
  };
  // Built by appending to one string, as GCC 12 takes `"L" + text` for an
  // overlapping copy (-Wrestrict).
  const auto chainLink = [](int i) { return std::string(1, 'L').append(std::to_string(i)); };
  constexpr int kChain = kMostLinks - 1;
  for (int i = 0; i < kChain; ++i) {
    makeLink(tour(folder, i * kToured).append(i + 1 == kChain ? std::string("t") : chainLink(i + 1)), chainLink(i));
  }
  const std::string last = tour(folder, kChain * kToured);
  for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
    fs::rename(folder / name, folder / "t" / name);
    makeLink(last + "L0/" + name, name);
  }
  moreJournals(folder, 9);
  return true;
}

/// Root's sticky folder: the writer's save of plain files, whose names he
/// then turns into his links, which no save follows there.
bool inAStickyFolder(const fs::path& folder) {
  writersFolders(folder, fs::perms::all | fs::perms::sticky_bit);
  if (::chown(folder.c_str(), 0, 0) != 0 || !asTheWriter([&] { return stoppedSave(folder); })) return false;
  for (const char* name : {"1-S2.DAT", "1-C2.DAT"}) {
    fs::rename(folder / name, folder / "t" / name);
    chainOfLinks(folder, name, std::string("t/") + name);
  }
  return true;
}

void startBesideAJournalThroughLinks(benchmark::State& state, const std::function<bool(const fs::path&)>& make) {
  if (::geteuid() != 0) {
    state.SkipWithError("only root may give the journal's files to another user");
    return;
  }
  const Scratch linked("tarno-bench-linked-journal");
  const Scratch plain("tarno-bench-no-journals");
  const fs::path folder = linked.path() / "scenarios";
  if (!make(folder)) {
    state.SkipWithError("the writer's stopped save could not be made");
    return;
  }
  start(folder);
  if (!aJournalIn(folder)) {
    state.SkipWithError("the first start removed the journal");
    return;
  }
  tarno::bench::timeAgainst(
      state, "no_journals", [&] { start(folder); }, [&] { start(plain.path()); });
}

void BM_StartBesideJournalsThroughLinksInTheirWritersFolder(benchmark::State& state) {
  startBesideAJournalThroughLinks(state, inTheWritersOwnFolder);
}
BENCHMARK(BM_StartBesideJournalsThroughLinksInTheirWritersFolder)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_StartBesideTenJournalsThroughManyFolders(benchmark::State& state) {
  startBesideAJournalThroughLinks(state, throughManyFolders);
}
BENCHMARK(BM_StartBesideTenJournalsThroughManyFolders)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

void BM_StartBesideAJournalThroughLinksInAStickyFolder(benchmark::State& state) {
  startBesideAJournalThroughLinks(state, inAStickyFolder);
}
BENCHMARK(BM_StartBesideAJournalThroughLinksInAStickyFolder)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(20);

/// The writers of the journals a start may not read, one for each, from this
/// user id on; the plain files beside them.
constexpr int kUnreadWriters = 1000;
constexpr uid_t kFirstUnreadWriter = 20000;
constexpr int kPlainFiles = 100000;

/// Makes in `folder` a journal of each of the writers, `mode` for all, each
/// beside two hidden files of its writer's named as a save names them beside
/// a slot's file in lower case, among the plain files.
void journalsOfManyWriters(const fs::path& folder, fs::perms mode) {
  fs::create_directories(folder);
  fs::permissions(folder, fs::perms::all | fs::perms::sticky_bit);
  for (int n = 0; n < kPlainFiles; ++n) std::ofstream(folder / ("plain-" + std::to_string(n)));
  static constexpr char kSlots[] = "123456789abcdefghijklmnopqrstuvwxyz";
  for (int n = 0; n < kUnreadWriters; ++n) {
    char token[17];
    std::snprintf(token, sizeof token, "%016x", n);
    const std::string slot(1, kSlots[n % (sizeof kSlots - 1)]);
    const uid_t writer = kFirstUnreadWriter + static_cast<uid_t>(n);
    for (const fs::path& path : {folder / ("." + slot + "-s2.dat.tmp-" + token),
                                 folder / ("." + slot + "-c2.dat.old-" + token),
                                 folder / (std::string(".paired-save-") + token)}) {
      std::ofstream(path) << "not a journal";
      fs::permissions(path, mode);
      if (::lchown(path.c_str(), writer, static_cast<gid_t>(writer)) != 0) std::perror(path.c_str());
    }
  }
}

void BM_StartBesideUnreadableJournalsOfManyWriters(benchmark::State& state) {
  if (::geteuid() != 0) {
    state.SkipWithError("only root may give the journals to other users");
    return;
  }
  const Scratch unread("tarno-bench-unreadable-journals");
  const Scratch readable("tarno-bench-readable-journals");
  journalsOfManyWriters(unread.path(), fs::perms::owner_read | fs::perms::owner_write);
  journalsOfManyWriters(readable.path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                              fs::perms::others_read);
  // Started by daemon, who may read none of the journals made private.
  const std::string daemon = "setpriv --reuid=1 --regid=1 --clear-groups ";
  tarno::bench::timeAgainst(
      state, "readable", [&] { start(unread.path(), daemon); }, [&] { start(readable.path(), daemon); });
}
BENCHMARK(BM_StartBesideUnreadableJournalsOfManyWriters)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

}  // namespace

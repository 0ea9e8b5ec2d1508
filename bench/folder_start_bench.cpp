// The start of the program in a folder where another user left 2,000 forged
// journals (each naming /etc/passwd), beside a start in a folder with none,
// interleaved iteration by iteration: tarno-headless's own process, its
// recovery of the folder, its first screen and its line for each journal.
// The ratio shows what the journals cost: a start lists the folder once and
// reads each journal once, never the whole folder again for each.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "support/interleaved.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int kForgedJournals = 2000;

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

/// Starts the program in `folder` and lets it run to its first wait for a key.
void start(const fs::path& folder) {
  const std::string command = std::string(TARNO_TOOLS_DIR) + "/tarno-headless --dir '" + folder.string() +
                              "' </dev/null >/dev/null 2>&1";
  benchmark::DoNotOptimize(std::system(command.c_str()));
}

void BM_StartBesideForgedJournals(benchmark::State& state) {
  const Scratch forged("tarno-bench-forged-journals");
  const Scratch plain("tarno-bench-no-journals");
  // Both the names a journal once had (a process's id) and the names of
  // journals now (16 hexadecimal digits), which the start reads and judges.
  static constexpr char kForged[] = "0\0/etc/passwd\0.x.tmp-1-0\0.x.old-1-0\0end\0";
  const std::string text(kForged, sizeof kForged - 1);
  for (int n = 0; n < kForgedJournals; ++n) {
    char token[17];
    std::snprintf(token, sizeof token, "%016x", n);
    for (const std::string& name : {".paired-save-" + std::to_string(100001 + n), ".paired-save-" + std::string(token)}) {
      std::ofstream(forged.path() / name, std::ios::binary) << text;
    }
  }
  tarno::bench::timeAgainst(
      state, "no_journals", [&] { start(forged.path()); }, [&] { start(plain.path()); });
}
BENCHMARK(BM_StartBesideForgedJournals)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

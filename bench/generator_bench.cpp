// The whole scenario generator after its questions (depth 30, Difficulty 9,
// a party of six) on the headless backend, once per seed over 1,000 seeds:
// every table, the system and user files and the thirty floor files. Timed
// beside a plain write of the same lines (one std::ofstream a file, each
// file and the folder synced as the program's file channel syncs them).
// The counters give the generator's median and worst time, the plain
// write's median and the ratio of the medians; the targets are a median of
// 100 ms or less and a worst of 250 ms or less. The headless clock is
// virtual, so the generator's one-second pause at its end costs nothing.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/context.hpp"
#include "core/random.hpp"
#include "data/slots.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "generator/generator.hpp"
#include "platform/font.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/platform.hpp"
#include "data/builtin_words.hpp"
#include "support/held_folders.hpp"

namespace {

using namespace tarno;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr int kSeeds = 1000;
constexpr int kDepth = 30;
constexpr const char* kSlot = "A";

void syncPath(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

/// The generated files' lines, read once.
std::vector<std::vector<std::string>> readLines(const std::vector<fs::path>& paths) {
  std::vector<std::vector<std::string>> all;
  for (const fs::path& p : paths) {
    std::ifstream in(p, std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(in, line)) lines.push_back(line);
    all.push_back(std::move(lines));
  }
  return all;
}

/// The plain write: each file's lines through one std::ofstream, then the
/// file and the folder synced.
void writePlain(const fs::path& folder, const std::vector<std::vector<std::string>>& files) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    const fs::path path = folder / ("plain-" + std::to_string(i) + ".txt");
    {
      std::ofstream out(path, std::ios::binary);
      for (const std::string& line : files[i]) out << line << '\n';
    }
    syncPath(path);
    syncPath(folder);
  }
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

void BM_GenerateScenario(benchmark::State& state) {
  std::string pattern = (fs::temp_directory_path() / "tarno-bench-XXXXXX").string();
  const fs::path root = ::mkdtemp(pattern.data());
  std::vector<double> generator, plain;
  std::uint32_t seed = 1;
  std::size_t lines = 0;
  for (auto _ : state) {
    platform::HeadlessDevice device;
    platform::FileSystem files(test::holdFolder(root));
    platform::Platform io(device, files, platform::Font::standard());
    auto tables = std::make_unique<data::Tables>();
    data::setBuiltinWords(*tables);
    tables->FilePrefix(1) = kSlot;
    tables->ParameterBlock(data::pb::kModeAndReturnCode) = 7;
    Random random(seed++);
    Context ctx{io, *tables, random};

    const auto start = Clock::now();
    generator::writeGeneratedScenario(ctx, {generator::Mode::Party, kDepth, generator::kMaxDifficulty});
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    generator.push_back(seconds * 1e3);
    state.SetIterationTime(seconds);

    state.PauseTiming();
    std::vector<fs::path> paths{root / data::systemFileName(kSlot, 2), root / data::userFileName(kSlot, 2)};
    for (int f = 1; f <= kDepth; ++f) {
      if (fs::exists(root / data::floorFileName(kSlot, f, 2))) paths.push_back(root / data::floorFileName(kSlot, f, 2));
    }
    const auto content = readLines(paths);
    lines = 0;
    for (const auto& file : content) lines += file.size();
    const auto plainStart = Clock::now();
    writePlain(root, content);
    plain.push_back(std::chrono::duration<double>(Clock::now() - plainStart).count() * 1e3);
    state.ResumeTiming();
  }
  fs::remove_all(root);
  state.counters["median_ms"] = median(generator);
  state.counters["worst_ms"] = *std::max_element(generator.begin(), generator.end());
  state.counters["plain_median_ms"] = median(plain);
  state.counters["ratio"] = median(generator) / median(plain);
  state.counters["lines"] = static_cast<double>(lines);
}
BENCHMARK(BM_GenerateScenario)->Iterations(kSeeds)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

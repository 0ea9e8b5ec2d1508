// The program idle at the top menu, at the load's blinking key wait and at a
// battle message held until a key (message time 無限), each under a full
// screen of text: the share of a core the whole process and its main thread
// use while the program waits for a key, beside a plain loop of bare 10 ms
// sleeps measured in the same run. Each wait runs on SDL's dummy video driver
// and in a real window under a virtual display (Xvfb, started for the run)
// at 640 × 432 and at 1280 × 864; where no Xvfb is installed the real-window
// cases are skipped and say so. A helper thread measures a few seconds of
// the wait, once the screen is drawn, and then closes the window.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <pthread.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "core/context.hpp"
#include "core/random.hpp"
#include "data/tables.hpp"
#include "platform/font.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "data/builtin_words.hpp"
#include "data/parameter_block.hpp"
#include "shell/top_menu.hpp"
#include "support/held_folders.hpp"
#include "support/virtual_display.hpp"
#include "ui/waits.hpp"

namespace {

using namespace tarno;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr auto kSettleTime = std::chrono::seconds(1);
constexpr auto kIdleTime = std::chrono::seconds(3);

double seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

/// CPU seconds (user and system) of the whole process.
double processCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double cpuSeconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

/// CPU and wall clocks at one moment: the process, one thread, the wall.
struct Sample {
  double process;
  double thread;
  Clock::time_point wall;
};

Sample sample(clockid_t thread) { return {processCpuSeconds(), cpuSeconds(thread), Clock::now()}; }

struct Share {
  double process = 0;  ///< % of a core
  double thread = 0;
};

Share shareBetween(const Sample& from, const Sample& to) {
  const double wall = std::chrono::duration<double>(to.wall - from.wall).count();
  return {100 * (to.process - from.process) / wall, 100 * (to.thread - from.thread) / wall};
}

clockid_t thisThreadsClock() {
  clockid_t clock{};
  pthread_getcpuclockid(pthread_self(), &clock);
  return clock;
}

/// The plain baseline: nothing but 10 ms sleeps.
Share bareSleeps() {
  const clockid_t clock = thisThreadsClock();
  const Sample from = sample(clock);
  while (Clock::now() < from.wall + kIdleTime) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return shareBetween(from, sample(clock));
}

/// Runs `wait` (a screen drawn and waiting for a key); the helper thread
/// measures the wait once it has settled and then closes the window.
template <class Wait>
Share measuredWait(Wait wait) {
  const clockid_t mainThread = thisThreadsClock();
  Share share;
  std::thread closer([&] {
    std::this_thread::sleep_for(kSettleTime);
    const Sample from = sample(mainThread);
    std::this_thread::sleep_for(kIdleTime);
    share = shareBetween(from, sample(mainThread));
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  });
  try {
    wait();
  } catch (const platform::ProgramEnd&) {
  }
  closer.join();
  return share;
}

/// A screen full of text, as a message or a list leaves it.
void fullScreenOfText(Context& ctx) {
  platform::Screen& screen = ctx.io.screen();
  screen.clear();
  screen.box(4, 4, 635, 427, 7);
  for (int row = 0; row < 23; ++row) {
    screen.locate(2, row);
    screen.print("ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 ()[]<>+-*/=!?");
  }
}

/// The load's key wait: the prompt blinking on row 23.
void keyWait(Context& ctx) {
  fullScreenOfText(ctx);
  ui::promptWait(ctx);
}

/// A battle message at the message time 無限: the prompt blinking on row 15.
void heldMessage(Context& ctx) {
  constexpr double kEndless = 10000;
  ctx.tables.ParameterBlock(data::pb::kMessageTime) = kEndless;
  fullScreenOfText(ctx);
  ui::messageWait(ctx);
}

void topMenu(Context& ctx) { shell::topMenu(ctx); }

/// Where a wait runs: SDL's dummy driver, or a real window at a scale.
enum class Backend { Dummy, Window1x, Window2x };

template <class Wait>
void idleIn(benchmark::State& state, Backend backend, Wait wait) {
  int scale = 1;
  if (backend == Backend::Dummy) {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
  } else {
    const test::VirtualDisplay& display = test::VirtualDisplay::get();
    if (!display.name()) {
      state.SkipWithError(("real window not measured: " + display.why()).c_str());
      return;
    }
    setenv("DISPLAY", display.name()->c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    scale = backend == Backend::Window2x ? 2 : 1;
  }
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  std::string pattern = (fs::temp_directory_path() / "tarno-idle-bench-XXXXXX").string();
  const fs::path folder = ::mkdtemp(pattern.data());
  {
    platform::SdlDevice device("tarno idle", scale);
    platform::FileSystem files(test::holdFolder(folder));
    platform::Platform io(device, files, platform::Font::standard());
    auto tables = std::make_unique<data::Tables>();
    data::setBuiltinWords(*tables);
    Random random(1);
    Context ctx{io, *tables, random};
    ui::armClickHandler(ctx);
    for (auto _ : state) {
      const Share sleeps = bareSleeps();
      const Share waiting = measuredWait([&] { wait(ctx); });
      state.counters["wait_cpu_pct"] = waiting.process;
      state.counters["wait_main_thread_cpu_pct"] = waiting.thread;
      state.counters["sleeps_cpu_pct"] = sleeps.thread;
      state.counters["ratio"] = waiting.thread / sleeps.thread;
    }
  }
  fs::remove_all(folder);
}

void Idle(benchmark::State& state, Backend backend, void (*wait)(Context&)) { idleIn(state, backend, wait); }

#define TARNO_IDLE_CASE(name, backend, wait) \
  BENCHMARK_CAPTURE(Idle, name, backend, wait)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime()

TARNO_IDLE_CASE(top_menu_dummy, Backend::Dummy, topMenu);
TARNO_IDLE_CASE(key_wait_dummy, Backend::Dummy, keyWait);
TARNO_IDLE_CASE(held_message_dummy, Backend::Dummy, heldMessage);
TARNO_IDLE_CASE(top_menu_window_640x432, Backend::Window1x, topMenu);
TARNO_IDLE_CASE(key_wait_window_640x432, Backend::Window1x, keyWait);
TARNO_IDLE_CASE(held_message_window_640x432, Backend::Window1x, heldMessage);
TARNO_IDLE_CASE(top_menu_window_1280x864, Backend::Window2x, topMenu);
TARNO_IDLE_CASE(key_wait_window_1280x864, Backend::Window2x, keyWait);
TARNO_IDLE_CASE(held_message_window_1280x864, Backend::Window2x, heldMessage);

}  // namespace

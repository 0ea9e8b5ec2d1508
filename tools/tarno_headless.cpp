// Runs the program from start-up on the headless backend in a given folder,
// fed by a script, and prints the final screen and how the run ended.
//
//   tarno-headless --dir DIR [--seed N] [--script FILE] [--png FILE] [--media-log FILE]
//                  [--random FILE] [--fail-write N:E] [--pauses FILE]
//
// The script comes from standard input when --script is absent.

#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "app/handovers.hpp"
#include "core/error.hpp"
#include "core/sjis.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/headless/screen_report.hpp"
#include "platform/platform.hpp"
#include "shell/program.hpp"
#include "tools/options.hpp"
#include "tools/random_script.hpp"

namespace {

namespace platform = tarno::platform;
namespace tools = tarno::tools;

constexpr const char* kUsage =
    "usage: tarno-headless --dir DIR [--seed N] [--script FILE] [--png FILE] [--media-log FILE]\n"
    "                      [--random FILE] [--fail-write N:E] [--pauses FILE]\n";
/// Pauses shorter than this are the program's pacing, not a screen to look at.
constexpr int kLoggedPauseMs = 100;

struct FailWrite {
  int nth = 0;
  int error = 0;
};

struct Options {
  std::filesystem::path dir;
  tarno::shell::RunOptions run;
  std::optional<std::string> script;
  std::optional<std::string> png;
  std::optional<std::string> mediaLog;
  bool scripted = false;
  std::optional<FailWrite> failWrite;
  std::optional<std::string> pauses;
};

std::string readWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw tools::UsageError("cannot read " + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

FailWrite failWriteOf(const std::string& value) {
  const std::size_t colon = value.find(':');
  if (colon == std::string::npos) throw tools::UsageError("--fail-write wants N:E");
  FailWrite f;
  f.nth = static_cast<int>(tools::wholeIn(value.substr(0, colon), 1, 1000000, "--fail-write's N"));
  f.error = static_cast<int>(tools::wholeIn(value.substr(colon + 1), 0, 1000, "--fail-write's E"));
  namespace error = tarno::error;
  if (f.error != error::kWriteFailed && f.error != error::kDriveNotReady && f.error != error::kAccessDenied) {
    throw tools::UsageError("--fail-write's E is 67, 72 or 73");
  }
  return f;
}

Options parseOptions(int argc, char** argv) {
  Options o;
  const std::array<tools::Option, 8> options{{
      {"--dir", [&](const std::string& v) { o.dir = v; }, true},
      {"--seed",
       [&](const std::string& v) { o.run.seed = static_cast<std::uint32_t>(tools::wholeIn(v, 0, UINT32_MAX, "--seed")); }},
      {"--script", [&](const std::string& v) { o.script = v; }},
      {"--png", [&](const std::string& v) { o.png = v; }},
      {"--media-log", [&](const std::string& v) { o.mediaLog = v; }},
      {"--random",
       [&](const std::string& v) {
         o.run.scriptedDraws = tools::readRandomScript(readWhole(v));
         o.scripted = true;
       }},
      {"--fail-write", [&](const std::string& v) { o.failWrite = failWriteOf(v); }},
      {"--pauses", [&](const std::string& v) { o.pauses = v; }},
  }};
  tools::readOptions(argc, argv, options);
  if (!std::filesystem::is_directory(o.dir)) throw tools::UsageError(o.dir.string() + " is not a folder");
  return o;
}

const char* endWord(tarno::shell::RunResult::End end) {
  using End = tarno::shell::RunResult::End;
  switch (end) {
    case End::Exit: return "exit";
    case End::Closed: return "close";
    case End::ScriptExhausted: return "script";
    case End::Stalled: return "stalled";
    case End::Error: return "error";
  }
  return "exit";
}

/// Appends the screen at the start of every long plain pause to `log`.
void logPauses(platform::Platform& io, std::ofstream& log) {
  io.setPauseObserver([&io, &log](int ms) {
    if (ms < kLoggedPauseMs) return;
    log << "--- pause " << ms << '\n' << platform::screenReport(io.screen());
    log.flush();
  });
}

int run(const Options& options) {
  std::string scriptText;
  if (options.script) {
    scriptText = readWhole(*options.script);
  } else {
    std::stringstream in;
    in << std::cin.rdbuf();
    scriptText = in.str();
  }
  platform::HeadlessDevice device(platform::Script::parse(scriptText));
  platform::FileSystem files(options.dir, options.dir / "drives");
  if (options.failWrite) files.failNthOutput(options.failWrite->nth, options.failWrite->error);
  platform::Platform io(device, files, platform::Font::standard());
  std::ofstream pauseLog;
  if (options.pauses) {
    pauseLog.open(*options.pauses, std::ios::binary);
    if (!pauseLog) throw tools::UsageError("cannot write " + *options.pauses);
    logPauses(io, pauseLog);
  }
  const tarno::shell::RunResult result = tarno::shell::runProgram(io, options.run, tarno::app::programHandovers());
  io.setPauseObserver(nullptr);

  std::cout << platform::screenReport(io.screen());
  if (options.scripted) {
    std::cout << "--- random: " << result.scriptedDrawsUsed << " of " << options.run.scriptedDraws.size()
              << " scripted draws used\n";
  }
  std::cout << "--- end: " << endWord(result.end);
  if (result.end == tarno::shell::RunResult::End::Error) std::cout << ' ' << result.error;
  std::cout << '\n';
  if (options.png && !platform::writePng(*options.png, io.screen().composed())) {
    std::cerr << "tarno-headless: cannot write " << *options.png << '\n';
    return 1;
  }
  if (options.mediaLog) {
    std::ofstream log(*options.mediaLog, std::ios::binary);
    for (const platform::MediaLogEntry& entry : io.media().log()) {
      log << tarno::sjis::toUtf8(entry.command) << '\t' << entry.outcome << '\n';
    }
    if (!log) {
      std::cerr << "tarno-headless: cannot write " << *options.mediaLog << '\n';
      return 1;
    }
  }
  if (options.pauses && !pauseLog) {
    std::cerr << "tarno-headless: cannot write " << *options.pauses << '\n';
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(parseOptions(argc, argv));
  } catch (const tools::UsageError& e) {
    std::cerr << "tarno-headless: " << e.what() << '\n' << kUsage;
    return tools::kUsageExit;
  } catch (const platform::ScriptError& e) {
    std::cerr << "tarno-headless: script " << e.what() << '\n';
    return tools::kUsageExit;
  } catch (const std::exception& e) {
    std::cerr << "tarno-headless: " << e.what() << '\n';
    return 1;
  }
}

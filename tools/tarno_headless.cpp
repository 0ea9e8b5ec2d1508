// Runs the program from start-up on the headless backend in a given folder,
// fed by a script, and prints the final screen and how the run ended.
//
//   tarno-headless --dir DIR [--seed N] [--script FILE] [--png FILE] [--media-log FILE]
//
// The script comes from standard input when --script is absent.

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>

#include "core/sjis.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/headless/screen_report.hpp"
#include "platform/platform.hpp"
#include "shell/program.hpp"

namespace {

constexpr int kUsageError = 2;

struct Options {
  std::filesystem::path dir;
  std::optional<std::uint32_t> seed;
  std::optional<std::string> script;
  std::optional<std::string> png;
  std::optional<std::string> mediaLog;
};

int usage(const std::string& why) {
  std::cerr << "tarno-headless: " << why << "\n"
            << "usage: tarno-headless --dir DIR [--seed N] [--script FILE] [--png FILE] [--media-log FILE]\n";
  return kUsageError;
}

std::optional<Options> parseOptions(int argc, char** argv, std::string& why) {
  Options options;
  bool haveDir = false;
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) {
      why = flag + " wants a value";
      return std::nullopt;
    }
    const std::string value = argv[++i];
    if (flag == "--dir") {
      options.dir = value;
      haveDir = true;
    } else if (flag == "--seed") {
      std::uint32_t seed = 0;
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc{} || end != value.data() + value.size()) {
        why = "--seed wants a whole number";
        return std::nullopt;
      }
      options.seed = seed;
    } else if (flag == "--script") {
      options.script = value;
    } else if (flag == "--png") {
      options.png = value;
    } else if (flag == "--media-log") {
      options.mediaLog = value;
    } else {
      why = "unknown option " + flag;
      return std::nullopt;
    }
  }
  if (!haveDir) {
    why = "--dir is required";
    return std::nullopt;
  }
  return options;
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

}  // namespace

int main(int argc, char** argv) {
  std::string why;
  const std::optional<Options> options = parseOptions(argc, argv, why);
  if (!options) return usage(why);
  if (!std::filesystem::is_directory(options->dir)) return usage(options->dir.string() + " is not a folder");

  std::stringstream scriptText;
  if (options->script) {
    std::ifstream in(*options->script, std::ios::binary);
    if (!in) return usage("cannot read " + *options->script);
    scriptText << in.rdbuf();
  } else {
    scriptText << std::cin.rdbuf();
  }

  try {
    namespace platform = tarno::platform;
    platform::HeadlessDevice device(platform::Script::parse(scriptText.str()));
    platform::FileSystem files(options->dir, options->dir / "drives");
    platform::Platform io(device, files, platform::Font::standard());
    const tarno::shell::RunResult result = tarno::shell::runProgram(io, {options->seed});

    std::cout << platform::screenReport(io.screen()) << "--- end: " << endWord(result.end);
    if (result.end == tarno::shell::RunResult::End::Error) std::cout << ' ' << result.error;
    std::cout << '\n';
    if (options->png && !platform::writePng(*options->png, io.screen().composed())) {
      std::cerr << "tarno-headless: cannot write " << *options->png << '\n';
      return 1;
    }
    if (options->mediaLog) {
      std::ofstream log(*options->mediaLog, std::ios::binary);
      for (const platform::MediaLogEntry& entry : io.media().log()) {
        log << tarno::sjis::toUtf8(entry.command) << '\t' << entry.outcome << '\n';
      }
      if (!log) {
        std::cerr << "tarno-headless: cannot write " << *options->mediaLog << '\n';
        return 1;
      }
    }
    return 0;
  } catch (const tarno::platform::ScriptError& e) {
    std::cerr << "tarno-headless: script " << e.what() << '\n';
    return kUsageError;
  } catch (const std::exception& e) {
    std::cerr << "tarno-headless: " << e.what() << '\n';
    return 1;
  }
}

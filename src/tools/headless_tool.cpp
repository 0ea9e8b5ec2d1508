/*
 * Runs the program once on a headless device and reports how it ended. Options are parsed first,
 * then the script is read, the folder is taken and the device, files and platform are built on it.
 * The pause log is written while the program runs; the screen report, the picture and the media
 * log follow from the state it leaves behind. Exceptions from all these steps end in
 * runHeadlessTool, which turns them into a message and an exit status.
 */
#include "tools/headless_tool.hpp"

#include <array>
#include <istream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

#include "core/error.hpp"
#include "core/printable.hpp"
#include "core/sjis.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/headless/screen_report.hpp"
#include "platform/named_file.hpp"
#include "platform/output_file.hpp"
#include "platform/platform.hpp"
#include "shell/program.hpp"
#include "tools/options.hpp"
#include "tools/random_script.hpp"
#include "tools/tool_folder.hpp"

namespace tarno::tools {

namespace {

constexpr const char* kUsage =
    "usage: tarno-headless --dir DIR [--seed N] [--script FILE] [--png FILE] [--media-log FILE]\n"
    "                      [--random FILE] [--fail-write N:E] [--pauses FILE]\n";
/// Pauses shorter than this are the program's pacing, not a screen to look at.
constexpr int kLoggedPauseMs = 100;

// Which output is to fail, counted from 1, and the error number it fails with. The zeros are
// placeholders that failWriteOf replaces before the struct is used.
struct FailWrite {
  int nth = 0;
  int error = 0;
};

// The command line as parsed. File names are kept as typed and opened during the run, except the
// one for `--random`, whose draws are read while parsing. Without `script` the script comes from
// the input stream.
struct Options {
  std::string dir;
  shell::RunOptions run;
  std::optional<std::string> script;
  std::optional<std::string> png;
  std::optional<std::string> mediaLog;
  // Kept apart from the draws themselves, so that a file without any draws still gets its report
  // line, "0 of 0".
  bool scripted = false;
  std::optional<FailWrite> failWrite;
  std::optional<std::string> pauses;
};

/// The file a user named on the command line, reached and read as every
/// such file is (named_file.hpp).
std::string readWhole(const std::string& path) {
  std::optional<std::string> bytes = platform::readNamedFile(path);
  if (!bytes) throw UsageError("cannot read " + printable(path));
  return std::move(*bytes);
}

FailWrite failWriteOf(const std::string& value) {
  const std::size_t colon = value.find(':');
  if (colon == std::string::npos) throw UsageError("--fail-write wants N:E");
  FailWrite f;
  f.nth = static_cast<int>(wholeIn(value.substr(0, colon), 1, 1000000, "--fail-write's N"));
  f.error = static_cast<int>(wholeIn(value.substr(colon + 1), 0, 1000, "--fail-write's E"));
  // The range above merely bounds the number; this check narrows it to three codes. "2:72" gives
  // output 2 and error 72, while "2:70" passes the range and is refused here.
  if (f.error != error::kWriteFailed && f.error != error::kDriveNotReady && f.error != error::kAccessDenied) {
    throw UsageError("--fail-write's E is 67, 72 or 73");
  }
  return f;
}

Options parseOptions(std::span<const std::string> args) {
  Options o;
  // The callbacks write into `o` by reference, which works because readOptions calls them before
  // this function returns. The array's size must follow the number of entries.
  const std::array<Option, 8> options{{
      {"--dir", [&](const std::string& v) { o.dir = v; }, true},
      {"--seed",
       [&](const std::string& v) { o.run.seed = static_cast<std::uint32_t>(wholeIn(v, 0, UINT32_MAX, "--seed")); }},
      {"--script", [&](const std::string& v) { o.script = v; }},
      {"--png", [&](const std::string& v) { o.png = v; }},
      {"--media-log", [&](const std::string& v) { o.mediaLog = v; }},
      {"--random",
       [&](const std::string& v) {
         // A file that cannot be read or has a bad number throws UsageError here, so the tool
         // leaves before it touches the folder.
         o.run.scriptedDraws = readRandomScript(readWhole(v));
         o.scripted = true;
       }},
      {"--fail-write", [&](const std::string& v) { o.failWrite = failWriteOf(v); }},
      {"--pauses", [&](const std::string& v) { o.pauses = v; }},
  }};
  readOptions(args, options);
  return o;
}

const char* endWord(shell::RunResult::End end) {
  using End = shell::RunResult::End;
  // Without a default case a compiler can warn when an End value has no word; the return below
  // serves a value outside the enumeration.
  switch (end) {
    case End::Exit: return "exit";
    case End::Closed: return "close";
    case End::ScriptExhausted: return "script";
    case End::Stalled: return "stalled";
    case End::Error: return "error";
  }
  return "exit";
}

/// Sends what `out` and `err` hold on before an output file is written: the
/// file may be standard output's or error's own, written past them.
void flushStreams(std::ostream& out, std::ostream& err) {
  out.flush();
  err.flush();
}

/// Appends the screen at the start of every long plain pause to `log`.
void logPauses(platform::Platform& io, platform::OutputFile& log, std::ostream& out, std::ostream& err) {
  // The observer keeps references to all four objects, so it has to be removed before `log` goes
  // away; run does that right after the program ends.
  io.setPauseObserver([&io, &log, &out, &err](int ms) {
    // A pause of 99 ms is skipped and one of 100 ms is logged.
    if (ms < kLoggedPauseMs) return;
    flushStreams(out, err);
    log.write("--- pause " + std::to_string(ms) + '\n' + platform::screenReport(io.screen()));
  });
}

int run(const Options& options, std::istream& in, std::ostream& out, std::ostream& err,
        const shell::Handovers& handovers) {
  std::string scriptText;
  if (options.script) {
    // The script is read before the folder is taken, so an unreadable file is refused without
    // holding the folder.
    scriptText = readWhole(*options.script);
  } else {
    std::stringstream text;
    // Empty input sets the fail bit of `text`, which does no harm: str() still gives an empty
    // script.
    text << in.rdbuf();
    scriptText = text.str();
  }
  const ToolFolder held = holdToolFolder("tarno-headless", options.dir, err);
  if (!held.hold) return held.exit;
  const platform::FolderLock& hold = *held.hold;
  // A script that does not parse throws here with the folder already held; unwinding gives the
  // folder back. A folder in use is therefore reported before a bad script.
  platform::HeadlessDevice device(platform::Script::parse(scriptText));
  platform::FileSystem files(hold);
  // The line is joined first, so it reaches `err` in one insertion.
  files.setNoteSink([&err](const std::string& line) { err << ("tarno-headless: " + line + '\n'); });
  if (options.failWrite) files.failNthOutput(options.failWrite->nth, options.failWrite->error);
  platform::Platform io(device, files, platform::Font::standard());
  // A log that cannot be written fails the run at its end, as the picture and
  // the media log do: the run and its screen are still worth seeing.
  std::optional<platform::OutputFile> pauseLog;
  if (options.pauses) {
    // Opened before the program starts, because the observer writes to it during the run.
    pauseLog.emplace(platform::reachNamedFile(*options.pauses));
    logPauses(io, *pauseLog, out, err);
  }
  const shell::RunResult result = shell::runProgram(hold, io, options.run, handovers);
  // The observer refers to the pause log, which is closed further down, so no pause may reach it
  // from here on.
  io.setPauseObserver(nullptr);

  out << platform::screenReport(io.screen());
  if (options.scripted) {
    out << "--- random: " << result.scriptedDrawsUsed << " of " << options.run.scriptedDraws.size()
              << " scripted draws used\n";
  }
  out << "--- end: " << endWord(result.end);
  // The error number is part of the report, not of the exit status: a run that ends in an error
  // still returns 0 if its files can be written.
  if (result.end == shell::RunResult::End::Error) out << ' ' << result.error;
  out << '\n';
  flushStreams(out, err);
  // A slot's file in a folder another program holds is refused with its in-use line, as the folder would be.
  std::string inUse;
  // Reads `inUse` when it is called, so each writer below has to fill that string first. The first
  // failure ends the run with 1, and the outputs after it are not written.
  const auto cannotWrite = [&err, &inUse](const std::string& file) {
    if (!inUse.empty()) err << "tarno-headless: " << inUse << '\n';
    err << "tarno-headless: cannot write " << printable(file) << '\n';
    return 1;
  };
  if (options.png && !platform::writePng(platform::reachNamedFile(*options.png), io.screen().composed(), &inUse)) {
    return cannotWrite(*options.png);
  }
  if (options.mediaLog) {
    std::string log;
    for (const platform::MediaLogEntry& entry : io.media().log()) {
      // One line per entry: the command converted to UTF-8, a tab, and the outcome.
      log.append(sjis::toUtf8(entry.command)).append(1, '\t').append(entry.outcome).append(1, '\n');
    }
    if (!platform::writeOutputFile(platform::reachNamedFile(*options.mediaLog), log, &inUse)) {
      return cannotWrite(*options.mediaLog);
    }
  }
  if (pauseLog && !pauseLog->close()) {
    // The log was opened long before `inUse` existed, so its own in-use line is copied over for
    // cannotWrite to print.
    inUse = pauseLog->inUse();
    return cannotWrite(*options.pauses);
  }
  return 0;
}

}  // namespace

int runHeadlessTool(std::span<const std::string> args, std::istream& in, std::ostream& out, std::ostream& err,
                    const shell::Handovers& handovers) {
  try {
    return run(parseOptions(args), in, out, err, handovers);
  } catch (const UsageError& e) {
    // UsageError is a std::exception too, so its handler must come before the general one, or the
    // usage text and status 2 would be lost. Its message is printed as it is, because the readers
    // pass typed text through printable when they build it.
    err << "tarno-headless: " << e.what() << '\n' << kUsage;
    return kUsageExit;
  } catch (const platform::ScriptError& e) {
    err << "tarno-headless: script " << e.what() << '\n';
    return kUsageExit;
  } catch (const std::exception& e) {
    err << "tarno-headless: " << printable(e.what()) << '\n';
    return 1;
  }
}

}  // namespace tarno::tools

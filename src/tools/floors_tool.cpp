/*
 * Prints the floors of one slot as lines of numbers. The run checks the command line, takes the
 * folder, asks whether the slot is available and then reads the scenario into one set of tables.
 * Each floor is read into those same tables and printed before the next is read. What is wrong
 * with the scenario or a floor is printed on `out` as part of the listing, while a refused command
 * line or folder is told on `err`.
 */
#include "tools/floors_tool.hpp"

#include <ostream>
#include <memory>
#include <optional>
#include <string>

#include "core/error.hpp"
#include "core/numbers.hpp"
#include "core/printable.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/files/editor_readers.hpp"
#include "data/slots.hpp"
#include "data/tables.hpp"
#include "platform/files.hpp"
#include "tools/options.hpp"
#include "tools/tool_folder.hpp"

namespace tarno::tools {

namespace {

namespace files = data::files;

constexpr const char* kUsage = "usage: tarno-floors --dir DIR --slot C\n";

// Returns the exit status, so a caller can refuse and leave in one statement.
int usage(std::ostream& err, const std::string& why) {
  err << "tarno-floors: " << why << '\n' << kUsage;
  return kUsageExit;
}

int whole(double v) { return num::whole(v); }

void printFloor(std::ostream& out, const data::Tables& t, int floor) {
  for (int x = 0; x < data::kFloorSide; ++x) {
    for (int y = 0; y < data::kFloorSide; ++y) {
      out << floor << ' ' << x << ' ' << y;
      for (int layer = 0; layer < data::kFloorLayers; ++layer) out << ' ' << whole(t.FloorMap(x, y, layer));
      out << '\n';
    }
  }
  out << floor << " settings";
  for (const Single& s : t.FloorSettings) out << ' ' << whole(s);
  out << '\n';
  // Text bytes count from 1 and the bound is exclusive, so index 0 is not printed and a line has
  // kFloorTextLength - 1 codes.
  for (int text = 0; text < data::kFloorTextCount; ++text) {
    out << floor << " text " << text;
    for (int p = 1; p < data::kFloorTextLength; ++p) out << ' ' << whole(t.FloorTexts(text, p));
    out << '\n';
  }
}

/// Reads and prints; true when everything was accepted.
bool readSlot(std::ostream& out, platform::FileSystem& fs, data::Tables& t, const std::string& slot) {
  // The order matters: the start-up terms are taken from the tables once the built-in words are in
  // and before the scenario is read into the same tables.
  data::setBuiltinWords(t);
  const files::StartupTerms startupTerms = t.TermTable;
  // Format 1 is also the answer when neither format's system file exists; the reader below then
  // decides whether there is a scenario.
  const int format = fs.exists(data::systemFileName(slot, 2)) ? 2 : 1;
  const files::EditorScenario read = files::readEditorScenario(fs, t, slot, format, startupTerms);
  if (read.outcome != files::ScenarioRead::Read) {
    out << "scenario missing\n";
    return false;
  }
  // The PIN handed over is the one just read from the scenario, which is why nobody has to be
  // asked for it.
  if (files::acceptEditorScenario(t, read.checks, read.pin) != files::ScenarioCheck::Ready) {
    out << "scenario refused\n";
    return false;
  }
  bool accepted = true;
  // A missing or refused floor makes the result false but does not end the loop, so the floors
  // after it are still listed. With a depth of 0 nothing is printed and the result is true.
  for (int floor = 1; floor <= data::settings::dungeonDepth(t); ++floor) {
    switch (files::readEditorFloor(fs, t, slot, floor)) {
      case files::FloorRead::Loaded: printFloor(out, t, floor); break;
      case files::FloorRead::Missing:
        out << floor << " missing\n";
        accepted = false;
        break;
      case files::FloorRead::BadData:
        out << floor << " refused\n";
        accepted = false;
        break;
    }
  }
  return accepted;
}

}  // namespace

int runFloorsTool(std::span<const std::string> args, std::ostream& out, std::ostream& err) {
  std::optional<std::string> dir;
  std::optional<std::string> slot;
  // Flags are read here without readOptions, and a repeated flag is not refused: the last value
  // counts.
  for (std::size_t i = 0; i < args.size(); i += 2) {
    const std::string& flag = args[i];
    if (i + 1 >= args.size()) return usage(err, printable(flag) + " wants a value");
    if (flag == "--dir") {
      dir = args[i + 1];
    } else if (flag == "--slot" && data::slotOfCharacter(args[i + 1])) {
      slot = args[i + 1];
    } else {
      return usage(err,
                   flag == "--slot" ? "--slot wants 1-9, A-Z or an empty name" : "unknown option " + printable(flag));
    }
  }
  // Both are optionals because an empty slot name is a valid value, which must stay distinct from
  // a slot that was not given.
  if (!dir || !slot) return usage(err, dir ? "--slot is required" : "--dir is required");
  try {
    const ToolFolder held = holdToolFolder("tarno-floors", *dir, err);
    // Without a hold the reason is already on `err`, and `exit` has the status to leave with.
    if (!held.hold) return held.exit;
    platform::FileSystem fs(*held.hold);
    if (!slotAvailable("tarno-floors", fs, *slot, err)) return 1;
    auto tables = std::make_unique<data::Tables>();
    return readSlot(out, fs, *tables, *slot) ? 0 : 1;
  } catch (const RuntimeError& e) {
    // This line can follow floors already printed, so a reader of the listing may meet it after a
    // partial result.
    out << "error " << e.number() << '\n';
    return 1;
  } catch (const std::exception& e) {
    err << "tarno-floors: " << printable(e.what()) << '\n';
    return 1;
  }
}

}  // namespace tarno::tools

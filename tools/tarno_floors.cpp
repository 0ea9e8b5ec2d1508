// Reads a scenario's floors back the way the map editor does and prints them
// decoded, for tests and for looking at generated floors: the slot through
// the editor's scenario reader (no PIN is asked), then floors 1 to the
// scenario's depth through the editor's floor reader.
//
//   tarno-floors --dir DIR --slot C
//
// Per floor F: 400 lines "F X Y V0 V1 V2 V3 V4 V5 V6 V7" (the eight layers
// of square (X, Y)), one line "F settings S0 S1 S2 S3" and ten lines
// "F text T C1 ... C28" (byte codes); or one line "F refused" or
// "F missing". The exit status is 0 only when the scenario and every floor
// were accepted.

#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "core/error.hpp"
#include "core/numbers.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/files/editor_readers.hpp"
#include "data/slots.hpp"
#include "data/tables.hpp"
#include "platform/files.hpp"

namespace {

namespace data = tarno::data;
namespace files = data::files;

constexpr int kUsageError = 2;
constexpr const char* kUsage = "usage: tarno-floors --dir DIR --slot C\n";

int usage(const std::string& why) {
  std::cerr << "tarno-floors: " << why << '\n' << kUsage;
  return kUsageError;
}

int whole(double v) { return tarno::num::whole(v); }

void printFloor(const data::Tables& t, int floor) {
  for (int x = 0; x < data::kFloorSide; ++x) {
    for (int y = 0; y < data::kFloorSide; ++y) {
      std::cout << floor << ' ' << x << ' ' << y;
      for (int layer = 0; layer < data::kFloorLayers; ++layer) std::cout << ' ' << whole(t.FloorMap(x, y, layer));
      std::cout << '\n';
    }
  }
  std::cout << floor << " settings";
  for (const tarno::Single& s : t.FloorSettings) std::cout << ' ' << whole(s);
  std::cout << '\n';
  for (int text = 0; text < data::kFloorTextCount; ++text) {
    std::cout << floor << " text " << text;
    for (int p = 1; p < data::kFloorTextLength; ++p) std::cout << ' ' << whole(t.FloorTexts(text, p));
    std::cout << '\n';
  }
}

/// Reads and prints; true when everything was accepted.
bool readSlot(tarno::platform::FileSystem& fs, data::Tables& t, const std::string& slot) {
  data::setBuiltinWords(t);
  const files::StartupTerms startupTerms = t.TermTable;
  const int format = fs.exists(data::systemFileName(slot, 2)) ? 2 : 1;
  const files::EditorScenario read = files::readEditorScenario(fs, t, slot, format, startupTerms);
  if (read.outcome != files::ScenarioRead::Read) {
    std::cout << "scenario missing\n";
    return false;
  }
  if (files::acceptEditorScenario(t, read.checks, read.pin) != files::ScenarioCheck::Ready) {
    std::cout << "scenario refused\n";
    return false;
  }
  bool accepted = true;
  for (int floor = 1; floor <= data::settings::dungeonDepth(t); ++floor) {
    switch (files::readEditorFloor(fs, t, slot, floor)) {
      case files::FloorRead::Loaded: printFloor(t, floor); break;
      case files::FloorRead::Missing:
        std::cout << floor << " missing\n";
        accepted = false;
        break;
      case files::FloorRead::BadData:
        std::cout << floor << " refused\n";
        accepted = false;
        break;
    }
  }
  return accepted;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<std::filesystem::path> dir;
  std::optional<std::string> slot;
  for (int i = 1; i < argc; i += 2) {
    const std::string flag = argv[i];
    if (i + 1 >= argc) return usage(flag + " wants a value");
    if (flag == "--dir") {
      dir = argv[i + 1];
    } else if (flag == "--slot" && data::slotOfCharacter(argv[i + 1])) {
      slot = argv[i + 1];
    } else {
      return usage(flag == "--slot" ? "--slot wants 1-9, A-Z or an empty name" : "unknown option " + flag);
    }
  }
  if (!dir || !slot) return usage(dir ? "--slot is required" : "--dir is required");
  if (!std::filesystem::is_directory(*dir)) return usage(dir->string() + " is not a folder");
  try {
    tarno::platform::FileSystem fs(*dir, *dir / "drives");
    auto tables = std::make_unique<data::Tables>();
    return readSlot(fs, *tables, *slot) ? 0 : 1;
  } catch (const tarno::RuntimeError& e) {
    std::cout << "error " << e.number() << '\n';
    return 1;
  }
}

// The editor's scenario reader, PIN acceptance included, on any bytes as the
// system file (first byte even) or the user file (odd) of a scenario whose
// other file is whole: it loads or raises a run-time error, and never leaves
// a file open. Seed it with files that tarno-fixture writes, behind one byte.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/error.hpp"
#include "core/random.hpp"
#include "data/builtin_words.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/scenario_files.hpp"
#include "data/slots.hpp"
#include "editor/new_scenario.hpp"
#include "scratch_folder.hpp"

namespace {

using namespace tarno;

struct Scenario {
  Scenario() {
    data::setBuiltinWords(*tables);
    for (int i = 0; i < data::kTermCount; ++i) terms(i) = tables->TermTable(i);
    Random random(1);
    editor::setNewScenarioTables(*tables, 3, 0, random);
    data::files::writeScenario(*folder.files, *tables, random, "1");
    system = bytesOf(data::systemFileName("1", 2));
    user = bytesOf(data::userFileName("1", 2));
  }
  std::string bytesOf(const std::string& name) {
    folder.files->openInput(name);
    std::string bytes;
    for (int byte; (byte = folder.files->readByte()) >= 0;) bytes += static_cast<char>(byte);
    folder.files->close();
    return bytes;
  }
  fuzz::ScratchFolder folder;
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  data::files::StartupTerms terms;
  std::string system;
  std::string user;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scenario s;
  if (size == 0) return 0;
  const bool user = data[0] % 2 == 1;
  const std::string name = user ? data::userFileName("1", 2) : data::systemFileName("1", 2);
  const std::string& good = user ? s.user : s.system;

  s.folder.put(name, data + 1, size - 1);
  try {
    const data::files::EditorScenario r = data::files::readEditorScenario(*s.folder.files, *s.tables, "1", 2, s.terms);
    if (r.outcome == data::files::ScenarioRead::Read) data::files::acceptEditorScenario(*s.tables, r.checks, r.pin);
  } catch (const RuntimeError&) {
  }
  if (s.folder.files->isOpen()) std::abort();
  s.folder.put(name, reinterpret_cast<const std::uint8_t*>(good.data()), good.size());
  return 0;
}

// The game's load for play (system file, user file and floors into the
// store, through the whole chain over a headless platform) with any bytes in
// place of one of a whole scenario's files: the first byte chooses the file
// (system, user, floor 1 or floor 2), the rest are its contents. The load
// ends, shows its message or raises a run-time error; nothing else escapes,
// and no file is left open. Seed it with the files tarno-fixture writes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "core/context.hpp"
#include "core/error.hpp"
#include "core/random.hpp"
#include "data/builtin_words.hpp"
#include "data/files/scenario_files.hpp"
#include "data/parameter_block.hpp"
#include "data/slots.hpp"
#include "data/tables.hpp"
#include "editor/new_scenario.hpp"
#include "load/load_chain.hpp"
#include "platform/font.hpp"
#include "platform/headless/headless_device.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"
#include "scratch_folder.hpp"
#include "ui/waits.hpp"

namespace {

using namespace tarno;

constexpr const char* kSlot = "1";
constexpr int kFloors = 2;

/// A whole two-floor scenario, written once; each input replaces one file.
struct Scenario {
  Scenario() {
    Random random{7};
    auto t = std::make_unique<data::Tables>();
    data::setBuiltinWords(*t);
    editor::setNewScenarioTables(*t, kFloors, 0, random);
    data::files::writeScenario(*scratch.files, *t, random, kSlot);
    for (int f = 1; f <= kFloors; ++f) {
      editor::setEmptyFloor(*t, f);
      data::files::writeFloor(*scratch.files, *t, random, kSlot, f);
    }
    for (int i = 0; i < 2 + kFloors; ++i) whole[i] = scratch.read(name(i));
  }
  static std::string name(int file) {
    if (file == 0) return data::systemFileName(kSlot, 2);
    if (file == 1) return data::userFileName(kSlot, 2);
    return data::floorFileName(kSlot, file - 1, 2);
  }
  fuzz::ScratchFolder scratch;
  std::string whole[2 + kFloors];
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Scenario scenario;
  if (size == 0) return 0;
  const int file = data[0] % (2 + kFloors);
  scenario.scratch.put(Scenario::name(file), data + 1, size - 1);

  Random random{1};
  platform::HeadlessDevice device;
  platform::Platform platform(device, *scenario.scratch.files, platform::Font::standard());
  auto tables = std::make_unique<data::Tables>();
  Context ctx{platform, *tables, random};
  data::setBuiltinWords(*tables);
  ui::armClickHandler(ctx);
  device.script().key("x").key("x");
  tables->FilePrefix(1) = kSlot;
  tables->ParameterBlock(data::pb::kScenarioFormat) = 2;
  try {
    load::loadScenario(ctx);
  } catch (const RuntimeError&) {
  } catch (const platform::ProgramEnd&) {
  }
  if (scenario.scratch.files->isOpen()) std::abort();
  scenario.scratch.files->closeAll();
  const std::string& original = scenario.whole[file];
  scenario.scratch.put(Scenario::name(file), reinterpret_cast<const std::uint8_t*>(original.data()), original.size());
  return 0;
}

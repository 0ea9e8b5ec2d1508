// The editor's floor reader and the filling of the floor store on any bytes
// as floor 1's format-2 file: they load or raise a run-time error, and
// never leave a file open. Seed it with floor files that tarno-fixture writes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "core/error.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/floor_store.hpp"
#include "data/slots.hpp"
#include "scratch_folder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarno;
  static fuzz::ScratchFolder scratch;
  static auto tables = std::make_unique<data::Tables>();
  scratch.put(data::floorFileName("1", 1, 2), data, size);
  try {
    data::files::readEditorFloor(*scratch.files, *tables, "1", 1);
  } catch (const RuntimeError&) {
  }
  try {
    data::files::loadFloorStore(*scratch.files, *tables, "1", 1);
  } catch (const RuntimeError&) {
  }
  if (scratch.files->isOpen()) std::abort();
  return 0;
}

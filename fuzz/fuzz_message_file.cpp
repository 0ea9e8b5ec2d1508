// A message-file square's page on any bytes as the message file: it prints
// its 20 lines or raises a run-time error (54 for a file of fewer lines),
// and nothing else escapes.
#include <cstddef>
#include <cstdint>

#include "core/error.hpp"
#include "dungeon/square_events.hpp"
#include "platform/font.hpp"
#include "platform/screen.hpp"
#include "scratch_folder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tarno;
  static fuzz::ScratchFolder scratch;
  static platform::Screen screen{platform::Font::standard()};
  const std::string name = dungeon::messageFileName(1);
  scratch.put(name, data, size);
  try {
    dungeon::showMessagePage(*scratch.files, screen, name);
  } catch (const RuntimeError&) {
  }
  scratch.files->closeAll();
  return 0;
}

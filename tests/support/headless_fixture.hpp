/// A headless platform over a fresh temporary program folder, for tests that
/// drive screens as a player would.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/headless/headless_device.hpp"
#include "platform/platform.hpp"
#include "support/temp_folder.hpp"

namespace tarno::test {

/// The program folder, a headless device with its script, the file system
/// and the platform over them.
struct HeadlessRig {
  explicit HeadlessRig(platform::Script script = {});

  TempFolder folder;
  platform::HeadlessDevice device;
  platform::FileSystem files;
  platform::Platform platform;
};

/// The graphic texts drawn since the last clear, as "X Y HxV COLOUR TEXT"
/// (the text in UTF-8).
std::vector<std::string> graphicTextsOf(const platform::Screen& screen);

}  // namespace tarno::test

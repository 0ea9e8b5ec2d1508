// The program for people: the SDL2 window over the program's folder, which
// is the working directory it is started in.

#include <filesystem>
#include <iostream>

#include "app/handovers.hpp"
#include "platform/files.hpp"
#include "platform/font.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "shell/program.hpp"

int main(int argc, char** argv) {
  try {
    const std::filesystem::path folder = std::filesystem::current_path();
    const std::string title = std::filesystem::path(argc > 0 ? argv[0] : "tarno").filename().string();
    tarno::platform::SdlDevice device(title);
    tarno::platform::FileSystem files(folder, folder / "drives");
    tarno::platform::Platform platform(device, files, tarno::platform::Font::standard());
    if (!tarno::shell::runProgram(platform, {}, tarno::app::programHandovers())) {
      std::cerr << "tarno: " << folder.string() << " is in use by another program\n";
      device.showMessage("このフォルダは他のプログラムが使用中です");
      return 1;
    }
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "tarno: " << e.what() << '\n';
    return 1;
  }
}

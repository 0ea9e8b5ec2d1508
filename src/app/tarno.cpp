// The program for people: the SDL2 window over the program's folder, which
// is the working directory it is started in.

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <system_error>

#include "app/handovers.hpp"
#include "core/printable.hpp"
#include "platform/folder/folder_lock.hpp"
#include "platform/files.hpp"
#include "platform/font.hpp"
#include "platform/platform.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "shell/program.hpp"

namespace {

/// The working directory's path, which names the folder in messages: where
/// it was removed the host gives none, and the kernel's last name for it
/// stands in.
std::filesystem::path shownFolder() {
  std::error_code unnamed;
  const std::filesystem::path path = std::filesystem::current_path(unnamed);
  if (!unnamed) return path;
  std::string last = std::filesystem::read_symlink("/proc/self/cwd", unnamed).string();
  constexpr std::string_view kRemoved = " (deleted)";
  if (last.ends_with(kRemoved)) last.resize(last.size() - kRemoved.size());
  return unnamed ? std::filesystem::path(".") : std::filesystem::path(last);
}

}  // namespace

int main(int argc, char** argv) {
  tarno::setTerminalIsUtf8(tarno::localeIsUtf8());
  try {
    // The folder's path names it in messages; the folder itself is held as
    // ".", the one the program was started in, whatever another user has
    // put at this path since.
    const std::filesystem::path folder = shownFolder();
    // The program may have been started by any name; a window shows UTF-8.
    const std::string title = tarno::printable(
        std::filesystem::path(argc > 0 ? argv[0] : "tarno").filename().string(), tarno::ShownIn::Utf8);
    // Held before the window and the sound open, so that a program refused
    // the folder shows its message alone, not over a black window in front
    // of the one that holds it.
    const auto hold = tarno::platform::FolderLock::ofWorkingDirectory(folder);
    // From here on the folder is reached through the hold alone: the working
    // directory leaves it, so that no library opens a name there by a
    // relative path (the music library looks for its configuration so),
    // where another user may have put anything. Its path names it in
    // messages still; the font and the soundfont lie at paths from "/".
    if (::chdir("/") != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot leave " + folder.string());
    }
    if (!hold.account().empty()) std::cerr << "tarno: " << hold.account() << '\n';
    // A line a write: a folder may give thousands.
    for (const std::string& note : hold.notes()) std::cerr << ("tarno: " + note + '\n');
    if (hold.refused()) {
      tarno::platform::showMessageBox(title, hold.accountInJapanese());
      return 1;
    }
    tarno::platform::SdlDevice device(title);
    tarno::platform::FileSystem files(hold);
    files.setNoteSink([](const std::string& line) { std::cerr << ("tarno: " + line + '\n'); });
    tarno::platform::Platform platform(device, files, tarno::platform::Font::standard());
    tarno::shell::runProgram(hold, platform, {}, tarno::app::programHandovers());
    return 0;
  } catch (const std::exception& e) {
    // A library's text may hold any path or name: it is shown as one.
    std::cerr << "tarno: " << tarno::printable(e.what()) << '\n';
    return 1;
  }
}

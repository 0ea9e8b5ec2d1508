// The box the window program shows instead of its window when another
// program holds its folder, drawn by a real X server: its text stands above
// its button whatever locale the user chose, or none. The box is looked at
// as the server holds its pixels, and closed as a window manager closes one.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/folder/folder_lock.hpp"
#include "platform/named_file.hpp"
#include "platform/surface.hpp"
#include "support/case_names.hpp"
#include "support/child_process.hpp"
#include "support/held_folders.hpp"
#include "support/temp_folder.hpp"
#include "support/virtual_display.hpp"

// Last: Xlib's macros (None, Bool, Status) would stand for names in the headers above.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tarno {
namespace {

namespace fs = std::filesystem;

/// The test's environment without its locale, its display and its video
/// driver, for the program's.
std::vector<std::string> environmentWithoutLocale() {
  std::vector<std::string> kept;
  for (char** variable = environ; *variable != nullptr; ++variable) {
    const std::string_view entry = *variable;
    if (entry.starts_with("LANG") || entry.starts_with("LC_") || entry.starts_with("DISPLAY=") ||
        entry.starts_with("SDL_VIDEODRIVER=")) {
      continue;
    }
    kept.emplace_back(entry);
  }
  return kept;
}

/// The window program started in `folder` on the X display `display`, with
/// `locale` as all its variables of the locale, its standard error to the test.
class WindowProgram {
 public:
  WindowProgram(const fs::path& folder, const std::string& display, const std::vector<std::string>& locale)
      : child_([&](int toTest, int) {
          if (::chdir(folder.c_str()) != 0 || ::dup2(toTest, STDERR_FILENO) < 0) return;
          std::vector<std::string> environment = environmentWithoutLocale();
          environment.push_back("DISPLAY=" + display);
          environment.push_back("SDL_VIDEODRIVER=x11");
          environment.insert(environment.end(), locale.begin(), locale.end());
          std::vector<char*> variables;
          for (std::string& variable : environment) variables.push_back(variable.data());
          variables.push_back(nullptr);
          const std::string program = std::string(TARNO_TOOLS_DIR) + "/tarno";
          char name[] = "tarno";
          char* const argv[] = {name, nullptr};
          ::execve(program.c_str(), argv, variables.data());
        }) {}

  /// Waits for its end: its exit status, or -1 when it did not exit.
  int ended() { return child_.ended(); }

 private:
  test::ChildOnPipes child_;
};

struct ServerCloser {
  void operator()(Display* server) const { XCloseDisplay(server); }
};

/// The box: a top-level window the server shows, titled as the program is
/// named (in whichever encoding its locale gave the title: the name is
/// ASCII); None while there is none.
Window boxOn(Display* server) {
  Window root = None, parent = None, *children = nullptr;
  unsigned count = 0;
  if (XQueryTree(server, DefaultRootWindow(server), &root, &parent, &children, &count) == 0) return None;
  Window box = None;
  for (unsigned i = 0; i < count && box == None; ++i) {
    XTextProperty title{};
    XWindowAttributes attributes;
    if (XGetWMName(server, children[i], &title) != 0 &&
        std::string_view(reinterpret_cast<const char*>(title.value), title.nitems) == "tarno" &&
        XGetWindowAttributes(server, children[i], &attributes) != 0 && attributes.map_state == IsViewable) {
      box = children[i];
    }
    XFree(title.value);
  }
  XFree(children);
  return box;
}

/// The pixels of `window` as the server holds them.
platform::Image pixelsOf(Display* server, Window window) {
  XWindowAttributes attributes;
  XGetWindowAttributes(server, window, &attributes);
  XImage* pixels = XGetImage(server, window, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap);
  if (pixels == nullptr) return {};
  platform::Image picture(attributes.width, attributes.height);
  // The virtual display's 24 bits are 0xRRGGBB, as an Rgb is.
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) picture.set(x, y, XGetPixel(pixels, x, y) & 0xFFFFFF);
  }
  XDestroyImage(pixels);
  return picture;
}

/// For each row of the box, how many of its pixels are unlike the box's
/// background, the colour of its corner.
std::vector<int> inkByRow(const platform::Image& box) {
  std::vector<int> rows;
  for (int y = 0; y < box.height(); ++y) {
    int ink = 0;
    for (int x = 0; x < box.width(); ++x) ink += box.at(x, y) != box.at(0, 0) ? 1 : 0;
    rows.push_back(ink);
  }
  return rows;
}

/// The ink above the button: in the rows over the last band of rows with
/// ink, which the button takes at the box's foot.
int inkAboveTheButton(const platform::Image& box) {
  const std::vector<int> rows = inkByRow(box);
  auto up = rows.rbegin();
  up = std::find_if(up, rows.rend(), [](int ink) { return ink > 0; });
  up = std::find(up, rows.rend(), 0);
  int ink = 0;
  for (; up != rows.rend(); ++up) ink += *up;
  return ink;
}

/// Asks the box's program to close it, as a window manager asks.
void closeBox(Display* server, Window box) {
  XEvent close{};
  close.xclient.type = ClientMessage;
  close.xclient.window = box;
  close.xclient.message_type = XInternAtom(server, "WM_PROTOCOLS", False);
  close.xclient.format = 32;
  close.xclient.data.l[0] = static_cast<long>(XInternAtom(server, "WM_DELETE_WINDOW", False));
  XSendEvent(server, box, False, NoEventMask, &close);
  XFlush(server);
}

/// The locale's variables the user gave the program.
struct Locale {
  std::string what;
  std::vector<std::string> variables;

  friend void PrintTo(const Locale& c, std::ostream* out) { *out << c.what; }
};

class TheInUseBox : public testing::TestWithParam<Locale> {};

TEST_P(TheInUseBox, ShowsItsTextAboveItsButton) {
  const test::VirtualDisplay& display = test::VirtualDisplay::get();
  if (!display.name()) GTEST_SKIP() << "no X server to draw the box: " << display.why();
  const std::unique_ptr<Display, ServerCloser> server(XOpenDisplay(display.name()->c_str()));
  ASSERT_TRUE(server) << "the X server at " << *display.name() << " cannot be reached";
  test::TempFolder folder;
  const platform::FolderLock hold = test::holdFolder(folder.path());
  WindowProgram program(folder.path(), *display.name(), GetParam().variables);

  // The window stands black on the black root until SDL draws the box, its
  // text and then its button: the box is drawn once any ink shows.
  Window box = None;
  platform::Image picture;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (std::chrono::steady_clock::now() < deadline) {
    box = boxOn(server.get());
    if (box != None) picture = pixelsOf(server.get(), box);
    const std::vector<int> rows = inkByRow(picture);
    if (std::any_of(rows.begin(), rows.end(), [](int ink) { return ink > 0; })) break;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ASSERT_NE(box, None) << "no box within ten seconds";
  const int text = inkAboveTheButton(picture);
  closeBox(server.get(), box);
  EXPECT_EQ(program.ended(), 1);

  if (text == 0) {
    const fs::path shown = fs::path(TARNO_TOOLS_DIR) / "golden-actual" / (test::caseName(GetParam().what) + ".png");
    fs::create_directories(shown.parent_path());
    platform::writePng(platform::reachNamedFile(shown.string()), picture);
    ADD_FAILURE() << "the box shows its button alone: " << shown.string();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Locales, TheInUseBox,
    testing::Values(Locale{"the C locale", {"LANG=C"}}, Locale{"no locale at all", {}},
                    Locale{"a UTF-8 locale that is not installed", {"LANG=xx_XX.UTF-8"}},
                    Locale{"C over an installed UTF-8 locale", {"LC_ALL=C", "LANG=C.UTF-8"}},
                    Locale{"an installed UTF-8 locale", {"LANG=C.UTF-8"}}),
    test::NamedByWhat());

}  // namespace
}  // namespace tarno

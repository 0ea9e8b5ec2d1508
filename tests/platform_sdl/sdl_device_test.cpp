// The SDL window backend, run on SDL's dummy video driver: what reaches
// the window's pixels, and how SDL's events become the program's keys,
// presses and closes.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/sjis.hpp"
#include "platform/font.hpp"
#include "platform/platform.hpp"
#include "platform/program_end.hpp"
#include "platform/screen.hpp"
#include "platform/sdl/sdl_device.hpp"
#include "support/headless_fixture.hpp"
#include "support/held_folders.hpp"

namespace tarno::platform {
namespace {

using namespace tarno::literals;

/// Where two pictures differ, or "" when they are the same.
std::string difference(const Image& actual, const Image& expected) {
  if (actual.width() != expected.width() || actual.height() != expected.height()) return "sizes differ";
  int count = 0;
  std::string first;
  for (int y = 0; y < actual.height(); ++y) {
    for (int x = 0; x < actual.width(); ++x) {
      if (actual.at(x, y) == expected.at(x, y)) continue;
      if (count++ == 0) {
        char text[80];
        std::snprintf(text, sizeof text, "first at %d,%d: %06X instead of %06X", x, y, actual.at(x, y),
                      expected.at(x, y));
        first = text;
      }
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels differ, " + first;
}

/// An event written so a list of them compares and prints readably.
std::string describe(const InputEvent& event) {
  std::string bytes;
  for (const unsigned char byte : event.key) {
    char hex[4];
    std::snprintf(hex, sizeof hex, " %02X", byte);
    bytes += hex;
  }
  switch (event.kind) {
    case InputEvent::Kind::Key: return "key" + bytes;
    case InputEvent::Kind::Composition: return "composition" + bytes;
    case InputEvent::Kind::Press: return "press " + std::to_string(event.x) + "," + std::to_string(event.y);
    case InputEvent::Kind::Close: return "close";
  }
  return "?";
}

class SdlDeviceTest : public ::testing::Test {
 protected:
  static constexpr int kScale = 2;

  static void SetUpTestSuite() {
    // No display and no sound card are needed. The dummy video driver keeps
    // the window's pixels in memory; the off-screen one would load the
    // system's OpenGL driver, whose own leaks the sanitizer would report.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }

  /// Sends `event` through SDL's queue and returns what the device made of it.
  std::vector<std::string> deliver(SDL_Event event) {
    std::vector<InputEvent> events;
    device_.poll(events, false);  // what opening the window queued
    events.clear();
    EXPECT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    device_.poll(events, false);
    std::vector<std::string> described;
    for (const InputEvent& e : events) described.push_back(describe(e));
    return described;
  }

  SDL_Event typed(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.windowID = device_.windowId();
    std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
    return event;
  }

  SDL_Event composing(const char* utf8) {
    SDL_Event event{};
    event.type = SDL_TEXTEDITING;
    event.edit.windowID = device_.windowId();
    std::strncpy(event.edit.text, utf8, sizeof event.edit.text - 1);
    return event;
  }

  SDL_Event keyEvent(SDL_Keycode key, Uint16 modifiers = KMOD_NONE) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.windowID = device_.windowId();
    event.key.state = SDL_PRESSED;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
  }

  /// Opens a line prompt's text input, as the prompts of the program do.
  void atAPrompt() { device_.beginTextInput(0, 0); }

  SdlDevice device_{"tarno test", kScale};
};

TEST_F(SdlDeviceTest, TheWindowShowsTheComposedSurface) {
  Screen screen(Font::standard());
  screen.setColour(7);
  screen.locate(10, 3);
  screen.print("日本語"_sj);
  screen.line(100, 200, 300, 250, 13);
  screen.filledBox(20, 300, 60, 340, 10);
  device_.present(screen, kAllRows);

  const Image shown = device_.readBack();
  ASSERT_EQ(difference(shown, screen.composed()), "");

  // Ink in text colour 7 inside the six cells of the three characters, and nowhere else on their row.
  const Rgb white = textColour(7);
  const auto inkIn = [&](int fromColumn, int toColumn) {
    int ink = 0;
    for (int y = 3 * kCellHeight; y < 4 * kCellHeight; ++y) {
      for (int x = fromColumn * kCellWidth; x < toColumn * kCellWidth; ++x) ink += shown.at(x, y) == white;
    }
    return ink;
  };
  for (int character = 0; character < 3; ++character) {
    EXPECT_GT(inkIn(10 + 2 * character, 12 + 2 * character), 0) << "character " << character;
  }
  EXPECT_EQ(inkIn(0, 10), 0);
  EXPECT_EQ(inkIn(16, kColumns), 0);

  // The line's end points and the pixels its steps pass through; nothing just past the ends.
  const Rgb yellow = graphicsColour(13);
  for (const Point p : {Point{100, 200}, Point{200, 225}, Point{300, 250}}) {
    EXPECT_EQ(shown.at(p.x, p.y), yellow) << p.x << "," << p.y;
  }
  EXPECT_NE(shown.at(99, 200), yellow);
  EXPECT_NE(shown.at(301, 250), yellow);

  // The filled box covers its corners and stops at them.
  const Rgb teal = graphicsColour(10);
  for (const Point p : {Point{20, 300}, Point{60, 340}, Point{40, 320}}) EXPECT_EQ(shown.at(p.x, p.y), teal);
  EXPECT_EQ(shown.at(61, 340), 0u);
  EXPECT_EQ(shown.at(20, 341), 0u);
}

TEST_F(SdlDeviceTest, APromptThatBlinksShowsTheWholeScreenAsComposed) {
  test::TempFolder folder;
  FileSystem files(test::holdFolder(folder.path()));
  Platform platform(device_, files, Font::standard());
  Screen& screen = platform.screen();
  screen.filledBox(0, 0, 639, 431, 1);
  screen.line(0, 0, 639, 431, 13);
  for (int row = 0; row < kRows; ++row) {
    screen.locate(0, row);
    screen.print("日本語 text on every row, under the prompt and beside it"_sj);
  }
  platform.present();
  ASSERT_EQ(difference(device_.readBack(), screen.composed()), "");
  for (const std::string_view prompt : {"   Hit Any Key   ", "Click Left Button", "   Hit Any Key   "}) {
    screen.locate(31, 23);
    screen.print(prompt);
    platform.present();
    ASSERT_EQ(difference(device_.readBack(), screen.composed()), "") << prompt;
  }
  // A window made larger shows the whole screen again, letterboxed.
  std::vector<InputEvent> events;
  SDL_SetWindowSize(SDL_GetWindowFromID(device_.windowId()), kSurfaceWidth * 3 + 60, kSurfaceHeight * 3);
  device_.poll(events, false);
  screen.locate(31, 23);
  screen.print("Click Left Button");
  platform.present();
  EXPECT_EQ(difference(device_.readBack(), screen.composed()), "");
}

TEST_F(SdlDeviceTest, OnlyTheChangedRowsArePaintedAgain) {
  Screen screen(Font::standard());
  screen.locate(0, 0);
  screen.print("row 0");
  device_.present(screen, kAllRows);
  // A mark in the window's own pixels over row 0, which no later present touches.
  SDL_Surface* window = SDL_GetWindowSurface(SDL_GetWindowFromID(device_.windowId()));
  ASSERT_NE(window, nullptr) << SDL_GetError();
  const SDL_Rect mark{0, 0, 4 * kScale, 4 * kScale};
  SDL_FillRect(window, &mark, SDL_MapRGB(window->format, 255, 0, 0));

  const unsigned long before = screen.generation();
  screen.locate(31, 23);
  screen.print("Click Left Button");
  device_.present(screen, screen.changedSince(before));

  const Image shown = device_.readBack();
  EXPECT_EQ(shown.at(0, 0), 0xFF0000u) << "row 0 was painted again";
  Image expected = screen.composed();
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) expected.set(x, y, 0xFF0000);
  }
  EXPECT_EQ(difference(shown, expected), "");
}

TEST_F(SdlDeviceTest, ALargerWindowLetterboxesTheSurfaceAndItsPresses) {
  Screen screen(Font::standard());
  screen.filledBox(0, 0, 639, 431, 1);
  device_.present(screen, kAllRows);
  // Three times the surface, with 30 pixels of letterbox on either side.
  SDL_SetWindowSize(SDL_GetWindowFromID(device_.windowId()), kSurfaceWidth * 3 + 60, kSurfaceHeight * 3);
  std::vector<InputEvent> events;
  device_.poll(events, false);
  EXPECT_EQ(difference(device_.readBack(), screen.composed()), "");
  struct Case {
    int windowX, windowY;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {29, 100, {}},
      {30, 0, {"press 0,0"}},
      {32, 2, {"press 0,0"}},
      {33, 3, {"press 1,1"}},
      {30 + 639 * 3 + 2, 431 * 3 + 2, {"press 639,431"}},
      {30 + 640 * 3, 100, {}},
  };
  for (const Case& c : cases) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = device_.windowId();
    press.button.button = SDL_BUTTON_LEFT;
    press.button.state = SDL_PRESSED;
    press.button.x = c.windowX;
    press.button.y = c.windowY;
    EXPECT_EQ(deliver(press), c.expected) << c.windowX << "," << c.windowY;
  }
}

TEST_F(SdlDeviceTest, QuitClosesTheWindow) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(deliver(quit), std::vector<std::string>{"close"});
}

TEST_F(SdlDeviceTest, ClosingTheWindowEndsTheRunInAWait) {
  test::TempFolder folder;
  FileSystem files(test::holdFolder(folder.path()));
  Platform platform(device_, files, Font::standard());
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.windowID = device_.windowId();
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  ASSERT_EQ(SDL_PushEvent(&close), 1) << SDL_GetError();
  const auto waitForTheEnd = [&]() -> std::optional<ProgramEnd::Why> {
    try {
      for (int round = 0; round < 100; ++round) {
        if (platform.inkey().empty()) platform.sleep(10);
      }
    } catch (const ProgramEnd& end) {
      return end.why;
    }
    return std::nullopt;
  };
  EXPECT_EQ(waitForTheEnd(), ProgramEnd::Why::Closed);
}

TEST_F(SdlDeviceTest, LeftPressesArriveInSurfacePixels) {
  struct Case {
    Uint8 button;
    int windowX, windowY;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {SDL_BUTTON_LEFT, 250 * kScale + 1, 215 * kScale + 1, {"press 250,215"}},
      {SDL_BUTTON_LEFT, 0, 0, {"press 0,0"}},
      {SDL_BUTTON_LEFT, 639 * kScale, 431 * kScale, {"press 639,431"}},
      {SDL_BUTTON_RIGHT, 100, 100, {}},
  };
  for (const Case& c : cases) {
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.windowID = device_.windowId();
    press.button.button = c.button;
    press.button.state = SDL_PRESSED;
    press.button.x = c.windowX;
    press.button.y = c.windowY;
    EXPECT_EQ(deliver(press), c.expected) << c.windowX << "," << c.windowY;
  }
}

TEST_F(SdlDeviceTest, TypedTextBecomesOneKeyPerCharacter) {
  atAPrompt();
  struct Case {
    const char* utf8;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {"あ", {"key 82 A0"}},
      {"a1", {"key 61", "key 31"}},
      {"ｱ", {"key B1"}},                      // half-width kana is one byte
      {"表\xF0\x9F\x98\x80", {"key 95 5C"}},  // an emoji has no CP932 form
  };
  for (const Case& c : cases) EXPECT_EQ(deliver(typed(c.utf8)), c.expected) << c.utf8;
}

TEST_F(SdlDeviceTest, KeysThatTypeNoTextHaveTheirCodes) {
  atAPrompt();
  struct Case {
    SDL_Keycode key;
    Uint16 modifiers;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {SDLK_RETURN, KMOD_NONE, {"key 0D"}},   {SDLK_KP_ENTER, KMOD_NONE, {"key 0D"}},
      {SDLK_ESCAPE, KMOD_NONE, {"key 1B"}},   {SDLK_BACKSPACE, KMOD_NONE, {"key 08"}},
      {SDLK_TAB, KMOD_NONE, {"key 09"}},      {SDLK_RIGHT, KMOD_NONE, {"key 1C"}},
      {SDLK_LEFT, KMOD_NONE, {"key 1D"}},     {SDLK_UP, KMOD_NONE, {"key 1E"}},
      {SDLK_DOWN, KMOD_SHIFT, {"key 1F"}},    {SDLK_F1, KMOD_NONE, {}},
      {SDLK_LSHIFT, KMOD_LSHIFT, {}},         {SDLK_a, KMOD_NONE, {}},  // letters come as text
      {SDLK_RETURN, KMOD_LCTRL, {}},          {SDLK_LEFT, KMOD_RALT, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(deliver(keyEvent(c.key, c.modifiers)), c.expected) << SDL_GetKeyName(c.key);
  }
}

TEST_F(SdlDeviceTest, CompositionIsReportedAndKeepsItsKeys) {
  atAPrompt();
  EXPECT_EQ(deliver(composing("にほん")), std::vector<std::string>{"composition 82 C9 82 D9 82 F1"});
  // Enter commits the composition inside the input method; the program must not see it.
  EXPECT_TRUE(deliver(keyEvent(SDLK_RETURN)).empty());
  EXPECT_EQ(deliver(composing("")), std::vector<std::string>{"composition"});
  EXPECT_EQ(deliver(keyEvent(SDLK_RETURN)), std::vector<std::string>{"key 0D"});
}

TEST_F(SdlDeviceTest, TheInputMethodTakesKeysOnlyWhileAPromptIsOpen) {
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE) << "at the opening menu";
  device_.beginTextInput(10, 5);
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_TRUE);
  EXPECT_EQ(deliver(composing("に")), std::vector<std::string>{"composition 82 C9"});
  device_.endTextInput();
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE);
  // A composition the prompt's end cut off keeps no key from the menu.
  EXPECT_EQ(deliver(keyEvent(SDLK_RETURN)), std::vector<std::string>{"key 0D"});
}

TEST_F(SdlDeviceTest, AtAMenuKeysTypeWhatTheMenusAnswer) {
  struct Case {
    SDL_Keycode key;
    Uint16 modifiers;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases = {
      {SDLK_1, KMOD_NONE, {"key 31"}},  {SDLK_KP_7, KMOD_NONE, {"key 37"}}, {SDLK_KP_0, KMOD_NONE, {"key 30"}},
      {SDLK_b, KMOD_NONE, {"key 62"}},  {SDLK_b, KMOD_LSHIFT, {"key 42"}},  {SDLK_b, KMOD_CAPS, {"key 42"}},
      {SDLK_3, KMOD_RSHIFT, {"key 23"}}, {SDLK_SPACE, KMOD_NONE, {"key 20"}}, {SDLK_RETURN, KMOD_NONE, {"key 0D"}},
      {SDLK_a, KMOD_LCTRL, {}},         {SDLK_F1, KMOD_NONE, {}},           {SDLK_LSHIFT, KMOD_LSHIFT, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(deliver(keyEvent(c.key, c.modifiers)), c.expected) << SDL_GetKeyName(c.key) << " " << c.modifiers;
  }
}

/// The SDL device, with a user who types `typing` once a prompt has opened.
class UserAtThePrompt : public Device {
 public:
  UserAtThePrompt(SdlDevice& sdl, std::vector<SDL_Event> typing) : sdl_(sdl), typing_(std::move(typing)) {}
  void present(const Screen& screen, TextRows changed) override { sdl_.present(screen, changed); }
  void poll(std::vector<InputEvent>& events, bool idle) override { sdl_.poll(events, idle); }
  void sleep(int milliseconds) override { sdl_.sleep(milliseconds); }
  int waitForEvent(int milliseconds) override { return sdl_.waitForEvent(milliseconds); }
  int localSeconds() override { return sdl_.localSeconds(); }
  MediaPlayer& mediaPlayer() override { return sdl_.mediaPlayer(); }
  void beginTextInput(int column, int row) override {
    sdl_.beginTextInput(column, row);
    for (SDL_Event& event : typing_) SDL_PushEvent(&event);
    typing_.clear();
  }
  void endTextInput() override { sdl_.endTextInput(); }

 private:
  SdlDevice& sdl_;
  std::vector<SDL_Event> typing_;
};

TEST_F(SdlDeviceTest, ALinePromptTypesThroughTheInputMethodAndEndsIt) {
  test::TempFolder folder;
  FileSystem files(test::holdFolder(folder.path()));
  // A real keyboard sends the key and its text: at the prompt only the
  // text counts, so nothing is typed twice.
  UserAtThePrompt user(device_, {keyEvent(SDLK_a), typed("a"), typed("あ"), keyEvent(SDLK_RETURN)});
  Platform platform(user, files, Font::standard());
  EXPECT_EQ(platform.lineInput("? "), "aあ"_sj);
  EXPECT_EQ(SDL_IsTextInputActive(), SDL_FALSE) << "the menu after the prompt";
  SDL_Event menuKey = keyEvent(SDLK_2);
  ASSERT_EQ(SDL_PushEvent(&menuKey), 1) << SDL_GetError();
  std::string key;
  for (int round = 0; round < 100 && key.empty(); ++round) key = platform.inkey();
  EXPECT_EQ(key, "2");
}

TEST(SdlDeviceScale, TheLargestWholeScaleThatFitsTheUsableArea) {
  struct Case {
    int width, height, scale;
  };
  for (const Case& c : {Case{1366, 738, 1}, Case{1366, 768, 1}, Case{1600, 1200, 2}, Case{1280, 864, 2},
                        Case{1279, 864, 1}, Case{1920, 1050, 2}, Case{3840, 2110, 4}, Case{600, 400, 1}}) {
    EXPECT_EQ(SdlDevice::scaleToFit(c.width, c.height), c.scale) << c.width << " x " << c.height;
  }
}

TEST_F(SdlDeviceTest, RejectsAScaleBelowOne) { EXPECT_THROW(SdlDevice("tarno", 0), std::invalid_argument); }

/// The box names a UTF-8 locale to the environment while it is shown, here
/// for a user of the C locale; after it, the user's LC_ALL is as it was,
/// set, empty or not there. With no display the box returns at once.
TEST(MessageBox, PutsTheUsersLocaleBackInTheEnvironment) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  unsetenv("LC_CTYPE");
  setenv("LANG", "C", 1);
  for (const std::optional<std::string>& chosen : {std::optional<std::string>(), std::optional<std::string>("C"),
                                                  std::optional<std::string>("")}) {
    chosen ? setenv("LC_ALL", chosen->c_str(), 1) : unsetenv("LC_ALL");
    showMessageBox("tarno", "shown nowhere");
    const char* after = std::getenv("LC_ALL");
    EXPECT_EQ(after != nullptr ? std::optional<std::string>(after) : std::nullopt, chosen) << chosen.value_or("unset");
  }
}

}  // namespace
}  // namespace tarno::platform

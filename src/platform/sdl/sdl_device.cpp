#include "platform/sdl/sdl_device.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string_view>
#include <memory>
#include <optional>
#include <utility>
#include <stdexcept>
#include <vector>

#include "core/printable.hpp"
#include "core/sjis.hpp"
#include "platform/keys.hpp"
#include "platform/picture.hpp"
#include "platform/screen.hpp"
#include "platform/sdl/sdl_media.hpp"

namespace tarno::platform {
namespace {

[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

/// Holds SDL's video (and event) subsystem for as long as the device lives. Counted by SDL, so a second device in the
/// same process does not cut the first short.
struct VideoSystem {
  VideoSystem() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("SDL cannot start its video");
  }
  ~VideoSystem() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) SDL_Quit();
  }
  VideoSystem(const VideoSystem&) = delete;
  VideoSystem& operator=(const VideoSystem&) = delete;
};

/// Where the surface stands in the window: scaled by a whole factor and centred, the rest of the window black.
struct Placement {
  int scale = 1;
  int left = 0, top = 0;
  int windowWidth = 0, windowHeight = 0;

  /// The placement in a window of that many pixels.
  static Placement in(int width, int height) {
    const int scale = SdlDevice::scaleToFit(width, height);
    return {scale, (width - kSurfaceWidth * scale) / 2, (height - kSurfaceHeight * scale) / 2, width, height};
  }
  bool fits(const SDL_Surface& target) const { return target.w == windowWidth && target.h == windowHeight; }
};

/// The one-byte code of a key that types no text, or 0 for a key the program never sees (function keys, navigation
/// keys, modifiers alone).
char controlKey(SDL_Keycode key) {
  switch (key) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return keycode::kEnter;
    case SDLK_ESCAPE: return keycode::kEscape;
    case SDLK_BACKSPACE: return keycode::kBackspace;
    case SDLK_TAB: return keycode::kTab;
    case SDLK_RIGHT: return keycode::kRight;
    case SDLK_LEFT: return keycode::kLeft;
    case SDLK_UP: return keycode::kUp;
    case SDLK_DOWN: return keycode::kDown;
    default: return 0;
  }
}

/// The key a menu answers, typed with the input method off: letters (capitals with Shift or Caps Lock), digits (the
/// keypad's too), the shifted digits of the US layout and the other unshifted printable keys; 0 for anything else.
char menuKey(const SDL_Keysym& key) {
  const SDL_Keycode sym = key.sym;
  const bool shift = (key.mod & KMOD_SHIFT) != 0;
  if (sym >= SDLK_a && sym <= SDLK_z) {
    const bool capital = shift != ((key.mod & KMOD_CAPS) != 0);
    return static_cast<char>(capital ? sym - SDLK_a + 'A' : sym);
  }
  if (sym >= SDLK_KP_1 && sym <= SDLK_KP_9) return static_cast<char>('1' + (sym - SDLK_KP_1));
  if (sym == SDLK_KP_0) return '0';
  if (sym >= SDLK_0 && sym <= SDLK_9) return shift ? ")!@#$%^&*("[sym - SDLK_0] : static_cast<char>(sym);
  if (sym >= ' ' && sym <= '~' && !shift) return static_cast<char>(sym);
  return 0;
}

/// Committed text becomes one key per character; characters with no CP932 form are lost.
void addTyped(const char* utf8, std::vector<InputEvent>& events) {
  const std::string text = sjis::fromUtf8(utf8);
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = sjis::charLength(text, pos);
    events.push_back({.kind = InputEvent::Kind::Key, .key = text.substr(pos, length)});
    pos += length;
  }
}

}  // namespace

struct SdlDevice::State {
  VideoSystem video;
  std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
  /// Opened after the video and closed before it.
  std::optional<SdlMediaPlayer> media;
  /// The last presented surface, shown again whenever the window needs repainting.
  Image shown{kSurfaceWidth, kSurfaceHeight};
  /// Where `shown` stands in the window's pixels as last painted.
  Placement placement;
  /// The input method holds unfinished text, so the keys it uses are not the program's.
  bool composing = false;
  /// Whether the video driver has no input of its own (SDL's dummy and off-screen drivers): every event is pushed from
  /// some thread, and a wait can sleep until a push wakes it. SDL's own wait would poll every millisecond there.
  bool pushedEventsOnly = false;
  std::mutex wakeMutex;
  std::condition_variable wake;
  bool eventPushed = false;  ///< guarded by wakeMutex

  static int SDLCALL onEventPushed(void* self, SDL_Event* event) {
    // Every poll pushes a sentinel of its own; it is no news.
    if (event->type == SDL_POLLSENTINEL) return 0;
    auto* state = static_cast<State*>(self);
    const std::lock_guard lock(state->wakeMutex);
    state->eventPushed = true;
    state->wake.notify_one();
    return 0;
  }

  State(const std::string& title, int scale, SdlDevice::Sound sound) {
    // The window's own pixels, painted and sent to the display band by band: a blinking prompt then costs its rows, not
    // the window. (Through a texture, SDL's default where there is a GPU driver, every change would draw and present
    // the whole window again.)
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Long compositions arrive whole instead of cut at SDL's fixed event buffer.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  kSurfaceWidth * scale, kSurfaceHeight * scale,
                                  SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE));
    if (!window) fail("SDL cannot open the window");
    if (SDL_GetWindowSurface(window.get()) == nullptr) fail("SDL cannot draw in the window");
    if (sound == SdlDevice::Sound::On) media.emplace(TARNO_SOUNDFONT_FILE);
    // The input method takes the keys only while a line prompt is open: at a menu it would start a composition instead
    // of choosing.
    SDL_StopTextInput();
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    pushedEventsOnly = driver == "dummy" || driver == "offscreen";
    SDL_AddEventWatch(onEventPushed, this);
    // Events the program never reads would only wake its idle waits.
    for (Uint32 unused : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL, SDL_KEYUP}) {
      SDL_EventState(unused, SDL_IGNORE);
    }
    show();
  }

  ~State() {
    SDL_DelEventWatch(onEventPushed, this);
    SDL_StopTextInput();
  }

  /// Sleeps until an event is pushed or `milliseconds` pass.
  void waitForPush(int milliseconds) {
    std::unique_lock lock(wakeMutex);
    wake.wait_for(lock, std::chrono::milliseconds(milliseconds), [this] { return eventPushed; });
    eventPushed = false;
  }

  /// Paints the pixel rows `from` to `to` − 1 of `shown` into the window's pixels, each pixel a block of the
  /// placement's scale, clipped to the window.
  void paint(SDL_Surface& target, int from, int to) {
    const SDL_PixelFormat& format = *target.format;
    const int bytes = format.BytesPerPixel;
    const bool sameLayout = format.format == SDL_PIXELFORMAT_RGB888 || format.format == SDL_PIXELFORMAT_ARGB8888;
    const int s = placement.scale;
    const int firstX = std::max(0, placement.left);
    const int endX = std::min(target.w, placement.left + kSurfaceWidth * s);
    if (endX <= firstX) return;
    std::vector<Uint8> line(std::size_t(kSurfaceWidth) * s * bytes);
    if (SDL_MUSTLOCK(&target)) SDL_LockSurface(&target);
    auto* pixels = static_cast<Uint8*>(target.pixels);
    for (int y = from; y < to; ++y) {
      for (int x = 0; x < kSurfaceWidth; ++x) {
        const Rgb p = shown.at(x, y);
        const Uint32 v = sameLayout ? (p | format.Amask) : SDL_MapRGB(&format, Uint8(p >> 16), Uint8(p >> 8), Uint8(p));
        for (int k = 0; k < s; ++k) std::memcpy(&line[(std::size_t(x) * s + k) * bytes], &v, std::size_t(bytes));
      }
      for (int k = 0; k < s; ++k) {
        const int targetY = placement.top + y * s + k;
        if (targetY < 0 || targetY >= target.h) continue;
        std::memcpy(pixels + std::ptrdiff_t(targetY) * target.pitch + std::ptrdiff_t(firstX) * bytes,
                    &line[std::size_t(firstX - placement.left) * bytes], std::size_t(endX - firstX) * bytes);
      }
    }
    if (SDL_MUSTLOCK(&target)) SDL_UnlockSurface(&target);
  }

  /// Paints the whole window anew (the letterbox black) and sends it to the display.
  void show() {
    SDL_Surface* target = SDL_GetWindowSurface(window.get());
    // A window between two sizes has no pixels; its size event shows it again.
    if (target == nullptr) return;
    placement = Placement::in(target->w, target->h);
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    paint(*target, 0, kSurfaceHeight);
    SDL_UpdateWindowSurface(window.get());
  }

  /// Shows the surface where only `rows` changed since the last show: just their band is painted and sent to the
  /// display, unless the window's size changed meanwhile.
  void showRows(const Image& composed, TextRows rows) {
    const int from = rows.first * kCellHeight, to = (rows.last + 1) * kCellHeight;
    std::copy(composed.pixels().begin() + std::ptrdiff_t(from) * kSurfaceWidth,
              composed.pixels().begin() + std::ptrdiff_t(to) * kSurfaceWidth,
              shown.pixels().begin() + std::ptrdiff_t(from) * kSurfaceWidth);
    SDL_Surface* target = SDL_GetWindowSurface(window.get());
    if (target == nullptr || !placement.fits(*target)) {
      show();
      return;
    }
    paint(*target, from, to);
    const int top = std::max(0, placement.top + from * placement.scale);
    const int bottom = std::min(target->h, placement.top + to * placement.scale);
    if (bottom <= top) return;
    const SDL_Rect band{0, top, target->w, bottom - top};
    SDL_UpdateWindowSurfaceRects(window.get(), &band, 1);
  }

  void handleWindowEvent(const SDL_WindowEvent& event, std::vector<InputEvent>& events) {
    switch (event.event) {
      case SDL_WINDOWEVENT_CLOSE: events.push_back({.kind = InputEvent::Kind::Close, .key = {}}); break;
      case SDL_WINDOWEVENT_EXPOSED:
      case SDL_WINDOWEVENT_SHOWN:
      case SDL_WINDOWEVENT_RESTORED:
      case SDL_WINDOWEVENT_SIZE_CHANGED: show(); break;
      default: break;
    }
  }

  void handleKey(const SDL_KeyboardEvent& event, std::vector<InputEvent>& events) {
    // Shortcuts with Ctrl, Alt or the system key type nothing.
    if (composing || (event.keysym.mod & (KMOD_CTRL | KMOD_ALT | KMOD_GUI))) return;
    char code = controlKey(event.keysym.sym);
    if (code == 0 && SDL_IsTextInputActive() == SDL_FALSE) code = menuKey(event.keysym);
    if (code != 0) events.push_back({.kind = InputEvent::Kind::Key, .key = std::string(1, code)});
  }

  void handleComposition(const char* utf8, std::vector<InputEvent>& events) {
    std::string text = sjis::fromUtf8(utf8);
    composing = !text.empty();
    events.push_back({.kind = InputEvent::Kind::Composition, .key = std::move(text)});
  }

  void handlePress(const SDL_MouseButtonEvent& event, std::vector<InputEvent>& events) {
    // Window pixels become surface pixels; the letterbox lies outside the surface.
    if (event.button != SDL_BUTTON_LEFT) return;
    const int dx = event.x - placement.left, dy = event.y - placement.top;
    if (dx < 0 || dy < 0) return;
    const int x = dx / placement.scale, y = dy / placement.scale;
    if (x >= kSurfaceWidth || y >= kSurfaceHeight) return;
    events.push_back({.kind = InputEvent::Kind::Press, .key = {}, .x = x, .y = y});
  }
};

void showMessageBox(const std::string& title, const std::string& utf8) {
  // SDL's box draws no text unless the locale its child takes from the environment is UTF-8 and installed.
  const auto chosen = std::getenv("LC_ALL") ? std::optional<std::string>(std::getenv("LC_ALL")) : std::nullopt;
  if (std::setlocale(LC_ALL, "") == nullptr || !localeIsUtf8()) ::setenv("LC_ALL", "C.UTF-8", 1);
  std::setlocale(LC_ALL, "C");
  SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), utf8.c_str(), nullptr);
  chosen ? ::setenv("LC_ALL", chosen->c_str(), 1) : ::unsetenv("LC_ALL");
}

SdlDevice::SdlDevice(const std::string& title, int scale, Sound sound) {
  if (scale < 1) throw std::invalid_argument("the window scale must be at least 1");
  state_ = std::make_unique<State>(title, scale, sound);
}

SdlDevice::SdlDevice(const std::string& title) {
  const VideoSystem video;
  SDL_Rect usable{0, 0, kSurfaceWidth, kSurfaceHeight};
  // With no display to ask, the surface's own size.
  SDL_GetDisplayUsableBounds(0, &usable);
  state_ = std::make_unique<State>(title, scaleToFit(usable.w, usable.h), Sound::On);
}

int SdlDevice::scaleToFit(int usableWidth, int usableHeight) {
  return std::max(1, std::min(usableWidth / kSurfaceWidth, usableHeight / kSurfaceHeight));
}

SdlDevice::~SdlDevice() = default;

void SdlDevice::present(const Screen& screen, TextRows changed) {
  if (!changed.empty()) state_->showRows(screen.composed(), changed);
}

void SdlDevice::poll(std::vector<InputEvent>& events, bool) {
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    switch (event.type) {
      case SDL_QUIT: events.push_back({.kind = InputEvent::Kind::Close, .key = {}}); break;
      case SDL_WINDOWEVENT: state_->handleWindowEvent(event.window, events); break;
      case SDL_KEYDOWN: state_->handleKey(event.key, events); break;
      case SDL_TEXTINPUT: addTyped(event.text.text, events); break;
      case SDL_TEXTEDITING: state_->handleComposition(event.edit.text, events); break;
      case SDL_TEXTEDITING_EXT:
        state_->handleComposition(event.editExt.text, events);
        SDL_free(event.editExt.text);
        break;
      case SDL_MOUSEBUTTONDOWN: state_->handlePress(event.button, events); break;
      default: break;
    }
  }
}

void SdlDevice::sleep(int milliseconds) {
  if (milliseconds > 0) SDL_Delay(static_cast<Uint32>(milliseconds));
}

int SdlDevice::waitForEvent(int milliseconds) {
  const Uint64 start = SDL_GetTicks64();
  const Uint64 deadline = start + static_cast<Uint64>(std::max(milliseconds, 0));
  if (state_->pushedEventsOnly) {
    if (!SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT)) state_->waitForPush(std::max(milliseconds, 0));
  } else {
    // The thread sleeps on the display's connection until an event or the deadline.
    for (Uint64 now = start; now < deadline; now = SDL_GetTicks64()) {
      if (SDL_WaitEventTimeout(nullptr, static_cast<int>(deadline - now)) == 1) break;
    }
  }
  return static_cast<int>(SDL_GetTicks64() - start);
}

int SdlDevice::localSeconds() {
  const std::time_t now = std::time(nullptr);
  return std::localtime(&now)->tm_sec % 60;  // a leap second counts as 0
}

MediaPlayer& SdlDevice::mediaPlayer() { return state_->media.value(); }

void SdlDevice::endTextInput() {
  SDL_StopTextInput();
  state_->composing = false;
}

void SdlDevice::beginTextInput(int column, int row) {
  const Placement& p = state_->placement;
  SDL_Rect cell{p.left + column * kCellWidth * p.scale, p.top + row * kCellHeight * p.scale, kCellWidth * p.scale,
                kCellHeight * p.scale};
  SDL_SetTextInputRect(&cell);
  SDL_StartTextInput();
}

Image SdlDevice::readBack() {
  State& state = *state_;
  SDL_Surface* target = SDL_GetWindowSurface(state.window.get());
  if (target == nullptr) fail("SDL cannot read the window back");
  // One pixel of each block stands for the surface pixel it shows.
  const Placement& p = state.placement;
  Image image(kSurfaceWidth, kSurfaceHeight);
  if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
  for (int y = 0; y < kSurfaceHeight; ++y) {
    for (int x = 0; x < kSurfaceWidth; ++x) {
      const int wx = p.left + x * p.scale, wy = p.top + y * p.scale;
      if (wx < 0 || wy < 0 || wx >= target->w || wy >= target->h) continue;
      image.set(x, y, surfacePixel(*target, wx, wy));
    }
  }
  if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
  return image;
}

std::uint32_t SdlDevice::windowId() const { return SDL_GetWindowID(state_->window.get()); }

}  // namespace tarno::platform

#include "platform/sdl/sdl_device.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <ctime>
#include <mutex>
#include <string_view>
#include <memory>
#include <optional>
#include <utility>
#include <stdexcept>

#include "core/sjis.hpp"
#include "platform/keys.hpp"
#include "platform/screen.hpp"
#include "platform/sdl/sdl_media.hpp"

namespace tarno::platform {
namespace {

[[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string(what) + ": " + SDL_GetError()); }

/// Holds SDL's video (and event) subsystem for as long as the device lives.
/// Counted by SDL, so a second device in the same process does not cut the first short.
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

struct WindowDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};
struct RendererDeleter {
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
};
struct TextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

/// The one-byte code of a key that types no text, or 0 for a key the
/// program never sees (function keys, navigation keys, modifiers alone).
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

/// Committed text becomes one key per character; characters with no CP932 form are lost.
/// The key a menu answers, typed with the input method off: letters
/// (capitals with Shift or Caps Lock), digits (the keypad's too), the
/// shifted digits of the US layout and the other unshifted printable keys;
/// 0 for anything else.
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
  int scale;
  std::unique_ptr<SDL_Window, WindowDeleter> window;
  std::unique_ptr<SDL_Renderer, RendererDeleter> renderer;
  std::unique_ptr<SDL_Texture, TextureDeleter> texture;
  /// Opened after the video and closed before it.
  std::optional<SdlMediaPlayer> media;
  /// The last presented surface, shown again whenever the window needs repainting.
  Image shown{kSurfaceWidth, kSurfaceHeight};
  /// Whether the render target keeps its picture from one present to the
  /// next (SDL's software renderer draws into the window's own pixels); an
  /// accelerated one swaps buffers, whose contents are then undefined.
  bool keepsTarget = false;
  /// Whether the render target holds `shown` as last presented, at `drawnSize`.
  bool targetHoldsShown = false;
  std::pair<int, int> drawnSize{};
  /// The input method holds unfinished text, so the keys it uses are not the program's.
  bool composing = false;
  /// Whether the video driver has no input of its own (SDL's dummy and
  /// off-screen drivers): every event is pushed from some thread, and a wait
  /// can sleep until a push wakes it. SDL's own wait would poll every
  /// millisecond there.
  bool pushedEventsOnly = false;
  std::mutex wakeMutex;
  std::condition_variable wake;
  bool eventPushed = false;  ///< guarded by wakeMutex

  static int SDLCALL onEventPushed(void* self, SDL_Event* event) {
    // Every poll pushes a sentinel of its own; it is no news.
    if (event->type == SDL_POLLSENTINEL) return 0;
    auto* state = static_cast<State*>(self);
    {
      const std::lock_guard lock(state->wakeMutex);
      state->eventPushed = true;
    }
    state->wake.notify_one();
    return 0;
  }

  State(const std::string& title, int windowScale) : scale(windowScale) {
    // Whole-pixel scaling without smoothing keeps the glyphs crisp.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // Long compositions arrive whole instead of cut at SDL's fixed event buffer.
    SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
    window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  kSurfaceWidth * scale, kSurfaceHeight * scale,
                                  SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE));
    if (!window) fail("SDL cannot open the window");
    // No flags: an accelerated renderer when there is one, the software one otherwise.
    renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer) fail("SDL cannot draw in the window");
    SDL_RendererInfo info{};
    keepsTarget = SDL_GetRendererInfo(renderer.get(), &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // Clicks then arrive in surface pixels, and a larger window letterboxes the surface.
    if (SDL_RenderSetLogicalSize(renderer.get(), kSurfaceWidth, kSurfaceHeight) != 0 ||
        SDL_RenderSetIntegerScale(renderer.get(), SDL_TRUE) != 0) {
      fail("SDL cannot scale the window");
    }
    createTexture();
    media.emplace(TARNO_SOUNDFONT_FILE);
    // The input method takes the keys only while a line prompt is open: at
    // a menu it would start a composition instead of choosing.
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

  void createTexture() {
    texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    kSurfaceWidth, kSurfaceHeight));
    if (!texture) fail("SDL cannot hold the picture");
  }

  /// Draws the last surface into the render target without showing it yet.
  void draw() {
    SDL_UpdateTexture(texture.get(), nullptr, shown.pixels().data(), kSurfaceWidth * int(sizeof(Rgb)));
    SDL_SetRenderDrawColor(renderer.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer.get());
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    drawnSize = {width, height};
  }

  void show() {
    draw();
    SDL_RenderPresent(renderer.get());
    targetHoldsShown = keepsTarget;
  }

  /// Shows the surface where only `rows` changed since the last show: the
  /// texture takes just those rows, and where the render target still holds
  /// the last picture at the same size, only they are drawn again.
  void showRows(const Image& composed, TextRows rows) {
    const std::size_t from = std::size_t(rows.first) * kCellHeight * kSurfaceWidth;
    const std::size_t to = std::size_t(rows.last + 1) * kCellHeight * kSurfaceWidth;
    std::copy(composed.pixels().begin() + std::ptrdiff_t(from), composed.pixels().begin() + std::ptrdiff_t(to),
              shown.pixels().begin() + std::ptrdiff_t(from));
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    if (!targetHoldsShown || drawnSize != std::pair{width, height}) {
      show();
      return;
    }
    const SDL_Rect band{0, rows.first * kCellHeight, kSurfaceWidth, (rows.last - rows.first + 1) * kCellHeight};
    SDL_UpdateTexture(texture.get(), &band, shown.pixels().data() + from, kSurfaceWidth * int(sizeof(Rgb)));
    SDL_RenderCopy(renderer.get(), texture.get(), &band, &band);
    SDL_RenderPresent(renderer.get());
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
    if (const char code = controlKey(event.keysym.sym)) {
      events.push_back({.kind = InputEvent::Kind::Key, .key = std::string(1, code)});
    } else if (SDL_IsTextInputActive() == SDL_FALSE) {
      if (const char typed = menuKey(event.keysym)) events.push_back({.kind = InputEvent::Kind::Key, .key = std::string(1, typed)});
    }
  }

  void handleComposition(const char* utf8, std::vector<InputEvent>& events) {
    std::string text = sjis::fromUtf8(utf8);
    composing = !text.empty();
    events.push_back({.kind = InputEvent::Kind::Composition, .key = std::move(text)});
  }

  void handlePress(const SDL_MouseButtonEvent& event, std::vector<InputEvent>& events) {
    // The renderer has already turned window pixels into surface pixels; the
    // letterbox around a larger window lies outside the surface.
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.x < 0 || event.x >= kSurfaceWidth || event.y < 0 || event.y >= kSurfaceHeight) return;
    events.push_back({.kind = InputEvent::Kind::Press, .key = {}, .x = event.x, .y = event.y});
  }
};

SdlDevice::SdlDevice(const std::string& title, int scale) {
  if (scale < 1) throw std::invalid_argument("the window scale must be at least 1");
  state_ = std::make_unique<State>(title, scale);
}

SdlDevice::SdlDevice(const std::string& title) {
  const VideoSystem video;
  SDL_Rect usable{0, 0, kSurfaceWidth, kSurfaceHeight};
  // With no display to ask, the surface's own size.
  SDL_GetDisplayUsableBounds(0, &usable);
  state_ = std::make_unique<State>(title, scaleToFit(usable.w, usable.h));
}

int SdlDevice::scaleToFit(int usableWidth, int usableHeight) {
  return std::max(1, std::min(usableWidth / kSurfaceWidth, usableHeight / kSurfaceHeight));
}

SdlDevice::~SdlDevice() = default;

void SdlDevice::setTitle(std::string_view utf8) { SDL_SetWindowTitle(state_->window.get(), std::string(utf8).c_str()); }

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
      case SDL_RENDER_TARGETS_RESET: state_->show(); break;
      case SDL_RENDER_DEVICE_RESET:
        state_->createTexture();
        state_->show();
        break;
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

MediaPlayer& SdlDevice::mediaPlayer() { return *state_->media; }

void SdlDevice::endTextInput() {
  SDL_StopTextInput();
  state_->composing = false;
}

void SdlDevice::beginTextInput(int column, int row) {
  int left = 0, top = 0, right = 0, bottom = 0;
  const auto toWindow = [this](int x, int y, int& wx, int& wy) {
    SDL_RenderLogicalToWindow(state_->renderer.get(), float(x), float(y), &wx, &wy);
  };
  toWindow(column * kCellWidth, row * kCellHeight, left, top);
  toWindow((column + 1) * kCellWidth, (row + 1) * kCellHeight, right, bottom);
  SDL_Rect cell{left, top, right - left, bottom - top};
  SDL_SetTextInputRect(&cell);
  SDL_StartTextInput();
}

Image SdlDevice::readBack() {
  State& state = *state_;
  if (!state.targetHoldsShown) state.draw();
  // The render target holds the surface scaled up; one pixel of each block stands for it.
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(state.renderer.get(), &scaleX, &scaleY);
  const int stepX = int(scaleX), stepY = int(scaleY);
  const int width = kSurfaceWidth * stepX, height = kSurfaceHeight * stepY;
  std::vector<Rgb> window(std::size_t(width) * height);
  SDL_Rect viewport;
  SDL_RenderGetViewport(state.renderer.get(), &viewport);
  const SDL_Rect area{viewport.x * stepX, viewport.y * stepY, width, height};
  if (SDL_RenderReadPixels(state.renderer.get(), &area, SDL_PIXELFORMAT_RGB888, window.data(),
                           width * int(sizeof(Rgb))) != 0) {
    fail("SDL cannot read the window back");
  }
  Image image(kSurfaceWidth, kSurfaceHeight);
  for (int y = 0; y < kSurfaceHeight; ++y) {
    for (int x = 0; x < kSurfaceWidth; ++x) {
      image.set(x, y, window[std::size_t(y) * stepY * width + std::size_t(x) * stepX] & 0xFFFFFF);
    }
  }
  return image;
}

std::uint32_t SdlDevice::windowId() const { return SDL_GetWindowID(state_->window.get()); }

}  // namespace tarno::platform

#include "platform/screen.hpp"
namespace tarno::platform {
Screen::Screen(const Font& font) : font_(font), graphics_(kSurfaceWidth, kSurfaceHeight) {}
void Screen::locate(int c, int r) { cursorColumn_ = c; cursorRow_ = r; }
void Screen::setColour(int c) { colour_ = c; }
void Screen::print(std::string_view, bool) {}
void Screen::line(int, int, int, int, int) {}
void Screen::box(int, int, int, int, int) {}
void Screen::filledBox(int, int, int, int, int) {}
void Screen::filledPolygon(std::span<const Point>, int) {}
void Screen::point(int, int, int) {}
void Screen::graphicText(int, int, std::string_view, int, int, int) {}
void Screen::drawImage(const Image&, int, int, int, int, std::string_view) {}
void Screen::clear() {}
const Image& Screen::composed() const { return graphics_; }
const Cell& Screen::cell(int c, int r) const { return cells_[r * kColumns + c]; }
std::string Screen::rowUtf8(int) const { return {}; }
void Screen::changed() {}
void Screen::putCharacter(std::string_view) {}
}  // namespace tarno::platform

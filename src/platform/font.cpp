#include "platform/font.hpp"
namespace tarno::platform {
Font Font::load(const std::string&) { return Font{}; }
const Font& Font::standard() { static const Font font = load(TARNO_FONT_FILE); return font; }
const Glyph* Font::glyph(char32_t) const { return nullptr; }
}  // namespace tarno::platform

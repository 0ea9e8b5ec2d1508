#include "core/sjis.hpp"
namespace tarno::sjis {
bool isLeadByte(unsigned char) { return false; }
std::size_t charLength(std::string_view, std::size_t) { return 1; }
std::string toUtf8(std::string_view s) { return std::string(s); }
std::string fromUtf8(std::string_view s) { return std::string(s); }
char32_t codePoint(std::string_view c) { return c.empty() ? 0 : static_cast<unsigned char>(c[0]); }
std::string_view cutToBytes(std::string_view s, std::size_t n) { return s.substr(0, n); }
int centredColumn(int centre, std::string_view s) { return centre - static_cast<int>(s.size() / 2); }
}  // namespace tarno::sjis
namespace tarno::literals {
std::string operator""_sj(const char* s, std::size_t n) { return tarno::sjis::fromUtf8({s, n}); }
}  // namespace tarno::literals

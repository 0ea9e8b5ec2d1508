/*
 * Judges a final screen against a case's expected and absent texts, and builds keys for message
 * waits. Every check runs even after one fails, so one run shows all that differs.
 */
#include "support/screen_case.hpp"

#include "core/sjis.hpp"

namespace tarno::test {

namespace {

std::string screenOf(const Report& r) {
  std::string screen;
  for (const std::string& row : r.rows) screen += sjis::toUtf8(row) + "\n";
  return screen;
}

}  // namespace

// GoogleTest finds this by argument-dependent lookup, so it must stay in ScreenCase's namespace.
void PrintTo(const ScreenCase& c, std::ostream* out) { *out << '"' << c.what << '"'; }

void expectScreen(const Report& r, const ScreenCase& c) {
  for (const PlacedText& line : c.lines) EXPECT_TRUE(textAt(r, line)) << c.what << "\n" << screenOf(r);
  for (const std::string& g : c.graphicTexts) EXPECT_TRUE(hasGraphicText(r, g)) << c.what << ": " << g;
  for (const PlacedText& line : c.absent) EXPECT_FALSE(textAt(r, line)) << c.what << "\n" << screenOf(r);
  for (const std::string& g : c.absentGraphicTexts) EXPECT_FALSE(hasGraphicText(r, g)) << c.what << ": " << g;
}

// For 2 the script is "key x" on two lines; for 0 or less it is empty.
std::string pastWaits(int count) {
  std::string keys;
  for (int k = 0; k < count; ++k) keys += "key x\n";
  return keys;
}

}  // namespace tarno::test

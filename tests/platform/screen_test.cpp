/*
 * Exercises a text screen of 80 columns by 24 rows laid over a graphics plane, checking the text
 * cells, the cursor, the composed pixels, the drawing log and the change tracking. Tests build
 * their own screen on the standard font, draw through its public calls and compare what it then
 * reports. Text is checked as row strings and single cells, and pixels by comparing ink maps with
 * the font's glyphs or whole images with each other. The change tests depend on order: a
 * generation is read first, drawing follows, and the rows changed since that generation are then
 * compared with the pixels that differ.
 */
#include "platform/screen.hpp"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/error_of.hpp"
#include "platform/ink_map.hpp"

namespace tarno::platform {
namespace {

using test::errorOf;
using test::glyphMap;
using test::inkMap;

// CP932 bytes of the full-width characters used below.
const std::string kFullA = "\x82\x60";  // Ａ
const std::string kFullB = "\x82\x61";  // Ｂ
const std::string kFullC = "\x82\x62";  // Ｃ
const std::string kTimes = "\x81\x7E";  // ×, an 8-pixel glyph
const std::string kSquare = "\x81\xA1";  // ■, an 8-pixel glyph
const std::string kHiraganaA = "\x82\xA0";  // あ

// One print on a fresh screen, with the rows and the cursor it must leave. Rows expected to stay
// empty are listed too, so text landing on a neighbouring row is caught.
struct PrintCase {
  std::string name;
  int column, row;
  std::string text;
  bool lineEnd;
  std::vector<std::pair<int, std::string>> rows;  ///< row number, its UTF-8 text
  // The column may be 80, one past the last cell: the row is full and the wrap is still pending.
  // Only printing leaves it there, as locate rejects 80.
  int cursorColumn, cursorRow;
};

TEST(ScreenText, PrintsAtTheCursorWrapsAndNeverScrolls) {
  // Row text keeps leading blanks and drops trailing ones, so text printed at column 78 reads back
  // behind 78 spaces.
  const std::string pad78(78, ' ');
  // "ABC" at column 78 puts A and B in cells 78 and 79 and leaves the cursor at 80; only C moves
  // it on, to column 0 of the next row, so the cursor ends at 1. A line end at column 80 uses up
  // the pending wrap, giving row 5 and not row 6. On row 23 there is nowhere to wrap to, so the
  // rest is dropped. The delete case splits its literal because "\x7fB" would read as one hex
  // escape.
  const std::vector<PrintCase> cases = {
      {"plain", 3, 2, "ABC", false, {{2, "   ABC"}}, 6, 2},
      {"line end", 3, 2, "AB", true, {{2, "   AB"}, {3, ""}}, 0, 3},
      {"full width takes two cells", 0, 0, kFullA + kFullB, false, {{0, "ＡＢ"}}, 4, 0},
      {"wrap waits at column 80", 78, 4, "AB", false, {{4, pad78 + "AB"}, {5, ""}}, 80, 4},
      {"pending wrap", 78, 4, "ABC", false, {{4, pad78 + "AB"}, {5, "C"}}, 1, 5},
      {"full row then line end", 0, 4, std::string(80, 'x'), true, {{4, std::string(80, 'x')}, {5, ""}}, 0, 5},
      {"straddling character moves whole", 79, 6, kFullA, false, {{6, ""}, {7, "Ａ"}}, 2, 7},
      {"line end on the last row stays", 0, 23, "A", true, {{23, "A"}}, 0, 23},
      {"past the last cell is dropped", 78, 23, "ABCD", false, {{22, ""}, {23, pad78 + "AB"}}, 80, 23},
      {"straddle on the last row is dropped", 79, 23, kFullA + "B", false, {{23, ""}}, 80, 23},
      {"lone lead byte is a blank", 0, 1, "A\x82", false, {{1, "A"}}, 2, 1},
      {"control bytes are blanks", 0, 1, "AB\nC\rD\x1A\tE", false, {{1, "AB C D  E"}, {2, ""}}, 9, 1},
      {"a delete is a blank", 0, 1, "A\x7f" "B", false, {{1, "A B"}}, 3, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen(Font::standard());
    screen.locate(c.column, c.row);
    screen.print(c.text, c.lineEnd);
    for (const auto& [row, text] : c.rows) EXPECT_EQ(screen.rowUtf8(row), text) << "row " << row;
    EXPECT_EQ(screen.cursorColumn(), c.cursorColumn);
    EXPECT_EQ(screen.cursorRow(), c.cursorRow);
  }
}

// The first cell holds both bytes of the character; the second is marked as its trail and carries
// the same colour.
TEST(ScreenText, FullWidthCharacterStandsInItsFirstCell) {
  Screen screen(Font::standard());
  screen.setColour(5);
  screen.print(kFullA + "x");
  EXPECT_EQ(screen.cell(0, 0).text, kFullA);
  EXPECT_FALSE(screen.cell(0, 0).trail);
  EXPECT_TRUE(screen.cell(1, 0).trail);
  EXPECT_EQ(screen.cell(1, 0).colour, 5);
  EXPECT_EQ(screen.cell(2, 0).text, "x");
}

TEST(ScreenText, OverwritingHalfAFullWidthCharacterBlanksTheOtherHalf) {
  struct Case {
    int column;
    std::string text;
    std::string row;
  };
  // The third case prints at column 1 and so covers cells 1 and 2, the second half of one
  // character and the first half of the next. Cells 0 and 3 turn blank, and the blank in cell 3 is
  // trimmed from the row text.
  const std::vector<Case> cases = {
      {0, "x", "x Ｂ"},        // over the first half of Ａ
      {1, "x", " xＢ"},        // over the second half of Ａ
      {1, kFullC, " Ｃ"},      // across Ａ and Ｂ: both lose their other half
      {2, kFullC, "ＡＣ"},     // exactly over Ｂ
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.column);
    Screen screen(Font::standard());
    screen.print(kFullA + kFullB);
    screen.locate(c.column, 0);
    screen.print(c.text);
    EXPECT_EQ(screen.rowUtf8(0), c.row);
    // A cell has empty text exactly when it is a trail. A blanked half must therefore hold text of
    // its own and lose its trail mark, or half a character would be left behind.
    for (int column = 0; column < 4; ++column)
      EXPECT_EQ(screen.cell(column, 0).trail, screen.cell(column, 0).text.empty()) << column;
  }
}

TEST(ScreenText, EachCellKeepsTheColourItWasPrintedIn) {
  Screen screen(Font::standard());
  screen.locate(10, 3);
  screen.setColour(2);
  screen.print(kHiraganaA + "A");
  screen.setColour(4);
  screen.print("B");
  EXPECT_EQ(screen.rowUtf8(3), std::string(10, ' ') + "あAB");
  // The full-width character fills cells 10 and 11, "A" is in 12, and "B" in 13 is the first
  // printed after the colour change. Setting a colour must not repaint earlier cells.
  for (const auto& [column, colour] : std::vector<std::pair<int, int>>{{10, 2}, {11, 2}, {12, 2}, {13, 4}})
    EXPECT_EQ(screen.cell(column, 3).colour, colour) << "column " << column;
  EXPECT_EQ(screen.colour(), 4);
}

TEST(ScreenText, OutOfRangeArgumentsAreError5) {
  Screen screen(Font::standard());
  // Each pair lies just outside one edge of columns 0 to 79 and rows 0 to 23. The lambda copies
  // the names explicitly because C++17 does not let a lambda capture structured bindings directly.
  for (const auto& [column, row] : std::vector<std::pair<int, int>>{{-1, 0}, {80, 0}, {0, -1}, {0, 24}})
    EXPECT_EQ(errorOf([&, column = column, row = row] { screen.locate(column, row); }), error::kInvalidArgument)
        << column << "," << row;
  // Text colours run from 0 to 7. A rejected value must leave the current colour alone, here the 7
  // a new screen starts with.
  for (const int colour : {-1, 8})
    EXPECT_EQ(errorOf([&] { screen.setColour(colour); }), error::kInvalidArgument) << colour;
  EXPECT_EQ(screen.colour(), 7);
}

TEST(ScreenText, ClearEmptiesBothPlanesAndKeepsTheColour) {
  Screen screen(Font::standard());
  screen.setColour(3);
  screen.locate(10, 10);
  screen.print("text");
  // The box ends at y 20 while the text on row 10 starts at y 180, so each plane has content of
  // its own to lose.
  screen.filledBox(0, 0, 20, 20, 9);
  screen.clear();
  EXPECT_EQ(screen.colour(), 3);
  EXPECT_EQ(screen.cursorColumn(), 0);
  EXPECT_EQ(screen.cursorRow(), 0);
  EXPECT_EQ(screen.rowUtf8(10), "");
  EXPECT_TRUE(screen.drawLog().empty());
  EXPECT_EQ(screen.composed(), Image(kSurfaceWidth, kSurfaceHeight));
}

TEST(ScreenLayers, FilledBoxLeavesTheTextAndBlanksLeaveTheGraphics) {
  Screen screen(Font::standard());
  screen.locate(1, 1);
  screen.print("A");
  screen.filledBox(0, 0, 100, 100, 5);
  EXPECT_EQ(screen.rowUtf8(1), " A");
  const Rgb red = graphicsColour(5), white = textColour(7);
  // The glyph's ink lies over the box; the rest of its cell shows the box.
  const auto cell = inkMap(screen.composed(), 8, 18, 8, 18, white);
  EXPECT_EQ(cell, glyphMap(*Font::standard().glyph(U'A'), 1, 0));
  // This is the cell's top left pixel. Ink starts one row lower, so the box shows here.
  EXPECT_EQ(screen.composed().at(8, 18), red);

  // Three blanks cover cells 0 to 2 and with them the glyph in cell 1. A blank adds no background
  // of its own, so the composition falls back to the graphics plane alone.
  screen.locate(0, 1);
  screen.print("   ");
  EXPECT_EQ(screen.rowUtf8(1), "");
  EXPECT_EQ(screen.composed(), screen.graphicsPlane());
  EXPECT_EQ(screen.graphicsPlane().at(9, 20), red);
}

TEST(ScreenGlyphs, InkStartsOneRowBelowTheCellAndNarrowFullWidthGlyphsAreCentred) {
  struct Case {
    std::string bytes;
    char32_t codePoint;
    int cells;
    int offset;
  };
  // The offset is the glyph's left margin in pixels: an 8-pixel glyph in two cells of 8 pixels
  // leaves (16 - 8) / 2 = 4.
  const std::vector<Case> cases = {
      {"A", U'A', 1, 0},
      {kHiraganaA, U'あ', 2, 0},
      {kSquare, U'■', 2, 4},
      {kTimes, U'×', 2, 4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    Screen screen(Font::standard());
    screen.locate(3, 2);
    screen.setColour(6);
    screen.print(c.bytes);
    const Glyph* glyph = Font::standard().glyph(c.codePoint);
    ASSERT_NE(glyph, nullptr);
    // Column 3 and row 2 start at x = 3 * 8 = 24 and y = 2 * 18 = 36.
    EXPECT_EQ(inkMap(screen.composed(), 24, 36, c.cells * 8, 18, textColour(6)), glyphMap(*glyph, c.cells, c.offset));
  }
}

TEST(ScreenLog, RecordsEveryOperationSinceTheLastClear) {
  Screen screen(Font::standard());
  screen.print("gone");
  screen.clear();
  screen.setColour(2);
  screen.locate(78, 3);
  screen.print("abc", true);
  screen.line(1, 2, 3, 4, 5);
  screen.box(5, 6, 7, 8, 9);
  screen.filledBox(9, 8, 7, 6, 1);
  const std::vector<Point> triangle = {{0, 0}, {9, 0}, {0, 9}, {0, 0}};
  screen.filledPolygon(triangle, 3);
  screen.point(7, 7, 15);
  screen.graphicText(10, 20, "hi", 13, 2, 3);
  screen.drawImage(Image(2, 2), 4, 5, 6, 7, "PIC.BMP");

  const auto& log = screen.drawLog();
  // Eight drawing calls follow the clear. Setting the colour and moving the cursor add no entry;
  // they show up only as the position and colour of the print entry. The assertion stops the test
  // before the indexing below could run past the end.
  ASSERT_EQ(log.size(), 8u);
  using Kind = DrawOp::Kind;
  EXPECT_EQ(log[0].kind, Kind::Print);
  // One entry holds the whole text at its starting position, although "abc" from column 78 wraps
  // onto the next row.
  EXPECT_EQ(std::tie(log[0].x1, log[0].y1, log[0].colour, log[0].text, log[0].lineEnd),
            std::make_tuple(78, 3, 2, std::string("abc"), true));
  const std::vector<std::pair<Kind, std::array<int, 5>>> shapes = {
      {Kind::Line, {1, 2, 3, 4, 5}}, {Kind::Box, {5, 6, 7, 8, 9}}, {Kind::FilledBox, {9, 8, 7, 6, 1}}};
  for (std::size_t i = 0; i < shapes.size(); ++i) {
    EXPECT_EQ(log[i + 1].kind, shapes[i].first);
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ((std::array{log[i + 1].x1, log[i + 1].y1, log[i + 1].x2, log[i + 1].y2, log[i + 1].colour}),
              shapes[i].second);
  }
  EXPECT_EQ(log[4].kind, Kind::Polygon);
  EXPECT_EQ(log[4].points, triangle);
  EXPECT_EQ(log[4].colour, 3);
  EXPECT_EQ(log[5].kind, Kind::Point);
  EXPECT_EQ(std::tie(log[5].x1, log[5].y1, log[5].colour), std::make_tuple(7, 7, 15));
  EXPECT_EQ(log[6].kind, Kind::GraphicText);
  EXPECT_EQ(std::tie(log[6].x1, log[6].y1, log[6].colour, log[6].hmag, log[6].vmag, log[6].text),
            std::make_tuple(10, 20, 13, 2, 3, std::string("hi")));
  EXPECT_EQ(log[7].kind, Kind::Picture);
  EXPECT_EQ(std::tie(log[7].x1, log[7].y1, log[7].x2, log[7].y2, log[7].text),
            std::make_tuple(4, 5, 6, 7, std::string("PIC.BMP")));
}

TEST(ScreenLog, GraphicTextLogsControlBytesAsTheBlanksItDraws) {
  Screen screen(Font::standard());
  screen.graphicText(10, 20, "a\nb\r\x7f", 13);
  ASSERT_EQ(screen.drawLog().size(), 1u);
  // Each control byte becomes one space, and trailing ones stay, unlike in a screen row's text.
  EXPECT_EQ(screen.drawLog()[0].text, "a b  ");
}

TEST(ScreenChanges, EveryOperationCountsAndNotifiesAndTheCompositionFollows) {
  Screen screen(Font::standard());
  int notified = 0;
  screen.setOnChange([&] { ++notified; });
  // Composing before anything is drawn means the later look at the same pixel would expose a stale
  // composition.
  const Image& before = screen.composed();
  EXPECT_EQ(before.at(5, 5), 0u);

  const auto generation = screen.generation();
  screen.point(5, 5, 15);
  screen.print("x");
  screen.clear();
  screen.point(5, 5, 15);
  EXPECT_EQ(screen.generation(), generation + 4);
  EXPECT_EQ(notified, 4);
  EXPECT_EQ(screen.composed().at(5, 5), graphicsColour(15));
  // Graphics colours reach 15, so 16 is refused, and a refused operation must not notify.
  EXPECT_EQ(errorOf([&] { screen.point(5, 5, 16); }), error::kInvalidArgument);
  EXPECT_EQ(notified, 4);
}

TEST(ScreenChanges, PrintingChangesOnlyItsRowsAndTheCompositionFollowsRowByRow) {
  struct Step {
    std::string name;
    std::function<void(Screen&)> draw;
    TextRows changed;
  };
  // The returned lambda captures by copy because it outlives this call's parameters.
  const auto printAt = [](int column, int row, std::string text) {
    return [=](Screen& screen) {
      screen.locate(column, row);
      screen.print(text);
    };
  };
  // The steps build on one another on a single screen. Row ranges include both ends: "ABC" from
  // column 78 of row 9 changes rows 9 and 10, while a full-width character at column 79 of row 12
  // changes row 13 alone. Graphics count as changing all rows, however small the shape.
  const std::vector<Step> steps = {
      {"a picture of text and graphics", [](Screen& screen) { screen.filledBox(0, 0, 639, 431, 1); }, kAllRows},
      {"text on a row", printAt(2, 5, "Hello " + kFullA + kFullB), {5, 5}},
      {"the prompt", printAt(31, 23, "   Hit Any Key   "), {23, 23}},
      {"the other prompt", printAt(31, 23, "Click Left Button"), {23, 23}},
      {"a wrap onto the next row", printAt(78, 9, "ABC"), {9, 10}},
      {"a straddling character moves whole", printAt(79, 12, kFullC), {13, 13}},
      {"half of a full-width character", printAt(3, 5, "x"), {5, 5}},
      {"nothing printed", printAt(0, 0, ""), {}},
      {"graphic text", [](Screen& screen) { screen.graphicText(100, 200, "AB", 13); }, kAllRows},
      {"a box over text", [](Screen& screen) { screen.box(10, 80, 300, 100, 14); }, kAllRows},
      {"a colour change", [](Screen& screen) { screen.setColour(3); }, {}},
      {"text in another colour", printAt(20, 0, kHiraganaA), {0, 0}},
      {"clearing", [](Screen& screen) { screen.clear(); }, kAllRows},
      {"text after clearing", printAt(0, 23, "x"), {23, 23}},
  };
  Screen screen(Font::standard());
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(steps[i].name);
    // A copy, because the composition is about to change and the old pixels are compared below.
    const Image before = screen.composed();
    const unsigned long generation = screen.generation();
    steps[i].draw(screen);
    EXPECT_EQ(screen.changedSince(generation), steps[i].changed);
    // What the screen composes now is what a screen that never composed
    // before composes from the same drawing.
    Screen fresh(Font::standard());
    for (std::size_t j = 0; j <= i; ++j) steps[j].draw(fresh);
    ASSERT_EQ(screen.composed(), fresh.composed());
    // Pixels outside the changed rows are as they were.
    const TextRows rows = screen.changedSince(generation);
    for (int y = 0; y < kSurfaceHeight; ++y) {
      // Row 5, for example, skips y 90 to 107. With no changed rows nothing is skipped, so the
      // whole surface must be as it was.
      if (!rows.empty() && y >= rows.first * kCellHeight && y < (rows.last + 1) * kCellHeight) continue;
      for (int x = 0; x < kSurfaceWidth; ++x) ASSERT_EQ(screen.composed().at(x, y), before.at(x, y)) << x << "," << y;
    }
  }
  // A generation the screen has not reached gives no basis for a smaller answer, so all rows count
  // as changed; the current generation gives none.
  EXPECT_EQ(screen.changedSince(~0ul), kAllRows);
  EXPECT_EQ(screen.changedSince(screen.generation()), TextRows{});
}

}  // namespace
}  // namespace tarno::platform

/*
 * Draws lines, boxes, polygons, points, text and images on headless screens, then reads the
 * graphics plane back to see which pixels changed. Most tests run a table of cases with a new
 * Screen for each, because an untouched plane reads 0 and earlier ink would hide a miss. Where
 * single probes would prove too little, whole planes are compared, or glyph maps built from the
 * font. The last test follows a composed screen into a PNG file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/error_of.hpp"
#include "platform/ink_map.hpp"
#include "platform/named_file.hpp"
#include "platform/screen.hpp"
#include "support/headless_fixture.hpp"

namespace tarno::platform {
namespace {

using test::errorOf;
using test::glyphMap;
using test::inkMap;

// Drawing calls take this colour number, but the plane stores Rgb values, so the checks compare
// with graphicsColour(kInk).
constexpr int kInk = 15;

// After draw has run, the points in inked must hold the ink's colour and those in clear must still
// read 0. The clear points sit mostly one pixel outside an edge, where an off-by-one would show.
struct RasterCase {
  std::string name;
  std::function<void(Screen&)> draw;
  std::vector<Point> inked;
  std::vector<Point> clear;
};

TEST(ScreenRaster, EdgesAreInclusiveInEitherOrderAndClipped) {
  // The cases capture both outlines by reference, so these must outlive the table. The left edge
  // from (50, 100) to (60, 60) stands at x = 60 when y = 60, which is why (55, 60) must stay
  // clear.
  const std::vector<Point> heptagon = {{100, 50}, {140, 60}, {150, 100}, {120, 130},
                                       {80, 130}, {50, 100}, {60, 60}, {100, 50}};
  // At y = 25 the left edge stands at 10 + 15 * 10 / 20 = 17.5, so (12, 25) is outside though
  // within the bounding box.
  const std::vector<Point> triangle = {{10, 10}, {30, 10}, {20, 30}, {10, 10}};
  const std::vector<RasterCase> cases = {
      {"line ends", [](Screen& s) { s.line(10, 10, 20, 15, kInk); }, {{10, 10}, {20, 15}}, {{9, 10}, {21, 15}}},
      {"steep line", [](Screen& s) { s.line(5, 40, 7, 10, kInk); }, {{5, 40}, {7, 10}, {6, 25}}, {{5, 41}, {7, 9}}},
      {"line from far outside",
       [](Screen& s) { s.line(-100000, -5, 100000, 5, kInk); },
       {{0, 0}, {320, 0}, {639, 0}},
       {{320, 1}}},
      {"box corners reversed",
       [](Screen& s) { s.box(30, 40, 10, 20, kInk); },
       {{10, 20}, {30, 20}, {10, 40}, {30, 40}, {20, 20}, {30, 30}},
       {{20, 30}, {9, 20}, {31, 40}, {10, 41}}},
      {"filled box corners reversed",
       [](Screen& s) { s.filledBox(30, 40, 10, 20, kInk); },
       {{10, 20}, {30, 40}, {20, 30}},
       {{9, 30}, {31, 30}, {20, 19}, {20, 41}}},
      {"filled box past the right edge",
       [](Screen& s) { s.filledBox(0, 0, 649, 359, kInk); },
       {{0, 0}, {639, 0}, {639, 359}},
       {{0, 360}}},
      {"box past the right edge loses its right side",
       [](Screen& s) { s.box(0, 0, 649, 359, kInk); },
       {{639, 0}, {639, 359}, {0, 200}},
       {{639, 200}, {320, 200}}},
      {"points on and off the surface",
       [](Screen& s) {
         // (639, 431) is the last pixel of the surface. The two points after it must be dropped:
         // clamping (-1, -1) to the edge would ink (0, 0).
         s.point(639, 431, kInk);
         s.point(640, 0, kInk);
         s.point(-1, -1, kInk);
       },
       {{639, 431}},
       {{0, 0}}},
      {"triangle", [&](Screen& s) { s.filledPolygon(triangle, kInk); }, {{10, 10}, {30, 10}, {20, 30}, {20, 15}},
       {{20, 31}, {9, 10}, {31, 10}, {12, 25}}},
      {"heptagon", [&](Screen& s) { s.filledPolygon(heptagon, kInk); },
       {{100, 50}, {150, 100}, {80, 130}, {100, 90}, {51, 100}, {120, 129}},
       {{49, 100}, {100, 49}, {100, 131}, {55, 60}}},
      {"polygon across the edge", [](Screen& s) {
         // Unlike the outlines above, this one does not repeat its first point; the fill closes
         // it. Its right and bottom parts lie off the surface.
         const std::vector<Point> points = {{600, 400}, {700, 400}, {700, 500}, {600, 500}};
         s.filledPolygon(points, kInk);
       },
       {{600, 400}, {639, 431}, {620, 420}}, {{599, 420}}},
  };
  const Rgb ink = graphicsColour(kInk);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Screen screen(Font::standard());
    c.draw(screen);
    for (const Point p : c.inked) EXPECT_EQ(screen.graphicsPlane().at(p.x, p.y), ink) << p.x << "," << p.y;
    for (const Point p : c.clear) EXPECT_EQ(screen.graphicsPlane().at(p.x, p.y), 0u) << p.x << "," << p.y;
  }
}

TEST(ScreenRaster, LineIsTheSameDrawnFromEitherEnd) {
  // A shallow line, a steep one, one that rises slightly to the right, and a single point.
  // Rounding that depended on the direction of travel would make the two planes differ.
  const std::vector<std::array<int, 4>> lines = {{3, 7, 50, 20}, {0, 0, 17, 40}, {5, 90, 60, 88}, {9, 9, 9, 9}};
  for (const auto& [x1, y1, x2, y2] : lines) {
    Screen forward(Font::standard()), backward(Font::standard());
    forward.line(x1, y1, x2, y2, kInk);
    backward.line(x2, y2, x1, y1, kInk);
    EXPECT_EQ(forward.graphicsPlane(), backward.graphicsPlane()) << x1 << "," << y1 << "-" << x2 << "," << y2;
  }
}

/// Lines and polygons whose edges pass through half pixels, and their
/// mirror images about x = 100: the pixels mirror too.
TEST(ScreenRaster, AMirroredShapeCoversTheMirroredPixels) {
  // The first line passes x = 120 - 7 * 4 / 8 = 116.5 at y = 14, and its mirror image passes 83.5.
  // Rounding both up gives 117 and 84, but the mirror of 117 is 83, so a fixed rounding direction
  // fails here.
  const std::vector<std::vector<Point>> shapes = {
      {{120, 10}, {113, 18}},                        // steep, ties in x
      {{10, 30}, {17, 37}, {30, 40}},                // shallow, ties in y
      {{155, 86}, {155, 104}, {162, 112}, {162, 78}},  // a dark side polygon
  };
  const auto mirror = [](std::vector<Point> points) {
    // The points are a copy, so the plain shape stays as it was. Their order is kept, which means
    // a mirrored polygon runs round the other way.
    for (Point& p : points) p.x = 200 - p.x;
    return points;
  };
  for (const std::vector<Point>& shape : shapes) {
    Screen plain(Font::standard()), mirrored(Font::standard());
    if (shape.size() == 2) {
      plain.line(shape[0].x, shape[0].y, shape[1].x, shape[1].y, kInk);
      const std::vector<Point> m = mirror(shape);
      mirrored.line(m[0].x, m[0].y, m[1].x, m[1].y, kInk);
    } else {
      plain.filledPolygon(shape, kInk);
      mirrored.filledPolygon(mirror(shape), kInk);
    }
    const Image& a = plain.graphicsPlane();
    const Image& b = mirrored.graphicsPlane();
    // Columns 0 to 200 map onto themselves under 200 - x, and the shapes lie within this area. The
    // assertion stops at the first mismatch instead of reporting up to 40,200 pixels.
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x <= 200; ++x) ASSERT_EQ(a.at(x, y), b.at(200 - x, y)) << x << "," << y << " of shape " << shape[0].x;
  }
}

TEST(ScreenRaster, ColourOutOfRangeIsError5AndDrawsNothing) {
  Screen screen(Font::standard());
  const Point points[] = {{0, 0}, {5, 0}, {0, 5}};
  const std::vector<std::function<void(int)>> ops = {
      [&](int c) { screen.line(0, 0, 5, 5, c); },       [&](int c) { screen.box(0, 0, 5, 5, c); },
      [&](int c) { screen.filledBox(0, 0, 5, 5, c); },  [&](int c) { screen.filledPolygon(points, c); },
      [&](int c) { screen.point(0, 0, c); },            [&](int c) { screen.graphicText(0, 0, "A", c); },
  };
  // -1 and 16 lie just outside the colour numbers. The operations share one screen, so a pixel or
  // log entry left by any of them shows in the two checks after the loop.
  for (std::size_t i = 0; i < ops.size(); ++i)
    for (const int colour : {-1, 16}) EXPECT_EQ(errorOf([&] { ops[i](colour); }), error::kInvalidArgument) << i;
  EXPECT_TRUE(screen.drawLog().empty());
  EXPECT_EQ(screen.graphicsPlane(), Image(kSurfaceWidth, kSurfaceHeight));
}

TEST(ScreenGraphicText, CellsAreMagnifiedAcrossAndDown) {
  struct Case {
    std::string bytes;
    char32_t second;  ///< the second character, whose cell follows the first
    // One cell is 8 pixels wide before magnification, so a two-byte character with 2 cells fills
    // 16.
    int cells;        ///< of the second character
    int offset;       ///< of its glyph in its box, in unmagnified pixels
    // The two factors are independent: across multiplies the 8-pixel cell width, down the 18-pixel
    // height.
    int hmag, vmag;
  };
  const std::vector<Case> cases = {
      {"AB", U'B', 1, 0, 1, 1},
      {"AB", U'B', 1, 0, 2, 1},
      {"AB", U'B', 1, 0, 4, 2},
      {"A\x81\x7E", U'×', 2, 4, 5, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hmag << "x" << c.vmag);
    Screen screen(Font::standard());
    screen.graphicText(20, 30, c.bytes, 13, c.hmag, c.vmag);
    const Rgb ink = graphicsColour(13);
    const auto& plane = screen.graphicsPlane();
    EXPECT_EQ(inkMap(plane, 20, 30, 8 * c.hmag, 18 * c.vmag, ink),
              glyphMap(*Font::standard().glyph(U'A'), 1, 0, c.hmag, c.vmag));
    // The second cell starts where the magnified first one ends. At 5 x 5 that is 20 + 8 * 5 = 60,
    // and a two-cell character then covers 80 by 90 pixels.
    EXPECT_EQ(inkMap(plane, 20 + 8 * c.hmag, 30, c.cells * 8 * c.hmag, 18 * c.vmag, ink),
              glyphMap(*Font::standard().glyph(c.second), c.cells, c.offset, c.hmag, c.vmag));
    EXPECT_EQ(screen.rowUtf8(0), "") << "graphic text stays off the grid";
  }
}

TEST(ScreenGraphicText, BlankChangesNothingAndMagnificationIsChecked) {
  Screen screen(Font::standard());
  // The coloured ground makes blanks that paint a background visible. Three of them at 3 x 3 cover
  // 72 by 54 pixels from (10, 10), well inside this box.
  screen.filledBox(0, 0, 100, 100, 4);
  const Image before = screen.graphicsPlane();
  screen.graphicText(10, 10, "   ", 15, 3, 3);
  EXPECT_EQ(screen.graphicsPlane(), before);
  // The lambda copies h and v by name because structured bindings cannot be captured by reference
  // before C++20.
  for (const auto& [h, v] : std::vector<std::pair<int, int>>{{0, 1}, {1, 0}, {65, 1}})
    EXPECT_EQ(errorOf([&, h = h, v = v] { screen.graphicText(0, 0, "A", 15, h, v); }), error::kInvalidArgument)
        << h << "x" << v;
}

TEST(ScreenImage, StretchesNearestNeighbourAndClips) {
  Image source(3, 2);
  // The six values run from 0x10 to 0x60, different from each other and from 0, so a probe tells
  // exactly which source pixel it received.
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) source.set(x, y, Rgb(0x10 * (y * 3 + x + 1)));
  struct Case {
    int left, top, width, height;
    Point probe;
    Point from;  ///< the source pixel expected at the probe
  };
  // Offsets count from the rectangle's own corner even when that is off the surface: with left -6
  // and top -4, the probe (0, 0) is offset (6, 4), so the source is 6 * 3 / 12 = 1 and 4 * 2 / 8 =
  // 1.
  const std::vector<Case> cases = {
      {10, 10, 3, 2, {12, 11}, {2, 1}},   // same size
      {10, 10, 6, 4, {13, 12}, {1, 1}},   // doubled: 3*3/6, 2*2/4
      {10, 10, 2, 2, {11, 10}, {1, 0}},   // shrunk: floor(1*3/2)
      {636, 428, 12, 8, {639, 431}, {0, 0}},  // clipped at the corner
      {-6, -4, 12, 8, {0, 0}, {1, 1}},    // starting off the surface
  };
  for (const auto& c : cases) {
    Screen screen(Font::standard());
    screen.drawImage(source, c.left, c.top, c.width, c.height, "S.BMP");
    EXPECT_EQ(screen.graphicsPlane().at(c.probe.x, c.probe.y), source.at(c.from.x, c.from.y))
        << c.left << "," << c.top << " " << c.width << "x" << c.height;
  }
}

TEST(Png, WritesTheComposedSurface) {
  test::TempFolder folder;
  Screen screen(Font::standard());
  screen.print("PNG");
  screen.filledBox(0, 100, 50, 150, 12);
  const auto path = folder.path() / "screen.png";
  ASSERT_TRUE(writePng(reachNamedFile(path.string()), screen.composed()));
  std::ifstream in(path, std::ios::binary);
  // If the file is shorter than 8 bytes the rest stays zero and the signature check fails.
  std::string head(8, '\0');
  in.read(head.data(), 8);
  EXPECT_EQ(head, "\x89PNG\r\n\x1a\n");
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  // A missing parent folder must come back as false; an exception from either call would fail the
  // test.
  EXPECT_FALSE(writePng(reachNamedFile((folder.path() / "missing" / "x.png").string()), screen.composed()));
}

}  // namespace
}  // namespace tarno::platform

/// Pixel rasterising on an Image, everything clipped to the image: lines,
/// rectangles, polygons, glyphs and stretched pictures.
#pragma once

#include <span>

#include "platform/font.hpp"
#include "platform/surface.hpp"

namespace tarno::platform::raster {

void plot(Image& target, int x, int y, Rgb colour);
/// Both end points are drawn; the same pixels whichever end comes first, and
/// the mirror image of a line covers the mirror image of its pixels.
void line(Image& target, Point from, Point to, Rgb colour);
/// Two corners in either order, both included.
void fillRect(Image& target, Point a, Point b, Rgb colour);
void outlineRect(Image& target, Point a, Point b, Rgb colour);
/// Interior (even-odd) and edges; the outline is closed from the last point to the first.
void fillPolygon(Image& target, std::span<const Point> points, Rgb colour);

/// The ink of a glyph set in a character box `cells` cells wide whose top-left is (x, y), magnified `hmag` × `vmag`:
/// one row below the box's top and centred across when narrower than the box.
void glyph(Image& target, const Glyph& glyph, int x, int y, int cells, Rgb colour, int hmag = 1, int vmag = 1);

/// `source` stretched into the rectangle, nearest neighbour.
void stretch(Image& target, const PixelSource& source, int left, int top, int width, int height);

}  // namespace tarno::platform::raster

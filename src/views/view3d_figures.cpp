// The pixel figures of every view slot. Each right-hand figure is the mirror
// image (x → 640 − x) of its left-hand twin; the faces of the centre column
// are squares about (320, 215) of half-size 144, 72, 36 and 18.
#include <map>

#include "views/view3d_parts.hpp"

namespace tarno::views::view3d {
namespace {

using K = Shape::Kind;
// The order of the points matters: `draw` takes the first as one end and the last as the other, so
// the two-point shapes made here and by the next two helpers hold just these two.
Shape line(int x1, int y1, int x2, int y2) { return {K::kLine, {{x1, y1}, {x2, y2}}}; }
Shape box(int x1, int y1, int x2, int y2) { return {K::kBox, {{x1, y1}, {x2, y2}}}; }
// The fills of the tables lie one pixel inside the outline of the same face. Slot 0 has its box at
// (176, 71)-(464, 359) and its fill at (177, 72)-(463, 358), so darkening it leaves the edge lines
// it shares with nearby slots standing.
Shape fill(int x1, int y1, int x2, int y2) { return {K::kFilledBox, {{x1, y1}, {x2, y2}}}; }
Shape polygon(std::vector<platform::Point> points) { return {K::kPolygon, std::move(points)}; }

// Keyed by slot, 5 × depth + lateral: laterals 0, 3 and 4 of every depth, and 1 and 2 of depth 0
// alone. Each entry is filled by position as dark, closed, door, so reordering the members of
// `PlainFigures` would swap figures without an error. A side wall runs from the face one depth
// nearer to the face of its own depth: slot 8 starts at x 176, the left edge of slot 0's face, and
// ends at 248, that of slot 5's. A change to one face must therefore be carried into the walls
// that meet it.
const std::map<int, PlainFigures>& plainTable() {
  static const std::map<int, PlainFigures> table{
      // The party's own square.
      {3,
       {{polygon({{33, 22}, {127, 22}, {175, 72}, {175, 358}, {127, 408}, {33, 408}})},
        {line(32, 21, 32, 409), line(176, 71, 176, 359), line(126, 21, 176, 71), line(126, 409, 176, 359)},
        {line(68, 37, 68, 407), line(140, 95, 140, 391), line(68, 37, 140, 95)}}},
      {4,
       {{polygon({{607, 22}, {513, 22}, {465, 72}, {465, 358}, {513, 408}, {607, 408}})},
        {line(608, 21, 608, 409), line(464, 71, 464, 359), line(464, 71, 514, 21), line(464, 359, 514, 409)},
        {line(500, 95, 500, 391), line(572, 37, 572, 407), line(500, 95, 572, 37)}}},
      {0, {{fill(177, 72, 463, 358)}, {box(176, 71, 464, 359)}, {box(224, 119, 416, 359)}}},
      // The fronts of the party's neighbours, cut at the frame.
      {1, {{fill(6, 72, 175, 358)}, {box(5, 71, 176, 359)}, {box(5, 119, 128, 359)}}},
      {2, {{fill(465, 72, 634, 358)}, {box(464, 71, 635, 359)}, {box(512, 119, 635, 359)}}},
      // One ahead.
      {8,
       {{polygon({{177, 72}, {247, 144}, {247, 286}, {177, 358}})},
        {line(176, 71, 176, 359), line(248, 143, 248, 287), line(176, 71, 248, 143), line(176, 359, 248, 287)},
        {line(194, 119, 194, 341), line(230, 155, 230, 305), line(194, 119, 230, 155)}}},
      {9,
       {{polygon({{393, 144}, {463, 72}, {463, 358}, {393, 286}})},
        {line(392, 143, 392, 287), line(464, 71, 464, 359), line(392, 143, 464, 71), line(392, 287, 464, 359)},
        {line(410, 155, 410, 305), line(446, 119, 446, 341), line(410, 155, 446, 119)}}},
      {5, {{fill(249, 144, 391, 286)}, {box(248, 143, 392, 287)}, {box(272, 167, 368, 287)}}},
      // Two ahead.
      {13,
       {{polygon({{249, 144}, {283, 180}, {283, 250}, {249, 286}})},
        {line(248, 143, 248, 287), line(284, 179, 284, 251), line(248, 143, 284, 179), line(248, 287, 284, 251)},
        {line(257, 167, 257, 278), line(275, 185, 275, 260), line(257, 167, 275, 185)}}},
      {14,
       {{polygon({{391, 144}, {357, 180}, {357, 250}, {391, 286}})},
        {line(392, 143, 392, 287), line(356, 179, 356, 251), line(356, 179, 392, 143), line(356, 251, 392, 287)},
        {line(365, 185, 365, 260), line(383, 167, 383, 278), line(365, 185, 383, 167)}}},
      {10, {{fill(285, 180, 355, 250)}, {box(284, 179, 356, 251)}, {box(296, 191, 344, 251)}}},
      // Three ahead.
      {18,
       {{polygon({{285, 180}, {301, 198}, {301, 232}, {285, 250}})},
        {line(284, 179, 284, 251), line(302, 197, 302, 233), line(284, 179, 302, 197), line(284, 251, 302, 233)},
        {line(297, 200, 297, 238), line(289, 192, 297, 200), line(289, 192, 289, 246)}}},
      {19,
       {{polygon({{339, 198}, {355, 180}, {355, 250}, {339, 232}})},
        {line(338, 197, 338, 233), line(356, 179, 356, 251), line(338, 197, 356, 179), line(338, 233, 356, 251)},
        {line(343, 200, 343, 238), line(343, 200, 351, 192), line(351, 192, 351, 246)}}},
      {15, {{fill(303, 198, 337, 232)}, {box(302, 197, 338, 233)}, {box(308, 203, 332, 233)}}},
  };
  // The table is a function-local static, built at the first call and kept until the program ends,
  // so references into it stay valid for callers.
  return table;
}

// Holds laterals 1 and 2 of depths 1 to 3, nine figures each in the member order of
// `NeighbourFigures`. A face is as wide as the centre face of its depth and stands right beside
// it; it is split where the nearer centre face ends. Slot 6 spans x 104-248 and is split at 176,
// the left edge of slot 0's face: 104-176 is the outer half, 176-248 the inner. On the right the
// halves swap sides, so slot 7's outer half is 464-536. The half figures draw no line at the
// split, and the half fills leave its column unpainted.
const std::map<int, NeighbourFigures>& neighbourTable() {
  static const std::map<int, NeighbourFigures> table{
      {6,
       {{fill(105, 144, 247, 286)}, {fill(105, 144, 175, 286)}, {fill(177, 144, 247, 286)},
        {box(104, 143, 248, 287)}, {box(128, 167, 224, 287)},
        {line(104, 143, 176, 143), line(104, 143, 104, 287), line(104, 287, 176, 287)},
        {line(128, 167, 128, 287), line(128, 167, 176, 167)},
        {line(176, 143, 248, 143), line(176, 287, 248, 287), line(248, 143, 248, 287)},
        {line(176, 167, 224, 167), line(224, 167, 224, 287)}}},
      {7,
       {{fill(393, 144, 535, 286)}, {fill(465, 144, 535, 286)}, {fill(393, 144, 463, 286)},
        {box(392, 143, 536, 287)}, {box(416, 167, 512, 287)},
        {line(464, 143, 536, 143), line(464, 287, 536, 287), line(536, 143, 536, 287)},
        {line(464, 167, 512, 167), line(512, 167, 512, 287)},
        {line(392, 143, 464, 143), line(392, 287, 464, 287), line(392, 143, 392, 287)},
        {line(416, 167, 464, 167), line(416, 167, 416, 287)}}},
      {11,
       {{fill(213, 180, 283, 250)}, {fill(213, 180, 247, 250)}, {fill(249, 180, 283, 250)},
        {box(212, 179, 284, 251)}, {box(224, 191, 272, 251)},
        {line(212, 179, 248, 179), line(212, 251, 248, 251), line(212, 179, 212, 251)},
        {line(224, 191, 224, 251), line(224, 191, 248, 191)},
        {line(248, 179, 284, 179), line(248, 251, 284, 251), line(284, 179, 284, 251)},
        {line(248, 191, 272, 191), line(272, 191, 272, 251)}}},
      {12,
       {{fill(357, 180, 427, 250)}, {fill(393, 180, 427, 250)}, {fill(357, 180, 391, 250)},
        {box(356, 179, 428, 251)}, {box(368, 191, 416, 251)},
        {line(392, 179, 428, 179), line(392, 251, 428, 251), line(428, 179, 428, 251)},
        {line(392, 191, 416, 191), line(416, 191, 416, 251)},
        {line(356, 179, 392, 179), line(356, 251, 392, 251), line(356, 179, 356, 251)},
        {line(368, 191, 368, 251), line(368, 191, 392, 191)}}},
      {16,
       {{fill(267, 198, 301, 232)}, {fill(267, 198, 283, 232)}, {fill(285, 198, 301, 232)},
        {box(266, 197, 302, 233)}, {box(272, 203, 296, 233)},
        {line(266, 197, 284, 197), line(266, 233, 284, 233), line(266, 197, 266, 233)},
        {line(272, 203, 272, 233), line(272, 203, 284, 203)},
        {line(284, 197, 302, 197), line(284, 233, 302, 233), line(302, 197, 302, 233)},
        {line(284, 203, 296, 203), line(296, 203, 296, 233)}}},
      {17,
       {{fill(339, 198, 373, 232)}, {fill(357, 198, 373, 232)}, {fill(339, 198, 355, 232)},
        {box(338, 197, 374, 233)}, {box(344, 203, 368, 233)},
        {line(356, 197, 374, 197), line(356, 233, 374, 233), line(374, 197, 374, 233)},
        {line(356, 203, 368, 203), line(368, 203, 368, 233)},
        {line(338, 197, 356, 197), line(338, 233, 356, 233), line(338, 197, 338, 233)},
        {line(344, 203, 344, 233), line(344, 203, 356, 203)}}},
  };
  return table;
}

}  // namespace

// `at` throws `std::out_of_range` for a slot the table lacks: 6, for example, has figures only in
// the neighbour table.
const PlainFigures& plainFigures(int slot) { return plainTable().at(slot); }
// Accepts 6, 7, 11, 12, 16 and 17 and throws for the rest. These are just the slots
// `drawNeighbourFront` computes for depths 1 to 3.
const NeighbourFigures& neighbourFigures(int slot) { return neighbourTable().at(slot); }

// Paints the shapes in list order, so a later one covers an earlier one where they meet; an empty
// figure paints nothing. The kind alone decides the colour, which is why a figure needs none of
// its own.
void draw(platform::Screen& screen, const Figure& figure) {
  for (const Shape& s : figure) {
    // `front` and `back` need at least one point, so a shape must never be empty. For a polygon
    // both are read but play no part.
    const platform::Point a = s.points.front(), b = s.points.back();
    switch (s.kind) {
      case K::kLine: screen.line(a.x, a.y, b.x, b.y, kWallColour); break;
      case K::kBox: screen.box(a.x, a.y, b.x, b.y, kWallColour); break;
      case K::kFilledBox: screen.filledBox(a.x, a.y, b.x, b.y, kDarkColour); break;
      // Needs the whole vertex list, in order around the outline, where the other kinds need two
      // points only.
      case K::kPolygon: screen.filledPolygon(s.points, kDarkColour); break;
    }
  }
}

}  // namespace tarno::views::view3d

/// What the map screen and corridor view tests share: fresh tables with a
/// screen to draw on, and the drawing log written as short readable lines
/// ("line 1,2-3,4 c15") so expected shapes read like the tables they restate.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/tables.hpp"
#include "platform/screen.hpp"

namespace tarno::test {

inline std::string shapeLine(const char* kind, int x1, int y1, int x2, int y2, int colour) {
  return std::string(kind) + " " + std::to_string(x1) + "," + std::to_string(y1) + "-" + std::to_string(x2) + "," +
         std::to_string(y2) + " c" + std::to_string(colour);
}

inline std::string describe(const platform::DrawOp& op) {
  using K = platform::DrawOp::Kind;
  switch (op.kind) {
    case K::Line: return shapeLine("line", op.x1, op.y1, op.x2, op.y2, op.colour);
    case K::Box: return shapeLine("box", op.x1, op.y1, op.x2, op.y2, op.colour);
    case K::FilledBox: return shapeLine("fill", op.x1, op.y1, op.x2, op.y2, op.colour);
    case K::Point: return "point " + std::to_string(op.x1) + "," + std::to_string(op.y1) + " c" + std::to_string(op.colour);
    case K::Polygon: {
      std::string s = "polygon";
      for (const auto& p : op.points) s += " " + std::to_string(p.x) + "," + std::to_string(p.y);
      return s + " c" + std::to_string(op.colour);
    }
    case K::GraphicText:
      return "text " + std::to_string(op.x1) + "," + std::to_string(op.y1) + " " + sjis::toUtf8(op.text) + " c" +
             std::to_string(op.colour);
    default: return "other";
  }
}

/// The log's graphics operations (everything but printing), described.
inline std::vector<std::string> shapes(const platform::Screen& screen) {
  std::vector<std::string> out;
  for (const auto& op : screen.drawLog())
    if (op.kind != platform::DrawOp::Kind::Print) out.push_back(describe(op));
  return out;
}

/// Whether the log holds the operation described by `line`.
inline bool drew(const platform::Screen& screen, const std::string& line) {
  for (const auto& s : shapes(screen))
    if (s == line) return true;
  return false;
}

/// Whether the picture on screen `b` is that on `a` mirrored left to right
/// inside the rectangle (left, top)-(right, bottom): pixel (x, y) of one is
/// pixel (left + right - x, y) of the other. The boxes of graphic texts
/// (which no mirror turns round) are left out. Otherwise names the differing
/// pixels of the first row that has any. The surfaces are read through plain
/// pointers: the tests call this for every square and facing of a floor, and
/// a call per pixel would dominate their run.
inline testing::AssertionResult mirrorsPixels(const platform::Screen& a, const platform::Screen& b, int left, int top,
                                              int right, int bottom) {
  constexpr int kWidth = platform::kSurfaceWidth;
  // The mask is made only for screens that hold graphic texts.
  static const std::vector<unsigned char> kNoText(std::size_t(kWidth) * platform::kSurfaceHeight);
  std::vector<unsigned char> inText;
  const auto markTexts = [&](const platform::Screen& screen, bool mirrored) {
    for (const auto& op : screen.drawLog()) {
      if (op.kind != platform::DrawOp::Kind::GraphicText) continue;
      if (inText.empty()) inText.assign(kNoText.size(), 0);
      unsigned char* const mask = inText.data();
      const int width = platform::kCellWidth * op.hmag * int(op.text.size());
      const int height = platform::kCellHeight * op.vmag;
      for (int y = std::max(op.y1, 0); y < std::min(op.y1 + height, platform::kSurfaceHeight); ++y)
        for (int x = op.x1; x < op.x1 + width; ++x) {
          const int at = mirrored ? left + right - x : x;
          if (at >= 0 && at < kWidth) mask[std::size_t(y) * kWidth + at] = 1;
        }
    }
  };
  markTexts(a, false);
  markTexts(b, true);
  const unsigned char* const mask = inText.empty() ? kNoText.data() : inText.data();
  const platform::Rgb* const pa = a.composed().pixels().data();
  const platform::Rgb* const pb = b.composed().pixels().data();
  int differing = 0;
  std::string firstRow;
  for (int y = top; y <= bottom; ++y) {
    const platform::Rgb* const rowA = pa + std::size_t(y) * kWidth;
    const platform::Rgb* const rowB = pb + std::size_t(y) * kWidth;
    const unsigned char* const rowMask = mask + std::size_t(y) * kWidth;
    std::string row;
    for (int x = left; x <= right; ++x) {
      if (rowMask[x] || rowA[x] == rowB[left + right - x]) continue;
      ++differing;
      row += " " + std::to_string(x);
    }
    if (firstRow.empty() && !row.empty()) firstRow = "row " + std::to_string(y) + ", x" + row;
  }
  if (differing == 0) return testing::AssertionSuccess();
  return testing::AssertionFailure() << differing << " pixels differ from their mirror; first " << firstRow;
}

struct ViewRig {
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  platform::Screen screen{platform::Font::standard()};
};

}  // namespace tarno::test

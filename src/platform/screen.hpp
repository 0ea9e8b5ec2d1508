/// The window's picture: a text grid over a graphics plane.
///
/// Two planes: printing touches only the grid, drawing and pictures only the graphics plane, and clearing resets both.
/// The composed surface is the graphics plane with each cell's glyph ink drawn over it.
#pragma once

#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/font.hpp"
#include "platform/geometry.hpp"
#include "platform/surface.hpp"

namespace tarno::platform {

/// One drawing operation as it was asked for.
struct DrawOp {
  enum class Kind { Print, Line, Box, FilledBox, Polygon, Point, GraphicText, Picture };
  Kind kind;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  ///< Print: column, row; Picture: left, top, width, height
  int colour = 0;
  int hmag = 1, vmag = 1;
  std::string text{};  ///< CP932 bytes; the picture's file name for Picture
  std::vector<Point> points{};
  bool lineEnd = false;
};

/// One cell of the text grid. A full-width character stands in its first
/// cell; the second holds `trail` = true and no text.
struct Cell {
  std::string text = " ";
  int colour = 7;
  bool trail = false;
};

/// Where the text grid puts a character `width` columns wide (1 or 2) with the cursor at (`column`, `row`): on the
/// cursor, or at the start of the next row when it would pass the row's end, so the wrap after the last column waits
/// for the next character and a full-width character never straddles the edge. False past the last row: the grid drops
/// the character, and the cursor stays past the last column.
bool placeCharacter(int& column, int& row, int width);

class Screen {
 public:
  explicit Screen(const Font& font);

  // --- text grid ---
  /// Moves the cursor to (column 0-79, row 0-23). Error 5 outside.
  void locate(int column, int row);
  /// The cursor; its column is 80 while a wrap is pending after the last column.
  int cursorColumn() const { return cursorColumn_; }
  int cursorRow() const { return cursorRow_; }
  /// The current text colour (0-7). Error 5 outside.
  void setColour(int colour);
  int colour() const { return colour_; }
  /// Prints CP932 bytes at the cursor in the current colour, each character placed as `placeCharacter` says, then a
  /// line end when asked. The grid never scrolls: a line end on the last row stays there. Overwriting half of a
  /// full-width character blanks its other half; a lone lead byte is a blank, and so is every control byte, below 32
  /// or 0x7F (a text read from a damaged file).
  void print(std::string_view text, bool lineEnd = false);

  // --- graphics plane (colours 0-15, coordinates clipped to the surface) ---
  void line(int x1, int y1, int x2, int y2, int colour);
  void box(int x1, int y1, int x2, int y2, int colour);
  void filledBox(int x1, int y1, int x2, int y2, int colour);
  void filledPolygon(std::span<const Point> points, int colour);
  void point(int x, int y, int colour);
  /// Text drawn at a pixel position, each byte an 8 × 18 cell magnified `hmag` across and `vmag` down (1-64 each,
  /// error 5 outside); only the ink is drawn. Control bytes are blanks here too, in the drawing and in the log.
  void graphicText(int x, int y, std::string_view text, int colour, int hmag = 1, int vmag = 1);
  /// A picture stretched into the rectangle (nearest neighbour); `name` is for the log.
  void drawImage(const Image& image, int left, int top, int width, int height, std::string_view name);
  void drawImage(const PixelSource& source, int left, int top, int width, int height, std::string_view name);
  /// Clears both planes; the cursor goes home, the colour is kept.
  void clear();

  // --- observation ---
  const Image& composed() const;
  const Image& graphicsPlane() const { return graphics_; }
  const Cell& cell(int column, int row) const;
  /// A text row as UTF-8, trailing blanks trimmed.
  std::string rowUtf8(int row) const;
  /// What was drawn since the last clear (the most recent 50,000 operations at least), so tests can check the exact
  /// primitives a screen asks for.
  const std::vector<DrawOp>& drawLog() const { return log_; }
  /// Counts every change, so a presenter can tell whether to present again.
  unsigned long generation() const { return generation_; }
  /// The band of text rows whose pixels changed after `generation` (an earlier value of `generation()`; a later one,
  /// such as ~0, stands for a screen never seen, and gives every row). Printing changes the rows it prints on; every
  /// other operation counts as changing them all. A row's pixels depend on nothing outside it (a glyph's ink stays
  /// within its row), so a presenter may show only these rows anew.
  TextRows changedSince(unsigned long generation) const;
  /// Called after every drawing operation (the platform throttles presenting with it).
  void setOnChange(std::function<void()> onChange) { onChange_ = std::move(onChange); }

 private:
  /// Counts a change of the rows `rows` and tells the presenter.
  void changed(TextRows rows);
  /// Logs an operation that changed `rows`.
  void record(DrawOp op, TextRows rows = kAllRows);
  void putCharacter(std::string_view character);
  /// Splits the full-width character a cell belongs to, blanking its other half.
  void release(int column, int row);
  void blank(int column, int row);

  const Font& font_;
  std::array<Cell, kColumns * kRows> cells_;
  std::array<const Glyph*, kColumns * kRows> glyphs_{};  ///< each cell's glyph, looked up when printed
  /// The rows whose cells were written since the last clear: the others
  /// hold blank cells still, and a clear passes them by.
  std::array<bool, kRows> rowsWritten_{};
  Image graphics_;
  /// The generation at which each text row last changed.
  std::array<unsigned long, kRows> rowGenerations_{};
  /// The rows the print under way has put characters on.
  TextRows printed_;
  mutable Image composed_;
  mutable unsigned long composedGeneration_ = ~0ul;
  std::vector<DrawOp> log_;
  int cursorColumn_ = 0;
  int cursorRow_ = 0;
  int colour_ = 7;
  unsigned long generation_ = 0;
  std::function<void()> onChange_;
};

}  // namespace tarno::platform

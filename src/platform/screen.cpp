/*
 * Printing fills a grid of cells and remembers a glyph pointer for each, while drawing goes
 * straight into a separate graphics image; the two meet only when `composed()` is asked for.
 * Printing and drawing end in `record`, which logs the operation and passes the rows it touched to
 * `changed`; a clear empties the log and goes to `changed` directly. That raises the generation,
 * stamps the rows with it and then runs the callback. `composed()` and outside callers compare
 * those stamps with the generation they last saw, so they can redo only a band of rows.
 */
#include "platform/screen.hpp"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <utility>

#include "core/error.hpp"
#include "core/sjis.hpp"
#include "platform/raster.hpp"

namespace tarno::platform {

namespace {

constexpr int kMaxMagnification = 64;
// A full log loses its oldest half in one step, so the costly shift of the remaining entries comes
// once in 50,000 operations and not with each new one.
constexpr std::size_t kMaxLoggedOps = 100'000;

// The glyph a CP932 character is drawn with. Characters that have none (a lone lead byte, the user-defined area) draw
// nothing rather than a replacement box, so stray bytes never show as marks.
const Glyph* glyphOf(const Font& font, std::string_view character) {
  if (character.size() == 1 && sjis::isLeadByte(static_cast<unsigned char>(character[0]))) return nullptr;
  return font.glyph(sjis::codePoint(character));
}

/// `text` with every control byte as a blank (none is ever a trail byte, and no CP932 character is a C1 control), so
/// that none moves the cursor or reaches the text the screen is read back as.
std::string withControlBytesBlank(std::string_view text) {
  std::string shown(text);
  // The cast matters where `char` is signed: a lead byte such as 0x82 would be negative there,
  // count as below 0x20 and be blanked.
  std::replace_if(
      shown.begin(), shown.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == '\x7f'; }, ' ');
  return shown;
}

int index(int column, int row) {
  if (column < 0 || column >= kColumns || row < 0 || row >= kRows) raise(error::kInvalidArgument);
  return row * kColumns + column;
}

}  // namespace

// The font is held by reference and the cells keep pointers to the glyphs it hands out, so it must
// outlive the screen.
Screen::Screen(const Font& font) : font_(font), graphics_(kSurfaceWidth, kSurfaceHeight) {}

void Screen::locate(int column, int row) {
  // Called for its range check alone, before either member changes, so a refused position leaves
  // the cursor where it was.
  index(column, row);
  cursorColumn_ = column;
  cursorRow_ = row;
}

void Screen::setColour(int colour) {
  textColour(colour);
  colour_ = colour;
}

void Screen::print(std::string_view original, bool lineEnd) {
  // The operation takes the cursor and colour before printing moves anything. The loop below reads
  // the text through a view into `op`, so `op` may be moved away only after the loop.
  DrawOp op{.kind = DrawOp::Kind::Print, .x1 = cursorColumn_, .y1 = cursorRow_, .colour = colour_,
            .text = withControlBytesBlank(original), .lineEnd = lineEnd};
  const std::string_view characters = op.text;
  for (std::size_t pos = 0; pos < characters.size();) {
    const std::size_t length = sjis::charLength(characters, pos);
    putCharacter(characters.substr(pos, length));
    pos += length;
  }
  // A pending wrap is absorbed here: with the cursor at column 80 of row 5, a line end goes to
  // column 0 of row 6, not row 7.
  if (lineEnd) {
    cursorColumn_ = 0;
    cursorRow_ = std::min(cursorRow_ + 1, kRows - 1);
  }
  // The exchange also empties `printed_`, so the next print starts its own band.
  record(std::move(op), std::exchange(printed_, TextRows{}));
}

bool placeCharacter(int& column, int& row, int width) {
  // At column 79 a width of 1 fits (80 <= 80) and leaves the cursor at 80; a width of 2 gives 81
  // and wraps, leaving column 79 untouched.
  if (column + width <= kColumns) return true;
  if (row == kRows - 1) {
    // Moving past the edge makes later characters drop too. Otherwise a half-width character after
    // a dropped full-width one could still land in column 79.
    column = kColumns;
    return false;
  }
  column = 0;
  ++row;
  return true;
}

void Screen::putCharacter(std::string_view character) {
  const int width = static_cast<int>(character.size());
  if (!placeCharacter(cursorColumn_, cursorRow_, width)) return;
  printed_ = printed_.empty() ? TextRows{cursorRow_, cursorRow_}
                              : TextRows{std::min(printed_.first, cursorRow_), std::max(printed_.last, cursorRow_)};
  // This must run before the cells are overwritten, since it reads what they held. A full-width
  // character put at column 5 over pairs at 4-5 and 6-7 blanks columns 4 and 7.
  for (int half = 0; half < width; ++half) release(cursorColumn_ + half, cursorRow_);
  const int at = index(cursorColumn_, cursorRow_);
  // A lone lead byte is stored as a blank because `rowUtf8` joins the cells' bytes, where it would
  // pair up with the next cell's byte.
  const bool loneLead = width == 1 && sjis::isLeadByte(static_cast<unsigned char>(character[0]));
  // The cell is rewritten in place: a print is most of drawing a screen.
  rowsWritten_[static_cast<std::size_t>(cursorRow_)] = true;
  Cell& cell = cells_[at];
  cell.text.assign(loneLead ? std::string_view(" ") : character);
  cell.colour = colour_;
  cell.trail = false;
  glyphs_[at] = glyphOf(font_, character);
  if (width == 2) {
    Cell& trail = cells_[at + 1];
    trail.text.clear();
    trail.colour = colour_;
    trail.trail = true;
    glyphs_[at + 1] = nullptr;
  }
  cursorColumn_ += width;
}

void Screen::release(int column, int row) {
  const Cell& target = cells_[index(column, row)];
  if (target.trail)
    blank(column - 1, row);
  else if (target.text.size() == 2 && column + 1 < kColumns)
    blank(column + 1, row);
}

// The cell keeps its colour. The row is the one being printed on, so the print's band already
// covers this change.
void Screen::blank(int column, int row) {
  const int at = index(column, row);
  rowsWritten_[static_cast<std::size_t>(row)] = true;
  cells_[at].text.assign(1, ' ');
  cells_[at].trail = false;
  glyphs_[at] = nullptr;
}

void Screen::line(int x1, int y1, int x2, int y2, int colour) {
  raster::line(graphics_, {x1, y1}, {x2, y2}, graphicsColour(colour));
  record({.kind = DrawOp::Kind::Line, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour});
}

void Screen::box(int x1, int y1, int x2, int y2, int colour) {
  raster::outlineRect(graphics_, {x1, y1}, {x2, y2}, graphicsColour(colour));
  record({.kind = DrawOp::Kind::Box, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour});
}

void Screen::filledBox(int x1, int y1, int x2, int y2, int colour) {
  raster::fillRect(graphics_, {x1, y1}, {x2, y2}, graphicsColour(colour));
  record({.kind = DrawOp::Kind::FilledBox, .x1 = x1, .y1 = y1, .x2 = x2, .y2 = y2, .colour = colour});
}

void Screen::filledPolygon(std::span<const Point> points, int colour) {
  raster::fillPolygon(graphics_, points, graphicsColour(colour));
  // The points are copied because the span does not own them and the log outlives the call.
  record({.kind = DrawOp::Kind::Polygon, .colour = colour, .points = {points.begin(), points.end()}});
}

void Screen::point(int x, int y, int colour) {
  raster::plot(graphics_, x, y, graphicsColour(colour));
  record({.kind = DrawOp::Kind::Point, .x1 = x, .y1 = y, .colour = colour});
}

void Screen::graphicText(int x, int y, std::string_view original, int colour, int hmag, int vmag) {
  // Colour and magnification are checked before any pixel is drawn or anything is logged.
  const Rgb rgb = graphicsColour(colour);
  if (hmag < 1 || vmag < 1 || hmag > kMaxMagnification || vmag > kMaxMagnification) raise(error::kInvalidArgument);
  DrawOp op{.kind = DrawOp::Kind::GraphicText, .x1 = x, .y1 = y, .colour = colour, .hmag = hmag, .vmag = vmag,
            .text = withControlBytesBlank(original)};
  const std::string_view text = op.text;
  long long pen = x;
  for (std::size_t pos = 0; pos < text.size() && pen < kSurfaceWidth;) {
    const std::size_t length = sjis::charLength(text, pos);
    if (const Glyph* glyph = glyphOf(font_, text.substr(pos, length)))
      raster::glyph(graphics_, *glyph, static_cast<int>(pen), y, static_cast<int>(length), rgb, hmag, vmag);
    // The advance counts bytes: a full-width character at `hmag` 2 moves the pen 8 * 2 * 2 = 32
    // pixels. Characters without a glyph advance it too.
    pen += static_cast<long long>(kCellWidth) * hmag * static_cast<long long>(length);
    pos += length;
  }
  record(std::move(op));
}

void Screen::drawImage(const Image& image, int left, int top, int width, int height, std::string_view name) {
  drawImage(PixelSource{image.width(), image.height(), [&image](int x, int y) { return image.at(x, y); }}, left, top,
            width, height, name);
}

void Screen::drawImage(const PixelSource& source, int left, int top, int width, int height, std::string_view name) {
  raster::stretch(graphics_, source, left, top, width, height);
  record({.kind = DrawOp::Kind::Picture, .x1 = left, .y1 = top, .x2 = width, .y2 = height, .text = std::string(name)});
}

void Screen::clear() {
  for (int row = 0; row < kRows; ++row) {
    bool& written = rowsWritten_[static_cast<std::size_t>(row)];
    if (!written) continue;
    const auto first = static_cast<std::ptrdiff_t>(row * kColumns);
    std::fill_n(cells_.begin() + first, kColumns, Cell{});
    std::fill_n(glyphs_.begin() + first, kColumns, nullptr);
    written = false;
  }
  // Black is zero bytes. Written as bytes, a clear costs the same in every build; a loop over the pixels is left
  // unoptimised in the sanitizer build, where it was the larger part of drawing a screen.
  std::vector<Rgb>& pixels = graphics_.pixels();
  std::memset(pixels.data(), 0, pixels.size() * sizeof(Rgb));
  cursorColumn_ = 0;
  cursorRow_ = 0;
  log_.clear();
  // Not `record`, which would put an entry into the log just emptied.
  changed(kAllRows);
}

// The result is one band enclosing the changed rows: if only rows 2 and 9 changed, it runs from 2
// to 9.
TextRows Screen::changedSince(unsigned long generation) const {
  if (generation > generation_) return kAllRows;
  TextRows rows;
  for (int row = 0; row < kRows; ++row) {
    if (rowGenerations_[static_cast<std::size_t>(row)] <= generation) continue;
    if (rows.empty()) rows.first = row;
    rows.last = row;
  }
  return rows;
}

const Image& Screen::composed() const {
  if (composedGeneration_ == generation_) return composed_;
  // Only the rows changed since the last composition are composed again.
  if (composed_.width() == 0) composed_ = graphics_;
  // `composedGeneration_` starts at ~0, later than any real generation, so the first composition
  // covers all rows.
  const TextRows rows = changedSince(composedGeneration_);
  const auto from = static_cast<std::ptrdiff_t>(rows.first) * kCellHeight * kSurfaceWidth;
  const auto to = static_cast<std::ptrdiff_t>(rows.last + 1) * kCellHeight * kSurfaceWidth;
  // Copying the graphics rows first wipes the old glyph ink, so overwritten characters vanish.
  // `last` is inclusive, hence the + 1 above: rows 2 to 3 are pixel rows 36 to 71.
  std::copy(graphics_.pixels().begin() + from, graphics_.pixels().begin() + to, composed_.pixels().begin() + from);
  for (int row = rows.first; row <= rows.last; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      const int at = row * kColumns + column;
      // Blanked cells and the second halves of full-width characters have no glyph; the first half
      // draws both columns, its two-byte text giving the width.
      if (glyphs_[at] == nullptr) continue;
      raster::glyph(composed_, *glyphs_[at], column * kCellWidth, row * kCellHeight,
                    static_cast<int>(cells_[at].text.size()), textColour(cells_[at].colour));
    }
  }
  composedGeneration_ = generation_;
  return composed_;
}

const Cell& Screen::cell(int column, int row) const { return cells_[index(column, row)]; }

std::string Screen::rowUtf8(int row) const {
  std::string bytes;
  for (int column = 0; column < kColumns; ++column) bytes += cells_[index(column, row)].text;
  // For a row of blanks the search gives `npos`, and `npos` + 1 wraps to 0, so the whole string is
  // erased.
  bytes.erase(bytes.find_last_not_of(' ') + 1);
  return sjis::toUtf8(bytes);
}

void Screen::record(DrawOp op, TextRows rows) {
  // A screen that is redrawn for hours without being cleared must not grow
  // the log without end; tests look at far fewer operations than this.
  if (log_.size() >= kMaxLoggedOps) log_.erase(log_.begin(), log_.begin() + kMaxLoggedOps / 2);
  log_.push_back(std::move(op));
  changed(rows);
}

void Screen::changed(TextRows rows) {
  // The count rises before the rows are stamped, so a caller holding the previous value sees them
  // as changed. The callback comes last and finds the stamps complete.
  ++generation_;
  for (int row = rows.first; row <= rows.last; ++row) rowGenerations_[static_cast<std::size_t>(row)] = generation_;
  if (onChange_) onChange_();
}

}  // namespace tarno::platform

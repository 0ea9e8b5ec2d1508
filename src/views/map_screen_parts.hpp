/// The stages of the map screen, shared by its source files: what a call
/// works out once, and the drawing of one cell and of the texts after the grid.
#pragma once

#include "data/tables.hpp"
#include "platform/screen.hpp"
#include "views/map_screen.hpp"

namespace tarno::views::map {

/// Values a call works out at entry and every stage reads.
struct Frame {
  MapCall call;
  bool testPlay = false;
  /// The lasting-map value the stages test: 99 throughout test play.
  int lasting = 0;
  int floor = 0;
  int level = 0;
  /// The light kind that decides whether hidden-door and one-way marks show.
  int lightNature = 0;
};

/// The top-left pixel of cell (x, y); row 0 is the grid's bottom row.
inline int originX(int x) { return x * 16; }
inline int originY(int y) { return (21 - y) * 18; }

/// Whether the party has stood on (x, y) of `floor`; never for a floor outside 1-30.
bool explored(const data::Tables& t, int floor, int x, int y);

/// The white dot of an explored cell.
void drawDot(platform::Screen& screen, int x, int y);
/// Whether a dark zone stays blank because no light of the party sees into it.
bool blankedDarkZone(const data::Tables& t, const Frame& frame, int x, int y);
/// The four sides of cell (x, y), west, east, south, north.
void drawSides(platform::Screen& screen, const data::Tables& t, const Frame& frame, int x, int y);
/// The letter of an event code for the call, or 0 for none.
char eventLetter(const Frame& frame, int code);
/// The letters of both settings of cell (x, y).
void drawLetters(platform::Screen& screen, const data::Tables& t, const Frame& frame, int x, int y);

/// A number as the text grid prints a plain one: sign or blank, digits, blank.
std::string plainNumber(int value);
/// The legend of the letters, from text column 57.
void printLegend(platform::Screen& screen, const data::Tables& t, const Frame& frame);
/// Floor, position and facing in words, from text column `column` and row `row`.
void printPosition(platform::Screen& screen, const data::Tables& t, int column, int row);
/// The party's filled triangle in the middle of its cell, pointing its way.
void drawPartyMarker(platform::Screen& screen, const data::Tables& t);
/// The five lasting effects on text row `row`, four blanks for each not in force.
void printEffects(platform::Screen& screen, const data::Tables& t, int row);

}  // namespace tarno::views::map

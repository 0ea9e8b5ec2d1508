/// `tarno-fixture`'s changes to single floors: `--event F,X,Y,S,CODE[,P1,P2,P3,P4]`
/// sets the event and parameters of setting S of square (X, Y) on floor F
/// (code 0 clears it), keeping the square's walls and room mark; `--text
/// F,ROW,TEXT` sets floor text ROW (0-9) of floor F, a UTF-8 text stored as
/// CP932 and padded with blanks to 28 bytes.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/tables.hpp"

namespace tarno::tools {

struct SquareEvent {
  int floor = 1;
  int x = 0;
  int y = 0;
  int setting = 0;
  int code = 0;
  std::array<int, 4> parameters{};
};

struct FloorTextLine {
  int floor = 1;
  int row = 0;
  std::string cp932;  ///< 28 bytes
};

/// Parse the option values; UsageError for a field out of range, a missing
/// or extra field, or a text with a character CP932 lacks or of more than 28
/// bytes.
SquareEvent parseSquareEvent(std::string_view value);
FloorTextLine parseFloorText(std::string_view value);

/// Apply to the current floor (the one about to be written).
void applySquareEvent(data::Tables& t, const SquareEvent& e);
void applyFloorText(data::Tables& t, const FloorTextLine& text);

}  // namespace tarno::tools

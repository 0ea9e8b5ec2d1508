/// The choice of the member who receives a gift of gold or of items, drawn
/// over the sheet: places 1-4 in a left column and 5-8 in a right one, each
/// open place with a button, and a back button each gift places itself.
#pragma once

#include <string>
#include <vector>

#include "core/context.hpp"
#include "ui/waits.hpp"

namespace tarno::character {

/// One place of the party in the choice.
struct ReceiverLine {
  bool open;          ///< it may receive: a button and text colour 6, else colour 2
  std::string count;  ///< printed right of the name (column 32 of its half); empty for none
};

/// Draws the choice (`lines[p - 1]` for place p) and waits: returns an open
/// place, or 0 for back. Keys and clicks that name no open place are ignored.
int chooseReceiver(Context& ctx, const ui::ClickArea& back, const std::vector<ReceiverLine>& lines);

}  // namespace tarno::character

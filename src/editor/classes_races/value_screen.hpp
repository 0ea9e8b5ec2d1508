/// The class editor's full screens of value boxes, each described once:
/// where its boxes stand, what it prints, which keys choose a box and how
/// the chosen box is stored. One function runs any of them.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/context.hpp"
#include "data/tables.hpp"
#include "platform/screen.hpp"

namespace tarno::editor::classes_races {

/// A text printed at a text cell in a text colour (CP932 or UTF-8 as the
/// description says).
struct PlacedText {
  int column;
  int row;
  std::string text;  ///< CP932
  int colour;
};

struct ValueScreen {
  int boxLeft = 232;
  int boxRight = 480;
  int top = 49;  ///< the first box; the boxes stand 36 apart, 30 high
  int count;
  /// The screen's fixed texts: its question and the labels of its boxes.
  std::vector<PlacedText> texts;
  /// What the class holds now and the recommendation, in colour 6.
  std::function<std::vector<PlacedText>(const data::Tables&, int cls)> now;
  /// The box (0 first) a key chooses, or none.
  std::function<std::optional<int>(const std::string&)> byKey;
  /// Stores the chosen box (0 first) for the class.
  std::function<void(data::Tables&, int cls, int box)> store;
};

/// The screen cleared, the boxes and texts drawn, then the wait for a box
/// and its store.
void runValueScreen(Context& ctx, int cls, const ValueScreen& screen);

/// Texts at `column`, the first at `firstRow`, each two rows below the last
/// (UTF-8 in, CP932 out).
std::vector<PlacedText> everyOtherRow(int column, int firstRow, const std::vector<const char*>& texts, int colour);

/// A key read by its numeric value (a non-digit is 0), taken up to `most`.
std::function<std::optional<int>(const std::string&)> valueUpTo(int most);

/// The class's name at (15, 20) in colour 6, then the question at (30, 20)
/// in colour 7, on a cleared prompt area.
void classQuestion(platform::Screen& screen, const std::string& name, const std::string& question);

}  // namespace tarno::editor::classes_races

// The floor-event mode over the map editor's rig: one square filled in both
// settings, edited by a script from the mode's entry, and read back as its
// eight layers.
#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/numbers.hpp"
#include "map_rig.hpp"

namespace tarno::editor::map::test {

using platform::Script;
using Layers = std::array<int, 8>;

/// The square the tests edit, with walls, a room mark and a monster with
/// three prizes in setting 1, and a warp's low digits in setting 2.
constexpr int kX = 0, kY = 1;
constexpr Layers kFilled{410, 101, 202, 301, 9, 500, 600, 700};

struct EventRig : MapRig {
  explicit EventRig(Script script, int floors = 3, int editFloor = 2, int setting = 0) : MapRig(std::move(script), floors) {
    state().editFloor = editFloor;
    state().editSetting = setting;
    state().cursorX = kX;
    state().cursorY = kY;
    setLayers(kFilled);
  }
  void setLayers(const Layers& l) {
    for (int i = 0; i < 8; ++i) tables->FloorMap(kX, kY, i) = l[std::size_t(i)];
  }
  Layers layers() {
    Layers l{};
    for (int i = 0; i < 8; ++i) l[std::size_t(i)] = num::whole(tables->FloorMap(kX, kY, i));
    return l;
  }
  /// The mode entered, the script played; where the driver was left.
  void play() { runMap(MapStep::EventMode); }
  /// Whether `text` stands at (column, row), followed by a blank or nothing.
  bool shows(int column, int row, const std::string& text) {
    const std::string line = at(column, row);
    return line.rfind(text, 0) == 0 && (line.size() == text.size() || line[text.size()] == ' ');
  }
  bool hasGraphic(const std::string& line) {
    const std::vector<std::string> g = graphicTexts();
    return std::find(g.begin(), g.end(), line) != g.end();
  }
};

/// Layer values of setting 1 after an edit: the event layer, then the low
/// two digits of layers 1-3 with the hundreds given.
inline Layers firstSetting(int event, int p1, int p2, int p3) {
  return {event, 100 * p1 + 1, 100 * p2 + 2, 100 * p3 + 1, 9, 500, 600, 700};
}

/// One edit of the square: the input from the mode's entry, and its eight
/// layers afterwards.
struct LayerCase {
  const char* what;
  Script input;
  Layers after;
  int floors = 3;
  int editFloor = 2;
  int setting = 0;
};

inline void expectEach(const std::vector<LayerCase>& cases) {
  for (const LayerCase& c : cases) {
    EventRig r(c.input, c.floors, c.editFloor, c.setting);
    r.play();
    EXPECT_EQ(r.layers(), c.after) << c.what;
  }
}

/// A text a screen of the mode shows: the input from the mode's entry, and
/// where the text stands (followed by a blank or nothing).
struct ShownCase {
  Script input;
  int column, row;
  std::string text;
};

inline void expectShown(const std::vector<ShownCase>& cases) {
  for (const ShownCase& c : cases) {
    EventRig r(c.input);
    r.play();
    EXPECT_TRUE(r.shows(c.column, c.row, c.text)) << c.text << " | " << r.at(c.column, c.row);
  }
}

}  // namespace tarno::editor::map::test

/// The cells the damaged-value sweep sets, one at a time, and the values it
/// sets them to: numbers no screen stores, which a hand-edited or damaged
/// file may still hold.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "routes.hpp"

namespace tarno::test::sweep {

/// Negative values of every width a digit group may meet, and one too large
/// for any of them.
inline constexpr std::array<int, 8> kDamagedValues{-1, -5, -55, -55555, 939999, -10, -1000, -10005};

/// Every cell swept: all of the scenario's settings, and of every other
/// table the editors show, the rows the routes open.
const std::vector<CellBlock>& sweptCells();

/// The ability modifier tables' cells that the races and abilities route
/// opens: each ability's tables at the score its screen is opened at (luck
/// at 3, the others at 1).
std::vector<CellBlock> openedModifierCells();

/// One cell of a table.
struct Cell {
  const char* table;
  int row;
  int column = -1;  ///< none for a table of one subscript

  /// As the fixture tool's --set names it: "MonsterTable,0,20".
  std::string name() const;
};

/// The cells of `block`.
std::vector<Cell> cellsOf(const CellBlock& block);

/// Every swept cell.
std::vector<Cell> allSweptCells();

/// Whether `route` reads `cell`: one of its blocks holds it, or it names no
/// block.
bool reads(const Route& route, const Cell& cell);

/// The fixture tool's options that set each of `cells` to `value`.
std::string damageOptions(const std::vector<Cell>& cells, int value);

/// A share of the sweep that runs as one test case: some cells, each set in
/// turn to `value`.
struct Shard {
  std::vector<Cell> cells;
  int value;
  std::string name;  ///< the test case's name: the first and last cell, and the value
};

/// The cells some route of `routes` reads, in the order of `sweptCells`,
/// cut into shards of about `runsPerShard` runs of a route each (a cell runs
/// every route that reads it), for every value.
std::vector<Shard> shards(const std::vector<Route>& routes, int runsPerShard);

}  // namespace tarno::test::sweep

#include "damaged_cells.hpp"

#include <algorithm>
#include <string_view>

namespace tarno::test::sweep {

namespace {

/// "2_5" for ItemTable (2, 5): the subscripts in a test case's name.
std::string subscriptsOf(const Cell& cell) {
  std::string subscripts = std::to_string(cell.row);
  if (cell.column >= 0) subscripts += "_" + std::to_string(cell.column);
  return subscripts;
}

bool within(int i, Span span) { return i >= span.first && i <= span.last; }

std::string valueName(int value) { return value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value); }

}  // namespace

const std::vector<CellBlock>& sweptCells() {
  // Monster 1, item 2 and the first spell of each school are the ones the
  // routes open; the first class, race, chest trap, treasure rank and floor
  // stand first on their screens. Cell 0 of the settings is the file's key,
  // which the writer computes.
  static const std::vector<CellBlock> blocks{
      {"SystemSettings", {1, 99}},
      {"ClassTable", {0, 0}, {0, 22}},
      {"RaceTable", {0, 0}, {0, 12}},
      {"MonsterTable", {0, 0}, {0, 36}},
      {"ItemTable", {2, 2}, {0, 36}},
      {"ItemTable", {0, 0}, {26, 26}},  // monster 1's encounter frequency
      {"ShopStockInitial", {0, 0}},      // the map shown while walking
      {"ShopStockInitial", {2, 2}},
      {"SpellTable", {1, 1}, {0, 5}},
      {"SpellTable", {41, 41}, {0, 5}},
      {"ChestTrapTable", {0, 0}, {0, 1}},
      {"TreasureRankTable", {0, 0}, {0, 15}},
      {"FloorEncounterTable", {0, 0}, {0, 6}},
  };
  return blocks;
}

std::string Cell::name() const {
  std::string name = std::string(table) + "," + std::to_string(row);
  if (column >= 0) name += "," + std::to_string(column);
  return name;
}

std::vector<Cell> cellsOf(const CellBlock& block) {
  std::vector<Cell> cells;
  for (int row = block.rows.first; row <= block.rows.last; ++row) {
    if (block.columns.first < 0) {
      cells.push_back({block.table, row});
      continue;
    }
    for (int column = block.columns.first; column <= block.columns.last; ++column) {
      cells.push_back({block.table, row, column});
    }
  }
  return cells;
}

std::vector<Cell> allSweptCells() {
  std::vector<Cell> all;
  for (const CellBlock& block : sweptCells()) {
    for (const Cell& cell : cellsOf(block)) all.push_back(cell);
  }
  return all;
}

bool reads(const Route& route, const Cell& cell) {
  if (route.reads.empty()) return true;
  return std::any_of(route.reads.begin(), route.reads.end(), [&](const CellBlock& block) {
    return std::string_view(block.table) == cell.table && within(cell.row, block.rows) &&
           (block.columns.first < 0 || within(cell.column, block.columns));
  });
}

std::string damageOptions(const std::vector<Cell>& cells, int value) {
  std::string options;
  for (const Cell& cell : cells) options += " --set " + cell.name() + "=" + std::to_string(value);
  return options;
}

std::vector<Shard> shards(int cellsPerShard) {
  std::vector<Shard> all;
  for (const CellBlock& block : sweptCells()) {
    const std::vector<Cell> cells = cellsOf(block);
    for (std::size_t first = 0; first < cells.size(); first += static_cast<std::size_t>(cellsPerShard)) {
      const std::size_t end = std::min(cells.size(), first + static_cast<std::size_t>(cellsPerShard));
      const std::vector<Cell> part(cells.begin() + static_cast<std::ptrdiff_t>(first),
                                   cells.begin() + static_cast<std::ptrdiff_t>(end));
      std::string name = std::string(block.table) + "_" + subscriptsOf(part.front());
      if (part.size() > 1) name += "_to_" + subscriptsOf(part.back());
      for (const int value : kDamagedValues) all.push_back({part, value, name + "_" + valueName(value)});
    }
  }
  return all;
}

}  // namespace tarno::test::sweep

#include "damaged_cells.hpp"

#include <algorithm>
#include <string_view>

#include "data/fields/ability_modifiers.hpp"

namespace tarno::test::sweep {

namespace {

/// "ItemTable_2_5" for ItemTable (2, 5): a cell in a test case's name.
std::string nameOf(const Cell& cell) {
  std::string name = cell.name();
  std::replace(name.begin(), name.end(), ',', '_');
  return name;
}

bool within(int i, Span span) { return i >= span.first && i <= span.last; }

bool holds(const CellBlock& block, const Cell& cell) {
  return std::string_view(block.table) == cell.table && within(cell.row, block.rows) &&
         (block.columns.first < 0 || within(cell.column, block.columns));
}

std::string valueName(int value) { return value < 0 ? "Minus" + std::to_string(-value) : std::to_string(value); }

}  // namespace

const std::vector<CellBlock>& sweptCells() {
  // The rows the routes open: classes 1-3 (the members' classes, and the
  // spell items of classes 2 and 3), race 1, monsters 1 and 2 (the sheet and
  // the one after it), items 2 and 3 likewise, with the monsters' encounter
  // frequencies the item table keeps, the first spell of each school, the
  // trap kinds the treasure route adopts (1, 2, 7 and 9), ranks 1 and 16,
  // floor 1, and the modifier tables at the scores opened. Cell 0 of the
  // settings is the file's key, which the writer computes.
  static const std::vector<CellBlock> blocks = [] {
    std::vector<CellBlock> all{
        {"SystemSettings", {1, 99}},
        {"ClassTable", {0, 2}, {0, 22}},
        {"RaceTable", {0, 0}, {0, 12}},
        {"MonsterTable", {0, 1}, {0, 36}},
        {"ItemTable", {2, 3}, {0, 36}},
        {"ItemTable", {0, 1}, {26, 26}},  // monsters 1 and 2's encounter frequency
        {"ShopStockInitial", {0, 0}},      // the map shown while walking
        {"ShopStockInitial", {2, 3}},
        {"SpellTable", {1, 1}, {0, 5}},
        {"SpellTable", {41, 41}, {0, 5}},
        {"ChestTrapTable", {0, 1}, {0, 1}},
        {"ChestTrapTable", {6, 6}, {0, 1}},
        {"ChestTrapTable", {8, 8}, {0, 1}},
        {"TreasureRankTable", {0, 0}, {0, 15}},
        {"TreasureRankTable", {15, 15}, {0, 15}},
        {"FloorEncounterTable", {0, 0}, {0, 6}},
    };
    // Those modifier cells that the monster and item rows above leave out.
    for (const CellBlock& modifier : openedModifierCells()) {
      const Cell cell{modifier.table, modifier.rows.first, modifier.columns.first};
      if (std::none_of(all.begin(), all.end(), [&](const CellBlock& b) { return holds(b, cell); })) all.push_back(modifier);
    }
    return all;
  }();
  return blocks;
}

std::vector<CellBlock> openedModifierCells() {
  namespace modifiers = data::modifiers;
  constexpr int kLuck = 7;
  std::vector<CellBlock> cells;
  for (const modifiers::Table& table : modifiers::kAllTables) {
    const int row = modifiers::row(table, table.ability == kLuck ? 3 : 1);
    const bool inItems = table.column == modifiers::Column::Item30;
    const int column = inItems                                            ? modifiers::kItemColumn30
                       : table.column == modifiers::Column::Monster29 ? modifiers::kMonsterColumn29
                                                                      : modifiers::kMonsterColumn30;
    cells.push_back({inItems ? "ItemTable" : "MonsterTable", {row, row}, {column, column}});
  }
  return cells;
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
  return std::any_of(route.reads.begin(), route.reads.end(), [&](const CellBlock& block) { return holds(block, cell); });
}

std::string damageOptions(const std::vector<Cell>& cells, int value) {
  std::string options;
  for (const Cell& cell : cells) options += " --set " + cell.name() + "=" + std::to_string(value);
  return options;
}

std::vector<Shard> shards(const std::vector<Route>& routes, int runsPerShard) {
  std::vector<std::vector<Cell>> parts(1);
  int runs = 0;
  for (const Cell& cell : allSweptCells()) {
    const auto readers =
        static_cast<int>(std::count_if(routes.begin(), routes.end(), [&](const Route& r) { return reads(r, cell); }));
    if (readers == 0) continue;
    if (runs > 0 && runs + readers > runsPerShard) {
      parts.emplace_back();
      runs = 0;
    }
    parts.back().push_back(cell);
    runs += readers;
  }
  std::vector<Shard> all;
  for (const std::vector<Cell>& part : parts) {
    if (part.empty()) continue;
    std::string name = nameOf(part.front());
    if (part.size() > 1) name += "_to_" + nameOf(part.back());
    for (const int value : kDamagedValues) all.push_back({part, value, name + "_" + valueName(value)});
  }
  return all;
}

}  // namespace tarno::test::sweep

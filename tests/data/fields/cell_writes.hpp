// Checks for the field writers: a writer changes the one cell it names, and
// in it only its own digits.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/tables.hpp"

namespace tarno::data::testing {

/// Fills `table` with `fill`, puts `before` into (row, field), runs `write`,
/// and expects (row, field) to hold `after` and every other cell of the
/// table to be unchanged.
template <class Table>
void expectOnlyCellWritten(Table Tables::*table, int row, int field, double fill, double before, double after,
                           const std::function<void(Tables&)>& write) {
  auto t = std::make_unique<Tables>();
  Table& cells = (*t).*table;
  cells.fill(fill);
  cells(row, field) = before;
  auto expected = std::make_unique<Table>(cells);
  (*expected)(row, field) = after;
  write(*t);
  EXPECT_EQ(double(cells(row, field)), after);
  EXPECT_TRUE(cells == *expected) << "a cell other than (" << row << ", " << field << ") changed";
}

}  // namespace tarno::data::testing

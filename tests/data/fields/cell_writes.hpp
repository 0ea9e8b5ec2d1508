// Checks for the field accessors: a reader decodes its own digits of one
// cell, and a writer changes the one cell it names, and in it only its own
// digits.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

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

/// One writer of a row: the field it changes, that cell before and after.
struct CellWrite {
  const char* what;
  int field;
  double before;
  double after;
  std::function<void(Tables&)> write;
};

/// `expectOnlyCellWritten` for each writer of `row`.
template <class Table>
void expectOnlyCellsWritten(Table Tables::*table, int row, double fill, const std::vector<CellWrite>& writes) {
  for (const CellWrite& w : writes) {
    SCOPED_TRACE(w.what);
    expectOnlyCellWritten(table, row, w.field, fill, w.before, w.after, w.write);
  }
}

/// One reader of a row: the field it decodes, a stored value and what it reads as.
struct CellRead {
  const char* what;
  int field;
  double value;
  std::function<int(const Tables&)> read;
  int expected;
};

/// Stores each case's value into (row, field) of `table` in `t` and expects
/// its reader to give the expected value.
template <class Table>
void expectCellsRead(Tables& t, Table Tables::*table, int row, const std::vector<CellRead>& reads) {
  for (const CellRead& r : reads) {
    (t.*table)(row, r.field) = r.value;
    EXPECT_EQ(r.read(t), r.expected) << r.what;
  }
}

}  // namespace tarno::data::testing

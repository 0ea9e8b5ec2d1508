/// A fixture over one scenario's tables, all zero, for the tests of rules
/// that set only the cells a case reads.
#pragma once

#include <memory>

#include <gtest/gtest.h>

#include "data/tables.hpp"

namespace tarno::test {

struct FreshTables : testing::Test {
  /// All zero again, for the next case of a table; `t` stays valid.
  void renew() {
    std::destroy_at(tables.get());
    std::construct_at(tables.get());
  }

  /// On the heap: the tables are too large for the stack.
  std::unique_ptr<data::Tables> tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
};

}  // namespace tarno::test

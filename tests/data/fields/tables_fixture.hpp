// The fixture of the field tests: one zeroed `Tables`, on the heap because it
// is large.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "data/tables.hpp"

namespace tarno::data::testing {

class TablesTest : public ::testing::Test {
 protected:
  std::unique_ptr<Tables> tables = std::make_unique<Tables>();
  Tables& t = *tables;
};

}  // namespace tarno::data::testing

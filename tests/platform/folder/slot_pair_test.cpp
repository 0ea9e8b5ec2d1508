#include "platform/folder/slot_pair.hpp"

#include <gtest/gtest.h>

namespace tarno::platform {
namespace {

struct PairCase {
  const char* a;
  const char* b;
  bool pair;
};

TEST(SlotPair, IsOneSlotsSystemAndUserFile) {
  const PairCase cases[] = {
      {"1-S2.DAT", "1-C2.DAT", true},   {"1-C2.DAT", "1-S2.DAT", true},  {"z-s2.dat", "Z-C2.DAT", true},
      {"-S2.DAT", "-C2.DAT", true},     {"1-S2.DAT", "2-C2.DAT", false}, {"1-S2.DAT", "1-S2.DAT", false},
      {"A.DAT", "B.DAT", false},        {"1-S.DAT", "1-C.DAT", false},   {"0-S2.DAT", "0-C2.DAT", false},
      {"1-S2.DAT", "-C2.DAT", false},   {"11-S2.DAT", "11-C2.DAT", false}, {"1-S2.DATX", "1-C2.DAT", false},
      {"../1-S2.DAT", "1-C2.DAT", false}, {"", "", false},
  };
  for (const PairCase& c : cases) EXPECT_EQ(slotPair(c.a, c.b), c.pair) << c.a << ' ' << c.b;
}

TEST(SlotPair, KnowsOneFileOfAPair) {
  for (const char* name : {"1-S2.DAT", "z-c2.dat", "-S2.DAT"}) EXPECT_TRUE(slotPairFile(name)) << name;
  for (const char* name : {"A.DAT", "1-S.DAT", "0-S2.DAT", "11-C2.DAT", "1-X2.DAT", ""}) {
    EXPECT_FALSE(slotPairFile(name)) << name;
  }
}

}  // namespace
}  // namespace tarno::platform

/*
 * Checks how file names map to save slots, using tables of literal names that pass or fail. Two
 * names are judged together as a pair, one name is turned into its slot character and back, and a
 * wider test takes in further files of a slot.
 */
#include "platform/folder/slot_pair.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

namespace tarno::platform {
namespace {

struct PairCase {
  const char* a;
  const char* b;
  bool pair;
};

TEST(SlotPair, IsOneSlotsSystemAndUserFile) {
  // Order and letter case do not matter, but a name paired with itself fails, and so does a slot
  // paired with the slot that has no character.
  const PairCase cases[] = {
      {"1-S2.DAT", "1-C2.DAT", true},   {"1-C2.DAT", "1-S2.DAT", true},  {"z-s2.dat", "Z-C2.DAT", true},
      {"-S2.DAT", "-C2.DAT", true},     {"1-S2.DAT", "2-C2.DAT", false}, {"1-S2.DAT", "1-S2.DAT", false},
      {"A.DAT", "B.DAT", false},        {"1-S.DAT", "1-C.DAT", false},   {"0-S2.DAT", "0-C2.DAT", false},
      {"1-S2.DAT", "-C2.DAT", false},   {"11-S2.DAT", "11-C2.DAT", false}, {"1-S2.DATX", "1-C2.DAT", false},
      {"../1-S2.DAT", "1-C2.DAT", false}, {"", "", false},
  };
  for (const PairCase& c : cases) EXPECT_EQ(slotPair(c.a, c.b), c.pair) << c.a << ' ' << c.b;
}

TEST(SlotPair, KnowsTheSlotOfOneFileOfAPair) {
  // A lower-case slot comes back in upper case, and a name that starts at the dash has slot '\0'.
  const std::pair<const char*, char> files[] = {{"1-S2.DAT", '1'}, {"z-c2.dat", 'Z'}, {"-S2.DAT", '\0'}};
  for (const auto& [name, slot] : files) EXPECT_EQ(slotOf(name), slot) << name;
  for (const char* name : {"A.DAT", "1-S.DAT", "0-S2.DAT", "11-C2.DAT", "1-X2.DAT", ""}) {
    EXPECT_FALSE(slotOf(name)) << name;
  }
  // The array comparison also fixes the order: the S2 file first, then C2.
  EXPECT_EQ(pairOf('1'), (std::array<std::string, 2>{"1-S2.DAT", "1-C2.DAT"}));
  EXPECT_EQ(pairOf('\0'), (std::array<std::string, 2>{"-S2.DAT", "-C2.DAT"}));
}

TEST(SlotPair, KnowsEveryFileOfASlot) {
  // The digits before the final F or F2 fit hexadecimal 1 to 1E: A-FF2.DAT carries F (15) and
  // 1-1EF2.DAT carries 1E (30).
  for (const char* name : {"1-S2.DAT", "z-c2.dat", "-S2.DAT", "1-S.DAT", "Z-C.DAT", "1-1F2.DAT", "A-FF2.DAT",
                           "1-10F2.DAT", "1-1EF2.DAT", "-1EF.DAT", "b-af2.dat"}) {
    EXPECT_TRUE(slotFile(name)) << name;
  }
  // Just outside that range, 0, 1F (31) and 20 (32) are refused, as is 1-F2.DAT, which has no
  // number.
  for (const char* name : {"A.DAT", "0-S2.DAT", "11-C2.DAT", "1-X2.DAT", "1-0F2.DAT", "1-1FF2.DAT", "1-20F2.DAT",
                           "1-F2.DAT", "1-TITLE.BMP", "1-S2.DATX", "x1-S2.DAT", ""}) {
    EXPECT_FALSE(slotFile(name)) << name;
  }
}

}  // namespace
}  // namespace tarno::platform

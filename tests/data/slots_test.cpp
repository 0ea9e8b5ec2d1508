/*
 * Checks how a scenario slot turns into a character and file names, and how probing a folder finds
 * out what each slot holds. The slot's character starts its file names; probeSlotFormats looks for
 * such names through a FileSystem and writes one result per slot into SlotFormats. The probe tests
 * fill a temporary folder, run the probe and then read those results.
 */
#include "data/slots.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/error.hpp"
#include "core/error_of.hpp"
#include "data/tables.hpp"
#include "platform/files.hpp"
#include "support/another_user.hpp"
#include "support/held_folders.hpp"
#include "support/temp_folder.hpp"

namespace tarno::data {
namespace {

using test::errorOf;

TEST(SlotsTest, SlotCharactersRunFromDigitsToLettersToNone) {
  const struct {
    int slot;
    // Slots 0 to 8 take 1 to 9, slots 9 to 34 take the 26 letters, and slot 35 has the empty
    // string.
    const char* character;
  } cases[] = {{0, "1"}, {8, "9"}, {9, "A"}, {10, "B"}, {34, "Z"}, {35, ""}};
  for (const auto& c : cases) EXPECT_EQ(slotCharacter(c.slot), c.character);
  for (int slot = 0; slot < kSlotCount; ++slot) EXPECT_EQ(slotOfCharacter(slotCharacter(slot)), slot);

  for (const char* other : {"0", "a", "AB", "-"}) EXPECT_EQ(slotOfCharacter(other), std::nullopt) << other;
  EXPECT_EQ(errorOf([] { slotCharacter(36); }), error::kInvalidArgument);
  EXPECT_EQ(errorOf([] { slotCharacter(-1); }), error::kInvalidArgument);
}

TEST(SlotsTest, FileNames) {
  EXPECT_EQ(systemFileName("1", 2), "1-S2.DAT");
  EXPECT_EQ(systemFileName("1", 1), "1-S.DAT");
  EXPECT_EQ(systemFileName("", 2), "-S2.DAT");
  EXPECT_EQ(userFileName("B", 1), "B-C.DAT");
  EXPECT_EQ(userFileName("Z", 2), "Z-C2.DAT");
  // The floor is written in hexadecimal before the fixed F: 10 gives AF, 15 gives FF, 16 gives 10F
  // and 30 gives 1EF. Format 2 adds a 2 and format 1 adds nothing.
  EXPECT_EQ(floorFileName("", 10, 2), "-AF2.DAT");
  EXPECT_EQ(floorFileName("1", 30, 1), "1-1EF.DAT");
  EXPECT_EQ(floorFileName("C", 1, 2), "C-1F2.DAT");
  EXPECT_EQ(floorFileName("C", 15, 2), "C-FF2.DAT");
  EXPECT_EQ(floorFileName("C", 16, 2), "C-10F2.DAT");
  EXPECT_EQ(titlePictureName(""), "-TITLE.BMP");
  EXPECT_EQ(titlePictureName("7"), "7-TITLE.BMP");

  EXPECT_EQ(errorOf([] { floorFileName("1", 0, 2); }), error::kInvalidArgument);
  EXPECT_EQ(errorOf([] { floorFileName("1", 31, 2); }), error::kInvalidArgument);
  EXPECT_EQ(errorOf([] { systemFileName("1", 3); }), error::kInvalidArgument);
}

class ProbeTest : public ::testing::Test {
 protected:
  void put(const char* name) { std::ofstream(folder_.path() / name, std::ios::binary) << "x\r\n"; }

  // Declared before files_, which is built from its path, and so destroyed after it.
  test::TempFolder folder_;
  platform::FileSystem files_{::tarno::test::holdFolder(folder_.path())};
  std::unique_ptr<Tables> tables_ = std::make_unique<Tables>();
};

TEST_F(ProbeTest, OnlyTheSystemFileTellsASlotsFormat) {
  put("1-S2.DAT");
  put("1-S.DAT");    // format 2 wins
  put("b-s.dat");    // names match whatever their case
  put("-S2.DAT");    // the nameless slot
  put("C-C2.DAT");   // a user file alone is no scenario
  put("D-1F2.DAT");  // nor is a floor file
  // Starts from a value that is no expected result, so the zeros below must have been written by
  // the probe.
  tables_->SlotFormats.fill(7);

  probeSlotFormats(files_, *tables_);

  for (int slot = 0; slot < kSlotCount; ++slot) {
    const double expected = slot == 0 ? 2 : slot == 10 ? 1 : slot == 35 ? 2 : 0;
    EXPECT_EQ(double(tables_->SlotFormats(slot)), expected) << slot;
  }
  EXPECT_FALSE(files_.isOpen());
}

TEST_F(ProbeTest, AFileOfThePairLeftOutMakesItsSlotNotAvailable) {
  if (const std::string why = test::whyNoAnotherUser(); !why.empty()) GTEST_SKIP() << why;
  // Another user's link, which the program does not follow, to a file it
  // would read.
  const auto leftOut = [&](const char* name) {
    // The link stands under slot 1's name but its target belongs to slot 2. lchown changes the
    // owner of the link itself, not of the target.
    std::filesystem::create_symlink("2-S2.DAT", folder_.path() / name);
    ASSERT_EQ(::lchown((folder_.path() / name).c_str(), test::anotherUserId(), test::anotherUserId()), 0);
  };
  const struct {
    const char* what;
    const char* file;     // slot 1's file that stands, or nullptr
    const char* leftOut;  // slot 1's file that is left out
    double expected;
  } cases[] = {
      {"format 1 left out beside format 2", "1-S2.DAT", "1-S.DAT", 2},
      {"format 2 left out", nullptr, "1-S2.DAT", kSlotNotAvailable},
      {"format 2 left out beside format 1", "1-S.DAT", "1-S2.DAT", kSlotNotAvailable},
      {"format 1 left out, with no format 2", nullptr, "1-S.DAT", kSlotNotAvailable},
      {"the user file left out beside its system file", "1-S2.DAT", "1-C2.DAT", kSlotNotAvailable},
      {"a user file left out alone", nullptr, "1-C2.DAT", kSlotNotAvailable},
  };
  for (const auto& c : cases) {
    // The cases share one folder, and creating a link fails where the name is taken. Removing a
    // missing name does nothing, and removing a link leaves its target.
    for (const char* name : {"1-S2.DAT", "1-S.DAT", "1-C2.DAT"}) std::filesystem::remove(folder_.path() / name);
    put("2-S2.DAT");
    if (c.file) put(c.file);
    leftOut(c.leftOut);
    probeSlotFormats(files_, *tables_);
    // Just the first case keeps its format: format 2 stands and the left-out format 1 file is not
    // needed. A left-out 1-C2.DAT does spoil the slot, even beside 1-S2.DAT.
    EXPECT_EQ(double(tables_->SlotFormats(0)), c.expected) << c.what;
    EXPECT_EQ(double(tables_->SlotFormats(1)), 2) << c.what;
    EXPECT_EQ(double(tables_->SlotFormats(2)), 0) << c.what;
  }
  // Neither a format to read nor a free slot.
  EXPECT_EQ(scenarioFormatOf(*tables_, 0), 0);
  EXPECT_FALSE(slotIsFree(*tables_, 0));
  EXPECT_TRUE(slotNotAvailable(*tables_, 0));
}

TEST_F(ProbeTest, AFileLeftOpenIsNotTakenForAMissingScenario) {
  put("1-S2.DAT");
  // The probe must pass the error on, since taking it for a missing file would record 0 for a slot
  // that holds a scenario.
  files_.openInput("1-S2.DAT");
  EXPECT_EQ(errorOf([&] { probeSlotFormats(files_, *tables_); }), error::kFileAlreadyOpen);
}

}  // namespace
}  // namespace tarno::data

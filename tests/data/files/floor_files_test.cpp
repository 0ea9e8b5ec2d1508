/*
 * Writes a filled floor to disk, in some tests shortens the file or puts it under another name,
 * and reads it back by two paths. `readEditorFloor` gives plain numbers, while `loadFloorStore`
 * keeps the floors in their stored form until a key decodes them. `writeFloor` leaves the tables
 * it was given in stored form too, so a test that needs the plain numbers copies them beforehand.
 * Numbers cut off the end of a newer-format file are expected to read as 0, not as leftovers of an
 * earlier floor.
 */
#include <gtest/gtest.h>

#include <array>

#include "core/error.hpp"
#include "core/error_of.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/floor_store.hpp"
#include "data/files/floor_terms.hpp"
#include "data/files/layout.hpp"
#include "data/files/scenario_files.hpp"
#include "data/slots.hpp"
#include "scenario_fixture.hpp"

namespace tarno::data::files::test {
namespace {

using tarno::test::errorOf;

// Written into the stamp of both the writing and the reading tables; the editor refuses a floor
// whose identity differs.
constexpr double kIdentity = 4321;

/// A floor using every event code 0-42 in both settings, with parameters,
/// every wall code 0-16 on both edges, rooms, settings and ten texts.
void fillFloor(Tables& t) {
  int k = 0;
  for (int x = 0; x < kFloorSide; ++x) {
    for (int y = 0; y < kFloorSide; ++y, ++k) {
      // The code takes the two lowest digits and the parameter the hundreds up: cell 50 gets code
      // 7 and parameter 20, which is 2007.
      t.FloorMap(x, y, 0) = k % 43 + 100 * (k % 30);
      t.FloorMap(x, y, 1) = k % 17 + 100 * (k % 7);
      t.FloorMap(x, y, 2) = (k + 5) % 17 + 100 * (k % 11);
      t.FloorMap(x, y, 3) = k % 2 + 100 * (k % 5);
      // Layers 4 to 7 hold the second setting. Every third cell is 0 here, and the layers below
      // use other steps, so empty and filled cells are mixed differently in each layer.
      t.FloorMap(x, y, 4) = k % 3 == 0 ? 0 : (k * 7) % 43 + 100 * (k % 13);
      t.FloorMap(x, y, 5) = k % 4 == 0 ? 0 : 100 * (k % 19);
      t.FloorMap(x, y, 6) = k % 5 == 0 ? 0 : 100 * (k % 23);
      t.FloorMap(x, y, 7) = k % 6 == 0 ? 0 : 100 * (k % 29);
    }
  }
  // Gives 1, 38, 75 and 112. None is 0, so a setting that was not read cannot pass for one that
  // was.
  for (int s = 0; s < 4; ++s) t.FloorSettings(s) = s * 37 + 1;
  for (int text = 0; text < kFloorTextCount; ++text) t.FloorTextStrings(text) = "扉の前"_sj + std::to_string(text);
  // These two replace texts from the loop above, so they must come after it. An empty text and one
  // of 28 blanks have to stay distinct when read back.
  t.FloorTextStrings(3) = "";
  t.FloorTextStrings(4) = std::string(28, ' ');
  t.ScenarioStamp(0) = kIdentity;
}

/// The codes a text is stored as: its bytes, then zeros.
std::vector<int> codes(const std::string& text) {
  std::vector<int> out(28, 0);
  // The cast to unsigned matters for double-byte characters, whose first byte is above 127 and
  // would be negative where `char` is signed.
  for (std::size_t i = 0; i < text.size() && i < 28; ++i) out[i] = static_cast<unsigned char>(text[i]);
  return out;
}

class FloorFiles : public ScenarioFiles {
 protected:
  /// Writes the test floor as floor `floor`; returns the plain floor.
  std::unique_ptr<Tables> written(int floor) {
    auto t = fresh();
    fillFloor(*t);
    // The copy has to be taken before `writeFloor`, which turns the numbers in `t` into their
    // stored form.
    auto plain = std::make_unique<Tables>(*t);
    writeFloor(*files, *t, random, kSlot, floor);
    return plain;
  }
  std::unique_ptr<Tables> reader() {
    auto t = fresh();
    t->ScenarioStamp(0) = kIdentity;
    // An earlier floor of the run, which a read must not leave behind.
    for (Single& c : t->FloorMap) c = 777;
    for (Single& c : t->FloorTexts) c = 77;
    return t;
  }
};

TEST_F(FloorFiles, TheEditorReadsBackEveryEventWallAndText) {
  auto want = written(10);
  // Floor 10 appears in the file name as the letter A, which keeps it to one character.
  EXPECT_EQ(lines("3-AF2.DAT").size(), 3487u);
  auto got = reader();
  ASSERT_EQ(readEditorFloor(*files, *got, kSlot, 10), FloorRead::Loaded);
  EXPECT_TRUE(got->FloorMap == want->FloorMap);
  EXPECT_TRUE(got->FloorSettings == want->FloorSettings);
  for (int text = 0; text < kFloorTextCount; ++text) {
    const std::vector<int> expected = codes(want->FloorTextStrings(text));
    // The codes of a text start at column 1 of `FloorTexts`, one ahead of the position in
    // `expected`.
    for (int k = 1; k <= 28; ++k) EXPECT_EQ(static_cast<double>(got->FloorTexts(text, k)), expected[k - 1]) << text << "," << k;
  }
  EXPECT_EQ(got->FloorTextStrings(4), std::string(28, ' '));
  // The empty text comes back as 28 zero bytes, not as a string of length 0.
  EXPECT_EQ(got->FloorTextStrings(3), std::string(28, '\0'));
}

TEST_F(FloorFiles, WritingLeavesTheStoredFormUntilDecodedWithTheKey) {
  auto t = fresh();
  fillFloor(*t);
  auto plain = std::make_unique<Tables>(*t);
  const int key = writeFloor(*files, *t, random, kSlot, 1);
  EXPECT_FALSE(t->FloorMap == plain->FloorMap);
  // Many plain cells are 0, the first one among them, yet no cell is 0 in stored form.
  for (const Single& c : t->FloorMap) EXPECT_NE(static_cast<double>(c), 0.0);
  // The key returned by `writeFloor` is all that is needed to get back the plain numbers.
  decodeFloor(*t, key);
  EXPECT_TRUE(t->FloorMap == plain->FloorMap);
}

TEST_F(FloorFiles, AFileOfAnotherFloorOrScenarioIsRefused) {
  written(3);
  // Floor 3's contents under floor 4's name: the name matches the request, but the number inside
  // the file does not.
  put("3-4F2.DAT", bytes("3-3F2.DAT"));
  auto got = reader();
  EXPECT_EQ(readEditorFloor(*files, *got, kSlot, 4), FloorRead::BadData);
  // Now the file and the floor agree, and only the identity is off by one.
  got->ScenarioStamp(0) = kIdentity + 1;
  EXPECT_EQ(readEditorFloor(*files, *got, kSlot, 3), FloorRead::BadData);
  EXPECT_EQ(kBadDataMessage, "  ＤＡＴＡが違います  "_sj);
}

TEST_F(FloorFiles, AMissingFloorOffersCreation) {
  auto got = reader();
  EXPECT_EQ(readEditorFloor(*files, *got, kSlot, 5), FloorRead::Missing);
  EXPECT_FALSE(files->isOpen());
}

TEST_F(FloorFiles, AFormat1FloorHasNoSecondSettingAndNoLaterTexts) {
  auto want = written(2);
  // Makes an older-format file from the first 1747 lines, under the name without the 2. The newer
  // file is then removed so that only the older one is left to find.
  keepLines("3-2F2.DAT", "3-2F.DAT", 1747);
  files->remove("3-2F2.DAT");
  auto got = reader();
  ASSERT_EQ(readEditorFloor(*files, *got, kSlot, 2), FloorRead::Loaded);
  for (int x = 0; x < kFloorSide; ++x) {
    for (int y = 0; y < kFloorSide; ++y) {
      for (int l = 0; l < 4; ++l) EXPECT_TRUE(got->FloorMap(x, y, l) == want->FloorMap(x, y, l));
      // The earlier floor's 777 must be cleared to 0 in the layers the older format lacks.
      for (int l = 4; l < 8; ++l) EXPECT_EQ(static_cast<double>(got->FloorMap(x, y, l)), 0.0);
    }
  }
  for (int k = 1; k <= 28; ++k) EXPECT_EQ(static_cast<double>(got->FloorTexts(7, k)), 0.0);
}

TEST_F(FloorFiles, AFileEndingInBlock9LeavesTheUnreadLayersAndTextsAtZero) {
  auto want = written(6);
  // Eight whole blocks and 150 lines of the ninth. Layer 5 is complete by then, layer 6 is partly
  // there, and layers 7 and 4 have not been reached, so the file does not hold the layers in
  // numerical order.
  const int cut = linesOf(kFloorFile, 8) + 150;  // 7 columns and a half of layer 6
  keepLines("3-6F2.DAT", "3-6F2.DAT", static_cast<std::size_t>(cut));
  auto got = reader();
  ASSERT_EQ(readEditorFloor(*files, *got, kSlot, 6), FloorRead::Loaded);
  for (int x = 0; x < kFloorSide; ++x) {
    for (int y = 0; y < kFloorSide; ++y) {
      EXPECT_TRUE(got->FloorMap(x, y, 5) == want->FloorMap(x, y, 5));
      EXPECT_EQ(static_cast<double>(got->FloorMap(x, y, 7)), 0.0);
      EXPECT_EQ(static_cast<double>(got->FloorMap(x, y, 4)), 0.0);
    }
  }
  EXPECT_TRUE(got->FloorMap(19, 0, 6) == want->FloorMap(19, 0, 6));  // read first
  EXPECT_EQ(static_cast<double>(got->FloorMap(0, 0, 6)), 0.0);        // read last, cut off
  for (int k = 1; k <= 28; ++k) EXPECT_EQ(static_cast<double>(got->FloorTexts(9, k)), 0.0);
}

/// Where a floor file is cut, and which of its numbers it still supplies.
struct Cut {
  const char* name;
  // Counts the lines kept from the start of the file.
  int lines;
  std::array<bool, 4> layersKept;  ///< layers 0-3
  int settingsKept;                ///< the first this many settings
  bool textsKept;
};

class ShortFloorFile : public FloorFiles, public ::testing::WithParamInterface<Cut> {
 protected:
  /// Every number of the current floor the cut file did not supply is 0; the others are the written floor's.
  void expectCutFloor(const Tables& got, const Tables& want) const {
    // Layers 4 and up are expected to be 0 for every cut, since each one ends before them.
    const Cut& c = GetParam();
    for (int x = 0; x < kFloorSide; ++x) {
      for (int y = 0; y < kFloorSide; ++y) {
        for (int l = 0; l < 4; ++l) {
          const double expected = c.layersKept[static_cast<std::size_t>(l)] ? static_cast<double>(want.FloorMap(x, y, l)) : 0.0;
          EXPECT_EQ(static_cast<double>(got.FloorMap(x, y, l)), expected) << x << ", " << y << ", " << l;
        }
        for (int l = 4; l < kFloorLayers; ++l) EXPECT_EQ(static_cast<double>(got.FloorMap(x, y, l)), 0.0);
      }
    }
    for (int i = 0; i < 4; ++i) {
      const double expected = i < c.settingsKept ? static_cast<double>(want.FloorSettings(i)) : 0.0;
      EXPECT_EQ(static_cast<double>(got.FloorSettings(i)), expected) << "setting " << i;
    }
    const std::vector<int> text0 = codes(want.FloorTextStrings(0));
    for (int k = 1; k <= 28; ++k) EXPECT_EQ(static_cast<double>(got.FloorTexts(0, k)), c.textsKept ? text0[k - 1] : 0);
  }
};

TEST_P(ShortFloorFile, TheEditorReadsZeroForWhatWasNotSupplied) {
  auto want = written(8);
  keepLines("3-8F2.DAT", "3-8F2.DAT", static_cast<std::size_t>(GetParam().lines));
  auto got = reader();
  // A file that ends early still counts as loaded; the editor does not report the shortage.
  ASSERT_EQ(readEditorFloor(*files, *got, kSlot, 8), FloorRead::Loaded);
  expectCutFloor(*got, *want);
}

TEST_P(ShortFloorFile, TheGameDecodesZeroForWhatWasNotSupplied) {
  auto want = written(8);
  keepLines("3-8F2.DAT", "3-8F2.DAT", static_cast<std::size_t>(GetParam().lines));
  auto got = reader();
  loadFloorStore(*files, *got, kSlot, 8);
  // Floors count from 0 in the store, so floor 8 has its key at 7. `takeOff` has to give 0 for a
  // number that was not supplied, rather than 0 with the key's terms taken off.
  FloorTerms(got->FloorFileKeys(7, 0)).takeOff(*got, 7);
  expectCutFloor(*got, *want);
}

// The cuts follow the file's order: layer 1 is complete after two blocks, layers 2 and 3 and the
// texts by the fifth, the four settings fill the sixth, and layer 0 comes later. Two lines into
// the sixth block leaves two settings.
INSTANTIATE_TEST_SUITE_P(
    Cuts, ShortFloorFile,
    ::testing::Values(Cut{"AfterTheHeader", linesOf(kFloorFile, 2), {false, true, false, false}, 0, false},
                      Cut{"InTheSettings", linesOf(kFloorFile, 5) + 2, {false, true, true, true}, 2, true},
                      Cut{"BeforeLayer0", linesOf(kFloorFile, 6), {false, true, true, true}, 4, true}),
    [](const ::testing::TestParamInfo<Cut>& info) { return info.param.name; });

TEST_F(FloorFiles, AFileEndingInBlock7KeepsNothingOfThePreviousFloor) {
  written(7);
  keepLines("3-7F2.DAT", "3-7F2.DAT", 1500);
  auto got = reader();
  readEditorFloor(*files, *got, kSlot, 7);
  // 777 cannot come from the written floor, whose codes, the two lowest digits, stay below 43.
  // Finding it would mean a cell of the earlier floor was left behind.
  for (const Single& c : got->FloorMap) EXPECT_NE(static_cast<double>(c), 777.0);
  for (const Single& c : got->FloorTexts) EXPECT_NE(static_cast<double>(c), 77.0);
}

TEST_F(FloorFiles, ATextIsCutBeforeADoubleByteCharacterThatWouldBeSplit) {
  auto t = fresh();
  fillFloor(*t);
  // 27 letters and a two-byte character make 29 bytes, one more than a text holds. The half that
  // would fit becomes a blank.
  t->FloorTextStrings(1) = std::string(27, 'a') + "剣"_sj;
  const int key = writeFloor(*files, *t, random, kSlot, 1);
  decodeFloor(*t, key);
  EXPECT_EQ(t->FloorTextStrings(1), std::string(27, 'a') + " ");
}

TEST_F(FloorFiles, TheStoreKeepsEveryFloorAsStoredAndTellsWhatWasFound) {
  auto t = fresh();
  fillFloor(*t);
  writeFloor(*files, *t, random, kSlot, 1);  // t now holds floor 1 as stored
  // Keeps the stored form of floor 1, because the store is compared with what is in the file and
  // not with plain numbers.
  auto stored = std::make_unique<Tables>(*t);
  written(2);
  keepLines("3-2F2.DAT", "3-2F.DAT", 1747);
  files->remove("3-2F2.DAT");
  written(4);
  // Floor 4 keeps the newer name but only 1000 lines, and floor 5 keeps 2000. Floor 3 is not
  // written at all.
  keepLines("3-4F2.DAT", "3-4F2.DAT", 1000);
  written(5);
  keepLines("3-5F2.DAT", "3-5F2.DAT", 2000);

  auto got = fresh();
  // Fills the store with a number that would show up if the load left places untouched for layers
  // or floors it did not find.
  for (Single& c : got->AllFloorsStore) c = 5;
  loadFloorStore(*files, *got, kSlot, 5);
  for (int x = 0; x < kFloorSide; ++x) {
    for (int y = 0; y < kFloorSide; ++y) {
      for (int l = 0; l < kFloorLayers; ++l) EXPECT_TRUE(got->AllFloorsStore(0, x, y, l) == stored->FloorMap(x, y, l));
      EXPECT_EQ(static_cast<double>(got->AllFloorsStore(1, x, y, 5)), 0.0);
      EXPECT_EQ(static_cast<double>(got->AllFloorsStore(2, x, y, 0)), 0.0);
    }
  }
  EXPECT_TRUE(got->StoredFloorTexts(0, 2, 1) == stored->FloorTexts(2, 1));
  EXPECT_NE(static_cast<double>(got->FloorFileKeys(0, 0)), 0.0);
  // The state follows how much was found, not the name alone: floor 4 has a newer-format name but
  // is cut so short that it counts as older, while floor 5 still counts as full.
  const double states[] = {kFullFloorFile, kOlderFloorFile, kNoFloorFile, kOlderFloorFile, kFullFloorFile};
  for (int f = 0; f < 5; ++f) EXPECT_EQ(static_cast<double>(got->FloorFileState(f)), states[f]) << "floor " << f + 1;
  // Column 4 of the stored settings is 1 for floor 3, which has no file, and 0 for floor 2, which
  // has an older one.
  EXPECT_EQ(static_cast<double>(got->StoredFloorSettings(2, 4)), 1.0);
  EXPECT_EQ(static_cast<double>(got->StoredFloorSettings(1, 4)), 0.0);
}

TEST_F(FloorFiles, AStoredFormat1FileCutShortIsAnError) {
  written(1);
  keepLines("3-1F2.DAT", "3-1F.DAT", 1000);
  files->remove("3-1F2.DAT");
  auto got = fresh();
  // 1000 lines under the older name raise an error, although the same length under the newer name
  // is accepted above.
  EXPECT_THROW(loadFloorStore(*files, *got, kSlot, 1), RuntimeError);
  EXPECT_FALSE(files->isOpen());
}

/// A file far larger than its format holds (sparse, 3 GB) is refused
/// without being read: the slot shows no scenario and a floor read ends
/// with an error, as for a file that cannot be read, the program running on.
TEST_F(FloorFiles, AFileLargerThanItsFormatHoldsIsRefusedUnread) {
  // The shift is done in `std::uintmax_t` because 3 shifted by 30 does not fit in a 32-bit `int`.
  constexpr std::uintmax_t kHuge = std::uintmax_t{3} << 30;
  written(1);
  fs::resize_file(path("3-1F2.DAT"), kHuge);
  auto got = fresh();
  EXPECT_EQ(errorOf([&] { loadFloorStore(*files, *got, kSlot, 1); }), error::kOutOfMemory);
  EXPECT_EQ(errorOf([&] { readEditorFloor(*files, *got, kSlot, 1); }), error::kOutOfMemory);
  EXPECT_FALSE(files->isOpen());

  fs::resize_file(path("3-S2.DAT"), kHuge);
  // Probing the slots raises no error for the oversized file; the slot gets format 0 instead.
  probeSlotFormats(*files, *got);
  EXPECT_EQ(double(got->SlotFormats(*slotOfCharacter(kSlot))), 0);
}

}  // namespace
}  // namespace tarno::data::files::test

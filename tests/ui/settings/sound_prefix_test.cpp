// The sound-set prefix taken apart, and the prefix a typed folder gives.

#include "ui/settings/sound_prefix.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "core/sjis.hpp"

namespace tarno::ui::settings {
namespace {

using namespace tarno::literals;

// The cut comes after the last "\" that is a character of its own, and the folder keeps that "\".
// Folder and slot joined give the prefix again.
TEST(SoundPrefix, SplitsIntoFolderAndSlotCharacter) {
  struct Case {
    std::string prefix, folder, slot;
  };
  const std::vector<Case> cases{
      {"", "", ""},
      {"5", "", "5"},
      {"D:\\RPGBGM\\A", "D:\\RPGBGM\\", "A"},
      {"E:\\RPGBGM\\", "E:\\RPGBGM\\", ""},
      {"D:\\", "D:\\", ""},
      // The second byte of this character is a "\", which ends no folder.
      {"D:\\"_sj + "ソ"_sj, "D:\\", "ソ"_sj},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(folderPart(c.prefix), c.folder) << c.prefix;
    EXPECT_EQ(slotPart(c.prefix), c.slot) << c.prefix;
  }
}

// The result is the drive, ":\", the typed name with "/" turned into "\", another "\" and the
// slot. A trailing slash is kept, hence the doubled one. Names of 244 bytes pass and 245 are
// refused, as are control characters and the wildcard, pipe, angle bracket and colon cases.
TEST(SoundPrefix, ATypedFolderIsANameBelowTheDrivesRoot) {
  struct Case {
    std::string typed;
    std::optional<std::string> prefix;
  };
  const std::vector<Case> cases{
      {"GAME\\MUSIC", "D:\\GAME\\MUSIC\\1"},
      {"GAME/MUSIC/", "D:\\GAME\\MUSIC\\\\1"},
      {"", "D:\\\\1"},
      {"My Music", "D:\\My Music\\1"},
      {"it's \"X\"", "D:\\it's \"X\"\\1"},
      {"ソ"_sj, "D:\\"_sj + "ソ"_sj + "\\1"},
      {std::string(244, 'a'), "D:\\" + std::string(244, 'a') + "\\1"},
      {std::string(245, 'a'), std::nullopt},
      {"A\x01", std::nullopt},
      {"A\tB", std::nullopt},
      {"A\x7F", std::nullopt},
      {"A*", std::nullopt},
      {"A?", std::nullopt},
      {"A|B", std::nullopt},
      {"A<B>", std::nullopt},
      {"A:B", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(typedFolderPrefix('D', c.typed, "1"), c.prefix) << c.typed;
  // An empty slot still leaves the closing "\".
  EXPECT_EQ(typedFolderPrefix('E', "X", ""), "E:\\X\\");
}

}  // namespace
}  // namespace tarno::ui::settings

// The experience table in-process: which pages show, where each number of a
// column stands, how the increment is written in every width, and names cut
// at a character.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "data/fields/classes_races.hpp"
#include "guild_rig.hpp"

namespace tarno::training::test {
namespace {

using platform::Script;
namespace classes = data::classes;

/// The guild after "3" and `keys` more keys, the classes in `inUse` alone in
/// use, each named "C" and its number.
std::unique_ptr<GuildRig> onTable(const std::vector<int>& inUse, int keys = 0,
                                  const std::function<void(data::Tables&)>& setUp = {}) {
  // Key 3 opens the table from the guild's menu, and each further key leaves the page shown. The
  // rig is returned after the script has run out, so callers read the screen it stopped on.
  Script script;
  script.key("3");
  for (int i = 0; i < keys; ++i) script.key("x");
  auto r = std::make_unique<GuildRig>(std::move(script));
  for (int cls = 0; cls < data::kClassCount; ++cls) {
    classes::setInUse(r->t, cls, false);
    r->t.ClassNames(cls) = "C" + std::to_string(cls);
  }
  for (int cls : inUse) classes::setInUse(r->t, cls, true);
  // Runs after the names and the classes in use are set, so a test can replace any of them, and
  // before train(), which draws from the tables.
  if (setUp) setUp(r->t);
  r->train();
  return r;
}

bool onMenu(GuildRig& r) { return r.textAt(30, 2, "どれにしますか ?"); }

TEST(ExperienceTable, ShowsOnlyThePagesWithAClassInUse) {
  struct Case {
    std::vector<int> inUse;
    std::vector<std::string> pages;  ///< the first class name of each page shown, in order
  };
  // Classes 0 to 7 share the first page and 8 to 14 the second. A page without a class in use is
  // skipped: {9, 14} starts directly on the second, and an empty list goes straight back to the
  // menu.
  const std::vector<Case> cases{
      {{}, {}}, {{2}, {"C2"}}, {{9, 14}, {"C9"}}, {{0, 8}, {"C0", "C8"}}, {{7, 14}, {"C7", "C14"}}};
  for (const Case& c : cases) {
    // One key more than the last page index is tried on purpose. For {0, 8}, no key shows C0, one
    // key shows C8, and two keys must be back on the menu.
    for (std::size_t keys = 0; keys <= c.pages.size(); ++keys) {
      const auto r = onTable(c.inUse, static_cast<int>(keys));
      if (keys == c.pages.size()) {
        EXPECT_TRUE(onMenu(*r)) << c.inUse.size() << " classes, keys " << keys;
        continue;
      }
      EXPECT_TRUE(r->textAt(0, 0, "LEVEL")) << keys;
      EXPECT_TRUE(r->rowHas(0, c.pages[keys])) << c.pages[keys];
    }
  }
}

TEST(ExperienceTable, PlacesEachClassInItsOwnColumn) {
  // Columns are 9 wide and start at 9, so class c begins at 9 * (c % 8 + 1): C1 at 18, C3 at 36,
  // C14 at 63. Unused class 2 leaves its column empty instead of pulling C3 to the left. Level n
  // stands in row n, with the numbers of class 0 ending in column 16.
  const auto r = onTable({0, 1, 3});
  EXPECT_TRUE(r->textAt(0, 0, "LEVEL    C0       C1                C3"));
  EXPECT_EQ(r->colourAt(0, 0), 7);
  EXPECT_EQ(r->colourAt(9, 0), 7);
  EXPECT_TRUE(r->textAt(0, 2, " 2           1000     1000              1000"));
  EXPECT_EQ(r->colourAt(16, 2), 6);
  EXPECT_TRUE(r->textAt(0, 20, "20       49152000 49152000          49152000"));
  EXPECT_TRUE(r->textAt(0, 21, "21以降   +8192000 +8192000          +8192000"));
  EXPECT_EQ(r->colourAt(0, 21), 7);
  EXPECT_EQ(r->colourAt(9, 21), 6);
  EXPECT_TRUE(r->textAt(0, 22, "レベル上限    136      136               136"));
  EXPECT_EQ(r->colourAt(14, 22), 6);
  const auto second = onTable({8, 14});
  EXPECT_TRUE(second->textAt(9, 0, "C8"));
  EXPECT_TRUE(second->textAt(63, 0, "C14"));
}

TEST(ExperienceTable, WritesTheIncrementInEveryWidth) {
  // Growth up to level 3 only: the increment is the base itself.
  struct Case {
    double base;
    int column;
    const char* text;
  };
  // Start column plus text length is 17 in each case, so the last digit stays in column 16 while
  // the sign moves left with the width.
  const std::vector<Case> cases{
      {5, 15, "+5"},
      {50, 14, "+50"},
      {500, 13, "+500"},
      {5000, 12, "+5000"},
      {50000, 11, "+50000"},
      {500000, 10, "+500000"},
      {5000000, 9, "+5000000"},
      {50000000, 8, "+50000000"},
      {100000000, 8, "100000000"},
  };
  for (const Case& c : cases) {
    const auto r = onTable({0}, 0, [&](data::Tables& t) {
      t.ClassTable(0, classes::kExperienceField) = c.base;
      t.SystemSettings(58) = 2;
    });
    EXPECT_TRUE(r->textAt(c.column, 21, c.text)) << c.text;
    // Nine digits already fill columns 8 to 16, so the sign moves out to column 7, next to the
    // label. Up to 99999999 that column has to be blank.
    EXPECT_TRUE(r->textAt(0, 21, c.base > 99999999 ? "21以降 +" : "21以降  ")) << c.text;
  }
}

TEST(ExperienceTable, ShowsTheNeedsBeyondTheColumnAsNotShownAndTwentyAsTheHighestLevel) {
  struct Case {
    double base;
    double factor;
    struct Text {
      int column, row;
      const char* text;
    };
    std::vector<Text> texts;
  };
  const std::vector<Case> cases{
      {120, 2.5, {{8, 19, "698565625"}, {8, 20, "表示不能"}, {0, 21, "21以降 +% 1047848437"}}},
      // Saturated from level 18: the increment is what the saturated needs leave.
      {5000, 3, {{8, 18, "表示不能"}, {8, 20, "表示不能"}, {0, 21, "21以降         +0"}}},
  };
  for (const Case& c : cases) {
    const auto r = onTable({0}, 0, [&](data::Tables& t) {
      t.ClassTable(0, classes::kExperienceField) = c.base;
      classes::setLevelCoefficient(t, 0, c.factor);
      t.SystemSettings(58) = 19;
    });
    for (const auto& [column, row, text] : c.texts) EXPECT_TRUE(r->textAt(column, row, text)) << text;
    // The level limit is three columns wide and right-aligned, so 20 carries a leading blank where
    // 136 fills the field.
    EXPECT_TRUE(r->textAt(14, 22, " 20")) << c.base;
  }
}

TEST(ExperienceTable, CutsANameToEightBytesWithoutSplittingACharacter) {
  struct Case {
    const char* name;
    const char* shown;
  };
  // A Japanese character takes two bytes in Shift-JIS. After the seven letters of "ABCDEFG" just
  // one byte is left, so 魔 is dropped whole and a blank stands in its place, while four such
  // characters fill the eight bytes exactly. The blank closing each text shows that nothing ran
  // past the cut.
  for (const Case& c : std::vector<Case>{{"ABCDEFGHIJ", "ABCDEFGH "}, {"ABCDEFG魔法", "ABCDEFG  "}, {"魔法使い見習い", "魔法使い "}}) {
    const auto r = onTable({1}, 0, [&](data::Tables& t) { t.ClassNames(1) = sjis::fromUtf8(c.name); });
    EXPECT_TRUE(r->textAt(18, 0, c.shown)) << c.name;
  }
}

}  // namespace
}  // namespace tarno::training::test

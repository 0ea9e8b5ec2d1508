// Casting and using items from the camp's character screen as a player
// meets them, on scenarios written by the fixture tool and played by the
// headless tool.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "support/case_names.hpp"
#include "support/golden.hpp"
#include "support/played_scenario.hpp"
#include "support/screen_case.hpp"

namespace tarno {
namespace {

using test::Report;
using test::standsAt;
using test::textAt;

/// Three adventurers on two floors without wandering monsters.
constexpr const char* kCamp = "--adventurers 3 --floors 2 --set SystemSettings,1=0 ";
/// ベル knows holy spell 1 "いのり" of level 1 with one cast, every member
/// at 5 of 10 HP, messages waiting for a key.
constexpr const char* kPrayer =
    "--party 3 --set ParameterBlock,22=10000 --set SpellTable,1,0=1001 --set SpellTable,1,1=1001 "
    "--set SpellTable,1,2=1 --set SpellNames,1=いのり --set CharacterTable,1,24=1 "
    "--set CharacterCounters,1,2=1 --set CharacterCounters,1,3=1 --set CharacterCounters,1,4=0 "
    "--set CharacterCounters,1,5=0 --set CharacterTable,0,4=5 --set CharacterTable,0,5=10 "
    "--set CharacterTable,1,4=5 --set CharacterTable,1,5=10 --set CharacterTable,2,4=5 --set CharacterTable,2,5=10 ";
// Stops with ベル's spell list open and nothing chosen yet, so a case that casts adds a further "key
// 1" for the first entry, and "the list" can check the list itself.
constexpr const char* kBellCasts = "key 7\nkey 0\nkey 1\nkey 2\nkey 1\n";
// Stops on アレン's sheet with the command menu waiting. "key 5" then opens the choice of an item for
// its spell and "key 6" the one for its power, and the next "key 1" takes the first item.
constexpr const char* kAllenUses = "key 7\nkey 0\nkey 1\nkey 1\n";
// Defines the sword but does not hand it to アレン: each user sets CharacterTable,0,14 itself, to
// 11005 for a worn sword or 10005 for one merely carried. The text ends in a space because more
// options are appended directly, and some of them, such as ItemTable,5,0=5006, set the same cell
// again and rely on the later value winning.
constexpr const char* kLongSword =
    "--set ItemTable,5,0=5000 --set ItemTable,5,11=1 --set ItemTable,5,26=0 --set ItemNames,5,0=ロングソード "
    "--set ItemNames,7,0=グレートソード ";

/// ベル's "いのり" made a miracle spell that lets the player choose among
/// the first five effects.
constexpr const char* kMiracleMenu =
    "--set SpellTable,1,2=15 --set SpellTable,1,3=3 --set SpellTable,1,4=5 --set SpellTable,1,5=5 ";

using Case = test::ScreenCase;

/// Each case's keys start in the town.
class CastingEndToEnd : public test::ScreenEndToEnd<> {
 protected:
  // kPrayer is joined straight onto kCamp, so the space that ends kCamp has to stay.
  CastingEndToEnd() : ScreenEndToEnd(std::string(kCamp) + kPrayer, "") {}
};

TEST_P(CastingEndToEnd, ShowsWhatThePlayerDid) { expectScreen(played()); }

// A case holds its name, extra options, keys, the texts that must stand on the screen, the
// buttons, and the texts that must not. SpellTable,1,0 sets the price: 1001 asks nothing, 21001
// asks about forgetting the spell, 31001 about losing a level. A level paid takes 5 to 4 and 2 to
// 1, while at level 1 the caster is lost. Under the point system the same 31001 asks nothing and 5
// points become 4. On the sealed square the cast is still spent, though no casting line appears.
// ParameterBlock,22=0 stops messages from waiting, so those cases need no key to pass them.
INSTANTIATE_TEST_SUITE_P(
    Screens, CastingEndToEnd,
    testing::Values(
        Case{"the list", "", kBellCasts,
             {{19, 22, "どの呪文を唱えますか ?"}, {23, 23, "緑字は呪文レベル"}, {55, 22, "0    戻る"}}},
        Case{"the list under the point system",
             "--set SystemSettings,39=2 --set CharacterCounters,1,2=5 --set CharacterCounters,1,3=5", kBellCasts,
             {{23, 23, "緑字は必要ＭＰ"}}},
        Case{"back from the list", "", std::string(kBellCasts) + "key 0\n",
             {{31, 0, "Name   ベル"}, {1, 21, "1  呪文を唱える"}}},
        Case{"the target choice", "--set SpellTable,1,3=2", std::string(kBellCasts) + "key 1\n",
             {{23, 13, "呪文の対象はだれにしますか ?"}, {55, 13, "0    戻る"}, {9, 15, " 1"}, {9, 22, " 8"},
              {13, 15, "アレン"}}},
        Case{"a member chosen", "--set SpellTable,1,3=2", std::string(kBellCasts) + "key 1\nkey 3\n",
             {{24, 14, "ベル は いのり を唱えた"}}},
        Case{"back from the target choice", "--set SpellTable,1,3=2", std::string(kBellCasts) + "key 1\nkey 0\n",
             {{19, 22, "どの呪文を唱えますか ?"}}},
        Case{"the whole party", "--set SpellTable,1,3=3", std::string(kBellCasts) + "key 1\n",
             {{24, 14, "ベル は いのり を唱えた"}}},
        Case{"the caster", "--set SpellTable,1,3=1", std::string(kBellCasts) + "key 1\n",
             {{24, 14, "ベル は いのり を唱えた"}}},
        Case{"a battle spell", "--set SpellTable,1,2=4", std::string(kBellCasts) + "key 1\n",
             {{19, 22, "どの呪文を唱えますか ?"}}, {}, {{24, 14, "ベル は"}}},
        Case{"the question", "--set SpellTable,1,0=31001", std::string(kBellCasts) + "key 1\n",
             {{27, 8, "レベルが下がってもよろしいですか ?"}}},
        Case{"no", "--set SpellTable,1,0=31001", std::string(kBellCasts) + "key 1\nkey n\n",
             {{19, 22, "どの呪文を唱えますか ?"}, {31, 0, "Name   ベル"}}},
        Case{"the forgetting question", "--set SpellTable,1,0=21001", std::string(kBellCasts) + "key 1\n",
             {{27, 8, "呪文を忘れてもよろしいですか ?"}}},
        Case{"a level paid at 5",
             "--set ParameterBlock,22=0 --set SpellTable,1,3=3 --set SpellTable,1,0=31001 --set CharacterTable,1,2=5",
             std::string(kBellCasts) + "key 1\nkey y\n",
             {{1, 2, "レベル     4"}, {1, 5, "経験値 4000 ( 4000 )"}}, {}, {{0, 12, "いのり"}}},
        Case{"a level paid at 2",
             "--set ParameterBlock,22=0 --set SpellTable,1,3=3 --set SpellTable,1,0=31001 --set CharacterTable,1,2=2",
             std::string(kBellCasts) + "key 1\nkey y\n", {{1, 2, "レベル     1"}, {1, 5, "経験値 0 ( 1000 )"}}},
        Case{"a level paid at 1",
             "--set ParameterBlock,22=0 --set SpellTable,1,3=3 --set SpellTable,1,0=31001",
             std::string(kBellCasts) + "key 1\nkey y\n", {{73, 0, "消失"}, {1, 21, "1  呪文を唱える"}}},
        Case{"no price under the point system",
             "--set ParameterBlock,22=0 --set SpellTable,1,3=3 --set SpellTable,1,0=31001 --set CharacterTable,1,2=5 "
             "--set SystemSettings,39=2 --set CharacterCounters,1,2=5 --set CharacterCounters,1,3=5",
             std::string(kBellCasts) + "key 1\n", {{1, 2, "レベル     5"}, {0, 12, "いのり"}, {17, 10, " 4  /  5 "}}},
        Case{"a sealed square", "--set SpellTable,1,3=3 --event 1,1,1,1,5,0", std::string(kBellCasts) + "key 1\n",
             {{1, 9, " 0 "}}, {}, {{24, 14, "ベル は"}}},
        Case{"the return to town", "--set ParameterBlock,22=0 --set SpellTable,1,2=14",
             std::string(kBellCasts) + "key 1\n", {{31, 2, "どこへ行きますか ?"}}},
        Case{"an item to be equipped", std::string(kLongSword) + "--set CharacterTable,0,14=10005",
             std::string(kAllenUses) + "key 5\nkey 1\n", {{21, 11, "どのアイテムを使いますか ?"}}, {},
             {{24, 14, "アレン は"}}},
        Case{"an equipped item's spell", std::string(kLongSword) + "--set SpellTable,1,3=3 --set CharacterTable,0,14=11005",
             std::string(kAllenUses) + "key 5\nkey 1\n", {{24, 14, "アレン は いのり を唱えた"}}},
        Case{"a belonging's spell",
             std::string(kLongSword) + "--set SpellTable,1,3=3 --set ItemTable,5,0=5006 --set CharacterTable,0,14=10005",
             std::string(kAllenUses) + "key 5\nkey 1\n", {{24, 14, "アレン は いのり を唱えた"}}},
        Case{"a belonging's return to town, unbroken",
             std::string(kLongSword) +
                 "--set ParameterBlock,22=0 --set SpellTable,1,2=14 --set ItemTable,5,0=5006 --set ItemTable,5,11=1 "
                 "--set CharacterTable,0,14=10005",
             std::string(kAllenUses) + "key 5\nkey 1\n", {{31, 2, "どこへ行きますか ?"}}},
        Case{"a belonging's return to town",
             std::string(kLongSword) +
                 "--set ParameterBlock,22=0 --set SpellTable,1,2=14 --set ItemTable,5,0=5006 --set ItemTable,5,11=10001 "
                 "--set CharacterTable,0,14=10005",
             std::string(kAllenUses) + "key 5\nkey 1\n", {{31, 2, "どこへ行きますか ?"}}},
        Case{"a miracle's menu", kMiracleMenu, std::string(kBellCasts) + "key 1\n",
             {{21, 7, "呪文の効果はどれにしますか ?"}}},
        Case{"a miracle worked", kMiracleMenu, std::string(kBellCasts) + "key 1\nkey 4\n",
             {{31, 0, "Name   ベル"}, {27, 2, "   10 /"}, {1, 21, "1  呪文を唱える"}}}),
    test::NamedByWhat{});

/// The scenario of these checks, written afresh for each run.
struct Played {
  // One object can serve several runs, since play() writes the scenario again before each of them.
  test::PlayedScenario scenario{kCamp};

  /// Writes the scenario with `options` after ベル's prayer, then plays `keys`.
  Report play(const std::string& options, const std::string& keys, std::string extra = "") {
    // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
    // stand in a function that returns a Report. A failed write is therefore recorded and the run
    // still goes ahead. The options come after kPrayer so that they can replace its settings.
    EXPECT_EQ(scenario.write(std::string(kPrayer) + options), "");
    // `extra` carries further options for the playing tool, such as --png or the prepared draws.
    return scenario.play(keys, extra);
  }
  /// The same with every draw of the run `draw`.
  Report playWithDraws(const std::string& options, const std::string& keys, float draw) {
    std::string draws;
    // One draw per line, in the six decimals of std::to_string: 0.49f becomes "0.490000". As they
    // are all equal, a test need not know which draw of the run decides the break.
    for (int n = 0; n < 2000; ++n) draws += std::to_string(draw) + "\n";
    return play(options, keys, scenario.drawsOption(draws));
  }
};

/// ベル carries a belonging whose power makes its user lost.
constexpr const char* kVanishing =
    "--set ItemTable,5,0=5006 --set ItemTable,5,12=38 --set ItemNames,5,0=おまもり --set CharacterTable,1,14=10005";
// The keys of kBellCasts without the last one, so the run rests on ベル's command menu instead of
// opening the spell list.
constexpr const char* kBellsSheet = "key 7\nkey 0\nkey 1\nkey 2\n";

// The lost user's sheet stays open with its menu text in place, so text alone cannot show which
// commands remain. The picture settles that, and a second run then leaves the sheet to see who is
// left.
TEST(CastingEndToEnd, AUserTheMiracleTakesAwayKeepsOnlyBack) {
  Played p;
  const std::filesystem::path png = p.scenario.dir() / "screen.png";
  // The path is quoted because the option travels as part of one command text, where a space in
  // the directory name would split it.
  const Report r = p.play(kVanishing, std::string(kBellsSheet) + "key 6\nkey 1\n", "--png '" + png.string() + "'");
  EXPECT_TRUE(textAt(r, 73, 0, "消失"));
  EXPECT_TRUE(textAt(r, 1, 21, "1  呪文を唱える"));
  const std::optional<platform::Image> shot = test::readPng(png);
  // Fatal, since the lines below read pixels through the optional and must not run without a
  // picture.
  ASSERT_TRUE(shot);
  // Taken at the left edge, level with the first row of commands, as the colour of an unfilled
  // box. Comparing with it keeps the test free of any fixed colour value.
  const platform::Rgb blank = shot->at(2, 385);
  // Inside each command's box, right of its label: only back's is filled.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{180, 385}, {365, 385}, {620, 385}, {180, 403},
                                                            {365, 403}, {620, 403}, {180, 421}, {365, 421}}) {
    // Eight of the nine points in a grid of three columns and three rows; the ninth, at (620,
    // 421), is back's. The coordinates in the message tell which command was still filled.
    EXPECT_EQ(shot->at(x, y), blank) << x << "," << y;
  }
  // Keeps the loop above from passing on a screen where no box is painted at all.
  EXPECT_NE(shot->at(620, 421), blank);

  // The scenario is written anew and the same keys are played again, because a run cannot be
  // continued from where its keys ended. The added "key 0" is the one command left and leaves the
  // sheet.
  const Report back = p.play(kVanishing, std::string(kBellsSheet) + "key 6\nkey 1\nkey 0\n");
  EXPECT_GT(test::rowsWith(back, "アレン"), 0);
  EXPECT_GT(test::rowsWith(back, "カイ"), 0);
  // Counts rows anywhere on the screen, so ベル must be gone from it entirely while the other two
  // are still named.
  EXPECT_EQ(test::rowsWith(back, "ベル"), 0);
}

// The two draws stand on either side of the boundary: at 0.49 the sword breaks, at 0.5 it holds,
// so a draw equal to one half already keeps it. ItemTable,5,13 decides what a broken sword leaves
// behind: item 7 with 700, nothing with 0.
TEST(CastingEndToEnd, APowersBreakRoll) {
  // The sword is worn (11005), as its power would be refused otherwise. The closing space lets
  // `hole` append to this text.
  const std::string power = std::string(kLongSword) +
                            "--set ItemTable,5,12=5001 --set ItemTable,5,13=700 --set CharacterTable,0,14=11005 ";
  const std::string use = std::string(kAllenUses) + "key 6\nkey 1\n";
  Played p;
  // The new item takes the broken one's place in the grid, at the same column and row.
  EXPECT_TRUE(textAt(p.playWithDraws(power, use, 0.49f), 7, 7, "グレートソード"));
  EXPECT_TRUE(standsAt(p.playWithDraws(power, use, 0.5f), 7, 7, "ロングソード"));  // after its equipped mark

  // Nothing follows: the slot is left empty, and the grid passes over it.
  const std::string hole = power + "--set ItemTable,5,13=0 --set CharacterTable,0,15=10006 --set CharacterTable,0,16=10007";
  // Setting ItemTable,5,13 again, now to 0, replaces the 700 in `power`. Items 6 and 7 lie in the
  // two slots behind the sword, so the slot emptied by the break comes before them when "key 7"
  // and "key 1" follow on the same sheet.
  const Report dropped = p.playWithDraws(hole, use + "key 7\nkey 1\n", 0.49f);
  // Column 25 and not 7: the name stands in the same row as the sword did, but 18 columns to the
  // right of its place.
  EXPECT_TRUE(textAt(dropped, 25, 7, "グレートソード"));
}

}  // namespace
}  // namespace tarno

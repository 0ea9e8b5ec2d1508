// Spells cast from the character screen, in the camp and from the pub, as
// a player meets their effects: raising the dead, restoring lost levels,
// flying and the map, the town's refusals, the cost question's buttons, and
// an item refused until it is worn. ベル knows the holy spell 1 "いのり" and
// カイ the magic spell 41 "まほう", each with one cast; every member at 5 of
// 10 HP, messages waiting for a key. Each run on a freshly written scenario,
// read at the wait its keys end on.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/case_names.hpp"
#include "support/played_scenario.hpp"
#include "support/screen_case.hpp"

namespace tarno {
namespace {

using test::Report;
using test::textAt;

constexpr const char* kScenario =
    "--adventurers 3 --party 3 --floors 2 --set SystemSettings,1=0 --set ParameterBlock,22=10000 "
    "--set CharacterTable,0,4=5 --set CharacterTable,0,5=10 --set CharacterTable,1,4=5 --set CharacterTable,1,5=10 "
    "--set CharacterTable,2,4=5 --set CharacterTable,2,5=10 "
    "--set SpellTable,1,0=1001 --set SpellTable,1,1=1001 --set SpellTable,1,2=1 --set SpellNames,1=いのり "
    "--set CharacterTable,1,24=1 --set CharacterCounters,1,2=1 --set CharacterCounters,1,3=1 "
    "--set CharacterCounters,1,4=0 --set CharacterCounters,1,5=0 "
    "--set SpellTable,41,0=1001 --set SpellTable,41,1=1001 --set SpellNames,41=まほう "
    "--set CharacterTable,2,32=1 --set CharacterCounters,2,4=1 --set CharacterCounters,2,5=1 ";

/// ベル's raising of a chosen member: the cure spell's sub-kind 8 (the dead)
/// or 9 (the dead and the ashes) follows, with no drop of the chance.
constexpr const char* kRaising = "--set SpellTable,1,2=2 --set SpellTable,1,3=2 --set SystemSettings,57=160 ";
/// The death setting's highest chance a stored file holds (130 %), against
/// a dead アレン.
constexpr const char* kSureRaising =
    "--set SpellTable,1,4=8 --set SystemSettings,23=400000 --set CharacterTable,0,0=20000 ";
/// The ashes setting at 0 %, against アレン in ashes.
constexpr const char* kHopelessRaising =
    "--set SpellTable,1,4=9 --set SystemSettings,24=410000 --set CharacterTable,0,0=25000 ";

/// From the town into the camp, the character screen, then the caster's
/// spell list and its first entry.
constexpr const char* kBellCasts = "key 7\nkey 0\nkey 1\nkey 2\nkey 1\nkey 1\n";
constexpr const char* kKaiCasts = "key 7\nkey 0\nkey 1\nkey 3\nkey 1\nkey 1\n";
/// The same from the pub's look at a member, in the town.
constexpr const char* kBellCastsInTheTown = "key 1\nkey 3\nkey 2\nkey 1\nkey 1\n";
constexpr const char* kAllenUsesInTheTown = "key 1\nkey 3\nkey 1\nkey 5\nkey 1\n";
constexpr const char* kOnAllen = "key 1\n";
constexpr const char* kAKey = "key x\n";
/// Back to the member choice, out of the screen, out of the camp.
constexpr const char* kBackToTheWalk = "key 0\nkey 0\nkey 0\n";

using Case = test::ScreenCase;

class CampSpellsEndToEnd : public test::ScreenEndToEnd<> {
 protected:
  CampSpellsEndToEnd() : ScreenEndToEnd(kScenario, "") {}
};

TEST_P(CampSpellsEndToEnd, TheScreenReadsAsItShould) { expectScreen(played()); }

std::string keys(const char* first, const std::string& more) { return first + more; }

const test::PlacedText kKaisSheet{31, 0, "Name   カイ"};
const test::PlacedText kCommandMenu{1, 21, "1  呪文を唱える"};
const test::PlacedText kRosterFirst{2, 0, "アレン"};
const test::PlacedText kMapFacing{54, 23, "北を向いています"};

INSTANTIATE_TEST_SUITE_P(
    Effects, CampSpellsEndToEnd,
    testing::Values(
        Case{"a raising", std::string(kRaising) + kSureRaising, keys(kBellCasts, std::string(kOnAllen) + kAKey),
             {{24, 14, "ベル は いのり を唱えた"}, {24, 16, "アレン は回復した"}}},
        Case{"the raised at 1 HP", std::string(kRaising) + kSureRaising,
             keys(kBellCasts, std::string(kOnAllen) + kAKey + kAKey + "key 0\n"), {kRosterFirst, {46, 0, "1 / 10"}}},
        Case{"a failed raising", std::string(kRaising) + kHopelessRaising, keys(kBellCasts, std::string(kOnAllen) + kAKey),
             {{24, 16, "アレン は復活に失敗した !"}}},
        Case{"and the party without him", std::string(kRaising) + kHopelessRaising,
             keys(kBellCasts, std::string(kOnAllen) + kAKey + kAKey + "key 0\n"), {{2, 0, "ベル"}, {2, 3, "カイ"}}, {},
             {{2, 6, "アレン"}}},
        Case{"and the caster's sheet after it", std::string(kRaising) + kHopelessRaising,
             keys(kBellCasts, std::string(kOnAllen) + kAKey + kAKey), {{31, 0, "Name   ベル"}, kCommandMenu}},
        Case{"no level to restore", "--set SpellTable,1,2=18", keys(kBellCasts, std::string(kOnAllen) + kAKey),
             {{24, 16, "アレン のレベル回復はできなかった"}}},
        Case{"flying", "--set SpellTable,41,2=16 --set SpellTable,41,3=1 --set SpellTable,41,4=0 --set SpellTable,41,5=0",
             keys(kKaiCasts, std::string(kAKey) + kBackToTheWalk), {{47, 0, "浮遊"}}},
        Case{"the map once", "--set SpellTable,41,2=17 --set SpellTable,41,3=3 --set SpellTable,41,4=0",
             keys(kKaiCasts, kAKey), {{54, 8, "地下 1 階"}, {54, 14, "北を向いています"}}},
        Case{"then the caster's sheet", "--set SpellTable,41,2=17 --set SpellTable,41,3=3 --set SpellTable,41,4=0",
             keys(kKaiCasts, std::string(kAKey) + kAKey), {kKaisSheet, kCommandMenu}},
        Case{"and the walk's view", "--set SpellTable,41,2=17 --set SpellTable,41,3=3 --set SpellTable,41,4=0",
             keys(kKaiCasts, std::string(kAKey) + kAKey + kBackToTheWalk), {}, {}, {kMapFacing}},
        Case{"the map kept on the walk", "--set SpellTable,41,2=17 --set SpellTable,41,3=3 --set SpellTable,41,4=3",
             keys(kKaiCasts, std::string(kAKey) + kBackToTheWalk), {kMapFacing, {54, 19, "北に 1"}}},
        Case{"a raising in the town", std::string(kRaising) + kSureRaising,
             keys(kBellCastsInTheTown, std::string(kOnAllen) + kAKey), {{24, 16, "アレン は回復した"}}},
        Case{"no light in the town", "--set SpellTable,1,2=16 --set SpellTable,1,3=3", kBellCastsInTheTown,
             {{19, 22, "どの呪文を唱えますか ?"}}, {}, {{24, 14, "ベル は"}}},
        Case{"no teleport from a belonging in the town",
             "--set SpellTable,41,2=14 --set ItemTable,5,0=5006 --set ItemTable,5,11=41 --set ItemNames,5,0=ロングソード "
             "--set CharacterTable,0,14=10005",
             kAllenUsesInTheTown, {{21, 11, "どのアイテムを使いますか ?"}}, {}, {{24, 14, "アレン は"}}},
        Case{"the cost question's buttons", "--set SpellTable,1,0=31001", kBellCasts,
             {{27, 8, "レベルが下がってもよろしいですか ?"}},
             {"190 200 2x2 13 ＹＥＳ", "360 200 2x2 13 ＮＯ"}}),
    test::NamedByWhat{});

/// The section of a pause log that begins with the first pause of `ms`.
Report firstPause(const std::string& log, int ms) {
  const std::string mark = "--- pause " + std::to_string(ms) + "\n";
  const std::size_t start = log.find(mark);
  if (start == std::string::npos) return {};
  const std::size_t from = start + mark.size();
  return test::reportOf(log.substr(from, log.find("--- pause ", from) - from));
}

/// An item whose spell or power works only while worn, carried: the
/// refusal stands through its pause, then the question comes back.
struct Unworn {
  const char* what;
  const char* item;     ///< the item's spell or power
  const char* command;  ///< the command's key
  int pauseMs;
};

class CampItemsEndToEnd : public testing::TestWithParam<Unworn> {};

TEST_P(CampItemsEndToEnd, AnItemNotWornIsRefusedForItsPause) {
  const Unworn& c = GetParam();
  test::PlayedScenario scenario(kScenario);
  ASSERT_EQ(scenario.write(std::string("--set ItemTable,5,0=5000 --set ItemTable,5,26=0 --set ItemNames,5,0=ロングソード "
                                       "--set CharacterTable,0,14=10005 ") +
                           c.item),
            "");
  const std::filesystem::path log = scenario.dir() / "pauses.txt";
  const Report after =
      scenario.play(std::string("key 7\nkey 0\nkey 1\nkey 1\n") + c.command + "key 1\n", "--pauses '" + log.string() + "'");
  std::ifstream in(log, std::ios::binary);
  std::stringstream pauses;
  pauses << in.rdbuf();
  const Report during = firstPause(pauses.str(), c.pauseMs);
  ASSERT_FALSE(during.rows.empty()) << pauses.str();
  EXPECT_TRUE(textAt(during, 10, 11, "このアイテムは装備していないと使えません"));
  EXPECT_TRUE(textAt(after, 21, 11, "どのアイテムを使いますか ?"));
  EXPECT_FALSE(textAt(after, 24, 14, "アレン は"));
}

INSTANTIATE_TEST_SUITE_P(Commands, CampItemsEndToEnd,
                         testing::Values(Unworn{"its spell", "--set ItemTable,5,11=1", "key 5\n", 600},
                                         Unworn{"its power", "--set ItemTable,5,12=1", "key 6\n", 500}),
                         test::NamedByWhat{});

}  // namespace
}  // namespace tarno

// The travel spells cast through the engine with scripted draws, keys and
// clicks: what the return to town costs each member, the teleport's keypads
// and checks outside battle, and its landing in battle.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "data/fields/encounters.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/rule_settings.hpp"
#include "battle/sides.hpp"
#include "magic/spells.hpp"
#include "platform/program_end.hpp"
#include "../spell_rig.hpp"

namespace tarno::magic::test {
namespace {

namespace pe = data::party::element;
namespace entry = data::floor_entry;

// Drives the return to town and the teleport through a full cast and then reads tables, screen
// lines and the party's place. Random draws are consumed strictly in order, so each list of draws
// follows the members, their item slots and their spell fields. Keys and clicks come from a
// script, and a cast still waiting when the script is empty ends in an exception that the fixture
// turns into a value. The last test runs a whole battle instead of a single cast, to show that the
// same exception passes through it.
constexpr float kLose = 0.0f;
// High enough to keep a thing at the chance of 50 used here; at a chance of 100 this draw would
// lose it too.
constexpr float kKeep = 0.99f;
constexpr int kSlots = 6;

std::vector<float> repeated(float draw, int n) { return std::vector<float>(static_cast<std::size_t>(n), draw); }
// Keeps the parts in order, so a case can write one part per member or per spell field.
std::vector<float> joined(std::vector<std::vector<float>> parts) {
  std::vector<float> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

struct ReturnToTown : testing::Test {
  SpellRig s;
  void SetUp() override {
    // With the slot count fixed, every member takes exactly six item draws, and the lists below
    // can be counted off.
    data::settings::setItemSlots(s.t, kSlots);
    // One field holds five spells as decimal digits. A field left above zero would take five draws
    // whenever the spell chance is not zero, and so shift all draws after it.
    for (int row = 0; row < 3; ++row)
      for (int f = 0; f < adv::kKnownSpellCount / 5; ++f) s.t.CharacterTable(row, adv::field::kFirstKnownSpells + f) = 0;
  }
  /// The spell's chance for items and gold, for spells, and its share of experience.
  void spell(int goods, int spells, int experience) {
    s.spell(kHoly, sp::holy::kReturnToTown, goods, spells, experience);
  }
  // Slots count from 1, while the table fields count from the first slot.
  double item(int row, int slot) { return s.t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1); }
  void setItems(int row, std::vector<int> items) {
    for (std::size_t k = 0; k < items.size(); ++k) s.t.CharacterTable(row, adv::field::kFirstItemSlot + k) = items[k];
  }
};

// The slots are drawn from the top so that closing a gap moves down only items already drawn.
// Losing slot 3 brings 10004 from 4 to 3, and losing slot 1 then moves 2 and 10004 to the front.
// Empty slots use up a draw as well.
TEST_F(ReturnToTown, ALostItemClosesTheSlotsAboveIt) {
  spell(50, 0, 0);
  setItems(0, {1001, 2, 3, 10004});
  // Slots 6 down to 1 for the first member: lost at 3 and at 1.
  s.cast(kHoly, 0, joined({{kKeep, kKeep, kKeep, kLose, kKeep, kLose}, repeated(kKeep, 2 * kSlots)}));
  const std::vector<double> expected{2, 10004, 0, 0, 0, 0};
  for (int slot = 1; slot <= kSlots; ++slot) EXPECT_EQ(item(0, slot), expected[slot - 1]) << slot;
  EXPECT_EQ(s.t.ParameterBlock(pb::kSpellOrItem), pb::way_out::kSentToTown);
  EXPECT_EQ(data::party::floor(s.t), 0);
}

TEST_F(ReturnToTown, TheItemChanceDecidesOnEachDraw) {
  struct Case {
    int chance;
    float draw;
    bool lost;
  };
  // A thing is lost when a hundred times the draw is at most the chance. A draw of exactly 0
  // therefore loses even at chance 0, the smallest step above it does not, and at chance 50 the
  // draw 0.5 loses while 0.51 keeps.
  const std::vector<Case> cases{{0, 0.0f, true},  {0, 1.0f / 16777216, false}, {100, 0.99f, true},
                                {50, 0.5f, true}, {50, 0.51f, false}};
  for (const Case& c : cases) {
    // Every case needs its own rig, since a cast leaves the party in town and may have taken the
    // item. The fixture's clearing of known spells does not reach this rig, but a spell chance of
    // 0 takes no spell draws.
    SpellRig fresh;
    data::settings::setItemSlots(fresh.t, 1);
    fresh.spell(kHoly, sp::holy::kReturnToTown, c.chance, 0, 0);
    fresh.t.CharacterTable(0, adv::field::kFirstItemSlot) = 7;
    // With one slot each, the first draw belongs to the member under test and the other two to his
    // companions.
    fresh.cast(kHoly, 0, {c.draw, kKeep, kKeep});
    EXPECT_EQ(fresh.t.CharacterTable(0, adv::field::kFirstItemSlot), c.lost ? 0 : 7) << c.chance << " " << c.draw;
  }
}

// After a member's item draws come five per field, starting at the units digit. Losing on the
// first and fourth draws turns 11111 into 10110. In the second field the loss on the second draw
// clears the tens, so 10 becomes 0.
TEST_F(ReturnToTown, SpellsAreDrawnFivePerFieldThatIsNotZero) {
  spell(0, 50, 0);
  s.t.CharacterTable(0, adv::field::kFirstKnownSpells) = 11111;
  s.t.CharacterTable(0, adv::field::kFirstKnownSpells + 8) = 10;  // one magic spell known: five draws still
  const std::vector<float> first = joined({repeated(kKeep, kSlots), {kLose, kKeep, kKeep, kLose, kKeep},
                                           {kKeep, kLose, kKeep, kKeep, kKeep}});
  s.cast(kHoly, 0, joined({first, repeated(kKeep, 2 * kSlots)}));
  EXPECT_EQ(s.t.CharacterTable(0, adv::field::kFirstKnownSpells), 10110);
  EXPECT_EQ(s.t.CharacterTable(0, adv::field::kFirstKnownSpells + 8), 0);
}

// Unlike an item, which is still drawn for at chance 0, the spells are skipped as a whole, so the
// eighteen draws are all for item slots.
TEST_F(ReturnToTown, NoSpellDrawsWhenTheChanceIsZero) {
  spell(0, 0, 0);
  s.t.CharacterTable(0, adv::field::kFirstKnownSpells) = 11111;
  s.cast(kHoly, 0, repeated(kKeep, 3 * kSlots));
  EXPECT_EQ(s.t.CharacterTable(0, adv::field::kFirstKnownSpells), 11111);
}

// The first number of the spell is both the chance for each item and the percentage of gold, so 50
// leaves 50 of 99 gold. Experience has its own share: 10 percent of 1999999999 is 199999999,
// leaving 1800000000.
TEST_F(ReturnToTown, EveryMemberLosesItsShareAndTheDeadPayAndLeave) {
  spell(50, 0, 10);
  s.t.CharacterCounters(0, adv::counter::kExperience) = 12345;
  s.t.CharacterCounters(0, adv::counter::kGold) = 99;
  s.t.CharacterCounters(1, adv::counter::kExperience) = 1999999999;
  s.t.CharacterCounters(1, adv::counter::kGold) = 1999999999;
  s.t.CharacterTable(1, adv::field::kCondition) = adv::condition::kDead;
  setItems(1, {5});
  s.t.PartySlotStats(1, ba::slot::kPendingDrain) = 2;
  // Draws go by party order, and the dead member is removed only after all losses; removing him
  // earlier would hand his six losing draws to the member behind him.
  s.cast(kHoly, 0, joined({repeated(kKeep, kSlots), repeated(kLose, kSlots), repeated(kKeep, kSlots)}));
  EXPECT_EQ(s.t.CharacterCounters(0, adv::counter::kExperience).value(), 11111);
  EXPECT_EQ(s.t.CharacterCounters(0, adv::counter::kGold).value(), 50);
  EXPECT_EQ(s.t.CharacterCounters(1, adv::counter::kExperience).value(), 1800000000);
  EXPECT_EQ(s.t.CharacterCounters(1, adv::counter::kGold).value(), 1000000000);
  EXPECT_EQ(item(1, 1), 0) << "the dead member's draws came second";
  EXPECT_EQ(s.t.PartyState(pe::kMemberCount), 2);
  // The third member has moved up to the second position, and his per-slot values have moved with
  // him.
  EXPECT_EQ(party::memberRow(s.t, 2), 2);
  EXPECT_EQ(s.t.PartySlotStats(1, ba::slot::kPendingDrain), 0) << "the dead member's row left with it";
}

// The loss reaches a companion who did not cast, and the way out is the same mark as outside
// battle. The losses themselves print nothing.
TEST_F(ReturnToTown, InBattleItShowsOnlyTheCastLine) {
  spell(0, 0, 100);
  s.t.CharacterCounters(2, adv::counter::kExperience) = 1999999999;
  s.memberCasts(kHoly, 1, 1, repeated(kKeep, 3 * kSlots));
  EXPECT_EQ(s.t.CharacterCounters(2, adv::counter::kExperience).value(), 0);
  EXPECT_EQ(s.printed(), std::vector<std::string>{"24,8 ベル は まもり を唱えた"});
  EXPECT_EQ(s.t.ParameterBlock(pb::kSpellOrItem), pb::way_out::kSentToTown);
}

/// カイ (roster row 2) teleports from (1, 2) of floor 1 of a dungeon four
/// floors deep, every floor open to everyone.
struct Teleport : testing::Test {
  SpellRig s;
  // Steps may be added between two casts, since this is the device's own script and not a copy.
  platform::Script& script() { return s.r.rig.device.script(); }
  void SetUp() override {
    s.spell(kMagic, sp::magic::kTeleport, 0, 0, 0);
    data::settings::setDungeonDepth(s.t, 4);
  }
  void castOutside(std::vector<float> draws = {}) { s.cast(kMagic, 2 * 100 + 2, std::move(draws)); }
  /// Casts and expects the run to stop where the script ends; how it ended.
  std::optional<platform::ProgramEnd::Why> castUntilTheScriptEnds(bool inBattle = false, std::vector<float> draws = {}) {
    try {
      if (inBattle) {
        s.memberCasts(kMagic, 2, 0, std::move(draws));
      } else {
        castOutside(std::move(draws));
      }
    } catch (const platform::ProgramEnd& end) {
      return end.why;
    }
    return std::nullopt;
  }
  std::vector<std::string> graphicTexts() { return s.r.graphicTexts(); }
  // The text must match whole, position and padding included, so a label drawn a pixel off counts
  // as not drawn.
  bool drawn(const std::string& text) {
    const std::vector<std::string> texts = graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  data::party::Place place() { return data::party::place(s.t); }
};

// The click lands where button 5 would stand in a deeper dungeon. Neither it nor the key is taken
// as an answer, so the script runs dry with the floor question still on screen.
TEST_F(Teleport, TheFloorKeypadDrawsTheFloorsThereAreAndHearsOnlyClicksOnThem) {
  script().key("x").click(300, 307);
  EXPECT_EQ(castUntilTheScriptEnds(), platform::ProgramEnd::Why::ScriptExhausted);
  EXPECT_EQ(s.r.at(23, 10), "(キーボード入力はできません)");
  EXPECT_EQ(s.r.at(21, 8), "何階上にテレポートしますか ?");
  for (const char* label : {"67 298 1x1 13  1", "123 298 1x1 13  2", "179 298 1x1 13  3", "235 298 1x1 13  4",
                            "571 334 1x1 13  0", "515 334 1x1 13 -1", "459 334 1x1 13 -2", "403 334 1x1 13 -3"})
    EXPECT_TRUE(drawn(label)) << label;
  EXPECT_FALSE(drawn("291 298 1x1 13  5"));
  // Four floors give eight labels; the exact count also rules out labels that the loop above does
  // not name.
  EXPECT_EQ(graphicTexts().size(), 8u);
}

TEST_F(Teleport, TheDistanceKeypadAsksNorthThenEastAndIgnoresOtherKeys) {
  // The click chooses 0 floors, which leads on to the distances. The full stop is no key of that
  // keypad, so the north question stays open.
  script().click(570, 340).key(".");
  EXPECT_EQ(castUntilTheScriptEnds(), platform::ProgramEnd::Why::ScriptExhausted);
  EXPECT_EQ(s.r.at(21, 12), "北にどれだけテレポートしますか ?");
  EXPECT_EQ(s.r.at(23, 10), "") << "the floor keypad's lines are gone";
  EXPECT_TRUE(drawn("49 298 1x1 13 A"));
  EXPECT_TRUE(drawn("41 334 1x1 13  0"));
  // The first cast broke off before moving anyone, so a second can start from the same place and
  // go one question further.
  script().click(570, 340).key("1");
  EXPECT_EQ(castUntilTheScriptEnds(), platform::ProgramEnd::Why::ScriptExhausted);
  EXPECT_EQ(s.r.at(21, 12), "東にどれだけテレポートしますか ?");
}

struct KeypadCase {
  const char* what;
  std::vector<std::string> script;  ///< "click X Y" or a key
  // Where the cast does not move the party by its own mark, this still holds the spell class that
  // was cast.
  int wayOut;                       ///< element 11 afterwards
  data::party::Place place;
};

class TeleportByKeypads : public Teleport, public testing::WithParamInterface<KeypadCase> {};

TEST_P(TeleportByKeypads, TheChecksDecide) {
  const KeypadCase& c = GetParam();
  for (const std::string& step : c.script) {
    if (step.starts_with("click ")) {
      // The coordinates start after the six characters of the prefix: in "click 570 340" the gap
      // is at 9, giving 570 and 340.
      const std::size_t gap = step.find(' ', 6);
      script().click(std::stoi(step.substr(6, gap - 6)), std::stoi(step.substr(gap + 1)));
    } else {
      script().key(step);
    }
  }
  castOutside();
  EXPECT_EQ(s.t.ParameterBlock(pb::kSpellOrItem), c.wayOut);
  EXPECT_EQ(place(), c.place);
}

// Floor first, then x 1 and y 2 in the last two fields; a refused or rocky teleport must leave all
// of it as it was.
const data::party::Place kStart{1, 0, 1, 2};
constexpr int kTown = 0;

// The script is floors, then north, then east. L stands for -2, so x 1 becomes -1, which is rock.
// A click at 118 334 is 1 north and one at 62 300 is 10 east, giving x 11 and y 3. The click at
// 622 300 hits no button, so the following 2 is still the answer for north and % the -19 for east.
INSTANTIATE_TEST_SUITE_P(
    Checks, TeleportByKeypads,
    testing::Values(
        KeypadCase{"nothing chosen", {"click 570 340", "0", "0"}, kMagic, kStart},
        KeypadCase{"one square north and east", {"click 570 340", "1", "1"}, pb::way_out::kMovedOutsideBattle,
                   {1, 0, 2, 3}},
        KeypadCase{"two squares west of x 1", {"click 570 340", "0", "L"}, pb::way_out::kInRock, kStart},
        KeypadCase{"up to the town", {"click 70 300", "0", "0"}, kMagic, {kTown, 0, 0, 0}},
        KeypadCase{"above the town", {"click 126 300", "0", "0"}, pb::way_out::kAboveGround, {kTown, 0, 0, 0}},
        KeypadCase{"clicked distances", {"click 570 340", "click 118 334", "click 62 300"},
                   pb::way_out::kMovedOutsideBattle, {1, 0, 11, 3}},
        KeypadCase{"a click beside the keypad and then a key", {"click 570 340", "click 622 300", "2", "%"},
                   pb::way_out::kInRock, kStart}),
    [](const testing::TestParamInfo<KeypadCase>& info) {
      std::string name;
      // Test names may not hold spaces or punctuation, so only letters and digits are kept. The
      // cast to unsigned char is needed because isalnum is undefined for negative values.
      for (const char* p = info.param.what; *p != '\0'; ++p)
        if (std::isalnum(static_cast<unsigned char>(*p)) != 0) name += *p;
      return name;
    });

// The distance is within the floor, so the bar alone causes the failure. The party stays, and the
// mark keeps the spell class instead of a way out.
TEST_F(Teleport, ARefusingFloorFailsWithItsMessage) {
  entry::setTeleportBarred(s.t, 1, true);
  script().click(570, 340).key("1").key("0");
  castOutside();
  // The message stands over the question's row; only the keypad's lower rows are erased.
  EXPECT_TRUE(s.r.at(24, 12).starts_with("移動に失敗した")) << s.r.at(24, 12);
  EXPECT_EQ(s.r.at(0, 14), "");
  EXPECT_EQ(s.t.ParameterBlock(pb::kSpellOrItem), kMagic);
  EXPECT_EQ(place(), kStart);
}

// A click at 515 is one column left of 0, that is -1, one floor down. The previous place must
// become the new one, and the travel mark must be back at 0 once the floor has been entered.
TEST_F(Teleport, AnotherFloorIsEnteredAndBecomesTheSafePlace) {
  script().click(515, 340).key("0").key("0");
  castOutside();
  EXPECT_EQ(s.t.ParameterBlock(pb::kSpellOrItem), pb::way_out::kMovedOutsideBattle);
  EXPECT_EQ(place(), (data::party::Place{2, 0, 1, 2}));
  EXPECT_EQ(data::party::previousPlace(s.t), place());
  EXPECT_EQ(s.t.ParameterBlock(pb::kTravelSpell), 0);
}

// The stored settings count floors from 0, so row 2 is floor 3, reached by the click for -2.
// Answering n ends the run, and the previous place still names the square the party left.
TEST_F(Teleport, AFloorWithoutDataEndsTheRunWhereThePartyStood) {
  data::settings::setDungeonDepth(s.t, 3);
  s.t.StoredFloorSettings(2, data::floor::store::kMissingMark) = 1;
  script().click(459, 340).key("0").key("0").key("n");
  EXPECT_EQ(castUntilTheScriptEnds(), platform::ProgramEnd::Why::Ended);
  EXPECT_EQ(data::party::previousPlace(s.t), kStart);
}

TEST_F(Teleport, InBattleThePartyLandsOnTheCurrentFloorWithoutAFloorChange) {
  // (10, 5) is rock: a roll of 25 draws again, a roll of 0 takes it.
  data::floor::placeEvent(s.t, 10, 5, data::floor::kFirstSetting, data::floor::kRock, 0);
  // Each attempt takes three draws: x and y as shares of 20 squares and a roll as a share of 50.
  // 0.5 and 0.25 give (10, 5) both times; the roll of 0.5 is 25 and rejects the rock, and the roll
  // of 0.0 accepts it.
  s.memberCasts(kMagic, 2, 0, {0.5f, 0.25f, 0.5f, 0.5f, 0.25f, 0.0f});
  EXPECT_EQ(s.t.ParameterBlock(pb::kSpellOrItem), pb::way_out::kMoved);
  EXPECT_EQ(place(), (data::party::Place{1, 0, 10, 5}));
  EXPECT_EQ(data::party::previousPlace(s.t), place());
  EXPECT_EQ(s.printed(), std::vector<std::string>{"24,8 カイ は ほのお を唱えた"});
}

// Floor 3 is barred and floor 2 takes only evil parties, so the good party ends on floor 1. The
// draws of 0.1 give 0.1 * 20 = 2 for both coordinates.
TEST_F(Teleport, InBattleTheSearchGoesUpToTheFirstFloorThatTakesTheParty) {
  data::party::setFloor(s.t, 3);
  entry::setTeleportBarred(s.t, 3, true);
  entry::setAlignmentRule(s.t, 2, 3);  // evil only
  for (int row = 0; row < 3; ++row) adv::setAlignment(s.t, row, 1);
  s.memberCasts(kMagic, 2, 0, {0.1f, 0.1f, 0.0f});
  EXPECT_EQ(place(), (data::party::Place{1, 0, 2, 2}));
  EXPECT_EQ(s.t.ParameterBlock(pb::kSpellOrItem), pb::way_out::kMoved);
}

// Floor 1 is the top, so barring it leaves nowhere to go. The mark keeps its in-battle form, the
// spell class plus 100, and not a way out, and the two printed lines wait for one key each.
TEST_F(Teleport, InBattleWithNoFloorTheCastFailsAndTheBattleGoesOn) {
  entry::setTeleportBarred(s.t, 1, true);
  s.memberCasts(kMagic, 2, 0);
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 カイ は ほのお を唱えた", "24,12 移動に失敗した"}));
  EXPECT_EQ(s.waits(), 2);
  EXPECT_EQ(s.t.ParameterBlock(pb::kSpellOrItem), kMagic + 100);
  EXPECT_EQ(place(), kStart);
}

// The search leaves barred floor 2 and settles on floor 1, whose data is marked as absent. The
// place kept as the previous one has to be that on floor 2, not the destination.
TEST_F(Teleport, InBattleAFloorWithoutDataEndsTheRunWithThePlaceLeftSafe) {
  data::party::setFloor(s.t, 2);
  entry::setTeleportBarred(s.t, 2, true);
  s.t.StoredFloorSettings(0, data::floor::store::kMissingMark) = 1;
  script().key("n");
  EXPECT_EQ(castUntilTheScriptEnds(true), platform::ProgramEnd::Why::Ended);
  EXPECT_EQ(data::party::previousPlace(s.t), (data::party::Place{2, 0, 1, 2}));
}

// Here the engine's own menus and spell routines run, not the rig's direct cast. The exception has
// to pass through the whole battle without being swallowed or turned into a battle result.
TEST(TeleportInAFight, AFloorWithoutDataEndsTheRunThroughTheBattle) {
  // カイ teleports at the party's first turn from floor 2, which refuses;
  // floor 1 has no data and the question's "n" ends the run.
  battle::test::BattleRig r(platform::Script().key("5").key("5").key("2").key("1").key("1").key("n"));
  data::Tables& t = *r.tables;
  t.SystemSettings(59) = 10100;  // the party acts first
  t.SystemSettings(85) = 1;
  t.MonsterTable(0, 9) = 100;    // one dragon that does nothing
  t.MonsterTable(0, 20) = 27;
  sp::setEffectKind(t, kMagic, sp::magic::kTeleport);
  t.SpellTable(kMagic, 0) = 1001;
  t.SpellTable(kMagic, 1) = 1001;
  t.SpellNames(kMagic) = "てんい"_sj;
  // Knowing the spell is not enough: the member also needs a cast left and a maximum, set below,
  // for the menu keys to reach it.
  adv::setKnowsSpell(t, 2, kMagic, true);
  t.CharacterCounters(2, adv::counter::kMagicPointsLeft) = 1;
  t.CharacterCounters(2, adv::counter::kMagicPointsMax) = 1;
  t.CharacterCounters(2, adv::counter::kHolyPointsLeft) = 0;
  t.CharacterCounters(2, adv::counter::kHolyPointsMax) = 0;
  t.ParameterBlock(pb::kMagicSpellsInUse) = 1;
  data::party::setFloor(t, 2);
  entry::setTeleportBarred(t, 2, true);
  t.StoredFloorSettings(0, data::floor::store::kMissingMark) = 1;
  std::optional<platform::ProgramEnd::Why> why;
  try {
    // The sides are built with the real spell routines, so the teleport chosen in the menu is the
    // one that runs.
    r.fight(battle::battleSides(magic::spellRoutines()));
  } catch (const platform::ProgramEnd& end) {
    why = end.why;
  }
  EXPECT_EQ(why, platform::ProgramEnd::Why::Ended);
  EXPECT_EQ(data::party::previousPlace(t), (data::party::Place{2, 0, 1, 2}));
  bool asked = false;
  // The question may stand on any row, so the whole screen is searched for its text. This
  // separates an end at the question from an end for some other reason.
  for (int row = 0; row < 24; ++row) asked = asked || r.at(0, row).find("移動先のマップデータファイルがありません") != std::string::npos;
  EXPECT_TRUE(asked);
}

}  // namespace
}  // namespace tarno::magic::test

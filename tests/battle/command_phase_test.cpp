// The command phase played as a party would: the menu's entries, refusals,
// defaults, back one and start over, the group list, the confirmation, the
// copied escape and the test-play win.

#include "battle/command_phase.hpp"

#include <gtest/gtest.h>

#include "battle/command_menu.hpp"
#include "command_rig.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/parameter_block.hpp"
#include "platform/keys.hpp"

namespace tarno::battle::test {
namespace {

using platform::Script;
namespace ba = data::battle;

// Drives the command phase with scripted keys and clicks and checks what it recorded for each
// member. CommandRig sets up the groups, and commands() runs the phase until it ends or the script
// runs out; the second case returns nothing and leaves the phase frozen at the prompt under test.
// The screen and the slot tables are then read through at(), command() and target(). Slots count
// from 1 in those helpers and in the prompts, but from 0 in direct table calls, and member n's
// chosen order is printed on row 15 + n. This helper appends one Enter to a script, so nesting it
// three times answers for three members.
Script enter(Script s = {}) { return s.keyCode(platform::keycode::kEnter); }

TEST(CommandMenu, ShowsTheEntriesOfMemberOne) {
  // With no input the phase stops at the first question, so the menu is seen exactly as drawn for
  // member 1.
  CommandRig r(Script{});
  EXPECT_EQ(r.commands(), std::nullopt);
  struct Case {
    int column, row;
    const char* text;
  };
  const std::vector<Case> cases{
      {23, 6, "アレン は どうしますか ?"}, {21, 8, "1 直接戦闘"}, {36, 8, "(F)"},
      {21, 10, "2 呪文を唱える"},            {21, 12, "3 解呪を行う"}, {21, 14, "4 アイテム使用"},
      {41, 8, "5 防御に徹する"},             {56, 8, "(G)"},          {41, 10, "6 逃走を試みる (R)"},
      {41, 12, "7 武器の交換　 (C)"},        {41, 14, "8 表示時間変更 (V)"},
  };
  for (const Case& c : cases) EXPECT_TRUE(r.at(c.column, c.row).starts_with(c.text)) << c.text;
  EXPECT_EQ(r.at(61, 14), "");
  EXPECT_EQ(r.at(1, 14).find("0 最初に戻る"), std::string::npos);
}

TEST(CommandMenu, BackOneAndStartOverAppearFromTheirSlots) {
  // One Enter settles member 1 and stops at member 2, who has one member to go back to; start over
  // appears a slot later, at member 3.
  CommandRig second(enter());
  second.commands();
  EXPECT_EQ(second.at(61, 14), "9 ひとり戻る   (B)");
  EXPECT_EQ(second.at(1, 14).find("0 最初に戻る"), std::string::npos);
  CommandRig third(enter(enter()));
  third.commands();
  EXPECT_TRUE(third.at(1, 14).starts_with("0 最初に戻る   (O)")) << third.at(1, 14);
}

TEST(CommandMenu, KeysThatDoNothingHere) {
  struct Case {
    const char* what;
    Script script;
    int asked;  // the slot asked when the script ran out
  };
  // An ignored input must leave the same member asked and his command at 0. Checking both tells a
  // key that did nothing from one that recorded an order and moved on.
  const std::vector<Case> cases{
      {"9 in slot 1", Script{}.key("9"), 1},
      {"0 in slot 2", enter().key("0"), 2},
      {"a click on the back-one button in slot 1", Script{}.click(550, 260), 1},
      {"a click on the start-over button in slot 2", enter().click(60, 260), 2},
      {"the item entry with nothing carried", Script{}.key("4"), 1},
      {"the change of weapon", Script{}.key("7"), 1},
  };
  for (const Case& c : cases) {
    CommandRig r(c.script);
    r.tables->CharacterCounters(0, 3) = 1;
    EXPECT_EQ(r.commands(), std::nullopt) << c.what;
    EXPECT_TRUE(r.at(23, 6).starts_with(c.asked == 1 ? "アレン は" : "ベル は")) << c.what;
    EXPECT_EQ(r.command(c.asked), 0) << c.what;
  }
}

TEST(CommandMenu, TheSpellEntryOpensTheSpellbookAndZeroComesBack) {
  CommandRig listed(Script{}.key("2"));
  listed.tables->CharacterCounters(0, 3) = 1;
  listed.tables->ParameterBlock(data::pb::kHolySpellsInUse) = 1;
  EXPECT_EQ(listed.commands(), std::nullopt);
  EXPECT_TRUE(listed.at(3, 6).starts_with("どの呪文を唱えますか ?"));
  // Command 2 is recorded as soon as the spellbook opens, before a spell has been chosen.
  EXPECT_EQ(listed.command(1), 2);
  CommandRig back(Script{}.key("2").key("0"));
  back.tables->CharacterCounters(0, 3) = 1;
  back.tables->ParameterBlock(data::pb::kHolySpellsInUse) = 1;
  EXPECT_EQ(back.commands(), std::nullopt);
  EXPECT_TRUE(back.at(23, 6).starts_with("アレン は"));
}

TEST(CommandMenu, EnterFightsForAFrontMemberWithoutAskingForOneGroup) {
  CommandRig r(enter());
  r.commands();
  EXPECT_EQ(r.at(69, 16), "Fight");
  EXPECT_EQ(r.command(1), 1);
  // With a single group there is no choice to make, so no group number is printed beside the word
  // and the target stays 0.
  EXPECT_EQ(r.at(77, 16), "");
  EXPECT_EQ(r.target(1), 0);
}

TEST(CommandMenu, DefaultsOfARearMember) {
  struct Case {
    const char* what;
    Script script;
    int hideBefore, hideAfter;
    const char* word;
  };
  // Hiding and guarding are both command 5; the hiding state and the printed word tell them apart.
  // Enter hides a member whose state allows it, moving 1 to 2 or 2 to 4, while a click beside the
  // entries picks plain guarding and leaves the state at 1.
  const std::vector<Case> cases{
      {"Enter for one who may hide", enter(enter(enter())), 1, 2, "Hide"},
      {"Enter for a hidden one", enter(enter(enter())), 2, 4, "Hide"},
      {"a click beside the entries", enter(enter()).click(100, 200), 1, 1, "Guard"},
      {"Enter for one who may not hide", enter(enter(enter())), 0, 0, "Guard"},
  };
  for (const Case& c : cases) {
    CommandRig r(c.script);
    // With 2 here slot 3 stands in the rear; with 3, as in WhoMayHideInTheRear, it counts as
    // front.
    r.tables->SystemSettings(31) = 2;
    ba::setSlotValue(*r.tables, 2, ba::slot::kGuardState, c.hideBefore);
    r.commands();
    EXPECT_EQ(r.command(3), 5) << c.what;
    EXPECT_EQ(ba::slotValue(*r.tables, 2, ba::slot::kGuardState), c.hideAfter) << c.what;
    EXPECT_EQ(r.at(69, 18), c.word) << c.what;
  }
}

TEST(CommandMenu, TheHidingStates) {
  struct Case {
    int before, command, after, undone;
  };
  // From state 2, hiding again gives 4, attacking gives 5, and the other commands listed give 3;
  // undoing any of these returns to 2.
  const std::vector<Case> cases{
      {0, 5, 0, 0}, {1, 5, 2, 1}, {1, 1, 1, 1}, {2, 1, 5, 2}, {2, 5, 4, 2}, {2, 3, 3, 2}, {2, 6, 3, 2},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(hideStateAfter(c.before, c.command), c.after) << c.before << " " << c.command;
    // Undo works from the resulting state alone, so it belongs only after a command was applied.
    // State 2 shows why: as the result of hiding it goes back to 1, so undoing a member who was
    // already in state 2 and had no new command would lose his hiding.
    EXPECT_EQ(hideStateUndone(c.after), c.undone) << c.before << " " << c.command;
  }
}

TEST(CommandMenu, WhoMayHideInTheRear) {
  struct Case {
    int rule, cls;
    bool rear, hides;
  };
  // The tens of the setting select who may hide: 10 admits class 3 but not 11, 40 admits 11 but
  // not 0, 30 admits 3, and 20 and 0 refuse it. The front position refuses even an admitted class.
  const std::vector<Case> cases{
      {10, 3, true, true}, {10, 3, false, false}, {10, 11, true, false}, {40, 11, true, true},
      {40, 0, true, false}, {20, 3, true, false}, {30, 3, true, true}, {0, 3, true, false},
  };
  for (const Case& c : cases) {
    CommandRig r(Script{});
    data::Tables& t = *r.tables;
    t.SystemSettings(61) = c.rule;
    t.SystemSettings(31) = c.rear ? 2 : 3;
    data::adventurers::setClassRow(t, 2, c.cls);
    EXPECT_EQ(mayHideInRear(t, 3), c.hides) << c.rule << " " << c.cls;
  }
}

TEST(GroupChoice, FourGroupsAreListedAndOneIsChosenByItsNumber) {
  CommandRig r(enter().key("3"), 3, 4);
  r.commands();
  EXPECT_EQ(r.at(77, 16), " 3");
  // The target stores the group in tens counted from 0, so group 3 becomes (3 - 1) × 10 = 20,
  // though the screen shows 3.
  EXPECT_EQ(r.target(1), 20);
  CommandRig asked(enter(), 3, 4);
  asked.commands();
  EXPECT_EQ(asked.at(19, 6), "どのモンスターグループを攻撃しますか ?");
  for (int g = 0; g < 4; ++g) EXPECT_EQ(asked.at(21, 8 + 2 * g), std::to_string(g + 1) + "  ドラゴン");
}

TEST(GroupChoice, TheReachOfAFight) {
  struct Case {
    const char* what;
    Script script;
    int reachRule;
    int target;
  };
  // A group out of reach is refused and the question stays open, so the next key still answers it:
  // 2 gives target 10. When the reach covers one group the question is skipped, and a single Enter
  // settles the member.
  const std::vector<Case> cases{
      {"group 3 beyond a reach of 2, then 2", enter().key("3").key("2"), 2, 10},
      {"Enter takes group 1", enter(enter()), 2, 0},
      {"a reach of 1 asks nothing", enter(), 1, 0},
  };
  for (const Case& c : cases) {
    CommandRig r(c.script, 3, 4);
    r.tables->SystemSettings(40) = 1;
    // This is the setting that also holds the hiding rule in its tens; the values 1 and 2 leave
    // those tens at 0.
    r.tables->SystemSettings(61) = c.reachRule;
    r.commands();
    EXPECT_EQ(r.target(1), c.target) << c.what;
  }
}

TEST(Confirmation, ShowsItsButtonsAfterTheLastMember) {
  CommandRig r(enter(enter(enter())));
  EXPECT_EQ(r.commands(), std::nullopt);
  EXPECT_EQ(r.at(31, 6), "よろしいですか　?");
  const auto texts = r.graphicTexts();
  for (const char* t : {"186 142 1x1 13 0                               (N)", "236 133 2x2 13 最初に戻る",
                        "186 194 1x1 13 1                               (Y)", "236 186 2x2 13 選択終了",
                        "186 252 1x1 13 8                               (B)", "236 243 2x2 13 一人戻る"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), t), texts.end()) << t;
}

TEST(Confirmation, Answers) {
  struct Case {
    const char* what;
    Script answer;
    std::optional<Commands> outcome;
    const char* asked;  // the prompt on row 6 when the script ran out
  };
  // The clicks probe the edges between the buttons. A click at height 172, in the gap below the
  // first button, still counts as start over, and 240 already counts as back one although that
  // button's large text begins at 243. A click left of the buttons, at x 150, is ignored.
  const std::vector<Case> cases{
      {"Enter accepts", enter(), Commands::kGiven, ""},
      {"+ accepts", Script{}.key("+"), Commands::kGiven, ""},
      {"a click on the middle button accepts", Script{}.click(300, 200), Commands::kGiven, ""},
      {"0 starts over", Script{}.key("0"), std::nullopt, "アレン は どうしますか ?"},
      {"a click in the gap starts over", Script{}.click(200, 172), std::nullopt, "アレン は どうしますか ?"},
      {"8 asks the last member again", Script{}.key("8"), std::nullopt, "カイ は どうしますか ?"},
      {"a click at 240 goes back one", Script{}.click(300, 240), std::nullopt, "カイ は どうしますか ?"},
      {"a click beside the buttons waits", Script{}.click(150, 200), std::nullopt, "よろしいですか　?"},
  };
  for (const Case& c : cases) {
    Script s = enter(enter(enter()));
    // Taking events empties a script and the case is constant, so a copy is drained. Its events go
    // after the three Enters that bring the phase to the confirmation.
    Script a = c.answer;
    while (!a.empty()) {
      const platform::ScriptEvent e = a.take();
      if (e.kind == platform::ScriptEvent::Kind::Click) s.click(e.x, e.y);
      else s.keyCode(static_cast<unsigned char>(e.key[0]));
    }
    CommandRig r(s);
    EXPECT_EQ(r.commands(), c.outcome) << c.what;
    if (c.outcome) continue;
    const std::string row6 = r.at(0, 6);
    EXPECT_NE(row6.find(c.asked), std::string::npos) << c.what << ": " << row6;
    if (std::string(c.asked).starts_with("アレン")) {
      // Starting over must also wipe the orders printed for all three members, not just return to
      // the first question.
      for (int slot = 1; slot <= 3; ++slot) EXPECT_EQ(r.at(69, 15 + slot), "") << c.what;
    }
  }
}

TEST(Confirmation, AnEscapeCopiesToTheRestAndBackOneUndoesIt) {
  // Member 3 asleep: the last slot holds no escape, yet back one returns to
  // the member who chose to run, whose followers' copies are cleared.
  CommandRig r(Script{}.key("6").key("8"));
  r.tables->CharacterTable(2, 0) = 11;
  EXPECT_EQ(r.commands(), std::nullopt);
  EXPECT_EQ(r.at(23, 6), "アレン は どうしますか ?");
  // Member 2 never chose to run; his order was a copy. If it stayed, he would still flee after
  // member 1 had picked something else.
  EXPECT_EQ(r.command(2), 0);
  EXPECT_EQ(r.at(69, 17), "");
}

TEST(Confirmation, EscapeIsCopiedWithoutAMenu) {
  // One key answers for the whole party: the followers receive the order without being asked, and
  // the confirmation comes next.
  CommandRig r(Script{}.key("6"));
  EXPECT_EQ(r.commands(), std::nullopt);
  EXPECT_EQ(r.at(69, 16), "Escape");
  EXPECT_EQ(r.at(69, 17), "Escape");
  EXPECT_EQ(r.at(69, 18), "Escape");
  EXPECT_EQ(r.at(31, 6), "よろしいですか　?");
}

TEST(Confirmation, BackOneWithNobodyAbleToActShowsItAgain) {
  // Nobody can be asked, so the confirmation is the first wait and 8 is its answer. Back one finds
  // no member to return to and must come back to the same question without giving an order.
  CommandRig r(Script{}.key("8"), 1);
  r.tables->CharacterTable(0, 0) = 1011;
  EXPECT_EQ(r.commands(), std::nullopt);
  EXPECT_EQ(r.at(31, 6), "よろしいですか　?");
  EXPECT_EQ(r.command(1), 0);
}

/// A fit member with no hit points left cannot act: he is never asked, and
/// back one passes over him to the member asked before.
TEST(Confirmation, AFitMemberWithNoHitPointsIsPassedOver) {
  struct Case {
    const char* what;
    Script script;
    int asked;  // the member asked when the script ran out
  };
  // Each case ends at a wait for a living member. Going back from member 2 finds only member 1,
  // who cannot act, so member 2 is asked again.
  const std::vector<Case> cases{
      {"the first asked is member 2", Script{}, 2},
      {"back one from the confirmation asks member 3", enter(enter(Script{})).key("8"), 3},
      {"back one from member 3 asks member 2", enter(Script{}).key("b"), 2},
      {"member 2 has nobody before him", Script{}.key("b"), 2},
  };
  for (const Case& c : cases) {
    CommandRig r(c.script);
    // The slot is turned into a character row through the party, since the two numbers need not be
    // equal.
    r.tables->CharacterTable(party::memberRow(*r.tables, 1), data::adventurers::field::kHitPoints) = 0;
    EXPECT_EQ(r.commands(), std::nullopt) << c.what;
    const auto& name = data::adventurers::name(*r.tables, party::memberRow(*r.tables, c.asked));
    EXPECT_EQ(r.at(23, 6), sjis::toUtf8(name) + " は どうしますか ?") << c.what;
    EXPECT_EQ(r.command(1), 0) << c.what;
  }
}

TEST(Confirmation, TheTestPlayWinEmptiesEveryGroup) {
  // Two groups of three are set up, so the zeros checked below for groups 1 and 2 are a real
  // change; the other two were empty from the start.
  CommandRig r(Script{}.key("e").keyCode(platform::keycode::kEnter), 3, 2, 3);
  r.tables->ParameterBlock(data::pb::kTestPlayState) = 2;
  EXPECT_EQ(r.commands(), Commands::kWon);
  EXPECT_EQ(r.at(69, 17), "Win");
  for (int g = 0; g < 4; ++g) EXPECT_EQ(ba::groupSize(*r.tables, g), 0);
  // Without the test-play state the same key is an ordinary order to fight.
  CommandRig play(Script{}.key("e"));
  play.commands();
  EXPECT_EQ(play.at(69, 16), "Fight");
}

}  // namespace
}  // namespace tarno::battle::test

// The target of a spell or an item's power by its school, kind and scope,
// and the member list, with spell rows set by hand.

#include "battle/target_choice.hpp"

#include <gtest/gtest.h>

#include "command_rig.hpp"

namespace tarno::battle::test {
namespace {

using platform::Script;
namespace ba = data::battle;

// No member or monster in these cases has this number, so finding it afterwards means that the
// choice wrote no target at all.
constexpr int kUnchanged = 99;

/// The target recorded for slot 1 casting `spell` of `kind` and `scope` after `script`.
int targetOf(Script script, int spell, int kind, int scope, int groups = 2) {
  CommandRig r(std::move(script), 3, groups, 2);
  data::Tables& t = *r.tables;
  t.SpellTable(spell, 2) = kind;
  t.SpellTable(spell, 3) = scope;
  ba::setSlotValue(t, 0, ba::slot::kCommand, 2);
  ba::setSlotValue(t, 0, 2, spell);
  ba::setSlotValue(t, 0, ba::slot::kTarget, kUnchanged);
  // Waiting for input after the script has run out ends the program. The -1 then shows that a
  // question was asked which the case did not expect.
  try {
    chooseTarget(r.ctx, r.state, 1);
  } catch (const platform::ProgramEnd&) {
    return -1;
  }
  return r.target(1);
}

TEST(TargetChoice, ByTheSpellsSchoolKindAndScope) {
  struct Case {
    const char* what;
    Script script;
    int spell, kind, scope, target;
  };
  // Members are numbered from 0, so key 3 gives 2; a monster is ten times its group plus its
  // place, so key 2 gives 10. The school comes from the spell's number and changes what a kind
  // means: kind 1 heals for spell 1 but strikes a group for spell 41. Kinds above the school's
  // last one, 12 for holy and 13 for magic, ask nothing.
  const std::vector<Case> cases{
      {"holy healing on the caster", Script{}, 1, 1, 1, 0},
      {"holy healing on a member", Script{}.key("3"), 1, 1, 2, 2},
      {"holy healing on everyone", Script{}, 1, 1, 3, kUnchanged},
      {"holy healing of scope 0 asks for a member", Script{}.key("2"), 1, 1, 0, 1},
      {"a holy attack on one monster", Script{}.key("2"), 1, 6, 1, 10},
      {"a holy kind above 12", Script{}, 1, 13, 2, kUnchanged},
      {"magic fire on one group", Script{}.key("2"), 41, 1, 2, 10},
      {"a magic kind above 13", Script{}, 41, 14, 1, kUnchanged},
      {"magic armour on the caster", Script{}, 41, 10, 1, 0},
      {"magic armour on a member", Script{}.key("1"), 41, 10, 2, 0},
      {"a spell above 80 counts as magic", Script{}.key("2"), 81, 1, 2, 10},
  };
  for (const Case& c : cases) EXPECT_EQ(targetOf(c.script, c.spell, c.kind, c.scope), c.target) << c.what;
}

// Scope 1 takes the next monster and moves the turn on, while scope 2 leaves it. The first call
// takes 0, the second sees 1 without using it up, and the third takes 1.
TEST(TargetChoice, SingleTargetSpellsTakeTheGroupsMembersInTurn) {
  // One rig serves all three calls, because the turn is kept in its state from one call to the
  // next.
  CommandRig r(Script{}.key("1").key("1").key("1"), 3, 2, 2);
  data::Tables& t = *r.tables;
  t.SpellTable(41, 2) = 1;
  ba::setSlotValue(t, 0, ba::slot::kCommand, 2);
  ba::setSlotValue(t, 0, 2, 41);
  std::vector<int> got;
  for (const int scope : {1, 2, 1}) {
    t.SpellTable(41, 3) = scope;
    chooseTarget(r.ctx, r.state, 1);
    got.push_back(r.target(1));
  }
  EXPECT_EQ(got, (std::vector<int>{0, 1, 1}));
}

TEST(MemberChoice, KeysAndClicks) {
  struct Case {
    const char* what;
    Script script;
    int target;
  };
  // Key 4 is refused because the party has three members. The first two scripts mix refused input
  // with a good choice, which shows that the list goes on waiting after a miss.
  const std::vector<Case> cases{
      {"0, Enter and 4 do nothing, then 2", Script{}.key("0").keyCode(13).key("4").key("2"), 1},
      {"a click between the buttons does nothing, then member 3's button", Script{}.click(120, 173).click(72, 204), 2},
      {"a click beside the list does nothing", Script{}.click(300, 150), -1},
  };
  for (const Case& c : cases) {
    CommandRig r(c.script);
    try {
      chooseMember(r.ctx, 2);
      EXPECT_EQ(r.target(2), c.target) << c.what;
      // The panel shows the member counted from 1, while the recorded target counts from 0.
      EXPECT_EQ(r.at(77, 17), " " + std::to_string(c.target + 1)) << c.what;
    } catch (const platform::ProgramEnd&) {
      // The program may end here just in the case that chooses nobody, and the question must then
      // still be on the screen.
      EXPECT_EQ(c.target, -1) << c.what;
      EXPECT_EQ(r.at(21, 6), "呪文の対象はだれにしますか ?") << c.what;
    }
  }
}

}  // namespace
}  // namespace tarno::battle::test

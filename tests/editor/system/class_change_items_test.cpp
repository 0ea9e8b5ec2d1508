// Items H, I and J of the difficulty (1) list: the experience and abilities
// after a class change, the spells kept (asked on the bottom row with the
// one yes/no pair), and the years added at a resurrection and a change.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "list_rig.hpp"

namespace tarno::editor::system {
namespace {

using platform::Script;
using test::ListRun;
namespace settings = data::settings;

// Item H asks two questions in turn. Typing 100 stores the experience, and the script then runs
// out with the abilities question still on screen, so its wording and current answer can be read
// there.
TEST(ClassChange, TheExperienceThenTheAbilitiesByAClick) {
  ListRun asked(Script().key("h").line("100"), {{settings::kResetAbilitiesCell, 0}});
  EXPECT_EQ(asked.cell(settings::kClassChangeExperienceCell), 100);
  EXPECT_EQ(asked.e.at(17, 7), "クラス変更後の能力値は種族本来の値に戻りますか ?");
  EXPECT_EQ(asked.e.at(31, 13), "現在は 戻らない");

  struct Case {
    const char* what;
    Script clicks;
    std::optional<int> reset;  // cell 12 afterwards, from 7; none while still asked
  };
  std::vector<Case> cases;
  cases.push_back({"above the boxes", Script().click(200, 150), std::nullopt});
  cases.push_back({"between them", Script().click(320, 180), std::nullopt});
  cases.push_back({"a key", Script().key("1").key("\r"), std::nullopt});
  cases.push_back({"the left box", Script().click(200, 180), 1});
  cases.push_back({"the right box", Script().click(400, 200), 0});
  // The cases are taken by plain reference, as take() uses up a case's clicks while they are
  // copied one by one behind the common start, h and an experience of 0.
  for (Case& c : cases) {
    Script s = Script().key("h").line("0");
    while (!c.clicks.empty()) {
      const platform::ScriptEvent ev = c.clicks.take();
      ev.kind == platform::ScriptEvent::Kind::Key ? s.type(sjis::toUtf8(ev.key)) : s.click(ev.x, ev.y);
    }
    // The cell starts at 7, which neither box stores, so a 1 or a 0 afterwards proves an answer
    // and a 7 proves none. A key, or a click off both boxes, leaves the question open.
    ListRun r(s, {{settings::kResetAbilitiesCell, 7}});
    EXPECT_EQ(r.cell(settings::kResetAbilitiesCell), c.reset.value_or(7)) << c.what;
    EXPECT_EQ(r.onList(), c.reset.has_value()) << c.what;
  }
  ListRun list(Script().key("h").line("100").click(320, 180).click(200, 180));
  EXPECT_EQ(list.e.at(40, 16), "変更前の 100 ％  種族本来の値に戻る");
}

// A 1 in kNoRacesCell drops the abilities question: the list is back right after the experience,
// and the 7 is kept.
TEST(ClassChange, WithoutRacesOnlyTheExperience) {
  ListRun r(Script().key("h").line("0"), {{settings::kNoRacesCell, 1}, {settings::kResetAbilitiesCell, 7}});
  EXPECT_TRUE(r.onList());
  EXPECT_EQ(r.cell(settings::kClassChangeExperienceCell), 0);
  EXPECT_EQ(r.cell(settings::kResetAbilitiesCell), 7);
}

TEST(ClassChangeSpells, AsksOnTheBottomRowOverTheList) {
  ListRun r(Script().key("i"));
  // rfind from position 0 checks the start alone, since the Yes/No pair follows on the same row at
  // column 58.
  EXPECT_EQ(r.e.at(4, 23).rfind("クラスを変更した後にも以前覚えた呪文は使えますか ?", 0), 0u);
  EXPECT_EQ(r.e.at(58, 23), "Yes        No");
  // The list's labels are gone, its values stand.
  EXPECT_EQ(r.e.at(0, 1), std::string(40, ' ') + " 50  ％");
}

// A no to the first question stores kSpellsLost at once. A yes under spell system 2 stores
// kSpellsUnchanged without asking more; under spell system 1 it brings the second question, where
// yes stores kSpellsFewerUses and no stores kSpellsUnchanged. Clicks divide at x 520: 515 and 519
// mean yes, 520 and 525 mean no.
TEST(ClassChangeSpells, TheThreePaths) {
  struct Case {
    const char* what;
    Script answers;
    int spellSystem;
    int stored;
  };
  const Case cases[] = {
      {"no at once", Script().key("N"), 1, settings::kSpellsLost},
      {"no with points", Script().key("0"), 2, settings::kSpellsLost},
      {"yes with points", Script().key("y"), 2, settings::kSpellsUnchanged},
      {"yes, yes", Script().key("5").key("Y"), 1, settings::kSpellsFewerUses},
      {"yes, no", Script().key("+").key("-"), 1, settings::kSpellsUnchanged},
      {"clicks 515, 525", Script().click(515, 420).click(525, 420), 1, settings::kSpellsUnchanged},
      {"clicks 440, 519", Script().click(440, 414).click(519, 431), 1, settings::kSpellsFewerUses},
      {"click 520", Script().click(520, 414), 1, settings::kSpellsLost},
      {"click 600", Script().click(600, 431), 0, settings::kSpellsLost},
  };
  for (const Case& c : cases) {
    Script s = Script().key("i");
    // take() empties the script it reads, so the const case is copied first.
    Script rest = c.answers;
    while (!rest.empty()) {
      const platform::ScriptEvent ev = rest.take();
      ev.kind == platform::ScriptEvent::Kind::Key ? s.type(sjis::toUtf8(ev.key)) : s.click(ev.x, ev.y);
    }
    ListRun r(s, {{settings::kSpellSystemCell, c.spellSystem}, {settings::kSpellsAfterClassChangeCell, 7}});
    EXPECT_EQ(r.cell(settings::kSpellsAfterClassChangeCell), c.stored) << c.what;
    EXPECT_TRUE(r.onList()) << c.what;
  }
}

// The digit 1 is no answer although 0 and 5 are, and the click at x 439 lies one pixel left of the
// accepted 440.
TEST(ClassChangeSpells, WhatDoesNotAnswer) {
  for (const Script& nothing : {Script().key("1"), Script().key("\r"), Script().click(480, 400),
                                Script().click(620, 420), Script().click(439, 420)}) {
    Script s = Script().key("i");
    Script rest = nothing;
    const platform::ScriptEvent ev = rest.take();
    ev.kind == platform::ScriptEvent::Kind::Key ? s.type(sjis::toUtf8(ev.key)) : s.click(ev.x, ev.y);
    ListRun r(s, {{settings::kSpellsAfterClassChangeCell, 7}});
    EXPECT_EQ(r.cell(settings::kSpellsAfterClassChangeCell), 7);
    EXPECT_FALSE(r.onList());
  }
  ListRun second(Script().key("i").key("y"), {{settings::kSpellSystemCell, 1}});
  EXPECT_EQ(second.e.at(4, 23).rfind("クラスを変更後には呪文の使用回数は減りますか ?", 0), 0u);
  EXPECT_EQ(second.e.at(58, 23), "Yes        No");
}

// The temple's years go into the hundreds and the spell's into the thousands of one cell, the
// class change's into the last digit of another. From 20001, a 7 gives 20701 and a 3 then gives
// 23701; 5123 becomes 5127. The first two scripts stop early so that the next question can be
// read.
TEST(Ageing, ThreeQuestionsOnOneScreen) {
  ListRun temple(Script().key("j").line("7"), {{settings::kHpAgeLobbyCell, 20001}});
  EXPECT_EQ(temple.cell(settings::kHpAgeLobbyCell), 20701);
  EXPECT_EQ(temple.e.at(11, 6), "呪文での蘇生時に年齢はいくつ増加しますか ?");
  EXPECT_EQ(temple.e.at(25, 9), "現在は  0 年");

  ListRun spell(Script().key("j").line("7").line("3"),
                {{settings::kHpAgeLobbyCell, 20001}, {settings::kClassChangeDispelDisarmCell, 5123}});
  EXPECT_EQ(spell.cell(settings::kHpAgeLobbyCell), 23701);
  EXPECT_EQ(spell.e.at(11, 6), "クラス変更時に年齢はいくつ増加しますか ?");
  EXPECT_EQ(spell.e.at(25, 9), "現在は  3 年");

  ListRun change(Script().key("j").line("7").line("3").line("7"), {{settings::kClassChangeDispelDisarmCell, 5123}});
  EXPECT_EQ(change.cell(settings::kClassChangeDispelDisarmCell), 5127);
  EXPECT_TRUE(change.onList());

  // With kNoClassChangeCell at 1 the third question is dropped, so two answers lead back to the
  // list and 5123 is left as it was.
  ListRun noChange(Script().key("j").line("7").line("3"),
                   {{settings::kNoClassChangeCell, 1}, {settings::kClassChangeDispelDisarmCell, 5123}});
  EXPECT_TRUE(noChange.onList());
  EXPECT_EQ(noChange.cell(settings::kClassChangeDispelDisarmCell), 5123);
  EXPECT_EQ(noChange.e.at(40, 18), "神殿 7 年     呪文 3 年");
}

}  // namespace
}  // namespace tarno::editor::system

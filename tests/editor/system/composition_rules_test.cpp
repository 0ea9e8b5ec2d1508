// The composition (1) dialogs of spells and carrying: the spell schools and
// the spell measure with their refusals and the roster's conversion, the
// item slots, the weight rule and the weight limit with its agility step.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "composition_rig.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::editor::system {
namespace {

using platform::Script;
using test::CompositionRun;
namespace settings = data::settings;
namespace counter = data::adventurers::counter;

// A condition of 1 in row 0 of the roster is enough for the dialogs to treat adventurers as
// existing, which is what their refusals depend on.
void withAdventurer(data::Tables& t) { t.CharacterTable(0, data::adventurers::field::kCondition) = 1; }

// A cell and value pair in the form CompositionRun takes; each SpellSchools run sets it before the
// dialog is opened.
constexpr std::pair<int, int> kClassChangeOff{settings::kNoClassChangeCell, 1};

TEST(SpellSchools, AnsweredOnTheBottomRow) {
  struct Case {
    const char* what;
    Script answer;
    // An empty value stands for two expectations at once: the cell keeps its starting 7, and the
    // composition screen has not come back.
    std::optional<int> stored;  // none while still asked
  };
  // The click rows fix the edges of the two answers: x 589 is still yes and x 600 is no, while a
  // point left of them at x 541 or far above them at y 300 leaves the question open.
  std::vector<Case> cases;
  cases.push_back({"y", Script().key("y"), 1});
  cases.push_back({"0", Script().key("0"), 0});
  cases.push_back({"click at (600, 420)", Script().click(600, 420), 0});
  cases.push_back({"click at (589, 431)", Script().click(589, 431), 1});
  cases.push_back({"click at (560, 300)", Script().click(560, 300), std::nullopt});
  cases.push_back({"click at (541, 420)", Script().click(541, 420), std::nullopt});
  cases.push_back({"x", Script().key("x"), std::nullopt});
  // The reference is not const because take() removes events from the answer while they are copied
  // behind the opening "6".
  for (Case& c : cases) {
    Script s = Script().key("6");
    while (!c.answer.empty()) {
      const platform::ScriptEvent ev = c.answer.take();
      ev.kind == platform::ScriptEvent::Kind::Key ? s.type(sjis::toUtf8(ev.key)) : s.click(ev.x, ev.y);
    }
    // The cell starts at 7, a value that neither answer stores, so an untouched cell cannot be
    // mistaken for a stored 0 or 1.
    CompositionRun r(s, {kClassChangeOff, {settings::kSpellSchoolsCell, 7}});
    EXPECT_EQ(r.cell(settings::kSpellSchoolsCell), c.stored.value_or(7)) << c.what;
    EXPECT_EQ(r.onScreen(), c.stored.has_value()) << c.what;
  }
  CompositionRun asked(Script().key("6"), {kClassChangeOff});
  EXPECT_EQ(asked.e.at(1, 23), "神聖呪文および魔法呪文はそれぞれいくつかの系統に分かれていますか ?");
  // The count must be exactly one, which is stricter than hasGraphicText: a label drawn twice
  // would fail here.
  EXPECT_TRUE(std::ranges::count(asked.e.graphicTexts(), std::string("552 405 1x1 13 Yes    No")) == 1);
}

TEST(SpellSchools, RefusedWhileAdventurersExist) {
  // The message stands during the pause; then the screen again, and "y" is no answer.
  CompositionRun after(Script().key("6").key("y"), {kClassChangeOff, {settings::kSpellSchoolsCell, 0}}, withAdventurer);
  // The cell starts at 0 because an accepted "y" would have made it 1.
  EXPECT_EQ(after.cell(settings::kSpellSchoolsCell), 0);
  EXPECT_TRUE(after.onScreen());
}

// A maximum holds one decimal digit for each spell level, the first level in the ones. Each digit
// is multiplied by its level and added up: 321 gives 1 * 1 + 2 * 2 + 3 * 3 = 14, or 5 when the
// highest level is 2. What is left is not converted, just capped at the new maximum, so 11 stays
// 11 while 321 drops to 14.
TEST(SpellMeasure, CountsTurnIntoPointsByTheLevels) {
  struct Case {
    const char* what;
    int highest;
    int maximum, left;
    int newMaximum, newLeft;
  };
  const Case cases[] = {
      {"321 at three levels", 3, 321, 11, 14, 11},
      {"321 left at three levels", 3, 321, 321, 14, 14},
      {"321 at two levels", 2, 321, 5, 5, 5},
      {"531", 3, 531, 0, 1 + 6 + 15, 0},
  };
  for (const Case& c : cases) {
    // Capturing c by reference works because CompositionRun calls the setup inside its
    // constructor, while c is still alive.
    const auto roster = [&c](data::Tables& t) {
      withAdventurer(t);
      t.CharacterCounters(0, counter::kHolyPointsMax) = c.maximum;
      t.CharacterCounters(0, counter::kHolyPointsLeft) = c.left;
      // Row 1 has points left but gets no maximum; capping it like the others would wipe out its
      // 9.
      t.CharacterCounters(1, counter::kMagicPointsLeft) = 9;
      // Row 3 gets no condition here and is converted all the same: 21 at two magic levels gives 1
      // * 1 + 2 * 2 = 5.
      t.CharacterCounters(3, counter::kMagicPointsMax) = 21;
    };
    CompositionRun r(Script().key("7"),
                     {{settings::kSpellSystemCell, 1}, {settings::kHighestHolySpellLevelCell, c.highest},
                      {settings::kHighestMagicSpellLevelCell, 2}},
                     roster);
    const data::Tables& t = *r.e.tables;
    EXPECT_EQ(r.cell(settings::kSpellSystemCell), 2) << c.what;
    EXPECT_EQ(t.CharacterCounters(0, counter::kHolyPointsMax).value(), c.newMaximum) << c.what;
    EXPECT_EQ(t.CharacterCounters(0, counter::kHolyPointsLeft).value(), c.newLeft) << c.what;
    EXPECT_EQ(t.CharacterCounters(1, counter::kMagicPointsLeft).value(), 9) << c.what;  // no maxima: untouched
    EXPECT_EQ(t.CharacterCounters(3, counter::kMagicPointsMax).value(), 5) << c.what;
  }
}

// Going over to points also moves a class-change rule of 1 to 2, while a rule of 0 is left as it
// is.
TEST(SpellMeasure, TheClassChangeRuleAndTheWayBack) {
  CompositionRun fewer(Script().key("7"), {{settings::kSpellSystemCell, 1}, {settings::kSpellsAfterClassChangeCell, 1}});
  EXPECT_EQ(fewer.cell(settings::kSpellsAfterClassChangeCell), 2);
  CompositionRun lost(Script().key("7"), {{settings::kSpellSystemCell, 1}, {settings::kSpellsAfterClassChangeCell, 0}});
  EXPECT_EQ(lost.cell(settings::kSpellsAfterClassChangeCell), 0);
  CompositionRun back(Script().key("7"), {{settings::kSpellSystemCell, 2}});
  EXPECT_EQ(back.cell(settings::kSpellSystemCell), 1);
  EXPECT_EQ(back.e.at(39, 6), "回数制 (キャラクタ存在時の変更は復帰不可)");
  // Adventurers block just this direction. The change from 1 to 2 goes through with them in the
  // roster, as the conversion test shows, but the change from 2 back to 1 is refused and the cell
  // keeps 2.
  CompositionRun refused(Script().key("7"), {{settings::kSpellSystemCell, 2}}, withAdventurer);
  EXPECT_EQ(refused.cell(settings::kSpellSystemCell), 2);
  EXPECT_TRUE(refused.onScreen());
}

TEST(ItemSlots, ByLetterOrBoxAndNeverFewerWithAdventurers) {
  struct Case {
    const char* what;
    Script script;
    int before;
    bool adventurers;
    int after;
  };
  // The letters a, b and c stand for 6, 8 and 10 slots, and a capital works too. Box B begins at y
  // 395, so a click at y 394 is ignored. A refusal asks again instead of leaving the dialog, which
  // is why "c" can follow a refused "a". From a damaged 12, the smaller 10 is accepted even with
  // adventurers.
  const std::vector<Case> cases{
      {"c", Script().key("9").key("c"), 8, false, 10},
      {"A", Script().key("9").key("A"), 8, false, 6},
      {"box B's corner", Script().key("9").click(480, 395), 6, false, 8},
      {"the gap", Script().key("9").click(400, 420), 6, false, 6},
      {"above", Script().key("9").click(350, 394), 6, false, 6},
      {"fewer refused", Script().key("9").key("a"), 8, true, 8},
      {"fewer refused, then more", Script().key("9").key("a").key("c"), 8, true, 10},
      {"damaged count", Script().key("9").key("c"), 12, true, 10},
  };
  for (const Case& c : cases) {
    // The nullptr becomes an empty std::function, which CompositionRun tests for and does not
    // call.
    CompositionRun r(c.script, {{settings::kItemSlotsCell, c.before}},
                     c.adventurers ? std::function<void(data::Tables&)>(withAdventurer) : nullptr);
    EXPECT_EQ(r.cell(settings::kItemSlotsCell), c.after) << c.what;
  }
  // After the refusal the question is back on its row, waiting for another answer.
  CompositionRun message(Script().key("9").key("a"), {{settings::kItemSlotsCell, 8}}, withAdventurer);
  EXPECT_EQ(message.e.at(4, 23), "アイテムはいくつまで持てますか ?");
  CompositionRun shown(Script().key("9"));
  EXPECT_TRUE(std::ranges::count(shown.e.graphicTexts(), std::string("472 397 4x2 13  10")) == 1);
}

// Box n is stored as n - 1 in the ones digit, and the 5 in the tens stays: key 3 turns 50 into 52,
// and a click in the first box turns 52 back into 50.
TEST(WeightRule, ThreeBoxes) {
  CompositionRun r(Script().key("a").key("3"), {{settings::kItemWeightCell, 50}});
  EXPECT_EQ(r.cell(settings::kItemWeightCell), 52);
  EXPECT_EQ(r.e.at(39, 9), "所持するすべてのアイテムが対象");
  CompositionRun clicked(Script().key("a").click(172, 153), {{settings::kItemWeightCell, 52}});
  EXPECT_EQ(clicked.cell(settings::kItemWeightCell), 50);
  // The click falls outside the boxes, so the question stays open and shows the current rule, here
  // 1.
  CompositionRun asked(Script().key("a").click(300, 160), {{settings::kItemWeightCell, 1}});
  EXPECT_EQ(asked.e.at(32, 18), "現在は 装備アイテムのみ");
}

TEST(WeightLimit, MultipleRuleAndStep) {
  // The multiple is the ones digit of the second cell, so an answer of 4 turns 1005 into 1004 and
  // leaves the 100 in front of it alone.
  const std::vector<std::pair<int, int>> weighed{{settings::kItemWeightCell, 2}, {settings::kCarryWeightAttacksCell, 1005}};
  CompositionRun fixed(Script().key("b").line("4").key("1"), weighed);
  EXPECT_EQ(fixed.cell(settings::kCarryWeightAttacksCell), 1004);
  // The overweight rule takes up just the ones digit of its cell, hence the remainder.
  EXPECT_EQ(fixed.cell(settings::kWeightSurpriseEscapeCell) % 10, 1);
  EXPECT_TRUE(fixed.onScreen());

  // Rule 2 needs a further number, so the script stops at that question to read its range; rule 1
  // above returned to the screen at once.
  CompositionRun step(Script().key("b").line("4").key("2"), weighed);
  EXPECT_EQ(step.e.at(23, 7), "（体力度の 2 倍超過するごと）");
  EXPECT_EQ(step.e.at(29, 8), "Input 1 - 20");
  // The step is typed in units of five percent: 3 is shown as 15, and the range 1 - 20 covers 5 to
  // 100 percent.
  CompositionRun stored(Script().key("b").line("4").key("2").line("3"), weighed);
  EXPECT_EQ(stored.e.at(54, 10), "制限を越えると敏捷度が低下");
  EXPECT_EQ(stored.e.at(62, 11), "( 15 ％超過ごと)");

  // The rule's bands: x 451/452 at y 346 and 390; x 289 nothing.
  CompositionRun left(Script().key("b").line("4").click(289, 360).click(451, 346), weighed);
  EXPECT_EQ(left.cell(settings::kWeightSurpriseEscapeCell) % 10, 1);
  CompositionRun right(Script().key("b").line("4").click(452, 390).line("3"), weighed);
  EXPECT_EQ(settings::overweightStep(*right.e.tables), 3);

  // By a click: the step's own grid of percentages.
  CompositionRun grid(Script().click(100, 185).click(16 + 36 * 5 + 10, 214).click(500, 360), weighed);
  // The grid is labelled with percentages, not with the numbers typed at the keyboard, so its ends
  // are 5 and 100.
  EXPECT_TRUE(grid.hasGraphicText("56 205 1x1 13  5"));
  EXPECT_TRUE(grid.hasGraphicText("120 241 1x1 13  100"));
}

}  // namespace
}  // namespace tarno::editor::system

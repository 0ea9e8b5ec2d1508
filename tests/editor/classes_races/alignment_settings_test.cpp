// The alignment settings driven as a user drives them, and their click
// areas and the degree coding as tables.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "class_rig.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "editor/classes_races/alignment_steps.hpp"
#include "editor/frame.hpp"

namespace tarno::editor::classes_races {
namespace {

namespace settings = data::settings;

/// Scenario F: alignments used, mixing off, cell 78 = 0; アレン's identity
/// 200 and ベル's 10201, rows 2-19 free.
void alignmentsOfF(data::Tables& t) {
  t.SystemSettings(3) = 1;
  t.SystemSettings(32) = 0;
  t.SystemSettings(78) = 0;
  t.CharacterTable(0, 1) = 200;
  t.CharacterTable(1, 1) = 10201;
}

// Runs editAlignments on scripted input and leaves the tables and the screen readable afterwards.
// The scenario is written first and the case's own setup second, so that a setup can override the
// scenario's cells.
struct AlignRig {
  template <class Setup>
  AlignRig(platform::Script script, Setup setup, int byKey = 1) : rig(std::move(script)) {
    alignmentsOfF(*rig.tables);
    setup(*rig.tables);
    state.chosenByKey = byKey;
  }
  // True when editAlignments returns by itself, false when ProgramEnd cuts it short. A script that
  // runs out while the editor still waits for input ends the second way, so after false the screen
  // is the one the last input led to.
  bool run() {
    try {
      editAlignments(rig.ctx, state);
      return true;
    } catch (const platform::ProgramEnd&) {
      return false;
    }
  }
  // Compares only the start of the text found there, so whatever follows it on the row does not
  // matter.
  bool shows(int column, int row, const std::string& text) { return rig.at(column, row).rfind(text, 0) == 0; }
  bool drawn(const std::string& text) {
    const std::vector<std::string> texts = rig.graphicTexts();
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  }
  double cell(int n) { return rig.tables->SystemSettings(n); }

  test::EditorRig rig;
  system::SystemState state;
};

struct Shown {
  int column, row;
  const char* text;
};

// One scripted run and what it must leave behind. The members after shown have defaults, so a row
// of the table can stop early; left is the value run() must return, and a byKey of 0 turns the
// degree prompt into a clickable grid.
struct Case {
  const char* what;
  std::vector<std::string> keys;
  std::function<void(data::Tables&)> setup;
  std::vector<Shown> shown;
  std::vector<const char*> drawn = {};
  std::function<void(const data::Tables&)> after = nullptr;
  bool left = false;
  int byKey = 1;
};

// Keeps the scenario as it is. A case must still pass it, because the rig calls the setup
// unconditionally and an empty std::function would throw.
void asF(data::Tables&) {}

void check(const Case& c) {
  AlignRig r(test::keys(c.keys), c.setup, c.byKey);
  EXPECT_EQ(r.run(), c.left) << c.what;
  for (const Shown& s : c.shown) {
    EXPECT_TRUE(r.shows(s.column, s.row, s.text)) << c.what << ": " << s.text << " / " << r.rig.at(s.column, s.row);
  }
  for (const char* text : c.drawn) EXPECT_TRUE(r.drawn(text)) << c.what << ": " << text;
  if (c.after) c.after(*r.rig.tables);
}

TEST(AlignmentSettings, QuestionMenuAndDegrees) {
  // Cell 78 holds one degree in its hundreds digit and the other in its thousands digit, each
  // stored two lower, modulo ten. 30050 has 0 in both, so both read as 2. The identity 10003 has 0
  // in its hundreds digit, an adventurer without an alignment.
  const auto degrees = [](data::Tables& t) {
    t.SystemSettings(78) = 30050;
    t.CharacterTable(0, 1) = 10003;
  };
  const Case cases[] = {
      {"the question",
       {},
       degrees,
       {{27, 6, "善悪の性格を使用しますか ?"},
        {29, 15, "現在  Yes"},
        {18, 19, "パーティー内で異なる性格の混在"},
        {69, 19, "不可"},
        {68, 21, " 2"},
        {68, 23, " 2"}},
       {"534 180 2x2 13 戻る", "200 180 2x2 13 Ｙｅｓ", "360 180 2x2 13 Ｎｏ"}},
      {"the keyboard's no goes back",
       {"n"},
       degrees,
       {},
       {},
       [](const data::Tables& t) { EXPECT_EQ(static_cast<double>(t.SystemSettings(3)), 1); },
       true},
      {"yes by a click left of the buttons",
       {"click 50 200"},
       degrees,
       {{27, 3, "どれを変更しますか ?"},
        {12, 7, "1  性格が異なるキャラクターの同一パーティー内の混在"},
        {69, 7, "不可"},
        {12, 19, "0  戻る"}},
       {},
       [](const data::Tables& t) {
         // Yes puts 2 into a hundreds digit that is 0: 10003 becomes 10203 and an untouched row's
         // 0 becomes 200, while 10201 has its alignment already and stays.
         EXPECT_EQ(static_cast<double>(t.CharacterTable(0, 1)), 10203);
         EXPECT_EQ(static_cast<double>(t.CharacterTable(1, 1)), 10201);
         EXPECT_EQ(static_cast<double>(t.CharacterTable(2, 1)), 200);
       }},
      {"mixing switched", {"y", "1"}, degrees, {{69, 7, "可"}}},
      {"a damaged mixing switch flips by what it shows",
       {"y", "1"},
       [](data::Tables& t) { t.SystemSettings(32) = 2; },
       {{69, 7, "不可"}},
       {},
       [](const data::Tables& t) { EXPECT_EQ(static_cast<double>(t.SystemSettings(32)), 0); }},
      {"the degree prompt",
       {"y", "2"},
       degrees,
       {{10, 4, "友好的モンスターへの攻撃で善の性格が悪になる程度は ?"},
        {25, 9, "現在は  2"},
        {18, 17, "２～４を推奨"},
        {29, 8, "Input 0 - 9"}}},
      {"both degrees typed",
       {"y", "2", "line 9", "3", "line 0"},
       degrees,
       {{68, 11, " 9"}, {68, 15, " 0"}},
       {},
       [](const data::Tables& t) { EXPECT_EQ(static_cast<double>(t.SystemSettings(78)), 38750); }},
      {"the menu's gaps and back", {"y", "click 300 100", "click 300 171"}, degrees, {{27, 3, "どれを変更しますか ?"}}},
      {"the menu's back below y 317", {"y", "click 300 318"}, degrees, {}, {}, nullptr, true},
      {"No by a click between No and back",
       {"click 470 200"},
       degrees,
       {},
       {},
       [](const data::Tables& t) {
         // The button No switches alignments off, unlike the key n above, which leaves cell 3 at
         // 1. The degrees stay stored.
         EXPECT_EQ(static_cast<double>(t.SystemSettings(3)), 0);
         EXPECT_EQ(static_cast<double>(t.SystemSettings(32)), 0);
         EXPECT_EQ(static_cast<double>(t.SystemSettings(78)), 30050);
       },
       true},
      {"off: the question alone", {}, [](data::Tables& t) { t.SystemSettings(3) = 0; }, {{29, 15, "現在  No"}}},
      {"by click: the grid",
       {"y", "2", "click 200 210"},
       asF,
       {{68, 11, " 5"}},
       {},
       [](const data::Tables& t) { EXPECT_EQ(static_cast<double>(t.SystemSettings(78)), 300); },
       false,
       0},
  };
  for (const Case& c : cases) check(c);
}

TEST(AlignmentClicks, QuestionAndMenu) {
  struct Answer {
    int x, y;
    std::optional<AlignAnswer> answer;
  };
  // The edges are inclusive: y 160 to 236 answers, and within it x up to 320 is Yes, 321 to 480 is
  // No and 481 onwards is Back.
  const Answer answers[] = {{320, 200, AlignAnswer::Yes}, {321, 200, AlignAnswer::No}, {480, 200, AlignAnswer::No},
                            {481, 200, AlignAnswer::Back}, {0, 160, AlignAnswer::Yes}, {100, 159, std::nullopt},
                            {100, 236, AlignAnswer::Yes}, {100, 237, std::nullopt}};
  for (const Answer& a : answers) EXPECT_EQ(alignAnswerAt(a.x, a.y), a.answer) << a.x << "," << a.y;
  struct Item {
    int x, y;
    std::optional<int> item;
  };
  // Points on both sides of each edge: x 108 to 534 counts, item 1 covers y 104 to 170, item 2
  // starts at 176, item 3 still holds 314 and back starts at 318.
  const Item items[] = {{107, 150, std::nullopt}, {108, 150, 1}, {534, 170, 1}, {535, 150, std::nullopt},
                        {300, 103, std::nullopt}, {300, 104, 1}, {300, 171, std::nullopt}, {300, 176, 2},
                        {300, 317, std::nullopt}, {300, 318, 0}, {300, 314, 3}};
  for (const Item& i : items) EXPECT_EQ(alignItemAt(i.x, i.y), i.item) << i.x << "," << i.y;
}

TEST(AlignmentDegrees, RotatedByTwoAndTheOtherGroupsKept) {
  // Indexed by degree, the digit that is stored: degree 2 gives 0, and degrees 0 and 1 wrap round
  // to 8 and 9.
  const int stored[] = {8, 9, 0, 1, 2, 3, 4, 5, 6, 7};
  for (int degree = 0; degree <= 9; ++degree) {
    data::Tables t;
    t.SystemSettings(78) = 50055;
    settings::setTurnEvilReadiness(t, degree);
    // 50055 has 0 in the hundreds, so the sum replaces just that digit: degree 9 gives 50755.
    EXPECT_EQ(static_cast<double>(t.SystemSettings(78)), 50055 + 100 * stored[degree]) << degree;
    EXPECT_EQ(settings::turnEvilReadiness(t), degree);
  }
}

TEST(AlignmentEntry, TheSystemEditorsEntryEightOpensIt) {
  // Goes through the system editor instead of calling editAlignments, so the test also covers the
  // way from its key 8 to the question.
  test::EditorRig opened(platform::Script().key("8"));
  alignmentsOfF(*opened.tables);
  opened.run(EditorStep::SystemEditor);
  EXPECT_EQ(opened.at(27, 6), "善悪の性格を使用しますか ?");
}

}  // namespace
}  // namespace tarno::editor::classes_races

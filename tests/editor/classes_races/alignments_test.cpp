// The alignment settings: the question with its bands and keys, switching
// alignments on and off, the menu with the mixing switch and the two
// degree prompts, typed or clicked as the system editor's entry was chosen.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "align_sex_rig.hpp"

namespace tarno::editor::classes_races {
namespace {

using test::alignments;
using test::AlignSexRun;
using test::withCell;

// Numbers of the SystemSettings cells: the switch for alignments, the switch for mixing them in a
// party, and the cell that packs both degrees into its decimal digits.
constexpr int kUsed = 3;
constexpr int kMixing = 32;
constexpr int kDegrees = 78;

// The two screens are told apart by where their headings stand, row 3 for the menu and row 6 for
// the question.
bool onMenu(AlignSexRun& r) { return r.shows(27, 3, "どれを変更しますか ?"); }
bool onQuestion(AlignSexRun& r) { return r.shows(27, 6, "善悪の性格を使用しますか ?"); }

TEST(AlignmentQuestion, ShowsTheSettingsWhileAlignmentsAreUsed) {
  // The setup stores 0 in both degree digits of 30050, which must appear as 2 on rows 21 and 23,
  // since a degree is stored two lower than it is shown.
  AlignSexRun r = alignments({}, [](data::Tables& t) {
    data::settings::cells::setValue(t, kDegrees, 30050);
    t.CharacterTable(0, 1) = 10003;
  });
  EXPECT_TRUE(onQuestion(r));
  EXPECT_TRUE(r.shows(29, 15, "現在  Yes"));
  EXPECT_TRUE(r.shows(18, 19, "パーティー内で異なる性格の混在"));
  EXPECT_EQ(r.e.at(69, 19), "不可");
  EXPECT_EQ(r.e.at(68, 21), " 2");
  EXPECT_EQ(r.e.at(68, 23), " 2");
  EXPECT_TRUE(r.drawn("200 180 2x2 13 Ｙｅｓ"));
  EXPECT_TRUE(r.drawn("360 180 2x2 13 Ｎｏ"));
  EXPECT_TRUE(r.drawn("534 180 2x2 13 戻る"));

  AlignSexRun off = alignments({}, withCell(kUsed, 0));
  EXPECT_TRUE(off.shows(29, 15, "現在  No"));
  // With alignments off, the rows for mixing and for the degrees must be empty, not merely show
  // old values.
  for (int row = 19; row <= 23; ++row) EXPECT_EQ(off.e.at(0, row), "") << row;
}

TEST(AlignmentQuestion, BandsAndKeys) {
  // Off and Back both leave the editor, so the cells have to tell them apart: Off clears both
  // switches, Back changes neither. Waits means that the input was ignored and the question still
  // stands.
  enum class Then { On, Off, Back, Waits };
  struct Case {
    std::string input;
    Then then;
  };
  // The click bands are 0 to 320, 321 to 480 and 481 to 639 across, and 160 to 236 down. The keys
  // have no way to switch alignments off: n, N, - and 0 go back, as a click on the right band
  // does.
  const std::vector<Case> cases{
      {"click 50 200", Then::On},    {"click 0 200", Then::On},     {"click 320 200", Then::On},
      {"click 321 200", Then::Off},  {"click 470 200", Then::Off},  {"click 480 200", Then::Off},
      {"click 481 200", Then::Back}, {"click 490 200", Then::Back}, {"click 639 236", Then::Back},
      {"click 50 160", Then::On},    {"click 50 236", Then::On},    {"click 50 159", Then::Waits},
      {"click 50 237", Then::Waits}, {"click 400 100", Then::Waits}, {"y", Then::On},
      {"Y", Then::On},               {"5", Then::On},               {"+", Then::On},
      {"n", Then::Back},             {"N", Then::Back},             {"-", Then::Back},
      {"0", Then::Back},             {"x", Then::Waits},            {"1", Then::Waits},
  };
  for (const Case& c : cases) {
    // Alignments on with mixing allowed, so that only "Ｎｏ" changes them.
    AlignSexRun r = alignments({c.input}, withCell(kMixing, 1));
    // A run that has not left stopped because its single input was used up, so the screen examined
    // is the one right after that input.
    switch (c.then) {
      case Then::On:
        EXPECT_TRUE(onMenu(r)) << c.input;
        EXPECT_EQ(r.cell(kUsed), 1) << c.input;
        break;
      case Then::Off:
        EXPECT_TRUE(r.left) << c.input;
        EXPECT_EQ(r.cell(kUsed), 0) << c.input;
        EXPECT_EQ(r.cell(kMixing), 0) << c.input;
        break;
      case Then::Back:
        EXPECT_TRUE(r.left) << c.input;
        EXPECT_EQ(r.cell(kUsed), 1) << c.input;
        EXPECT_EQ(r.cell(kMixing), 1) << c.input;
        break;
      case Then::Waits:
        EXPECT_FALSE(r.left) << c.input;
        EXPECT_TRUE(onQuestion(r)) << c.input;
        break;
    }
  }
}

TEST(AlignmentQuestion, YesGivesTheNeutralAlignmentToRowsWithoutOne) {
  // Three identities that differ in their hundreds digit, the alignment: 0 for none in 13005, 3 in
  // 10310 and 1 in 10105. Only the first may change, and it becomes 13205 with its other digits
  // kept.
  const auto rows = [](data::Tables& t) {
    data::settings::cells::setValue(t, kUsed, 0);
    t.CharacterTable(0, 1) = 13005;
    t.CharacterTable(1, 1) = 10310;
    t.CharacterTable(2, 1) = 10105;
  };
  AlignSexRun r = alignments({"y", "0", "y", "0"}, rows);
  EXPECT_TRUE(r.left);
  EXPECT_EQ(r.cell(kUsed), 1);
  EXPECT_EQ(r.field1(0), 13205);
  EXPECT_EQ(r.field1(1), 10310);
  EXPECT_EQ(r.field1(2), 10105);
  // Rows without an adventurer are filled as well, from 0 to 200, so a non-zero identity does not
  // mean that a row is taken.
  for (int row = 3; row < data::kRosterSize; ++row) EXPECT_EQ(r.field1(row), 200) << row;
  EXPECT_EQ(r.e.tables->CharacterTable(3, 2), 0) << "a free row stays free by its level";

  // Here alignments are on from the start, so this shows that Yes fills the missing alignments
  // even when the switch itself does not change.
  AlignSexRun fixture = alignments({"click 50 200"}, [](data::Tables& t) { t.CharacterTable(0, 1) = 10003; });
  EXPECT_EQ(fixture.field1(0), 10203);
  EXPECT_EQ(fixture.field1(1), 10201);
  EXPECT_EQ(fixture.field1(2), 200);
  EXPECT_TRUE(fixture.shows(12, 7, "1  性格が異なるキャラクターの同一パーティー内の混在"));
  EXPECT_EQ(fixture.e.at(69, 7), "不可");
  EXPECT_TRUE(fixture.shows(12, 19, "0  戻る"));
}

TEST(AlignmentQuestion, NoKeepsTheAdventurersAndTheDegrees) {
  // Mixing starts at 1 so that its reset can be seen, and the identity 10003 starts without an
  // alignment so that a fill made by mistake would show. The degrees in 38750 must survive the
  // switch.
  AlignSexRun r = alignments({"click 470 200"}, [](data::Tables& t) {
    data::settings::cells::setValue(t, kMixing, 1);
    data::settings::cells::setValue(t, kDegrees, 38750);
    t.CharacterTable(0, 1) = 10003;
  });
  EXPECT_TRUE(r.left);
  EXPECT_EQ(r.cell(kUsed), 0);
  EXPECT_EQ(r.cell(kMixing), 0);
  EXPECT_EQ(r.cell(kDegrees), 38750);
  EXPECT_EQ(r.field1(0), 10003);
  EXPECT_EQ(r.field1(2), 0);
}

TEST(AlignmentMenu, BandsAndKeys) {
  enum class Then { Mixing, Evil, Good, Back, Waits };
  struct Case {
    std::string input;
    Then then;
  };
  // The bands accept x from 108 to 534. Down the screen they are 104 to 170 for mixing, from 176
  // for the first degree, 248 to 314 for the second and 318 to 431 for back; the gaps between them
  // choose nothing.
  const std::vector<Case> cases{
      {"click 107 130", Then::Waits}, {"click 108 130", Then::Mixing}, {"click 534 130", Then::Mixing},
      {"click 535 130", Then::Waits}, {"click 300 103", Then::Waits},  {"click 300 104", Then::Mixing},
      {"click 300 170", Then::Mixing}, {"click 300 171", Then::Waits}, {"click 300 175", Then::Waits},
      {"click 300 176", Then::Evil},  {"click 300 100", Then::Waits},  {"click 300 248", Then::Good},
      {"click 300 314", Then::Good},  {"click 300 317", Then::Waits},  {"click 300 318", Then::Back},
      {"click 300 431", Then::Back},  {"click 600 400", Then::Waits},  {"1", Then::Mixing},
      {"2", Then::Evil},              {"3", Then::Good},               {"0", Then::Back},
      {"4", Then::Waits},             {"o", Then::Waits},
  };
  for (const Case& c : cases) {
    // The y passes the question first. Mixing starts off, so 可 after the input proves that the
    // switch was flipped, and 不可 that it was not.
    AlignSexRun r = alignments({"y", c.input});
    switch (c.then) {
      case Then::Mixing:
        EXPECT_TRUE(onMenu(r)) << c.input;
        EXPECT_EQ(r.e.at(69, 7), "可") << c.input;
        break;
      case Then::Evil:
        // Both prompts put their question in the same place, so it is the wording that shows which
        // degree is being asked for.
        EXPECT_TRUE(r.shows(10, 4, "友好的モンスターへの攻撃で善の性格が悪になる程度は ?")) << c.input;
        break;
      case Then::Good:
        EXPECT_TRUE(r.shows(10, 4, "友好的モンスターとの交渉で悪の性格が善になる程度は ?")) << c.input;
        break;
      case Then::Back: EXPECT_TRUE(r.left) << c.input; break;
      case Then::Waits:
        EXPECT_FALSE(r.left) << c.input;
        EXPECT_TRUE(onMenu(r)) << c.input;
        EXPECT_EQ(r.e.at(69, 7), "不可") << c.input;
        break;
    }
  }
}

TEST(AlignmentMenu, TheMixingSwitchFlipsByWhatIsShown) {
  struct Case {
    int stored;
    int afterOne;
    const char* shownAfter;
  };
  // Any stored value but 0 counts as allowed, so 2 and -1 flip to 0 and not to 1. Flipping by a
  // test for exactly 1 would turn a shown 可 into the same 可.
  const std::vector<Case> cases{{0, 1, "可"}, {1, 0, "不可"}, {2, 0, "不可"}, {-1, 0, "不可"}};
  for (const Case& c : cases) {
    AlignSexRun r = alignments({"y", "1"}, withCell(kMixing, c.stored));
    EXPECT_EQ(r.cell(kMixing), c.afterOne) << c.stored;
    EXPECT_EQ(r.e.at(69, 7), c.shownAfter) << c.stored;
  }
  // Two presses in one visit bring the switch back to 0, so the second one works from the changed
  // value.
  AlignSexRun twice = alignments({"y", "1", "1"});
  EXPECT_EQ(twice.cell(kMixing), 0);
  // The question's own display reads a stored 2 the same way as the menu does.
  AlignSexRun shown = alignments({}, withCell(kMixing, 2));
  EXPECT_EQ(shown.e.at(69, 19), "可");
}

TEST(DegreePrompt, TypedWhileTheEntryWasChosenByKey) {
  // The recommendation and the current degree belong to the prompt's text, while Input 0 - 9 shows
  // that a typed line is awaited.
  AlignSexRun r = alignments({"y", "2"}, withCell(kDegrees, 30050));
  EXPECT_TRUE(r.shows(25, 9, "現在は  2"));
  EXPECT_TRUE(r.shows(8, 13, "まれ　　　　　　　　　　　　　　 頻繁"));
  EXPECT_TRUE(r.shows(14, 15, "（０では変化は起きない）"));
  EXPECT_TRUE(r.shows(18, 17, "２～４を推奨"));
  EXPECT_EQ(r.e.at(29, 8), "Input 0 - 9");

  // Degree 9 is stored as 7 in the hundreds and degree 0 as 8 in the thousands, so 30050 becomes
  // 30750 and then 38750. The menu must show the degrees as typed, not as stored.
  AlignSexRun both = alignments({"y", "2", "line 9", "3", "line 0"}, withCell(kDegrees, 30050));
  EXPECT_EQ(both.cell(kDegrees), 38750);
  EXPECT_EQ(both.e.at(68, 11), " 9");
  EXPECT_EQ(both.e.at(68, 15), " 0");

  AlignSexRun good = alignments({"y", "3"});
  EXPECT_TRUE(good.shows(18, 17, "０～２を推奨"));

  // 10 is refused and the prompt stays, so the next line answers it: 4.7 counts as 4, stored as 2
  // in the hundreds, which makes 200.
  AlignSexRun again = alignments({"y", "2", "line 10", "line 4.7"});
  EXPECT_EQ(again.cell(kDegrees), 200) << "out of range asked again; a fraction rounded down";
  // Degree 0 wraps round to the digit 8, hence 800 and not 0.
  AlignSexRun empty = alignments({"y", "2", "line "});
  EXPECT_EQ(empty.cell(kDegrees), 800) << "an empty answer is degree 0";
}

// 123456 has a different digit in each place, so a write to the wrong place would show. For degree
// 5 the stored digit is 3: the first prompt gives 123356, while the second gives 123456 again
// because its digit was 3 already.
TEST(DegreePrompt, EveryDegreeIsStoredRotatedKeepingTheOtherGroups) {
  constexpr int kStored[] = {8, 9, 0, 1, 2, 3, 4, 5, 6, 7};
  for (int degree = 0; degree <= 9; ++degree) {
    const std::string typed = "line " + std::to_string(degree);
    AlignSexRun evil = alignments({"y", "2", typed}, withCell(kDegrees, 123456));
    EXPECT_EQ(evil.cell(kDegrees), 123056 + 100 * kStored[degree]) << degree;
    AlignSexRun good = alignments({"y", "3", typed}, withCell(kDegrees, 123456));
    EXPECT_EQ(good.cell(kDegrees), 120456 + 1000 * kStored[degree]) << degree;
  }
  // From an empty cell, degree 1 is stored as 9 in the thousands, and degree 2 is stored as 0,
  // which leaves the cell looking unset.
  AlignSexRun fromZero = alignments({"y", "3", "line 1"});
  EXPECT_EQ(fromZero.cell(kDegrees), 9000);
  AlignSexRun two = alignments({"y", "2", "line 2"});
  EXPECT_EQ(two.cell(kDegrees), 0);
}

TEST(DegreePrompt, TheGridWhileTheEntryWasClicked) {
  // The last argument 0 marks the system editor's entry as clicked, and the prompt then draws
  // boxes to click instead of waiting for a typed line.
  AlignSexRun r = alignments({"y", "2"}, {}, 0);
  EXPECT_TRUE(r.drawn("200 205 1x1 13  5"));
  // The click falls in the box drawn at 200 205, which is degree 5. It is stored as 3 in the
  // hundreds, hence 300, and the menu shows 5 again.
  AlignSexRun picked = alignments({"y", "2", "5", "click 200 210"}, {}, 0);
  EXPECT_EQ(picked.cell(kDegrees), 300);
  EXPECT_EQ(picked.e.at(68, 11), " 5");
}

}  // namespace
}  // namespace tarno::editor::classes_races

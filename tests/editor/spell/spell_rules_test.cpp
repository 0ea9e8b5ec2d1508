// The spell editor's rules without a screen: the rows of the list, the
// pages, the choices of the list and the command menu, and the changes the
// use switch, the clear, the move and the highest level make.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/tables.hpp"
#include "editor/spell/spell_menus.hpp"
#include "editor/spell/spell_rules.hpp"

namespace tarno::editor::spell {
namespace {

using namespace tarno::literals;

// Calls the rule functions directly on tables in memory and compares what they return or write.
// Most tests start from the Tables fixture, in which all spells are in use at level 1, and change
// just the fields their case is about. A SpellRow is a list of prints, each with a column and
// number fields; the helpers text() and printedAt() turn these into strings, so a row can be
// compared with what the list shows. The key and click tests need no tables, since those functions
// work from the key or position, and for the list also from the current page.
constexpr int kSchoolsCell = 72;
constexpr int kSpellSystemCell = 39;

// Owns a fresh set of tables for one case, so that no change carries over to the next. Rate 100
// and level 1 make all spells occupied, which the move rules need, and spell system 1 keeps the
// points column and command 9 away.
struct Tables {
  std::unique_ptr<data::Tables> t = std::make_unique<data::Tables>();
  Tables() {
    for (int s = 1; s <= data::kSpellCount; ++s) {
      t->SpellTable(s, 0) = 1001;
      t->SpellTable(s, 1) = 1;
    }
    t->SystemSettings(kSpellSystemCell) = 1;
  }
  // Writes as many fields as are given, from field 0 up. The rest keep their values.
  void set(int spell, std::vector<double> fields) {
    for (std::size_t f = 0; f < fields.size(); ++f) t->SpellTable(spell, static_cast<int>(f)) = fields[f];
  }
};

/// Fields as the list prints them when none overflows: the blanks, then
/// the value right-aligned in its places.
std::string text(const std::vector<NumberField>& fields) {
  std::string out;
  for (const NumberField& f : fields) {
    const std::string digits = std::to_string(static_cast<long long>(f.value));
    // The size is unsigned, so the subtraction is made only when the value is shorter than its
    // places. A wider value gets no padding and is written in full.
    out += std::string(f.blanksBefore, ' ') + std::string(f.places > static_cast<int>(digits.size()) ? f.places - digits.size() : 0, ' ') + digits;
  }
  return out;
}

/// What a row prints at `column`, the last print there winning.
std::optional<std::string> printedAt(const SpellRow& row, int column) {
  std::optional<std::string> out;
  for (const RowPrint& p : row.prints) {
    // No break here: a later print at the same column covers an earlier one, as it does on the
    // screen. Without any print at the column the result stays empty.
    if (p.column == column) out = text(p.fields);
  }
  return out;
}

TEST(SpellRow, TheNumberLineAndItsOverridesByKind) {
  struct Case {
    const char* name;
    int spell;
    std::vector<double> fields;
    std::string line;                    ///< from column 21
    std::optional<std::string> second;   ///< an override at column 30
    std::optional<std::string> third;    ///< an override at column 34
  };
  // The line holds level, effect, three parameters, rate and memory. Holy 16 with 3005 prints
  // 5*100+3=503, except in the endless form, where 999 stays. An override is a second print on
  // top: the line for magic 13 still holds 81, and column 30 then gets 81+20-100=1. Values without
  // an override, such as the 3 of holy 11, must give no print at that column.
  const std::vector<Case> cases{
      {"cleared", 1, {1000, 1, 0, 0, 0, 0}, "1  0   0   0   0 100 1", {}, {}},
      {"holy light endless", 1, {1001, 1, 16, 1, 999, 2}, "1 16   1  999  2 100 1", {}, {}},
      {"holy light timed", 1, {1001, 1, 16, 2, 15030, 3}, "1 16   2  3015 3 100 1", {}, {}},
      {"holy light spread 3 base 5", 1, {1001, 1, 16, 2, 3005, 3}, "1 16   2   503 3 100 1", {}, {}},
      {"holy light 0", 1, {1001, 1, 16, 0, 0, 0}, "1 16   0     0 0 100 1", {}, {}},
      {"holy 6 keeps its parameters", 1, {1001, 1, 6, 1, 0, 0}, "1  6   1   0   0 100 1", {}, {}},
      {"holy 13 keeps its parameters", 1, {1001, 1, 13, 3, 0, 0}, "1 13   3   0   0 100 1", {}, {}},
      {"holy 8 success 0", 1, {1001, 1, 8, 1, 0, 0}, "1  8   1   0   0 100 1", {}, "  5"},
      {"holy 11 success 3", 1, {1001, 1, 11, 1, 0, 3}, "1 11   1   0   3 100 1", {}, {}},
      {"holy 12 success 0", 1, {1001, 1, 12, 1, 40, 0}, "1 12   1  40   0 100 1", {}, "  9"},
      {"magic 13 shield 0", 41, {1001, 1, 13, 3, 0, 0}, "1 13   3   0   0 100 1", " 20", {}},
      {"magic 13 shield 80", 41, {1001, 1, 13, 3, 80, 0}, "1 13   3  80   0 100 1", "100", {}},
      {"magic 13 shield 81", 41, {1001, 1, 13, 3, 81, 0}, "1 13   3  81   0 100 1", "  1", {}},
      {"magic 13 shield 99", 41, {1001, 1, 13, 3, 99, 0}, "1 13   3  99   0 100 1", " 19", {}},
      {"magic 9 cancel 0", 41, {1001, 1, 9, 1, 10, 0}, "1  9   1  10   0 100 1", {}, "  1"},
      {"magic 9 cancel 1", 41, {1001, 1, 9, 1, 10, 1}, "1  9   1  10   1 100 1", {}, "  5"},
      {"magic 9 cancel 8", 41, {1001, 1, 9, 1, 10, 8}, "1  9   1  10   8 100 1", {}, "  8"},
      {"magic 16 no limit", 41, {1001, 1, 16, 1, 2, 0}, "1 16   1   2   0 100 1", "  3", "999"},
      {"magic 5 by type", 41, {1001, 1, 5, 1, 1, 0}, "1  5   1   1   0 100 1", {}, "  1"},
      {"magic 5 by level", 41, {1001, 1, 5, 1, 2, 7}, "1  5   1   2   7 100 1", {}, {}},
      {"magic 6 all types", 41, {1001, 1, 6, 1, 15, 0}, "1  6   1  15   0 100 1", " 16", "  5"},
      {"magic 8 success 0", 41, {1001, 1, 8, 1, 7, 0}, "1  8   1   7   0 100 1", {}, "  5"},
      {"rate, memory and level", 1, {20501, 5, 1, 3, 99, 0}, "5  1   3  99   0  50 3", {}, {}},
  };
  for (const Case& c : cases) {
    Tables t;
    t.set(c.spell, c.fields);
    const SpellRow row = spellRow(*t.t, c.spell);
    // An assertion that stops the test, because front() on an empty list is undefined.
    ASSERT_FALSE(row.prints.empty()) << c.name;
    EXPECT_EQ(row.prints.front().column, 21) << c.name;
    EXPECT_EQ(text(row.prints.front().fields), c.line) << c.name;
    EXPECT_EQ(printedAt(row, 30), c.second) << c.name;
    EXPECT_EQ(printedAt(row, 34), c.third) << c.name;
  }
}

TEST(SpellRow, LabelColoursAndTheColumnsTheSettingsShow) {
  Tables t;
  // Each digit group differs, so a mix-up would show: level 5, restriction 4, school 3, cost 12.
  // The restriction prints one higher, as 5, the school and cost as they are.
  t.set(30, {1005, 12345, 0, 0, 0, 0});
  SpellRow row = spellRow(*t.t, 30);
  // Labels count within the page: 1 to 9, then A for the tenth row and K for the twentieth. Spell
  // 30 is the tenth of 21 to 40.
  EXPECT_EQ(row.label, "A");
  EXPECT_FALSE(row.inUse) << "a use digit other than 1 shows the spell off";
  EXPECT_EQ(printedAt(row, 44), "5");
  EXPECT_EQ(printedAt(row, 46), std::nullopt);
  EXPECT_EQ(printedAt(row, 48), std::nullopt);

  // The school and cost columns are printed only when the settings ask for them, so the row is
  // built again after the change.
  t.t->SystemSettings(kSchoolsCell) = 1;
  t.t->SystemSettings(kSpellSystemCell) = 2;
  row = spellRow(*t.t, 30);
  EXPECT_EQ(printedAt(row, 46), "3");
  EXPECT_EQ(printedAt(row, 48), "12");
  EXPECT_EQ(spellRow(*t.t, 40).label, "K");
  EXPECT_EQ(spellRow(*t.t, 9).label, "9");
  EXPECT_TRUE(spellRow(*t.t, 9).inUse);
}

TEST(SpellRow, ADamagedDigitGivesAValueTooWideForItsField) {
  Tables t;
  t.set(1, {1001, 91, 0, 0, 0, 0});
  const SpellRow row = spellRow(*t.t, 1);
  // Restriction digit 9 becomes 10 in a field of one place. The row keeps the full value and
  // leaves the overflow to the printing.
  EXPECT_EQ(row.prints.back(), (RowPrint{44, {{0, 10, 1}}}));
}

// Pages hold 20 spells and never cross a school: 40 ends the holy spells and 41 starts the magic
// ones. Toggling from either page of a school gives its other page.
TEST(SpellPages, TheToggleAndThePageOfASpell) {
  EXPECT_EQ(firstPage(School::Holy), (Page{1, 20}));
  EXPECT_EQ(firstPage(School::Magic), (Page{41, 60}));
  EXPECT_EQ(toggledPage(School::Holy, {1, 20}), (Page{21, 40}));
  EXPECT_EQ(toggledPage(School::Holy, {21, 40}), (Page{1, 20}));
  EXPECT_EQ(toggledPage(School::Magic, {41, 60}), (Page{61, 80}));
  EXPECT_EQ(toggledPage(School::Magic, {61, 80}), (Page{41, 60}));
  EXPECT_EQ(pageOf(20), (Page{1, 20}));
  EXPECT_EQ(pageOf(21), (Page{21, 40}));
  EXPECT_EQ(pageOf(80), (Page{61, 80}));
  EXPECT_EQ(schoolOfList(0), School::Holy);
  EXPECT_EQ(schoolOfList(1), School::Magic);
  // A list value of 2 also means the magic spells, not just 1.
  EXPECT_EQ(schoolOfList(2), School::Magic);
}

TEST(SpellList, KeysChooseRowsButtonsAndNothingElse) {
  // The second page is used so that the offset counts: key 1 must give 21, not 1, and K, the
  // twentieth row, gives 40. Rows end at K, which leaves L, M and O free for the buttons.
  const Page second{21, 40};
  struct Case {
    std::string key;
    std::optional<ListChoice> choice;
  };
  const std::vector<Case> cases{
      {"0", ListChoice{ListAction::Leave}},        {"O", ListChoice{ListAction::Leave}},
      {"o", ListChoice{ListAction::Leave}},        {"L", ListChoice{ListAction::HighestLevel}},
      {"l", ListChoice{ListAction::HighestLevel}}, {"M", ListChoice{ListAction::TogglePage}},
      {"m", ListChoice{ListAction::TogglePage}},   {"1", ListChoice{ListAction::ChooseSpell, 21}},
      {"9", ListChoice{ListAction::ChooseSpell, 29}}, {"A", ListChoice{ListAction::ChooseSpell, 30}},
      {"a", ListChoice{ListAction::ChooseSpell, 30}}, {"K", ListChoice{ListAction::ChooseSpell, 40}},
      {"k", ListChoice{ListAction::ChooseSpell, 40}}, {"N", {}}, {"Z", {}}, {"\r", {}}, {" ", {}}, {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(listChoiceOfKey(c.key, second), c.choice) << c.key;
}

TEST(SpellList, ClicksOnTheButtonsAndTheNameColumn) {
  const Page first{1, 20};
  struct Case {
    int x, y;
    std::optional<ListChoice> choice;
  };
  // Rows are 18 pixels high from y 18, so y 35 is still row 1, 36 is row 2, and row 20 ends at
  // 377. Names take clicks from x 13 to 165. The buttons start at y 398, and the gaps between them
  // choose nothing.
  const std::vector<Case> cases{
      {13, 18, ListChoice{ListAction::ChooseSpell, 1}},    {165, 377, ListChoice{ListAction::ChooseSpell, 20}},
      {100, 35, ListChoice{ListAction::ChooseSpell, 1}},   {100, 36, ListChoice{ListAction::ChooseSpell, 2}},
      {12, 18, {}},  {166, 377, {}},  {100, 17, {}},  {100, 378, {}},  {100, 397, {}},
      {64, 431, ListChoice{ListAction::TogglePage}},       {208, 398, ListChoice{ListAction::TogglePage}},
      {63, 420, {}},  {209, 420, {}},
      {256, 398, ListChoice{ListAction::HighestLevel}},    {400, 398, ListChoice{ListAction::HighestLevel}},
      {448, 398, ListChoice{ListAction::Leave}},           {592, 398, ListChoice{ListAction::Leave}},
      {593, 398, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(listChoiceOfClick(c.x, c.y, first), c.choice) << c.x << "," << c.y;
}

TEST(SpellMenu, CommandsByKeyAndByClick) {
  struct KeyCase {
    std::string key;
    std::optional<int> command;
  };
  // A is command 10. The letter o leaves the list but means nothing here, where only 0 goes back.
  for (const KeyCase& c : std::vector<KeyCase>{{"0", 0}, {"1", 1}, {"9", 9}, {"A", 10}, {"a", 10}, {"o", {}}, {"O", {}}, {"B", {}}}) {
    EXPECT_EQ(commandOfKey(c.key), c.command) << c.key;
  }
  struct ClickCase {
    int x, y;
    std::optional<int> command;
  };
  // Commands stand in two rows of five, 128 pixels apart from x 17. The second row starts at y
  // 414, so its first box is 6 and its last, reaching x 639, is 10. The return button lies above
  // them from x 401.
  const std::vector<ClickCase> clicks{
      {17, 400, 1},  {16, 400, {}}, {128, 400, {}}, {127, 400, 1},  {145, 400, 2},  {144, 400, {}},
      {17, 395, {}}, {17, 396, 1},  {17, 413, 1},   {17, 414, 6},   {17, 431, 6},   {639, 431, 10},
      {400, 380, {}}, {401, 380, 0}, {639, 378, 0},  {401, 377, {}}, {529, 400, 5},  {528, 400, {}},
  };
  for (const ClickCase& c : clicks) EXPECT_EQ(commandOfClick(c.x, c.y), c.command) << c.x << "," << c.y;
}

TEST(SpellMenu, WhichCommandsTheSettingsAndTheUseDigitOffer) {
  struct Case {
    double useField, schools, system;
    std::vector<int> offered;
  };
  // Going back, the use switch and the move are offered in all cases. Commands 2 to 7 need a use
  // digit of exactly 1. Command 8 also needs a schools setting other than 0, and command 9 a spell
  // system of exactly 2.
  const std::vector<Case> cases{
      {1000, 0, 1, {0, 1, 10}},
      {1005, 1, 2, {0, 1, 10}},
      {1001, 0, 1, {0, 1, 2, 3, 4, 5, 6, 7, 10}},
      {1001, 1, 1, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}},
      {1001, 0, 2, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10}},
      {1001, 2, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 10}},  // hand-edited settings: one test each
  };
  for (const Case& c : cases) {
    Tables t;
    t.t->SpellTable(1, 0) = c.useField;
    t.t->SystemSettings(kSchoolsCell) = c.schools;
    t.t->SystemSettings(kSpellSystemCell) = c.system;
    std::vector<int> offered;
    for (int command = 0; command <= 10; ++command) {
      if (commandOffered(*t.t, 1, command)) offered.push_back(command);
    }
    EXPECT_EQ(offered, c.offered) << c.useField << " " << c.schools << " " << c.system;
    const std::vector<ui::MenuEntry> menu = commandMenu(*t.t, 1);
    // The menu entries start with command 1, so index 8 is command 9. Its enabled flag must agree
    // with commandOffered, or the menu would show a choice that is then refused.
    EXPECT_EQ(menu.at(8).enabled, commandOffered(*t.t, 1, 9));
  }
}

TEST(SpellUse, TheSwitchFlipsWhatTheRowShows) {
  struct Case {
    double f0, f1;
    double f0After, f1After;
    bool on;
  };
  // Turning a spell on also gives it level 1 when both the level and the restriction digit are 0,
  // so 2300 becomes 2301 and keeps cost and school. 30 has a restriction and stays as it is.
  const std::vector<Case> cases{
      {1001, 5, 1000, 5, false},
      {1000, 5, 1001, 5, true},
      {1005, 5, 1001, 5, true},    // a damaged digit is off and goes on; the rate stays
      {20500, 0, 20501, 1, true},  // no level: level 1
      {1000, 30, 1001, 30, true},  // level 0 beside a restriction: kept
      {1000, 2300, 1001, 2301, true},
      {1000, 1, 1001, 1, true},
  };
  for (const Case& c : cases) {
    Tables t;
    t.set(2, {c.f0, c.f1});
    // The returned value is the new state, not the old one.
    EXPECT_EQ(switchUse(*t.t, 2), c.on) << c.f0;
    EXPECT_EQ(t.t->SpellTable(2, 0).value(), c.f0After) << c.f0;
    EXPECT_EQ(t.t->SpellTable(2, 1).value(), c.f1After) << c.f0;
  }
}

TEST(SpellUse, TheClearLeavesAnEmptySpellOff) {
  Tables t;
  t.set(3, {30751, 12345, 6, 1, 99, 8});
  t.t->SpellNames(3) = "ヒール"_sj;
  clearSpell(*t.t, 3);
  EXPECT_EQ(t.t->SpellNames(3), "");
  // The rate goes back to 100 and field 1 to 1, not 0. A 0 there would make lastOccupied stop
  // before this spell and shorten the range for moves.
  const std::vector<double> expected{1000, 1, 0, 0, 0, 0};
  for (int f = 0; f < 6; ++f) EXPECT_EQ(t.t->SpellTable(3, f).value(), expected[f]) << f;
}

TEST(SpellMove, TheLastNumberAMoveMayTake) {
  Tables t;
  EXPECT_EQ(lastOccupied(*t.t, School::Holy), 40);
  EXPECT_EQ(lastOccupied(*t.t, School::Magic), 80);
  // The count ends at the first empty spell. Spells 32 to 34 are occupied, but they lie behind the
  // gap at 31 and are not reached.
  t.t->SpellTable(31, 1) = 0;
  t.t->SpellTable(35, 1) = 0;
  EXPECT_EQ(lastOccupied(*t.t, School::Holy), 30);
  t.t->SpellTable(41, 1) = 0;
  // The result is one less than the school's first number, so the range 41 to 40 holds nothing.
  EXPECT_EQ(lastOccupied(*t.t, School::Magic), 40) << "no number can be answered";
}

TEST(SpellMove, RecordsShiftTowardsTheOldNumber) {
  struct Case {
    int from, to;
    std::vector<std::string> names;  ///< of numbers 2-5 after
  };
  // Moving 5 to 2 puts S first and pushes P, Q and R one number up. Moving 2 to 5 pulls the others
  // one number down. Equal numbers change nothing.
  const std::vector<Case> cases{
      {5, 2, {"S", "P", "Q", "R"}},
      {2, 5, {"Q", "R", "S", "P"}},
      {3, 3, {"P", "Q", "R", "S"}},
  };
  for (const Case& c : cases) {
    Tables t;
    const std::vector<std::string> names{"P", "Q", "R", "S"};
    for (int s = 2; s <= 5; ++s) {
      t.t->SpellNames(s) = names[s - 2];
      // Field 5 holds the spell's first number, so that its record can be recognised after the
      // move.
      t.set(s, {1000.0 + s, 1.0 * s, 1.0 * s, 0, 0, 1.0 * s});
    }
    moveSpell(*t.t, c.from, c.to);
    for (int s = 2; s <= 5; ++s) {
      EXPECT_EQ(t.t->SpellNames(s), c.names[s - 2]) << c.from << "->" << c.to << " at " << s;
      // The letter gives the number the name started from: S is 'S'-'P'+2=5. Field 5 must hold the
      // same number, or names and fields have come apart.
      const int was = t.t->SpellNames(s)[0] - 'P' + 2;
      EXPECT_EQ(t.t->SpellTable(s, 5).value(), was) << "the fields travel with the name";
    }
  }
}

TEST(SpellMove, AcrossPagesAndTheWholeSchool) {
  Tables t;
  for (int s = 41; s <= 80; ++s) t.t->SpellTable(s, 5) = s;
  // The longest move in a school: 41 goes to the end and the 39 others each drop by one, so 42
  // lands on 41 and 80 on 79.
  moveSpell(*t.t, 41, 80);
  EXPECT_EQ(t.t->SpellTable(80, 5).value(), 41);
  EXPECT_EQ(t.t->SpellTable(41, 5).value(), 42);
  EXPECT_EQ(t.t->SpellTable(79, 5).value(), 80);
  EXPECT_EQ(t.t->SpellTable(81, 5).value(), 0) << "nothing beyond the school";
  for (int s = 1; s <= 40; ++s) t.t->SpellTable(s, 5) = s;
  // 20 and 21 are neighbours on different pages of the same school. The page border plays no part
  // in a move, so the two simply change places.
  moveSpell(*t.t, 20, 21);
  EXPECT_EQ(t.t->SpellTable(20, 5).value(), 21);
  EXPECT_EQ(t.t->SpellTable(21, 5).value(), 20);
}

TEST(SpellLevels, AHigherSpellOfTheSchoolBlocksALowerHighestLevel) {
  Tables t;
  // Level 5 with cost 1. The comparison must use the level digit alone, since the whole field of
  // 1005 would be above any level.
  t.t->SpellTable(3, 1) = 1005;
  t.t->SpellTable(3, 0) = 1000;  // off: it counts too
  t.t->SpellTable(50, 1) = 8;
  EXPECT_TRUE(levelAboveInSchool(*t.t, School::Holy, 4));
  // The test is for strictly higher levels: a highest level equal to the spell's own is allowed.
  EXPECT_FALSE(levelAboveInSchool(*t.t, School::Holy, 5));
  // Spell 50 at level 8 belongs to the magic spells. It does not block 8 there and has no effect
  // on the holy answers above.
  EXPECT_FALSE(levelAboveInSchool(*t.t, School::Magic, 8));
  EXPECT_TRUE(levelAboveInSchool(*t.t, School::Magic, 7));
}

}  // namespace
}  // namespace tarno::editor::spell

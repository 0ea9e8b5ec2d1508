// The spellbook a caster chooses from: who can pay, how each entry is drawn,
// the labels and keys of the entries, the castable spell an entry stands
// for, and the school question with its band of clicks.

#include "magic/spellbook.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/builtin_words.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "data/parameter_block.hpp"
#include "platform/headless/script.hpp"
#include "platform/program_end.hpp"
#include "shell/shell_rig.hpp"
#include "ui/waits.hpp"

namespace tarno::magic {
namespace {

using namespace tarno::literals;
using platform::Script;
namespace adv = data::adventurers;
namespace classes = data::classes;
namespace sp = data::spells;
namespace rs = data::settings;
namespace pb = data::pb;

// Checks the spellbook in two layers. The first tests call entry states, cell sizes, labels and
// castable spells directly; where they need a caster they use this roster row, whose class is left
// at 0, so class rules are written to class 0. SchoolRun then plays the school question and the
// list with scripted input. Its constructor prepares the caster, runs chooseSchoolAndList and
// catches the end of the program, so a test can tell a school, a step back and a waiting question
// apart.
constexpr int kRow = 1;

// The cell holds cost and level apart: cost 5 at level 2 gives 5002. The digits between them stay
// 0.
void offer(data::Tables& t, int spell, int level, int cost = 1) {
  t.SpellTable(spell, sp::field::kUseAndLearning) = 1001;
  t.SpellTable(spell, sp::field::kLevelAndCost) = cost * 1000 + level;
}

TEST(Spellbook, EntryStatesUnderBothSystems) {
  struct Case {
    const char* what;
    int system;
    bool known;
    int classLimit;
    long holyLeft;
    int level, cost;
    EntryState state;
  };
  // Under counts, 101 has digit 0 for level 2 and 111 has 1, which is the difference between
  // NoPoints and Castable. A class limit of 0 means no limit; 1 shuts out level 2 even though 9
  // points would pay for the cost of 5.
  const std::vector<Case> cases{
      {"not learnt", rs::kSpellCounts, false, 0, 111, 2, 1, EntryState::NotLearnt},
      {"beyond the class", rs::kSpellCounts, true, 1, 111, 2, 1, EntryState::BeyondClass},
      {"no cast of its level left", rs::kSpellCounts, true, 0, 101, 2, 1, EntryState::NoPoints},
      {"one cast of its level left", rs::kSpellCounts, true, 0, 111, 2, 1, EntryState::Castable},
      {"points equal to the cost", rs::kSpellPoints, true, 0, 5, 2, 5, EntryState::Castable},
      {"one point short", rs::kSpellPoints, true, 0, 4, 2, 5, EntryState::NoPoints},
      {"the class limit counts under points too", rs::kSpellPoints, true, 1, 9, 2, 5, EntryState::BeyondClass},
  };
  for (const Case& c : cases) {
    auto tables = std::make_unique<data::Tables>();
    data::Tables& t = *tables;
    rs::setSpellSystem(t, c.system);
    offer(t, 3, c.level, c.cost);
    adv::setKnowsSpell(t, kRow, 3, c.known);
    classes::setSpellLevelLimit(t, 0, School::Holy, c.classLimit);
    t.CharacterCounters(kRow, adv::counter::kHolyPointsLeft) = c.holyLeft;
    EXPECT_EQ(entryState(t, kRow, 3), c.state) << c.what;
  }
}

TEST(Spellbook, CellsFollowTheSpellsInUse) {
  // Cells narrow between 24 and 25 spells and again between 32 and 33, so both sides of each step
  // are checked.
  EXPECT_EQ(listCells(24).width, 18);
  EXPECT_EQ(listCells(24).pitch, 24);
  EXPECT_EQ(listCells(25).width, 16);
  EXPECT_EQ(listCells(32).pitch, 20);
  EXPECT_EQ(listCells(33).width, 12);
  EXPECT_EQ(listCells(40).pitch, 16);
}

TEST(Spellbook, LabelsAndKeys) {
  struct Case {
    int n;
    const char* label;
  };
  // A to Z cover 10 to 35 and five signs follow, so O is 10 + 14 = 24 and Q is 10 + 16 = 26, typed
  // small or large. Label and key are checked as inverses of each other.
  for (const Case& c : std::vector<Case>{{1, "1"}, {9, "9"}, {10, "A"}, {35, "Z"}, {36, "+"}, {37, "-"}, {38, "*"},
                                         {39, "/"}, {40, "="}}) {
    EXPECT_EQ(entryLabel(c.n), c.label);
    EXPECT_EQ(entryOfKey(c.label), c.n) << c.label;
  }
  EXPECT_EQ(entryOfKey("o"), 24);
  EXPECT_EQ(entryOfKey("q"), 26);
  EXPECT_EQ(entryOfKey("Q"), 26);
  EXPECT_EQ(entryOfKey("0"), 0);
  EXPECT_EQ(entryOfKey("!"), 0);
  // A key is one character; 12 is an entry number, but its label is C.
  EXPECT_EQ(entryOfKey("12"), 0);
}

TEST(Spellbook, TheCastableSpellOfAnEntry) {
  struct Case {
    const char* what;
    int classLimit;
    int memoryCode;
    int casterLevel;
    int n;
    int spell;
  };
  // Holy spells 1-5 of levels 1-5, all known with casts of every level; the
  // class starts at level 1 and learns a spell level every 2 levels.
  const std::vector<Case> cases{
      {"position 0", 0, 0, 9, 0, 0},
      {"past the end", 0, 0, 9, 6, 0},
      {"the third", 0, 0, 9, 3, 3},
      {"within a class limit of 3", 3, 0, 9, 3, 3},
      {"beyond a class limit of 3", 3, 0, 9, 4, 0},
      {"a level's cost below the learning level", 0, 1, 4, 3, 0},
      {"a level's cost at the learning level", 0, 1, 5, 3, 3},
      {"code 0 needs no level", 0, 0, 4, 3, 3},
      {"code 2 needs no level", 0, 2, 4, 3, 3},
  };
  for (const Case& c : cases) {
    auto tables = std::make_unique<data::Tables>();
    data::Tables& t = *tables;
    rs::setSpellSystem(t, rs::kSpellCounts);
    for (int s = 1; s <= 5; ++s) {
      offer(t, s, s);
      adv::setKnowsSpell(t, kRow, s, true);
    }
    sp::setCostCode(t, 3, c.memoryCode);
    // One cast for each of nine levels, so a lack of casts cannot be what gives a 0 in these
    // cases.
    t.CharacterCounters(kRow, adv::counter::kHolyPointsLeft) = 111111111;
    classes::setSpellLevelLimit(t, 0, School::Holy, c.classLimit);
    classes::setSpellStartLevel(t, 0, School::Holy, 1);
    // With start 1 and 2 levels a stage, spell level 3 is learnt at 1 + 2 * 2 = 5. That is why
    // code 1 refuses caster level 4 and allows 5, while codes 0 and 2 allow 4.
    classes::setSpellStageLevels(t, 0, School::Holy, 2);
    adv::setLevel(t, kRow, c.casterLevel);
    EXPECT_EQ(castableSpell(t, kRow, School::Holy, c.n), c.spell) << c.what;
  }
  auto tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  offer(t, 1, 1);
  t.CharacterCounters(kRow, adv::counter::kHolyPointsLeft) = 1;
  EXPECT_EQ(castableSpell(t, kRow, School::Holy, 1), 0) << "not known";
}

/// The question and list in battle's place, with `script`; both schools
/// have points unless `holyMaxOnly`.
struct SchoolRun {
  // Row 1 knows just the holy spell. Whether magic counts as empty is decided by the number in the
  // parameter block, not by spell 41's cells, which are filled either way.
  explicit SchoolRun(Script script, bool holyMaxOnly = false, int magicInUse = 1) : r(std::move(script)) {
    data::Tables& t = *r.tables;
    data::setBuiltinWords(t);
    rs::setSpellSystem(t, rs::kSpellCounts);
    offer(t, 1, 1);
    t.SpellNames(1) = "まもり"_sj;
    offer(t, 41, 1);
    t.SpellNames(41) = "ほのお"_sj;
    adv::setKnowsSpell(t, kRow, 1, true);
    t.CharacterCounters(kRow, adv::counter::kHolyPointsLeft) = 1;
    t.CharacterCounters(kRow, adv::counter::kHolyPointsMax) = 1;
    // A magic maximum of 0 removes the question, and the holy list comes at once.
    t.CharacterCounters(kRow, adv::counter::kMagicPointsMax) = holyMaxOnly ? 0 : 1;
    t.ParameterBlock(pb::kHolySpellsInUse) = 1;
    t.ParameterBlock(pb::kMagicSpellsInUse) = magicInUse;
    ui::armClickHandler(r.ctx);
    try {
      result = chooseSchoolAndList(r.ctx, kRow, SpellbookPlace{154, 8});
      // This line is skipped when the script runs out, so an empty result alone does not mean a
      // step back; where() therefore looks at returned first.
      returned = true;
    } catch (const platform::ProgramEnd&) {
    }
  }
  std::string where() {
    if (!returned) return "waiting";
    if (!result) return "back";
    return result->school == School::Holy ? "holy" : "magic";
  }
  test::ShellRig r;
  std::optional<SpellbookList> result;
  bool returned = false;
};

TEST(SpellbookQuestion, AskedOnlyWithBothMaxima) {
  SchoolRun asked(Script{});
  EXPECT_EQ(asked.r.graphicTexts(),
            (std::vector<std::string>{"184 142 1x1 15 どちらの呪文を唱えますか ?", "158 183 1x1 13 1",
                                      "196 183 1x1 13 神聖呪文", "312 183 1x1 13 2", "350 183 1x1 13 魔法呪文",
                                      "466 183 1x1 13 0", "504 183 1x1 13 戻る"}));
  // No key is scripted, yet this run returns: the question is passed over and the list is drawn
  // without a wait.
  SchoolRun holyOnly(Script{}, true);
  EXPECT_EQ(holyOnly.where(), "holy");
  EXPECT_EQ(holyOnly.result->listed, 1);
  EXPECT_EQ(holyOnly.r.graphicTexts(), (std::vector<std::string>{"14 126 1x1 13 まもり"}));
  EXPECT_EQ(holyOnly.r.row(7).substr(0, 1), "1");
  EXPECT_EQ(holyOnly.r.row(7).substr(18, 4), "   1");
}

TEST(SpellbookQuestion, TheBandOfClicks) {
  struct Case {
    int x, y;
    const char* where;
  };
  // The bands touch, so a click between two buttons still chooses: 170 to 304 is holy, 305 to 460
  // magic, 461 to 594 back, with y from 178 to 206. Clicks outside are ignored and the question
  // stays.
  const std::vector<Case> cases{{169, 190, "waiting"}, {170, 190, "holy"},  {304, 190, "holy"},
                                {305, 190, "magic"},   {460, 190, "magic"}, {461, 190, "back"},
                                {594, 190, "back"},    {595, 190, "waiting"}, {304, 177, "waiting"},
                                {304, 178, "holy"},    {304, 206, "holy"},  {304, 207, "waiting"}};
  for (const Case& c : cases) {
    SchoolRun run(Script().click(c.x, c.y));
    EXPECT_EQ(run.where(), c.where) << c.x << "," << c.y;
  }
}

TEST(SpellbookQuestion, KeysAndAnEmptySchool) {
  EXPECT_EQ(SchoolRun(Script().key("1")).where(), "holy");
  EXPECT_EQ(SchoolRun(Script().key("2")).where(), "magic");
  EXPECT_EQ(SchoolRun(Script().key("0")).where(), "back");
  EXPECT_EQ(SchoolRun(Script().key("3")).where(), "waiting");
  EXPECT_EQ(SchoolRun(Script().key("2"), false, 0).where(), "waiting");
  // The question stays usable after the empty choice: key 1 then gives the holy list, and the two
  // cells end at 0 and 1.
  SchoolRun emptyThenHoly(Script().key("2").key("1"), false, 0);
  EXPECT_EQ(emptyThenHoly.where(), "holy");
  EXPECT_EQ(emptyThenHoly.r.tables->ParameterBlock(pb::kSchoolQuestionY), Single(0));
  EXPECT_EQ(emptyThenHoly.r.tables->ParameterBlock(pb::kListFirstRow), Single(1));
}

}  // namespace
}  // namespace tarno::magic

// The generated scenario's save: the files as the loaders expect them, both
// loaders giving back the tables in memory, the generator's differences from
// the editor's save, and a failed write leaving the tables plain.

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "core/error.hpp"
#include "data/files/checks.hpp"
#include "data/files/editor_readers.hpp"
#include "data/files/layout.hpp"
#include "data/files/scenario_files.hpp"
#include "load/load_chain.hpp"
#include "data/scramble.hpp"
#include "data/slots.hpp"
#include "generator/floor_pass.hpp"
#include "generator_rig.hpp"

namespace tarno::generator {
namespace {

using data::Tables;
using test::alone;
using test::GeneratorRig;
using test::party;

/// A generated scenario saved into slot "A", with the tables as the build
/// left them kept aside, on a host that renames without replacing, or on
/// one that refuses to (`byLinking`).
struct SavedRig : GeneratorRig {
  explicit SavedRig(const Choices& c, platform::Script script = {}, bool byLinking = false)
      : GeneratorRig(std::move(script)) {
    build(c);
    built = std::make_unique<Tables>(t());
    rig.files.refuseRenameNoReplace(byLinking);
    saveGeneratedScenario(ctx);
  }


  std::unique_ptr<Tables> built;
};

data::files::StartupTerms startupTerms() {
  data::files::StartupTerms words;
  for (int i = 0; i < data::kTermCount; ++i) words(i) = "W" + std::to_string(i);
  return words;
}

/// The hidden names in `folder`, which a save leaves none of.
std::set<std::string> hiddenNames(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with('.')) names.insert(entry.path().filename().string());
  }
  return names;
}

#define TARNO_SAME(table) EXPECT_TRUE(want.table == got.table) << #table

/// Every table the two files hold, as a loader gives it back.
void expectSameScenario(const Tables& want, const Tables& got) {
  TARNO_SAME(SystemSettings);
  TARNO_SAME(ClassTable);
  TARNO_SAME(ClassLevelCoefficients);
  TARNO_SAME(ClassNames);
  TARNO_SAME(RaceTable);
  TARNO_SAME(FloorEncounterTable);
  TARNO_SAME(ChestTrapTable);
  TARNO_SAME(ChestTrapNames);
  TARNO_SAME(TreasureRankTable);
  TARNO_SAME(FloorEntryRules);
  TARNO_SAME(ItemTable);
  TARNO_SAME(ItemNames);
  TARNO_SAME(MonsterTable);
  TARNO_SAME(MonsterNames);
  TARNO_SAME(CharacterNames);
  TARNO_SAME(CharacterTable);
  TARNO_SAME(CharacterCounters);
  TARNO_SAME(ExploredMarks);
  TARNO_SAME(ShopStockInitial);
  for (int s = 1; s <= data::kSpellCount; ++s) {
    EXPECT_EQ(want.SpellNames(s), got.SpellNames(s)) << s;
    for (int f = 0; f < 6; ++f) {
      if (f != 1) {
        EXPECT_EQ(want.SpellTable(s, f), got.SpellTable(s, f)) << s << "/" << f;
      }
    }
  }
  for (int e = 0; e <= 8; ++e) EXPECT_EQ(want.PartyState(e), got.PartyState(e)) << e;
  EXPECT_EQ(want.TermTable(0), got.TermTable(0));
  EXPECT_EQ(want.ScenarioStamp(0), got.ScenarioStamp(0));
}

TEST(GeneratedSave, FilesHaveTheirLinesKeysAndNames) {
  for (const Choices& c : {alone(5, 3), party(5, 3)}) {
    SavedRig g(c);
    const std::vector<std::string> system = g.lines("A-S2.DAT");
    const std::vector<std::string> user = g.lines("A-C2.DAT");
    ASSERT_EQ(system.size(), 31067u);
    ASSERT_EQ(user.size(), 4033u);
    EXPECT_EQ(system[0], sjis::fromUtf8("謎の迷宮"));
    EXPECT_EQ(system[1001], " " + std::to_string(num::whole(g.t().SystemSettings(0))) + " ");
    EXPECT_EQ(system[373], "Mini Goblin");
    EXPECT_EQ(system[25717], "Great Dragon");
    EXPECT_EQ(system[25719], "Goblin Prince");
    EXPECT_EQ(system[25909], "Dragon Emperor");
    const int userKey = num::whole(g.t().EditorParameterBlock(8));
    EXPECT_GE(userKey, 1000);
    EXPECT_LE(userKey, 9999);
    EXPECT_EQ(user[940], " " + std::to_string(userKey) + " ");
    for (int line = 3954; line <= 4033; ++line) EXPECT_EQ(user[line - 1], " 0 ") << line;
    if (c.mode == Mode::Party) {
      const char* names[] = {"Fighter1", "Fighter2", "Fighter3", "Cleric", "Thief", "Wizard"};
      for (int r = 0; r < 6; ++r) EXPECT_EQ(user[r], names[r]);
      for (int r = 6; r < 20; ++r) EXPECT_EQ(user[r], "");
    } else {
      EXPECT_EQ(user[0], sjis::fromUtf8("勇者"));
      for (int r = 1; r < 20; ++r) EXPECT_EQ(user[r], "");
    }
    // Every other number carries its term: none is stored as a plain 0.
    for (int line = 0; line < 3953; ++line) EXPECT_NE(user[line], " 0 ") << line + 1;
  }
}

/// The save leaves the tables as built, but for the check values in the low
/// digits of field 9 and the keys; the editor's bookkeeping is not touched.
TEST(GeneratedSave, LeavesThePlainTablesAndTheUserKey) {
  for (const Choices& c : {alone(2, 0), party(30, 9)}) {
    GeneratorRig g;
    g.t().EditorParameterBlock(9) = 3;
    g.t().EditorParameterBlock(15) = 1;
    g.t().FloorEntryRulesSaved(2, 1) = 6;
    g.t().ParameterBlock(test::kModeElement) = 7;
    g.build(c);
    auto built = std::make_unique<Tables>(g.t());
    saveGeneratedScenario(g.ctx);
    Tables& t = g.t();
    for (int r = 0; r < data::kRosterSize; ++r) {
      EXPECT_EQ(num::mod(t.CharacterTable(r, 9), 1000), data::checks::characterCheck(*built, r)) << r;
      t.CharacterTable(r, 9) = built->CharacterTable(r, 9);
    }
    built->SystemSettings(0) = t.SystemSettings(0);  // the system file's key
    const Tables& want = *built;
    const Tables& got = t;
    expectSameScenario(want, got);
    TARNO_SAME(PartyState);
    TARNO_SAME(ShopStock);
    TARNO_SAME(SpellTable);
    TARNO_SAME(ScenarioStamp);
    EXPECT_EQ(double(t.EditorParameterBlock(9)), 3);
    EXPECT_EQ(double(t.EditorParameterBlock(15)), 1);
    EXPECT_EQ(double(t.FloorEntryRulesSaved(2, 1)), 6);
    EXPECT_EQ(double(t.ParameterBlock(test::kModeElement)), 7);
    // The coefficient's stored parts are 1550 + 50 × Difficulty and 0 under their terms.
    const double key = t.SystemSettings(0);
    using data::scramble::Table;
    EXPECT_EQ(double(t.ClassCoefficientParts(4, 0)) - data::scramble::term(Table::ClassCoefficientPart0, key),
              1550 + 50 * c.difficulty);
    EXPECT_EQ(double(t.ClassCoefficientParts(4, 1)) - data::scramble::term(Table::ClassCoefficientPart1, key), 0);
  }
}

/// Where the host refuses a rename that replaces nothing (NFS), the new
/// files take their names by a second name each, and keep no other.
TEST(GeneratedSave, TheEditorsLoaderGivesBackTheTablesInMemory) {
  for (const auto& [c, byLinking] : {std::pair{alone(7, 5), false}, std::pair{party(7, 5), false},
                                     std::pair{party(7, 5), true}}) {
    SavedRig g(c, {}, byLinking);
    EXPECT_EQ(hiddenNames(g.rig.folder.path()), std::set<std::string>{}) << byLinking;
    auto got = std::make_unique<Tables>();
    data::setBuiltinWords(*got);
    const data::files::EditorScenario read = data::files::readEditorScenario(g.rig.files, *got, "A", 2, startupTerms());
    ASSERT_EQ(read.outcome, data::files::ScenarioRead::Read);
    EXPECT_EQ(read.pin, 0);
    ASSERT_EQ(data::files::acceptEditorScenario(*got, read.checks, read.pin), data::files::ScenarioCheck::Ready);
    expectSameScenario(g.t(), *got);
  }
}

TEST(GeneratedSave, TheGamesLoaderPlaysTheSlot) {
  for (const Choices& c : {alone(3, 9), party(3, 9)}) {
    SavedRig g(c, platform::Script().key("x"));
    writeGeneratedFloors(g.ctx, c.difficulty);
    auto before = std::make_unique<Tables>(g.t());
    const Tables& want = *before;
    data::probeSlotFormats(g.rig.files, g.t());
    g.t().ParameterBlock(data::pb::kScenarioFormat) = 2;
    EXPECT_EQ(load::loadScenario(g.ctx), load::Outcome::Ready);
    const Tables& got = g.t();
    TARNO_SAME(CharacterTable);
    TARNO_SAME(CharacterNames);
    TARNO_SAME(CharacterCounters);
    TARNO_SAME(MonsterTable);
    TARNO_SAME(ItemTable);
    TARNO_SAME(TreasureRankTable);
    TARNO_SAME(ClassLevelCoefficients);
    EXPECT_EQ(got.TermTable(0), sjis::fromUtf8("謎の迷宮"));
    EXPECT_EQ(double(got.CharacterTable(0, 5)), 16);
  }
}

/// A write that fails leaves every table plain, so running the generator
/// again (as the editor does after a disk error) saves no garbage.
TEST(GeneratedSave, AFailedWriteLeavesTheTablesPlain) {
  struct Case {
    const char* name;
    int failWrite;
  };
  for (const Case& f : {Case{"system file", 1}, Case{"user file", 2}}) {
    GeneratorRig g;
    g.build(party(4, 2));
    auto built = std::make_unique<Tables>(g.t());
    g.rig.files.failNthWrite(f.failWrite);
    EXPECT_THROW(saveGeneratedScenario(g.ctx), RuntimeError) << f.name;
    g.rig.files.failNthWrite(0);
    for (int r = 0; r < data::kRosterSize; ++r) g.t().CharacterTable(r, 9) = built->CharacterTable(r, 9);
    built->SystemSettings(0) = g.t().SystemSettings(0);  // the system file's key
    const Tables& want = *built;
    const Tables& got = g.t();
    expectSameScenario(want, got);
    TARNO_SAME(PartyState);
    TARNO_SAME(ShopStock);
    TARNO_SAME(ScenarioStamp);
    // The pair replaces the old files together or not at all.
    EXPECT_FALSE(g.exists("A-S2.DAT")) << f.name;
    EXPECT_FALSE(g.exists("A-C2.DAT")) << f.name;
  }
}

}  // namespace
}  // namespace tarno::generator

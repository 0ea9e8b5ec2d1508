#include "tools/cell_assignment.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "support/fresh_tables.hpp"
#include "tools/options.hpp"

namespace tarno::tools {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;

class CellAssignmentTest : public tarno::test::FreshTables {
 protected:
  void set(const std::string& spec) { parseCellAssignment(spec).apply(t); }
};

TEST_F(CellAssignmentTest, SetsNumbersAndTextsOfTheStoredTables) {
  set("TermTable,0=試練の迷宮");
  set("ItemTable,5,3=-939999");
  set("ClassLevelCoefficients,2=1.77405");
  set("CharacterCounters,19,5=1999999999");
  set("ExploredMarks,19,0,5=-3");
  set("ItemNames,7,1=Long Sword +1=x");  // the value runs to the end
  EXPECT_EQ(t.TermTable(0), "試練の迷宮"_sj);
  EXPECT_EQ(double(t.ItemTable(5, 3)), -939999);
  EXPECT_NEAR(double(t.ClassLevelCoefficients(2)), 1.77405, 1e-6);
  EXPECT_EQ(t.CharacterCounters(19, 5).value(), 1999999999);
  EXPECT_EQ(double(t.ExploredMarks(19, 0, 5)), -3);
  EXPECT_EQ(t.ItemNames(7, 1), "Long Sword +1=x");
}

TEST_F(CellAssignmentTest, ALaterSettingWins) {
  set("ShopStock,3=4");
  set("ShopStock,3=9");
  EXPECT_EQ(double(t.ShopStock(3)), 9);
}

TEST_F(CellAssignmentTest, UserSettingsGoWhereTheSaveParksThem) {
  t.PartyState(16) = 120;
  t.CharacterTable(18, 13) = 1234;
  t.CharacterTable(19, 13) = 10042;
  set("ParameterBlock,22=750");
  set("ParameterBlock,27=3");
  set("ParameterBlock,39=1");
  set("ParameterBlock,40=2");
  EXPECT_EQ(double(t.ShopStock(0)), 750);
  EXPECT_EQ(double(t.PartyState(16)), 123);
  EXPECT_EQ(double(t.CharacterTable(18, 13)), 11234);
  EXPECT_EQ(double(t.CharacterTable(19, 13)), 20042);
  EXPECT_EQ(adv::parkedMusicOff(t), 1);
  EXPECT_EQ(adv::parkedSoundFormat(t), 2);
  for (int e = 0; e < 61; ++e) EXPECT_EQ(double(t.ParameterBlock(e)), 0) << e;
}

TEST(CellAssignment, RefusesWhatCannotBeSet) {
  const std::vector<std::string> refused{
      "ItemTable,5,3",          // no value
      "Nothing,1=2",            // no such table
      "FloorMap,1,1,0=7",       // the current floor
      "RoomMarks,1,1=1",        //
      "MemberState,0,0,0=1",    // not in the files
      "ItemTable,5=1",          // too few subscripts
      "ItemTable,5,3,1=1",      // too many
      "ItemTable,361,0=1",      // outside the table
      "ItemTable,-1,0=1",       //
      "ItemTable,1.5,0=1",      //
      "ItemTable,5,3=ten",      // no number
      "ItemTable,5,3=",         //
      "ItemTable,5,3=nan",      //
      "ItemTable,5,3=1e39",     // beyond a single
      "CharacterCounters,0,0=3000000000",  // beyond 32 bits
      "CharacterCounters,0,5=2147483000",  // no room left for the stored term
      "CharacterCounters,0,5=2147423648",  //
      "CharacterCounters,0,5=12.5",        // not whole
      "ClassLevelCoefficients,0=123456789",  // more thousands than six digits hold
      "ClassLevelCoefficients,0=-940",       //
      "ItemNames,7,0=€100",     // no CP932 form
      "ItemNames,7,0=Sword, +1",  // would split into two items in the file
      "ItemNames,7,0=\"Sword",   //
      "ParameterBlock,21=1",    // not carried by the user file
      "ParameterBlock,61=1",    //
      "ParameterBlock,22=10001",
      "ParameterBlock,27=5",
      "ParameterBlock,39=2",
      "ParameterBlock,40=3",
      "ParameterBlock,40=1.5",
  };
  for (const std::string& spec : refused) EXPECT_THROW(parseCellAssignment(spec), UsageError) << spec;
}

}  // namespace
}  // namespace tarno::tools

// The edit screen's rules without a screen: the gate, the screen each field
// starts on, the decoding of keys and clicks, and next and previous.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/tables.hpp"
#include "editor/monster/edit_screen.hpp"
#include "editor/monster/fields.hpp"

namespace tarno::editor::monster {
namespace {

namespace mon = data::monsters;
namespace settings = data::settings;

// Checks the decisions against literal tables of expected values. Where an answer depends on data,
// the test builds its own tables and sets the counts and settings it needs. The field number ties
// the functions together: offered() judges it, screenEntries() places its box, field() describes
// it, and choiceOfKey() and choiceAt() both return it. Renumbering a field therefore breaks
// several of these tests at once, and their lists have to change together.
struct Tables {
  std::unique_ptr<data::Tables> t = std::make_unique<data::Tables>();
};

TEST(MonsterGate, RefusesAttacksBeyondTheCountAndFieldsTheSettingsSwitchOff) {
  struct Case {
    const char* what;
    int attacks;
    bool trueNames, sizes, pictures;
    std::vector<int> refused;
  };
  // Fields 8 to 13 are attacks one to six, and field f is refused when f - 7 exceeds the count:
  // three attacks refuse 11, 12 and 13. Field 43 needs the size setting and 44 the pictures. Field
  // 45 needs the pictures too, but true names refuse it along with field 2.
  const std::vector<Case> cases{
      {"no attacks, every setting off", 0, false, false, false, {8, 9, 10, 11, 12, 13, 43, 44, 45}},
      {"three attacks", 3, false, false, false, {11, 12, 13, 43, 44, 45}},
      {"a count past six", 7, false, false, false, {43, 44, 45}},
      {"true names only", 6, true, true, true, {2, 45}},
      {"sizes", 6, false, true, false, {44, 45}},
      {"pictures", 6, false, false, true, {43}},
      {"pictures and true names", 6, true, false, true, {2, 43, 45}},
  };
  for (const Case& c : cases) {
    // Fresh tables for each case keep a count or setting from carrying over into the next one.
    Tables k;
    mon::setAttackCount(*k.t, 4, c.attacks);
    settings::setMonstersShowTrueNames(*k.t, c.trueNames);
    settings::setWeaponRangeUsed(*k.t, c.sizes);
    settings::setMonsterPicturesShown(*k.t, c.pictures);
    std::vector<int> refused;
    for (int f = 1; f <= kFields; ++f) {
      if (!offered(*k.t, 4, f)) refused.push_back(f);
    }
    EXPECT_EQ(refused, c.refused) << c.what;
  }
}

TEST(MonsterGate, TheBoxesAreTheFieldsOffered) {
  Tables k;
  mon::setAttackCount(*k.t, 0, 2);
  const std::vector<ui::MenuEntry> entries = screenEntries(*k.t, 0);
  for (int f = 1; f <= kFields; ++f) {
    // Five entries stand before the fields, at indexes 0 to 4, so field 1 is entry 5. With two
    // attacks, fields 10 to 13 must be undrawn.
    EXPECT_EQ(entries[static_cast<std::size_t>(4 + f)].undrawn, !offered(*k.t, 0, f)) << f;
  }
}

TEST(MonsterDispatch, FieldsStartOnTheEditScreenOrOnTheBareSheet) {
  // Keep this ascending: shown is filled by counting f upwards, and the vectors are compared
  // element by element.
  const std::vector<int> kept{8, 9, 10, 11, 12, 13, 14, 21, 25, 26, 27, 28, 29, 30, 31,
                              32, 33, 34, 35, 36, 37, 39, 40, 42, 43};
  std::vector<int> shown;
  for (int f = 1; f <= kFields; ++f) {
    if (field(f).kept) shown.push_back(f);
  }
  EXPECT_EQ(shown, kept);
}

TEST(MonsterKeys, EveryKeyOfTheTableAndNothingElse) {
  // The position gives the field: '5' is field 1, 'A' at index 5 is field 6 and '?' at index 44 is
  // field 45. The digits 0 to 4 are absent because the menu takes them.
  const std::string keys = "56789ABCDEFGHIJKLMNOPQRSTUVWXYZ^-*+=/@\\&%#$!?";
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const std::string key(1, keys[i]);
    const int f = static_cast<int>(i) + 1;
    EXPECT_EQ(choiceOfKey(key), (ScreenChoice{Action::Field, f, KeyMode::Key})) << key;
    // Digits and signs come back from tolower unchanged, so only the letters gain a second
    // spelling here.
    const std::string lower(1, static_cast<char>(std::tolower(keys[i])));
    EXPECT_EQ(choiceOfKey(lower), (ScreenChoice{Action::Field, f, KeyMode::Key})) << lower;
  }
  const std::vector<std::pair<std::string, Action>> menu{
      {"0", Action::Leave}, {"1", Action::Next}, {"2", Action::Previous}, {"3", Action::Select}, {"4", Action::Slots}};
  for (const auto& [key, action] : menu) EXPECT_EQ(choiceOfKey(key), (ScreenChoice{action, 0, KeyMode::Key})) << key;
  for (const std::string key : {"[", "(", ".", " ", "Up", ""}) EXPECT_EQ(choiceOfKey(key), std::nullopt) << key;
}

TEST(MonsterClicks, TheEdgesOfEveryArea) {
  struct Case {
    int x, y;
    std::optional<ScreenChoice> choice;
  };
  // A click's choice keeps the default key mode, whereas the choices made by keys carry
  // KeyMode::Key.
  const auto at = [](Action a) { return std::optional<ScreenChoice>(ScreenChoice{a}); };
  const auto fieldAt = [](int f) { return std::optional<ScreenChoice>(ScreenChoice{Action::Field, f}); };
  const std::optional<ScreenChoice> none;
  // Rows are 18 pixels high. The left column starts at y 54 with field 1, so y 205 gives (205 -
  // 54) / 18 = 8, field 9. The right column starts at y 0 with field 22, so y 378 gives 21, field
  // 43. Its boxes end at x 438, except those of fields 44 and 45, which reach 514.
  const std::vector<Case> cases{
      {0, 0, at(Action::Leave)},      {5, 5, at(Action::Leave)},      {308, 17, at(Action::Leave)},
      {309, 17, none},                {308, 18, at(Action::Select)},  {309, 18, none},
      {309, 36, none},                {10, 18, at(Action::Next)},     {9, 18, none},
      {148, 35, at(Action::Next)},    {149, 30, none},                {169, 30, none},
      {170, 30, at(Action::Select)},  {10, 36, at(Action::Previous)}, {148, 53, at(Action::Previous)},
      {160, 40, none},                {170, 53, at(Action::Slots)},   {10, 54, fieldAt(1)},
      {118, 54, fieldAt(1)},          {119, 54, none},                {9, 100, none},
      {60, 205, fieldAt(9)},          {200, 100, none},               {329, 100, none},
      {330, 0, fieldAt(22)},          {438, 17, fieldAt(22)},         {439, 17, none},
      {450, 50, none},                {330, 378, fieldAt(43)},        {438, 395, fieldAt(43)},
      {439, 390, none},               {9, 400, none},                 {10, 400, fieldAt(20)},
      {118, 431, fieldAt(21)},        {119, 420, none},               {329, 400, none},
      {330, 396, fieldAt(44)},        {514, 413, fieldAt(44)},        {515, 400, none},
      {330, 414, fieldAt(45)},        {514, 431, fieldAt(45)},        {515, 420, none},
      {480, 400, fieldAt(44)},        {480, 420, fieldAt(45)},        {600, 420, none},
  };
  for (const Case& c : cases) EXPECT_EQ(choiceAt(c.x, c.y), c.choice) << c.x << "," << c.y;
}

TEST(MonsterMoves, NextAndPreviousWrapBetweenTheFirstAndTheLast) {
  // Rows run from 0 to 359, so the step past either end lands on the other.
  EXPECT_EQ(nextMonster(0), 1);
  EXPECT_EQ(nextMonster(359), 0);
  EXPECT_EQ(previousMonster(0), 359);
  EXPECT_EQ(previousMonster(359), 358);
}

}  // namespace
}  // namespace tarno::editor::monster

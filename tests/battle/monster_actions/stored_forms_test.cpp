// Every stored form the monsters' turns read, against the values the rules
// give them: one row per digit group, stored value in, rule's value out.

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "data/fields/item_protections.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings_extended.hpp"
#include "data/tables.hpp"

namespace tarno::battle::test {
namespace {

namespace items = data::items;
namespace mon = data::monsters;

// Checks that the accessors for items, monsters and settings turn packed table numbers into the
// values the rules use. Each row of one list names a cell, the number to store there, the accessor
// and the value expected back. The three builder functions hide which table a row belongs to, so a
// single loop can write the cell and read it through the accessor. Values are written raw, not
// through setters, so an error shared by a setter and its getter cannot hide.
constexpr int kItem = 300;

// One check as data: cell finds the place to write, read calls the accessor under test on the same
// tables.
struct Form {
  const char* what;
  std::function<Single&(data::Tables&)> cell;
  double stored;
  std::function<int(const data::Tables&)> read;
  int value;
};

Form item(const char* what, int field, double stored, int (*read)(const data::Tables&, int), int value) {
  // The explicit reference return matters: without it the lambda would hand back a copy, and the
  // test could not write to the table. The field is captured by value, since the builder's
  // arguments are gone when the loop calls the lambda.
  return {what, [field](data::Tables& t) -> Single& { return t.ItemTable(kItem, field); }, stored,
          [read](const data::Tables& t) { return read(t, kItem); }, value};
}
Form monster(const char* what, int field, double stored, int (*read)(const data::Tables&, int), int value) {
  return {what, [field](data::Tables& t) -> Single& { return t.MonsterTable(0, field); }, stored,
          [read](const data::Tables& t) { return read(t, 0); }, value};
}
// Settings have no row, so the accessor fits read as it is and needs no wrapping lambda.
Form setting(const char* what, int cell, double stored, int (*read)(const data::Tables&), int value) {
  return {what, [cell](data::Tables& t) -> Single& { return t.SystemSettings(cell); }, stored, read, value};
}

// Several forms are shifted so that a stored 0 means the usual value, and they wrap round. The
// wake degree is (stored + 4) modulo 10, so 6 gives 0 and 9 gives 3. Percentages that wrap from
// 100 to 1 never read 0: with a shift of 40, stored 60 gives 100, 61 gives 1 and 99 gives 39. The
// lowest hit chance wraps to 0 instead: 95 + 5 gives 0.
TEST(MonsterActionForms, EachStoredFormReadsAsTheRulesSay) {
  // Other rows prove that neighbouring digits are ignored: 10025 reads its units pair 25 as 100 -
  // 25 = 75, and 25012 gives a breath power of 250 without its last two digits. The hit adjustment
  // turns negative above 45: 60 - 91 = -31.
  const std::vector<Form> forms{
      monster("wake degree: stored 0 is 4", 20, 0, mon::waking, 4),
      monster("wake degree: stored 5 is 9", 20, 5000, mon::waking, 9),
      monster("wake degree: stored 6 is 0", 20, 6000, mon::waking, 0),
      monster("wake degree: stored 9 is 3", 20, 9000, mon::waking, 3),
      monster("corrosion on a hit: 0 is 100 %", 24, 10000, mon::corrosionRateOnHit, 100),
      monster("corrosion on a hit: 37 %", 24, 13700, mon::corrosionRateOnHit, 37),
      monster("corrosion on a miss: 0 is 100 %", 24, 20000, mon::corrosionRateOnMiss, 100),
      monster("breath power: below 100 the scenario's", 31, 99, mon::breathStrength, 0),
      monster("breath power: 250 %", 31, 25012, mon::breathStrength, 250),
      item("breath cut: stored 0 is 50 %", 20, 0, items::breathReduction, 50),
      item("breath cut: stored 50 is 100 %", 20, 5000, items::breathReduction, 100),
      item("breath cut: stored 51 is 1 %", 20, 5100, items::breathReduction, 1),
      item("fire breath chance: 100 - units pair", 17, 30, items::fireBreathChance, 70),
      item("cold breath chance: 100 - hundreds pair", 18, 3000, items::coldBreathChance, 70),
      item("poison breath chance: 100 - units pair", 18, 30, items::poisonBreathChance, 70),
      item("stone breath chance: 100 - hundreds pair", 19, 3000, items::petrificationBreathChance, 70),
      item("drain breath chance: 100 - units pair", 19, 30, items::drainBreathChance, 70),
      item("poison blows stopped: 100 - field 20 units pair", 20, 25, items::poisonAttackNullifyChance, 75),
      item("drain stopped: 100 - field 21 units pair", 21, 25, items::drainAttackNullifyChance, 75),
      item("petrifying blows stopped: 100 - field 21 hundreds pair", 21, 2500,
           items::petrificationAttackNullifyChance, 75),
      item("critical hit stopped: 100 - field 22 units pair", 22, 10025, items::criticalHitNullifyChance, 75),
      item("paralysing blows stopped: 100 - field 22 hundreds pair", 22, 2500, items::paralysisAttackNullifyChance,
           75),
      item("gaze of stone: stored 0 is 40 %", 25, 0, items::petrificationNullifyChance, 40),
      item("gaze of stone: stored 60 is 100 %", 25, 6000, items::petrificationNullifyChance, 100),
      item("paralysing gaze: stored 61 is 1 %", 25, 61, items::paralysisNullifyChance, 1),
      item("paralysing gaze: stored 99 is 39 %", 25, 99, items::paralysisNullifyChance, 39),
      item("stone nullifies spells only", 20, 10000, items::petrificationScope, 1),
      item("paralysis nullifies gazes only", 25, 20000, items::paralysisScope, 2),
      setting("lowest hit chance: 0 is 5", 79, 0, data::settings::lowestHitRate, 5),
      setting("lowest hit chance: 95 is 0", 79, 95, data::settings::lowestHitRate, 0),
      setting("highest hit chance: 5 is 100", 79, 500, data::settings::highestHitRate, 100),
      setting("highest hit chance: 6 is 1", 79, 600, data::settings::highestHitRate, 1),
      setting("hit adjustment: 91 less above 45", 89, 60, data::settings::monsterBaseHit, -31),
      setting("breath power by default: below 1000", 67, 1050, data::settings::breathPower, 50),
  };
  for (const Form& f : forms) {
    // Fresh tables for each form keep a number stored by one row from reaching the next, as many
    // rows share a field.
    auto t = std::make_unique<data::Tables>();
    f.cell(*t) = f.stored;
    EXPECT_EQ(f.read(*t), f.value) << f.what;
  }
  auto t = std::make_unique<data::Tables>();
  // The row is one less than the item number: item 300 reads row 299, and the stored 30 gives 100
  // - 30 = 70.
  t->MonsterTable(kItem - 1, 25) = 30;  // an item's corrosion strength lives in the monster table
  EXPECT_EQ(items::corrosionEscapeChance(*t, kItem), 70);
}

}  // namespace
}  // namespace tarno::battle::test

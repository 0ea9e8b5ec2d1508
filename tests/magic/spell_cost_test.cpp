// The price of a cast: points, or one use of the spell's level and what its
// cost code takes besides.

#include "magic/spell_cost.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "core/random.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "data/parameter_block.hpp"
#include "data/tables.hpp"
#include "support/headless_fixture.hpp"

namespace tarno::magic::test {
namespace {

namespace adv = data::adventurers;
namespace sp = data::spells;
namespace rules = data::settings;

// Casts one spell with row 4 as the caster and compares what is left. Each Cast fills a fresh set
// of tables, pay hands caster and spell to payForCast through the parameter block, and After holds
// what is read back from the same tables. Under system 1 the counters keep one decimal digit for
// each spell level, the lowest for level 1; under system 2 they are plain points.
struct Cast {
  int system, spell, level, cost, costCode, casterLevel;
  long holyLeft, magicLeft;
};

struct After {
  long holyLeft, magicLeft;
  bool known;
  int level, condition, experience;
};

After pay(const Cast& c) {
  tarno::test::HeadlessRig rig;
  auto tables = std::make_unique<data::Tables>();
  data::Tables& t = *tables;
  Random random(1);
  Context ctx{rig.platform, t, random};
  rules::setSpellSystem(t, c.system);
  sp::setLevel(t, c.spell, c.level);
  sp::setPointCost(t, c.spell, c.cost);
  sp::setCostCode(t, c.spell, c.costCode);
  t.CharacterTable(4, 0) = 1;
  adv::setLevel(t, 4, c.casterLevel);
  adv::setKnowsSpell(t, 4, c.spell, true);
  // The next spell's mark shares a cell with this one's, and forgetting c.spell must leave it
  // alone.
  adv::setKnowsSpell(t, 4, c.spell + 1, true);
  t.CharacterCounters(4, adv::counter::kExperience) = 5000;
  t.CharacterCounters(4, adv::counter::kHolyPointsLeft) = static_cast<double>(c.holyLeft);
  t.CharacterCounters(4, adv::counter::kMagicPointsLeft) = static_cast<double>(c.magicLeft);
  // payForCast takes no caster or spell argument, so both cells must be set before the call.
  t.ParameterBlock(data::pb::kCharacter) = 4;
  t.ParameterBlock(data::pb::kSpellOrItem) = c.spell;
  payForCast(ctx);
  EXPECT_TRUE(adv::knowsSpell(t, 4, c.spell + 1)) << "the cell's other spells stay known";
  return After{t.CharacterCounters(4, adv::counter::kHolyPointsLeft).value(),
               t.CharacterCounters(4, adv::counter::kMagicPointsLeft).value(),
               adv::knowsSpell(t, 4, c.spell),
               adv::level(t, 4),
               num::whole(t.CharacterTable(4, 0)),
               static_cast<int>(t.CharacterCounters(4, adv::counter::kExperience).value())};
}

TEST(SpellCost, EachSystemTakesItsPrice) {
  struct Case {
    const char* what;
    Cast cast;
    After after;
  };
  // Level 3 takes 100 from 111 and leaves 11, while level 2 of 101 has digit 0 and must not borrow
  // from level 3. Code 3 at level 1 drops the caster to level 0, with condition 30000 and no
  // experience. With points, the same code is ignored and 10 - 3 leaves 7.
  const std::vector<Case> cases{
      {"a level-3 holy spell takes one use of level 3", {1, 3, 3, 0, 0, 5, 111, 111}, {11, 111, true, 5, 1, 5000}},
      {"a magic spell takes from the magic uses", {1, 43, 1, 0, 0, 5, 111, 111}, {111, 110, true, 5, 1, 5000}},
      {"spell 7 with code 2 is forgotten", {1, 7, 1, 0, 2, 5, 1, 0}, {0, 0, false, 5, 1, 5000}},
      {"code 1 costs a level", {1, 7, 1, 0, 1, 5, 1, 0}, {0, 0, true, 4, 1, 5000}},
      {"code 3 at level 1: forgotten and lost", {1, 7, 1, 0, 3, 1, 1, 0}, {0, 0, false, 0, 30000, 0}},
      {"points: only the cost, whatever the code", {2, 7, 4, 3, 3, 1, 10, 10}, {7, 10, true, 1, 1, 5000}},
      {"a level without uses stays at 0", {1, 3, 2, 0, 0, 5, 101, 0}, {101, 0, true, 5, 1, 5000}},
  };
  for (const Case& c : cases) {
    const After a = pay(c.cast);
    EXPECT_EQ(a.holyLeft, c.after.holyLeft) << c.what;
    EXPECT_EQ(a.magicLeft, c.after.magicLeft) << c.what;
    EXPECT_EQ(a.known, c.after.known) << c.what;
    EXPECT_EQ(a.level, c.after.level) << c.what;
    EXPECT_EQ(a.condition, c.after.condition) << c.what;
    EXPECT_EQ(a.experience, c.after.experience) << c.what;
  }
}

}  // namespace
}  // namespace tarno::magic::test

// The miracle effects over the battle rig's tables, each case a setting, the
// effect, the member named (0 to ask), whether a battle runs, the user's
// keys, and what the tables show after it; a recording learning routine
// keeps the levels a class change hands over.

#include "magic/miracles.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "../battle/battle_rig.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/monsters.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"

namespace tarno::magic {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace ba = data::battle;
namespace pb = data::pb;
namespace field = adv::field;

// Rows count from 0 while the member numbers given to an effect count from 1, so this caster is
// member 2.
constexpr int kCasterRow = 1;
constexpr const char* kNames[] = {"アレン", "ベル", "カイ", "ダン", "エマ", "フジ"};

struct MiracleRig {
  battle::test::BattleRig r;
  data::Tables& t = *r.tables;
  std::vector<int> learnt;  ///< the levels handed to the learning routine

  // `members` may be at most six, the number of names.
  MiracleRig(platform::Script script, int members) : r(std::move(script), members) {
    for (int row = 0; row < members; ++row) {
      t.CharacterNames(row) = sjis::fromUtf8(kNames[row]);
      t.CharacterTable(row, field::kCondition) = adv::condition::kFit;
      // 50 of 60 hit points leaves room for healing to show.
      t.CharacterTable(row, field::kHitPoints) = 50;
      t.CharacterTable(row, field::kMaxHitPoints) = 60;
      t.CharacterTable(row, field::kKills) = 0;
    }
    for (int k = 0; k <= 14; ++k) t.ClassTable(k, 0) = 1;  // every class in use, none casts
    r.placeGroup(0, 0, 2, 10);
    // The other groups hold no monster, so the kills and the experience can come only from group
    // 0's two monsters.
    for (int g = 1; g < ba::kGroups; ++g) ba::setGroupMonster(t, g, -1);
    t.MonsterTable(0, 0) = -29700;  // worth 300
    ba::setBattleExperience(t, 0);
    r.readyParty();
    t.ParameterBlock(pb::kCharacter) = kCasterRow;
    // The caster's row sits in the hundreds: 1 x 100 + 7. Cases replace the value to name a row
    // that does not exist (8305, row 83) or one outside the party (500, row 5).
    t.ParameterBlock(pb::kCasterAndTarget) = kCasterRow * 100 + 7;
    // A marker value: the case without a return to the town expects to find it unchanged.
    t.ParameterBlock(pb::kSpellOrItem) = 101;
  }
  // A `member` of 0 makes most effects on one member ask for one, so the case must script an
  // answer unless a single candidate is left; effects 37 and 38 do nothing instead.
  void work(int effect, int member, bool inBattle) {
    t.ParameterBlock(pb::kMiracleEffect) = effect;
    t.ParameterBlock(pb::kMiracleMember) = member;
    // The routine is called once for each level, with the level in the spell-or-item cell and the
    // recount flag at 0. Recording the cell at each call keeps the order as well as the levels.
    workMiracle(r.ctx, inBattle, [this](Context& ctx) {
      EXPECT_EQ(ctx.tables.ParameterBlock(pb::kRecountOnly), 0);
      learnt.push_back(num::whole(ctx.tables.ParameterBlock(pb::kSpellOrItem)));
    });
  }
  double cell(int row, int f) const { return t.CharacterTable(row, f); }
};

// One run of an effect. The keys are scripted before the rig exists, `setup` runs on the finished
// rig, and `check` after the effect. A `{}` in the list replaces a default hook with an empty
// function, so `keys` and `setup` are tested before they are called; `check` is called directly
// and every case must supply it.
struct Case {
  const char* what;
  int effect;
  int member = 0;
  bool inBattle = true;
  int members = 3;
  std::function<void(platform::Script&)> keys = [](platform::Script&) {};
  std::function<void(MiracleRig&)> setup = [](MiracleRig&) {};
  std::function<void(MiracleRig&)> check = [](MiracleRig&) {};
};

void keys(platform::Script& s, std::initializer_list<const char*> list) {
  for (const char* k : list) s.key(k);
}

// Changes the condition alone. The hit points stay at 50, which lets a case tell a member who was
// skipped from one who was healed or revived.
void dead(MiracleRig& m, std::initializer_list<int> rows) {
  for (const int row : rows) m.t.CharacterTable(row, field::kCondition) = adv::condition::kDead;
}

// Built on the first call and kept, so the reference stays valid for the whole run.
const std::vector<Case>& cases() {
  static const std::vector<Case> kCases{
      // The battle's effects, and what the town and the camp leave alone.
      {"every standing monster falls to the caster", 1, 0, true, 3, {}, {},
       [](MiracleRig& m) {
         EXPECT_EQ(m.cell(kCasterRow, field::kKills), 2);
         // Two monsters worth 300 each.
         EXPECT_EQ(ba::battleExperience(m.t), 600);
         EXPECT_EQ(ba::groupSize(m.t, 0), 0);
         EXPECT_EQ(ba::memberState(m.t, 0, 1, ba::member::kHitPoints), 0);
         // A fallen monster must also lose its planned action, not only its hit points.
         EXPECT_EQ(ba::memberState(m.t, 0, 1, ba::member::kAction), ba::kActionNothing);
         EXPECT_EQ(ba::groupStartMonster(m.t, 0), 2) << "the losses counted";
       }},
      {"a stale caster credits nobody", 1, 0, true, 3, {},
       [](MiracleRig& m) { m.t.ParameterBlock(pb::kCasterAndTarget) = 8305; },
       [](MiracleRig& m) {
         // No row gains a kill, yet the group still falls and the experience is still counted, so
         // the credit is separate from the effect.
         for (int row = 0; row < 3; ++row) EXPECT_EQ(m.cell(row, field::kKills), 0);
         EXPECT_EQ(ba::groupSize(m.t, 0), 0);
         EXPECT_EQ(ba::battleExperience(m.t), 600);
       }},
      {"a caster who left the party credits nobody", 1, 0, true, 3, {},
       [](MiracleRig& m) { m.t.ParameterBlock(pb::kCasterAndTarget) = 500; },
       [](MiracleRig& m) { EXPECT_EQ(m.cell(5, field::kKills), 0); }},
      {"no monster falls outside a battle", 1, 0, false, 3, {}, {},
       [](MiracleRig& m) { EXPECT_EQ(ba::groupSize(m.t, 0), 2); }},
      {"the armour of every slot", 2, 0, true, 3, {},
       [](MiracleRig& m) { ba::setSlotValue(m.t, 2, ba::slot::kArmourClass, 5); },
       [](MiracleRig& m) { EXPECT_EQ(ba::slotValue(m.t, 2, ba::slot::kArmourClass), -15); }},
      {"no armour outside a battle", 2, 0, false, 3, {},
       [](MiracleRig& m) { ba::setSlotValue(m.t, 2, ba::slot::kArmourClass, 5); },
       [](MiracleRig& m) { EXPECT_EQ(ba::slotValue(m.t, 2, ba::slot::kArmourClass), 5); }},
      {"the monsters' spells sealed", 6, 0, true, 3, {},
       [](MiracleRig& m) { ba::setMemberState(m.t, 3, 8, ba::member::kSeals, 22); },
       [](MiracleRig& m) {
         // Only the last digit is set: 22 becomes 21 and 0 becomes 1. The first cell belongs to a
         // group without a monster, so the sealing covers the cells whether or not anyone stands
         // there.
         EXPECT_EQ(ba::memberState(m.t, 3, 8, ba::member::kSeals), 21);
         EXPECT_EQ(ba::memberState(m.t, 0, 0, ba::member::kSeals), 1);
       }},
      {"nothing sealed in the town", 6, 0, false, 3, {}, [](MiracleRig& m) { data::party::setFloor(m.t, 0); },
       [](MiracleRig& m) { EXPECT_EQ(ba::memberState(m.t, 0, 0, ba::member::kSeals), 0); }},
      {"no return to the town from the town", 9, 0, false, 3, {}, [](MiracleRig& m) { data::party::setFloor(m.t, 0); },
       [](MiracleRig& m) { EXPECT_EQ(m.t.ParameterBlock(pb::kSpellOrItem), 101); }},
      {"the return to the town", 9, 0, true, 3, {}, {},
       [](MiracleRig& m) {
         // The marker 101 is replaced by the way out, and the party's floor becomes 0, the town.
         EXPECT_EQ(m.t.ParameterBlock(pb::kSpellOrItem), pb::way_out::kSentToTown);
         EXPECT_EQ(data::party::floor(m.t), 0);
       }},
      // The party's effects.
      {"the living made fit", 3, 0, true, 3, {},
       [](MiracleRig& m) {
         // 11001 is replaced as a whole by 1, while 12000 does not count as living and keeps every
         // digit.
         m.t.CharacterTable(0, field::kCondition) = 11001;
         m.t.CharacterTable(2, field::kCondition) = 12000;
       },
       [](MiracleRig& m) {
         EXPECT_EQ(m.cell(0, field::kCondition), 1);
         EXPECT_EQ(m.cell(2, field::kCondition), 12000);
       }},
      {"the living healed", 4, 0, true, 3, {}, [](MiracleRig& m) { dead(m, {2}); },
       [](MiracleRig& m) {
         // The living go from 50 to their maximum of 60; the dead member keeps 50.
         EXPECT_EQ(m.cell(0, field::kHitPoints), 60);
         EXPECT_EQ(m.cell(2, field::kHitPoints), 50);
       }},
      {"everyone's spells", 5, 0, true, 3, {},
       [](MiracleRig& m) {
         // The dead member is the one tested, since this effect, unlike the healing of hit points,
         // passes no one over.
         dead(m, {2});
         m.t.CharacterCounters(2, adv::counter::kHolyPointsMax) = 321;
         m.t.CharacterCounters(2, adv::counter::kMagicPointsMax) = 12;
       },
       [](MiracleRig& m) {
         EXPECT_EQ(m.t.CharacterCounters(2, adv::counter::kHolyPointsLeft), 321);
         EXPECT_EQ(m.t.CharacterCounters(2, adv::counter::kMagicPointsLeft), 12);
       }},
      // The revival list.
      {"no one to revive", 7, 0, true, 3, {}, {},
       [](MiracleRig& m) { EXPECT_EQ(m.cell(0, field::kCondition), 1); }},
      {"the only dead one revived unasked", 7, 0, true, 3, {},
       [](MiracleRig& m) {
         // One dead and one lost member: the lost one is no candidate, which leaves a list of one,
         // and no key is scripted because no question is expected.
         dead(m, {2});
         m.t.CharacterTable(1, field::kCondition) = adv::condition::kLost;
       },
       [](MiracleRig& m) {
         EXPECT_EQ(m.cell(2, field::kCondition), 1);
         // Revival gives back a single hit point, not the maximum.
         EXPECT_EQ(m.cell(2, field::kHitPoints), 1);
         EXPECT_EQ(m.cell(2, field::kMaxHitPoints), 60);
         EXPECT_EQ(m.cell(1, field::kCondition), adv::condition::kLost);
       }},
      {"the third of three dead in six", 7, 0, true, 6, [](platform::Script& s) { keys(s, {"5", "3"}); },
       [](MiracleRig& m) { dead(m, {1, 3, 5}); },
       [](MiracleRig& m) {
         // The list numbers the dead, not the party: rows 1, 3 and 5 are entries 1, 2 and 3. Key 5
         // lies past the list and is passed over, then key 3 takes row 5.
         EXPECT_EQ(m.cell(5, field::kCondition), 1);
         EXPECT_EQ(m.cell(1, field::kCondition), adv::condition::kDead);
         EXPECT_EQ(m.cell(3, field::kCondition), adv::condition::kDead);
       }},
      {"the revival cancelled", 7, 0, true, 6, [](platform::Script& s) { keys(s, {"o"}); },
       [](MiracleRig& m) { dead(m, {1, 3, 5}); },
       [](MiracleRig& m) {
         for (const int row : {1, 3, 5}) EXPECT_EQ(m.cell(row, field::kCondition), adv::condition::kDead);
       }},
      {"the second dead one by its button", 7, 0, true, 6, [](platform::Script& s) { s.click(300, 190); },
       [](MiracleRig& m) { dead(m, {1, 3, 5}); },
       [](MiracleRig& m) { EXPECT_EQ(m.cell(3, field::kCondition), 1); }},
      // One member: the chooser and the effects on one.
      {"the only fit member taken unasked", 10, 0, true, 3, {}, [](MiracleRig& m) { dead(m, {0, 1}); },
       [](MiracleRig& m) { EXPECT_EQ(m.cell(2, field::kMaxHitPoints), 61); }},
      {"a dead member made younger by its number", 8, 0, true, 3, [](platform::Script& s) { keys(s, {"2"}); },
       [](MiracleRig& m) {
         // Age is stored as days beyond 15 years, and the effect takes off one year: 400 - 365 =
         // 35. With fewer than 365 days nothing changes, so the value cannot go below 0. The dead
         // may be chosen here.
         dead(m, {1});
         adv::setAgeDays(m.t, 1, 400);
       },
       [](MiracleRig& m) { EXPECT_EQ(adv::ageDays(m.t, 1), 35); }},
      {"364 days beyond 15 stays", 8, 2, true, 3, {}, [](MiracleRig& m) { adv::setAgeDays(m.t, 1, 364); },
       [](MiracleRig& m) { EXPECT_EQ(adv::ageDays(m.t, 1), 364); }},
      {"365 days beyond 15 becomes 15", 8, 2, true, 3, {}, [](MiracleRig& m) { adv::setAgeDays(m.t, 1, 365); },
       [](MiracleRig& m) { EXPECT_EQ(adv::ageDays(m.t, 1), 0); }},
      {"the chooser cancelled", 8, 0, true, 3, [](platform::Script& s) { s.click(500, 130); },
       [](MiracleRig& m) { adv::setAgeDays(m.t, 0, 1000); },
       [](MiracleRig& m) { EXPECT_EQ(adv::ageDays(m.t, 0), 1000); }},
      {"no HP past 9999", 10, 1, true, 3, {},
       [](MiracleRig& m) { m.t.CharacterTable(0, field::kMaxHitPoints) = 9999; },
       [](MiracleRig& m) { EXPECT_EQ(m.cell(0, field::kMaxHitPoints), 9999); }},
      {"a dead member refused, then the first taken", 11, 0, true, 3,
       [](platform::Script& s) { keys(s, {"2", "1"}); },
       [](MiracleRig& m) {
         // Key 2 names the dead member and is refused, and the chooser goes on waiting until key 1
         // names a living one.
         dead(m, {1});
         // An upper limit of 18 leaves room for exactly one step from 17.
         m.t.SystemSettings(14) = 18;
         adv::setAbility(m.t, 0, 1, 17);
         adv::setAbility(m.t, 1, 1, 10);
       },
       [](MiracleRig& m) {
         EXPECT_EQ(adv::ability(m.t, 0, 1), 18);
         EXPECT_EQ(adv::ability(m.t, 1, 1), 10);
       }},
      {"an ability at the limit stays", 11, 1, true, 3, {},
       [](MiracleRig& m) {
         m.t.SystemSettings(14) = 18;
         adv::setAbility(m.t, 0, 1, 18);
       },
       [](MiracleRig& m) { EXPECT_EQ(adv::ability(m.t, 0, 1), 18); }},
      {"the race's limit of 14", 12, 1, true, 3, {},
       [](MiracleRig& m) {
         // With this setting the limit comes from the race and the sex: the base of 10 and the
         // modifier of -1 make 9, and the limit lies 5 above, at 14. Races, sexes and the ability
         // must all be in use for both parts to count.
         m.t.SystemSettings(14) = 55;
         data::settings::setNoRaces(m.t, false);
         data::settings::setSexesUsed(m.t, true);
         data::settings::setAbilityUsed(m.t, 2, true);
         adv::setSex(m.t, 0, adv::Sex::kMale);
         adv::setRace(m.t, 0, 0);
         data::races::setBaseAbility(m.t, 0, 2, 10);
         data::settings::setSexAbilityModifier(m.t, 0, 2, -1);
         // Starts on the limit, so any gain would show as 15.
         adv::setAbility(m.t, 0, 2, 14);
       },
       [](MiracleRig& m) { EXPECT_EQ(adv::ability(m.t, 0, 2), 14); }},
      {"a switched-off ability takes its partner's value again", 11, 1, true, 3, {},
       [](MiracleRig& m) {
         // There is room below 18, so the value of 9 at the end comes from ability 2 and not from
         // the limit.
         m.t.SystemSettings(14) = 18;
         data::settings::setAbilityUsed(m.t, 1, false);
         adv::setAbility(m.t, 0, 1, 9);
         adv::setAbility(m.t, 0, 2, 9);
       },
       [](MiracleRig& m) { EXPECT_EQ(adv::ability(m.t, 0, 1), 9); }},
      // Class changes.
      {"no class change in this scenario", 20, 1, true, 3, {},
       [](MiracleRig& m) { data::settings::setNoClassChange(m.t, true); },
       [](MiracleRig& m) { EXPECT_NE(adv::classRow(m.t, 0), 1); }},
      {"a class out of use", 20, 1, true, 3, {},
       [](MiracleRig& m) {
         // A known starting class is needed to show that the refused change left the member where
         // it was.
         adv::setClassRow(m.t, 0, 0);
         m.t.ClassTable(1, 0) = 0;
       },
       [](MiracleRig& m) { EXPECT_EQ(adv::classRow(m.t, 0), 0); }},
      {"the items taken off, the points recounted to 93", 20, 1, true, 3, {},
       [](MiracleRig& m) {
         adv::setClassRow(m.t, 0, 0);
         data::settings::setSpellsAfterClassChange(m.t, data::settings::kSpellsFewerUses);
         // Three spells of level 1 and twelve of level 2. The points keep one digit for each
         // level, level 1 in the ones, and a digit stops at 9: 3 + 9 x 10 = 93.
         for (int s = 1; s <= 15; ++s) {
           data::spells::setLevel(m.t, s, s <= 3 ? 1 : 2);
           adv::setKnowsSpell(m.t, 0, s, true);
         }
         m.t.CharacterTable(0, field::kFirstItemSlot) = 12005;
         m.t.CharacterTable(0, field::kFirstItemSlot + 1) = 1007;
       },
       [](MiracleRig& m) {
         EXPECT_EQ(adv::classRow(m.t, 0), 1);
         EXPECT_EQ(m.t.CharacterCounters(0, adv::counter::kHolyPointsLeft), 93);
         EXPECT_EQ(m.t.CharacterCounters(0, adv::counter::kHolyPointsMax), 93);
         // Taking an item off clears the thousands digit and keeps the rest: 12005 becomes 10005,
         // and 1007 becomes 7.
         EXPECT_EQ(m.cell(0, field::kFirstItemSlot), 10005);
         EXPECT_EQ(m.cell(0, field::kFirstItemSlot + 1), 7);
         EXPECT_TRUE(m.learnt.empty()) << "the new class casts nothing";
       }},
      {"a level-1 caster learns level 1", 20, 1, true, 3, {},
       [](MiracleRig& m) {
         // This value makes class 1 a casting class, unlike the 1 that the rig stores, so the
         // learning routine is called.
         m.t.ClassTable(1, 0) = 1001;
         adv::setLevel(m.t, 0, 1);
       },
       [](MiracleRig& m) {
         EXPECT_EQ(m.learnt, (std::vector<int>{1}));
         // The spell-or-item cell keeps the last level handed over; it is not restored as the
         // caster's cell is.
         EXPECT_EQ(m.t.ParameterBlock(pb::kSpellOrItem), 1);
       }},
      {"a level-5 caster learns levels 2 to 5", 20, 1, true, 3, {},
       [](MiracleRig& m) {
         m.t.ClassTable(1, 0) = 101;
         adv::setLevel(m.t, 0, 5);
       },
       [](MiracleRig& m) {
         // Above level 1 the levels start at 2, so level 1 is handed over only when the member is
         // itself of level 1.
         EXPECT_EQ(m.learnt, (std::vector<int>{2, 3, 4, 5}));
         EXPECT_EQ(m.t.ParameterBlock(pb::kSpellOrItem), 5);
         EXPECT_EQ(m.t.ParameterBlock(pb::kCharacter), kCasterRow) << "given back";
       }},
      {"the first group with class 2 alone", 34, 2, true, 3, {},
       [](MiracleRig& m) {
         // Classes 2 and 4 are in use, but the group covers classes 1 to 3. Draws 0.1 and 0.9 fall
         // on classes 1 and 3, which are out of use, and are drawn again; 0.6 x 3 = 1.8 gives
         // class 2.
         for (int k = 0; k <= 14; ++k) m.t.ClassTable(k, 0) = k == 2 || k == 4 ? 1 : 0;
         m.r.draws({0.1f, 0.9f, 0.6f});
       },
       [](MiracleRig& m) {
         EXPECT_EQ(adv::classRow(m.t, 1), 2);
         // With class 4 in the group, 0.9 would have landed on it and ended the drawing after two
         // numbers.
         EXPECT_EQ(m.r.random.scriptedUsed(), 3u);
       }},
      {"another member's class, chosen, the caster given back", 21, 0, true, 3,
       [](platform::Script& s) { keys(s, {"3"}); }, {},
       [](MiracleRig& m) {
         // Key 3 takes row 2, and effect 21 gives class 2, just as effect 20 gives class 1.
         EXPECT_EQ(adv::classRow(m.t, 2), 2);
         EXPECT_EQ(m.t.ParameterBlock(pb::kCharacter), kCasterRow);
       }},
      // The item's user.
      {"death needs its user", 37, 0, true, 3, {}, {},
       [](MiracleRig& m) { EXPECT_EQ(m.cell(0, field::kCondition), 1); }},
      {"loss needs its user", 38, 0, true, 3, {}, {},
       [](MiracleRig& m) { EXPECT_EQ(m.t.PartyState(0), 3); }},
      {"the user dies", 37, 3, true, 3, {}, {},
       [](MiracleRig& m) { EXPECT_EQ(m.cell(2, field::kCondition), adv::condition::kDead); }},
      {"slot 2 of four lost", 38, 2, true, 4, {},
       [](MiracleRig& m) {
         // Different armour and sort keys for each slot, so that every value that moves can be
         // told from its neighbour's.
         for (int s = 0; s < 4; ++s) {
           ba::setSlotValue(m.t, s, ba::slot::kArmourClass, 10 + s);
           m.t.PartySortKey(s) = s + 1;
         }
       },
       [](MiracleRig& m) {
         EXPECT_EQ(m.cell(1, field::kCondition), adv::condition::kLost);
         EXPECT_EQ(m.cell(1, field::kHitPoints), 0);
         EXPECT_EQ(m.cell(1, field::kPlaceAndLevel), 0);
         // Cell 0 holds the number of members and cells 1 onward hold row + 1 for each slot.
         // Removing member 2 turns 1, 2, 3, 4 into 1, 3, 4, 0.
         EXPECT_EQ(m.t.PartyState(0), 3);
         EXPECT_EQ(m.t.PartyState(2), 3);
         EXPECT_EQ(m.t.PartyState(3), 4);
         EXPECT_EQ(m.t.PartyState(4), 0);
         // The battle slots count from 0. Those behind the lost member move up one with their
         // armour, 12 and 13, and the last one is cleared so that no old value stays behind.
         EXPECT_EQ(ba::slotValue(m.t, 1, ba::slot::kArmourClass), 12);
         EXPECT_EQ(ba::slotValue(m.t, 2, ba::slot::kArmourClass), 13);
         EXPECT_EQ(ba::slotValue(m.t, 3, ba::slot::kArmourClass), 0);
         EXPECT_EQ(m.t.PartySortKey(1), 3) << "the marching order's key goes with it";
         EXPECT_EQ(m.t.PartySortKey(3), 0);
       }},
      // Numbers no editor stores.
      {"effect 0", 0, 0, true, 3, {}, {}, [](MiracleRig& m) { EXPECT_EQ(ba::groupSize(m.t, 0), 2); }},
      {"effect 39", 39, 1, true, 3, {}, {}, [](MiracleRig& m) { EXPECT_EQ(m.cell(0, field::kCondition), 1); }},
  };
  return kCases;
}

TEST(WorkMiracle, TheEffects) {
  for (const Case& c : cases()) {
    // The script has to be complete before the rig takes it over, so the keys come first and the
    // setup, which needs the tables, afterwards.
    platform::Script script;
    if (c.keys) c.keys(script);
    MiracleRig m(std::move(script), c.members);
    if (c.setup) c.setup(m);
    m.work(c.effect, c.member, c.inBattle);
    c.check(m);
    // Holds for every case, also where another member was chosen or the effect did nothing.
    EXPECT_EQ(m.t.ParameterBlock(pb::kCharacter), kCasterRow) << c.what;
    const auto& log = m.r.screen().drawLog();
    ASSERT_FALSE(log.empty()) << c.what;
    // Only the last drawing counts: anything drawn after the blanking would fail the case, and
    // effects 0 and 39 must blank the area too.
    const platform::DrawOp& last = log.back();
    EXPECT_TRUE(last.kind == platform::DrawOp::Kind::FilledBox && last.x1 == 206 && last.y1 == 112 &&
                last.x2 == 539 && last.y2 == 285)
        << c.what << ": the area is blanked on return";
    // The checks inside a case do not name it, so the name is added here. The failure state lasts
    // for the whole test, so the first name reported is the one to look at.
    if (HasFailure()) ADD_FAILURE() << "in: " << c.what;
  }
}

TEST(WorkMiracle, TheQuestionsAndTheButtons) {
  MiracleRig m(platform::Script().key("1"), 3);
  // One dead member among the three shows the two colours of the list: 13 for the fit, 5 for the
  // dead, who is still listed.
  dead(m, {1});
  m.work(20, 0, true);
  std::vector<std::string> printed;
  for (const platform::DrawOp& op : m.r.screen().drawLog())
    if (op.kind == platform::DrawOp::Kind::Print) printed.push_back(std::to_string(op.x1) + "," + std::to_string(op.y1) + " " + sjis::toUtf8(op.text));
  // These positions are text cells, while the graphic texts below are placed in pixels, with
  // members 30 pixels apart.
  for (const char* expected : {"23,7 だれのクラスを変更しますか ?", "55,7 0    中止"})
    EXPECT_NE(std::find(printed.begin(), printed.end(), expected), printed.end()) << expected;
  const std::vector<std::string> texts = m.r.graphicTexts();
  for (const char* expected :
       {"192 166 1x1 13  1", "216 166 1x1 13 アレン", "192 196 1x1 5  2", "216 196 1x1 5 ベル", "216 226 1x1 13 カイ"}) {
    EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end()) << expected;
  }
  const auto& log = m.r.screen().drawLog();
  // The click at (500, 130) that cancels the chooser in the list of cases falls inside this box.
  const auto cancel = std::find_if(log.begin(), log.end(), [](const platform::DrawOp& op) {
    return op.kind == platform::DrawOp::Kind::Box && op.x1 == 450 && op.y1 == 112 && op.x2 == 539 && op.y2 == 156;
  });
  EXPECT_NE(cancel, log.end()) << "the cancel button";
}

}  // namespace
}  // namespace tarno::magic

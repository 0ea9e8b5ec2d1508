// A member's spell or item at its turn, on a recording spell engine: what is
// paid, what the engine is given, the sealed square, the costs a cast takes
// beside the points, and an item's break.

#include "battle/party_spells.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/battle_rig.hpp"
#include "battle/command_menu.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "data/parameter_block.hpp"

namespace tarno::battle::test {
namespace {

namespace adv = data::adventurers;
namespace ba = data::battle;
namespace sp = data::spells;
namespace pb = data::pb;

constexpr int kSlotRow = 1;  // ベル, roster row 1
constexpr int kSpell = 7;

struct Recorded {
  std::vector<std::string> calls;
};

magic::Spells recording(Recorded& r, int outCode = 0) {
  magic::Spells spells;
  spells.pay = [&r](Context& ctx) {
    r.calls.push_back("pay " + std::to_string(num::whole(ctx.tables.ParameterBlock(pb::kCharacter))) + " " +
                      std::to_string(num::whole(ctx.tables.ParameterBlock(pb::kSpellOrItem))));
  };
  spells.cast = [&r, outCode](Context& ctx) {
    r.calls.push_back("cast " + std::to_string(num::whole(ctx.tables.ParameterBlock(pb::kSpellOrItem))) + " " +
                      std::to_string(num::whole(ctx.tables.ParameterBlock(pb::kCasterAndTarget))));
    if (outCode != 0) ctx.tables.ParameterBlock(pb::kSpellOrItem) = outCode;
  };
  spells.miracle = [&r, outCode](Context& ctx, bool inBattle) {
    const data::Tables& t = ctx.tables;
    r.calls.push_back("miracle " + std::to_string(num::whole(t.ParameterBlock(pb::kMiracleEffect))) + " " +
                      std::to_string(num::whole(t.ParameterBlock(pb::kMiracleMember))) + " " +
                      std::to_string(num::whole(t.ParameterBlock(pb::kCasterAndTarget))) + (inBattle ? " in battle" : ""));
    if (outCode != 0) ctx.tables.ParameterBlock(pb::kSpellOrItem) = outCode;
  };
  return spells;
}

struct Case {
  const char* what;
  int system;
  int costCode;
  bool sealed;
  int outCode;
  std::vector<std::string> calls;
  int drain;
  bool stillKnown;
  bool commandCleared;
  bool miracle = false;  ///< the spell is a miracle of fixed effect 9
};

TEST(PartySpells, TheCastAndItsCosts) {
  const std::vector<Case> cases{
      {"a plain cast", data::settings::kSpellCounts, 0, false, 0, {"pay 1 7", "cast 107 112"}, 0, true, true},
      {"sealed: paid, not cast", data::settings::kSpellCounts, 0, true, 0, {"pay 1 7"}, 0, true, true},
      {"a level's cost", data::settings::kSpellCounts, 1, false, 0, {"pay 1 7", "cast 107 112"}, 1001, true, true},
      {"forgotten", data::settings::kSpellCounts, 2, false, 0, {"pay 1 7", "cast 107 112"}, 0, false, true},
      {"both, sealed", data::settings::kSpellCounts, 3, true, 0, {"pay 1 7"}, 1001, false, true},
      {"under points neither", data::settings::kSpellPoints, 3, false, 0, {"pay 1 7", "cast 107 112"}, 0, true, true},
      {"sent to the town", data::settings::kSpellCounts, 0, false, pb::way_out::kSentToTown,
       {"pay 1 7", "cast 107 112"}, 0, true, false},
      {"a miracle", data::settings::kSpellCounts, 0, false, 0, {"pay 1 7", "miracle 9 0 112 in battle"}, 0, true, true,
       true},
      {"a miracle sealed: chosen and paid", data::settings::kSpellCounts, 0, true, 0, {"pay 1 7"}, 0, true, true, true},
      {"a miracle forgotten by the caster", data::settings::kSpellCounts, 3, false, 0,
       {"pay 1 7", "miracle 9 0 112 in battle"}, 1001, false, true, true},
      {"a miracle's return to the town", data::settings::kSpellCounts, 0, false, pb::way_out::kSentToTown,
       {"pay 1 7", "miracle 9 0 112 in battle"}, 0, true, false, true},
  };
  for (const Case& c : cases) {
    BattleRig r(platform::Script{});
    data::Tables& t = *r.tables;
    data::settings::setSpellSystem(t, c.system);
    sp::setCostCode(t, kSpell, c.costCode);
    adv::setKnowsSpell(t, 1, kSpell, true);
    ba::setSlotValue(t, kSlotRow, ba::slot::kCommand, command::kSpell);
    ba::setSlotValue(t, kSlotRow, ba::slot::kSpell, kSpell);
    ba::setSlotValue(t, kSlotRow, ba::slot::kTarget, 12);
    ba::setSlotValue(t, kSlotRow, ba::slot::kPendingDrain, 0);
    t.FloorSettings(data::floor::settings::kNoMagic) = c.sealed ? 1 : 0;
    if (c.miracle) {
      sp::setEffectKind(t, kSpell, sp::holy::kMiracle);
      sp::setParameter(t, kSpell, 1, 1);
      sp::setParameter(t, kSpell, 2, 9);
    }
    Recorded rec;
    castMemberSpell(r.ctx, recording(rec, c.outCode), kSlotRow);
    EXPECT_EQ(rec.calls, c.calls) << c.what;
    EXPECT_EQ(ba::slotValue(t, kSlotRow, ba::slot::kPendingDrain), c.drain) << c.what;
    EXPECT_EQ(adv::knowsSpell(t, 1, kSpell), c.stillKnown) << c.what;
    EXPECT_EQ(ba::slotValue(t, kSlotRow, ba::slot::kCommand) == command::kNone, c.commandCleared) << c.what;
    EXPECT_EQ(spellEndedBattle(t), c.outCode != 0) << c.what;
    if (c.miracle) {
      EXPECT_EQ(t.ParameterBlock(pb::kMiracleEffect), 9) << c.what;
    }
  }
}

TEST(PartySpells, TheMiracleIsAnnouncedAndChosenBeforeThePayment) {
  BattleRig r(platform::Script{}.key("2"));
  data::Tables& t = *r.tables;
  t.SpellNames(kSpell) = "きせき"_sj;
  sp::setEffectKind(t, kSpell, sp::holy::kMiracle);
  sp::setParameter(t, kSpell, 1, 3);
  sp::setParameter(t, kSpell, 2, 3);
  sp::setParameter(t, kSpell, 3, 3);
  ba::setSlotValue(t, kSlotRow, ba::slot::kCommand, command::kSpell);
  ba::setSlotValue(t, kSlotRow, ba::slot::kSpell, kSpell);
  Recorded rec;
  magic::Spells spells = recording(rec);
  spells.pay = [&rec](Context& ctx) {
    rec.calls.push_back("pay after effect " + std::to_string(num::whole(ctx.tables.ParameterBlock(pb::kMiracleEffect))));
  };
  castMemberSpell(r.ctx, spells, kSlotRow);
  EXPECT_EQ(rec.calls, (std::vector<std::string>{"pay after effect 2", "miracle 2 0 100 in battle"}));
  bool announced = false;
  for (const platform::DrawOp& op : r.screen().drawLog()) {
    announced = announced || (op.kind == platform::DrawOp::Kind::Print && op.x1 == 24 && op.y1 == 8 &&
                              sjis::toUtf8(op.text) == "ベル は きせき を唱えた");
  }
  EXPECT_TRUE(announced);
  EXPECT_EQ(r.at(12, 8), "") << "rows 7-15 blanked from column 12";
}

TEST(PartyItems, TheUseAndTheBreak) {
  struct Case {
    const char* what;
    int slotValue;  ///< item slot 2 at the member's turn
    int breakChance;
    float draw;
    bool sealed;
    int outCode;
    std::vector<std::string> calls;
    int slotAfter;
    bool commandCleared;
  };
  constexpr int kStaff = 9, kFollowOn = 4;
  const std::vector<Case> cases{
      {"no break", 11009, 0, 0.0f, false, 0, {"cast 107 112"}, 11009, true},
      {"a sure break, then the spell all the same", 11009, 100, 0.99f, false, 0, {"cast 107 112"}, 10004, true},
      {"a chance equal to the draw keeps the item", 11009, 50, 0.5f, false, 0, {"cast 107 112"}, 11009, true},
      {"a chance above the draw breaks it", 11009, 50, 0.49f, false, 0, {"cast 107 112"}, 10004, true},
      {"sealed: the break first, no cast", 11009, 100, 0.0f, true, 0, {}, 10004, true},
      {"emptied by a theft: the stored spell still", 0, 0, 0.0f, false, 0, {"cast 107 112"}, 0, true},
      {"sent to the town", 11009, 0, 0.0f, false, pb::way_out::kSentToTown, {"cast 107 112"}, 11009, false},
      {"moved away", 11009, 0, 0.0f, false, pb::way_out::kMoved, {"cast 107 112"}, 11009, false},
  };
  for (const Case& c : cases) {
    BattleRig r(platform::Script{});
    data::Tables& t = *r.tables;
    t.SystemSettings(37) = 4;
    data::items::setUseBreakChance(t, kStaff, c.breakChance);
    data::items::setFollowOnItem(t, kStaff, kFollowOn);
    t.CharacterTable(1, 15) = c.slotValue;
    ba::setSlotValue(t, kSlotRow, ba::slot::kCommand, 2 * 10 + command::kItem);
    ba::setSlotValue(t, kSlotRow, ba::slot::kSpell, kSpell);
    ba::setSlotValue(t, kSlotRow, ba::slot::kTarget, 12);
    t.FloorSettings(data::floor::settings::kNoMagic) = c.sealed ? 1 : 0;
    r.draws({c.draw});
    Recorded rec;
    useMemberItem(r.ctx, recording(rec, c.outCode), kSlotRow);
    EXPECT_EQ(rec.calls, c.calls) << c.what;
    EXPECT_EQ(r.random.scriptedUsed(), 1u) << c.what;
    EXPECT_EQ(t.CharacterTable(1, 15), c.slotAfter) << c.what;
    EXPECT_EQ(ba::slotValue(t, kSlotRow, ba::slot::kCommand) == command::kNone, c.commandCleared) << c.what;
  }
}

TEST(PartyItems, AMiracleIsChosenAfterTheBreakAndOnlyWhereSpellsWork) {
  for (const bool sealed : {false, true}) {
    BattleRig r(platform::Script{}.key("1"));
    data::Tables& t = *r.tables;
    constexpr int kStaff = 9;
    t.SystemSettings(37) = 4;
    data::items::setUseBreakChance(t, kStaff, 50);
    t.CharacterTable(1, 15) = 11009;
    sp::setEffectKind(t, kSpell, sp::holy::kMiracle);
    sp::setParameter(t, kSpell, 1, 3);
    sp::setParameter(t, kSpell, 2, 10);
    sp::setParameter(t, kSpell, 3, 3);
    ba::setSlotValue(t, kSlotRow, ba::slot::kCommand, 2 * 10 + command::kItem);
    ba::setSlotValue(t, kSlotRow, ba::slot::kSpell, kSpell);
    ba::setSlotValue(t, kSlotRow, ba::slot::kTarget, 12);
    t.FloorSettings(data::floor::settings::kNoMagic) = sealed ? 1 : 0;
    // The break draw keeps the staff; the menu's draws give effects 1, 2 and 3.
    r.draws({0.9f, 0.05f, 0.15f, 0.25f});
    const std::size_t drawnBefore = r.screen().drawLog().size();
    Recorded rec;
    useMemberItem(r.ctx, recording(rec), kSlotRow);
    EXPECT_EQ(t.CharacterTable(1, 15), 11009) << sealed;
    if (sealed) {
      EXPECT_TRUE(rec.calls.empty());
      EXPECT_EQ(r.random.scriptedUsed(), 1u);
      EXPECT_EQ(r.screen().drawLog().size(), drawnBefore) << "a sealed item shows nothing";
    } else {
      EXPECT_EQ(rec.calls, (std::vector<std::string>{"miracle 1 0 112 in battle"}));
      EXPECT_EQ(r.random.scriptedUsed(), 4u);
    }
  }
}

}  // namespace
}  // namespace tarno::battle::test

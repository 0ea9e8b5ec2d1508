// The frame of a cast: decoding, the caster search, the announcement, the
// refusals, the miracle hand-off, the gates and the chains, and the exit.

#include "magic/engine.hpp"

#include <gtest/gtest.h>

#include <optional>

#include "magic/cast.hpp"
#include "magic/message_area.hpp"
#include "ui/screen_parts.hpp"
#include "spell_rig.hpp"

namespace tarno::magic::test {
namespace {


// Element 11 carries the context in its hundreds: 80 is spell 80 outside battle, 180 the same
// spell cast by a member in battle, 241 spell 41 cast by a monster. What remains must lie in 1 to
// 80, so 90, 91 and 200 (spell 0) give no cast. Element 12 splits by decimal places: 3102 is
// casting member 3, caster 1, target 2, and 205 is caster 2, target 5.
TEST(Decoding, ElementElevenGivesTheSpellAndItsContext) {
  struct Case {
    int element11, element12;
    std::optional<Cast> expected;
  };
  const Case cases[] = {
      {80, 205, Cast{.spell = 80, .target = 5, .caster = 2, .castingMember = 0,
                     .context = CastContext::kOutsideBattle}},
      {90, 205, std::nullopt},
      {91, 205, std::nullopt},
      {180, 112, Cast{.spell = 80, .target = 12, .caster = 1, .castingMember = 0,
                      .context = CastContext::kMemberInBattle}},
      {241, 3102, Cast{.spell = 41, .target = 2, .caster = 1, .castingMember = 3,
                       .context = CastContext::kMonsterInBattle}},
      {200, 3102, std::nullopt},
  };
  for (const Case& c : cases) {
    SpellRig s;
    s.t.ParameterBlock(pb::kSpellOrItem) = c.element11;
    s.t.ParameterBlock(pb::kCasterAndTarget) = c.element12;
    const std::optional<Cast> cast = decodeCast(s.t);
    ASSERT_EQ(cast.has_value(), c.expected.has_value()) << c.element11;
    // The assertion above has already shown that both sides agree on being empty, so there are no
    // fields left to compare.
    if (!cast) continue;
    EXPECT_EQ(cast->spell, c.expected->spell) << c.element11;
    EXPECT_EQ(cast->target, c.expected->target) << c.element11;
    EXPECT_EQ(cast->caster, c.expected->caster) << c.element11;
    EXPECT_EQ(cast->castingMember, c.expected->castingMember) << c.element11;
    EXPECT_EQ(cast->context, c.expected->context) << c.element11;
  }
}

// 200 decodes to spell 0. The text printed beforehand must survive, which shows that the refusal
// comes before the box is blanked.
TEST(Frame, ASpellNumberOutsideOneToEightyDoesNothingAtAll) {
  SpellRig s;
  s.r.screen().locate(0, 0);
  ui::printAt(s.r.screen(), 24, 10, "before"_sj);
  s.cast(200, 0, {});
  EXPECT_EQ(s.r.at(24, 10), "before");
  EXPECT_EQ(s.waits(), 0);
}

// Unlike an invalid spell number, this cast gets as far as blanking the box before the search for
// row 5 fails, so the earlier text is gone although nothing new is printed and no wait is taken.
TEST(Frame, ACasterNoLongerInThePartyEndsSilentlyWithTheBoxBlank) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kFire, 3, 1, 6);
  ui::printAt(s.r.screen(), 24, 10, "before"_sj);
  s.memberCasts(kMagic, 5, 0);
  EXPECT_EQ(s.r.at(24, 10), "");
  EXPECT_EQ(s.waits(), 0);
  EXPECT_TRUE(s.printed().size() == 1) << "only the text printed before";
}

TEST(Frame, AMonsterIsAnnouncedUnderTheNameItsGroupShows) {
  SpellRig s;
  s.t.MonsterNames(0, 1) = "なにか"_sj;
  ba::setNameColumn(s.t, 0, ba::kUnidentifiedName);
  s.spell(kMagic, sp::magic::kFire, 1, 1, 0);
  s.monsterCasts(kMagic, 1, {0.99f});
  EXPECT_EQ(s.printed().front(), "24,8 なにか は ほのお を唱えた");
}

// The refusal comes after the announcement, hence two lines and two waits, and the target keeps
// its 500 hit points. A seal value of 21 is worded like 1 and not like 2, so the tens digit does
// not choose the message.
TEST(Frame, SealedOrLostSpellsAreRefusedAndTheMonsterMarked) {
  struct Case {
    int seals;
    const char* refusal;
  };
  for (const Case& c : {Case{1, "24,11 しかし呪文は封じられている"}, Case{2, "24,11 しかし呪文は失われている"},
                        Case{21, "24,11 しかし呪文は封じられている"}}) {
    SpellRig s;
    s.spell(kMagic, sp::magic::kFire, 3, 1, 6);
    ba::setMemberState(s.t, 0, 0, ba::member::kSeals, c.seals);
    s.monsterCasts(kMagic);
    EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ドラゴン は ほのお を唱えた", c.refusal})) << c.seals;
    EXPECT_EQ(s.waits(), 2);
    EXPECT_EQ(ba::memberState(s.t, 0, 0, ba::member::kSpellFailed), 1);
    EXPECT_EQ(s.hp(0), 500);
  }
}

// The same value 1 that reads as sealed for a monster reads as lost for a member, so the two sides
// cannot share one lookup of the wording.
TEST(Frame, AMemberSealedInBattleHearsTheLostSpellWord) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kFire, 3, 1, 6);
  ba::setSlotValue(s.t, 1, ba::slot::kSpellSeal, 1);
  s.memberCasts(kMagic, 1, 0);
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,8 ベル は ほのお を唱えた", "24,11 しかし呪文は失われている"}));
}

TEST(Frame, OutsideBattleNoSealIsLookedAtAndBattleKindsEndAfterTheAnnouncement) {
  SpellRig s;
  s.spell(kHoly, sp::holy::kDamage, 3, 1, 6);
  ba::setSlotValue(s.t, 0, ba::slot::kSpellSeal, 1);
  // The spell number without 100 or 200 added means outside battle, and element 12 of 0 is caster
  // 0 with target 0. The announcement then stands on row 14 instead of row 8.
  s.cast(kHoly, 0 * 100, {});
  EXPECT_EQ(s.printed(), (std::vector<std::string>{"24,14 アレン は まもり を唱えた"}));
  EXPECT_EQ(s.waits(), 1);
  EXPECT_EQ(s.r.at(19, 14), "") << "the exit blanks the outside rows";
}

TEST(Frame, AMiracleIsHandedOverWithItsNumberAndNoMember) {
  SpellRig s;
  s.spell(kMagic, sp::magic::kMiracle, 7, 0, 0);
  // Starts at a value other than 0, so that the 0 seen inside the handler proves it was cleared
  // before the hand-off.
  s.t.ParameterBlock(pb::kEncounterKind) = 3;
  // Stays empty if the handler is never called, which a plain bool could not tell apart from a
  // call with false.
  std::optional<bool> inBattle;
  s.cast(kMagic + 100, 0 * 100 + 7, {}, [&](Context& ctx, bool battle) {
    inBattle = battle;
    EXPECT_EQ(ctx.tables.ParameterBlock(pb::kViewSlotAsked), 7);
    EXPECT_EQ(ctx.tables.ParameterBlock(pb::kEncounterKind), 0);
  });
  EXPECT_EQ(inBattle, std::optional<bool>(true));
}

// Kinds a chain takes to no handler in battle end after the announcement:
// a monster casting them touches nobody and draws nothing. A holy kind
// above 18 takes the last link, whose restoration only says in battle that
// it cannot be done.
TEST(Frame, ChainsEndKindsWithoutAnEffectAndTakeKindZeroToTheFirstHandler) {
  struct Case {
    int spell, kind;
    int waits;
  };
  // One wait is the announcement alone; two mean that a handler added a message of its own, as for
  // holy kinds 18 and 25.
  const Case cases[] = {
      {kHoly, 17, 1}, {kHoly, 18, 2}, {kHoly, 25, 2},
      {kMagic, 16, 1}, {kMagic, 17, 1}, {kMagic, 18, 1}, {kMagic, 19, 1}, {kMagic, 15, 1},
  };
  for (const Case& c : cases) {
    SpellRig s;
    s.spell(c.spell, c.kind, 3, 1, 6);
    s.monsterCasts(c.spell);
    EXPECT_EQ(s.waits(), c.waits) << c.spell << " kind " << c.kind;
    EXPECT_EQ(s.hp(0), 500) << c.spell << " kind " << c.kind;
  }
  SpellRig heal;
  heal.spell(kHoly, 0, 1, 99, 0);
  // Lowered first, because a slot already at 500 could not show that the cast healed it.
  heal.t.CharacterTable(1, adv::field::kHitPoints) = 400;
  heal.memberCasts(kHoly, 1, 1);
  EXPECT_EQ(heal.hp(1), 500) << "holy kind 0 heals";
  SpellRig fire;
  fire.spell(kMagic, 0, 1, 1, 6);
  // Six draws at the bottom of the range and one high draw cost the target 500 - 494 = 6 hit
  // points, so kind 0 did reach a handler that does damage.
  fire.monsterCasts(kMagic, 1, {0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.99f});
  EXPECT_EQ(fire.hp(0), 494) << "magic kind 0 is fire";
}

// The exit looks at the raw element and not at a decoded spell: 90 still blanks the outside rows
// and 91 already the battle rows, though neither is a valid cast.
TEST(Exit, ElementElevenAsItStandsSaysWhichRowsAreBlanked) {
  struct Case {
    int element11;
    bool battleRows;
  };
  for (const Case& c : {Case{90, false}, Case{91, true}, Case{1000, true}, Case{8000, true}, Case{41, false}}) {
    SpellRig s;
    // Fills columns 9 to 78 of every row that either exit may touch, so that blanked and untouched
    // cells can be told apart.
    for (int row = 8; row <= 16; ++row) ui::printAt(s.r.screen(), 9, row, std::string(70, 'x'));
    s.t.ParameterBlock(pb::kSpellOrItem) = c.element11;
    spellExit(s.r.ctx);
    EXPECT_EQ(s.r.at(9, 8).empty(), c.battleRows) << c.element11;
    EXPECT_EQ(s.r.at(9, 14).empty(), c.battleRows) << c.element11;
    // Offset 10 from column 9 is column 19, so the outside exit must clear columns 19 to 68. The x
    // characters left on both sides are why row 14 does not count as empty in that case.
    EXPECT_EQ(s.r.at(9, 16).substr(10, 50) == std::string(50, ' '), !c.battleRows) << c.element11;
  }
}

}  // namespace
}  // namespace tarno::magic::test

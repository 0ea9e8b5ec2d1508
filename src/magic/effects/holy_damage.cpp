// Holy damage (holy kind 6) and life drain (holy kind 7), battle only. Kind
// 6 throws dice, or in its leave-HP form leaves the target a thrown number
// of HP; kind 7 throws dice and gives what it took to the caster. Monsters
// evade by their spell evasion; members resist by their resistance sum.

#include <algorithm>
#include <string>

#include "core/numbers.hpp"
#include "core/random.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/terms.hpp"
#include "magic/effects/effect_rules.hpp"
#include "magic/effects/handlers.hpp"
#include "magic/message_area.hpp"
#include "magic/resistance.hpp"
#include "magic/targets.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::magic::effects {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace ba = data::battle;
namespace terms = data::terms;

constexpr int kLeaveHitPoints = 99;  // field 4: the leave-HP form of kind 6

/// The leave-HP form: the target keeps a die of `faces` faces of its HP, or
/// one less than it had when the die shows more.
int leaveHitPoints(Random& random, int hp, int faces) {
  // With 10 HP and a die showing 3 the damage is 7 and 3 HP stay. With 5 HP and a die showing 8
  // the difference is −3, so the damage becomes 4 and 1 HP stays. A die equal to the HP does no
  // damage.
  const int damage = hp - rollDice(random, faces, 1);
  return damage < 0 ? hp - 1 : damage;
}

// Called only for casts by a member, where `cast.caster` is a row of `CharacterTable`, so the fall
// is booked to that character.
void fell(Context& ctx, const Cast& cast, int g, int m) {
  ui::printAt(ctx.io.screen(), 26, 12, groupName(ctx, g) + " は倒れた"_sj);
  ba::bookFall(ctx.tables, g, m, cast.caster);
}

/// A member brought below 1 HP dies, with a line and a wait of its own.
void dieIfDown(Context& ctx, int slot, bool blankFirst) {
  data::Tables& t = ctx.tables;
  const int row = party::memberRow(t, slot);
  // The HP are read back from the table, so the caller must store the loss before it calls this.
  // With 1 HP or more left nothing is printed and no wait is made.
  if (t.CharacterTable(row, adv::field::kHitPoints) >= 1) return;
  t.CharacterTable(row, adv::field::kCondition) = adv::condition::kDead;
  // The 30 spaces clear the place first, so that a shorter death line does not leave the tail of
  // an older text behind it.
  if (blankFirst) ui::printAt(ctx.io.screen(), 24, 12, std::string(30, ' '));
  ui::printAt(ctx.io.screen(), 24, 12, memberName(ctx, slot) + " は死んだ"_sj);
  ui::messageWait(ctx);
}

void damageMonsters(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  forEachMonsterTarget(ctx, cast, {.target = [&](int g, int m) {
    clearEffectLines(ctx);
    const double hp = ba::memberState(t, g, m, ba::member::kHitPoints);
    // The evasion is drawn before the dice, so an evaded spell throws none.
    if (beats(ba::memberState(t, g, m, ba::member::kSpellEvasion), ctx.random.next())) {
      monsterResisted(ctx, g);
    } else {
      // `extra` changes its meaning with the form: the faces of the single die in the leave-HP
      // form, otherwise the number of dice, whose faces `amount` gives.
      const int damage = amount(t, cast) == kLeaveHitPoints ? leaveHitPoints(ctx.random, num::whole(hp), extra(t, cast))
                                                            : rollDice(ctx.random, amount(t, cast), extra(t, cast));
      ctx.io.screen().print(damageLine(ctx, groupName(ctx, g), damage));
      // Damage equal to the HP already fells: 12 against 12 goes to `fell`, and no HP are written
      // here. The line printed above names the full throw, so 20 against 12 HP reads as 20.
      if (damage < hp) {
        ba::setMemberState(t, g, m, ba::member::kHitPoints, hp - damage);
      } else {
        fell(ctx, cast, g, m);
      }
    }
    ui::messageWait(ctx);
    clearBattleArea(ctx);
  }});
}

void damageParty(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  forEachMemberTarget(ctx, cast, adv::condition::kStoneCeiling, [&](int slot) {
    const int row = party::memberRow(t, slot);
    clearEffectLines(ctx);
    ctx.io.screen().setColour(kMonsterColour);
    const int hp = num::whole(t.CharacterTable(row, adv::field::kHitPoints));
    int damage = 0;
    // The leave-HP form does not look at the resistance at all: the member can neither nullify it
    // nor have it cut.
    if (amount(t, cast) == kLeaveHitPoints) {
      damage = leaveHitPoints(ctx.random, hp, extra(t, cast));
    } else {
      damage = rollDice(ctx.random, amount(t, cast), extra(t, cast));
      const int resistance = resistanceSum(t, slot, cast.spell);
      // From `kNullified` on no resistance draw is made, though the dice have been thrown by then.
      // The return ends this member's turn only, with its HP untouched.
      if (resistance >= kNullified) return memberResisted(ctx, slot);
      // Below that limit a won draw cuts the damage instead of stopping it: 20 becomes 13.
      if (beats(resistance, ctx.random.next())) damage = twoThirds(damage);
    }
    // The cut comes before both the store and the message, so the HP stop at 0 and the line names
    // the HP really lost.
    damage = std::min(damage, hp);
    t.CharacterTable(row, adv::field::kHitPoints) = hp - damage;
    ctx.io.screen().print(damageLine(ctx, memberName(ctx, slot), damage));
    dieIfDown(ctx, slot, false);
    ui::messageWait(ctx);
  });
}

void drainMonsters(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  forEachMonsterTarget(ctx, cast, {.target = [&](int g, int m) {
    clearEffectLines(ctx);
    if (beats(ba::memberState(t, g, m, ba::member::kSpellEvasion), ctx.random.next())) {
      monsterResisted(ctx, g);
    } else {
      int taken = rollDice(ctx.random, amount(t, cast), extra(t, cast));
      screen.print(damageLine(ctx, groupName(ctx, g), taken));
      const int hp = num::whole(ba::memberState(t, g, m, ba::member::kHitPoints));
      // The damage line keeps the full throw, but from here on only the HP the monster had count:
      // a throw of 20 against 12 HP takes 12, which is also the most the caster can gain.
      taken = std::min(taken, hp);
      // The fall line is written over at once by the caster's gain.
      if (taken >= hp) fell(ctx, cast, g, m);
      // After a fall this writes 0, because `taken` was cut to the monster's HP.
      ba::setMemberState(t, g, m, ba::member::kHitPoints, hp - taken);
      const int casterHp = num::whole(t.CharacterTable(cast.caster, adv::field::kHitPoints));
      // The gain stops at the caster's maximum: with 45 of 50 HP and 12 taken it is 5, and the
      // message names the 5.
      const int gain = std::min(taken, num::whole(t.CharacterTable(cast.caster, adv::field::kMaxHitPoints)) - casterHp);
      t.CharacterTable(cast.caster, adv::field::kHitPoints) = casterHp + gain;
      screen.setColour(5);
      ui::printAt(screen, 24, 12, t.CharacterNames(cast.caster) + " は HP が "_sj + number(gain) + " だけ回復した"_sj);
      ui::messageWait(ctx);
    }
    ui::messageWait(ctx);
    clearBattleArea(ctx);
  }});
}

void drainParty(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  forEachMemberTarget(ctx, cast, adv::condition::kStoneCeiling, [&](int slot) {
    const int row = party::memberRow(t, slot);
    clearEffectLines(ctx);
    ctx.io.screen().setColour(kMonsterColour);
    // One draw decides between everything and nothing; a drain has no two-thirds cut as in
    // `damageParty`. It comes before the dice, so a resisted drain throws none.
    if (beats(resistanceSum(t, slot, cast.spell), ctx.random.next())) return memberResisted(ctx, slot);
    const int taken = rollDice(ctx.random, amount(t, cast), extra(t, cast));
    const int hp = num::whole(t.CharacterTable(row, adv::field::kHitPoints));
    // Only the member's loss is cut to its HP. `taken` keeps the full throw for the damage line
    // and for the monster's gain below.
    t.CharacterTable(row, adv::field::kHitPoints) = hp - std::min(taken, hp);
    ctx.io.screen().print(damageLine(ctx, memberName(ctx, slot), taken));
    dieIfDown(ctx, slot, true);
    // In a monster's cast `cast.caster` is the group and `cast.castingMember` the monster within
    // it, not a character row as in `drainMonsters`.
    const int g = cast.caster;
    const int m = cast.castingMember;
    // A throw of 20 adds 20 to the monster's HP even when the member had only 8 to lose; the
    // monster's own maximum is the one limit.
    const double regained = ba::memberState(t, g, m, ba::member::kHitPoints) + taken;
    ba::setMemberState(t, g, m, ba::member::kHitPoints,
                       std::min(regained, ba::memberState(t, g, m, ba::member::kMaxHitPoints)));
    ui::printAt(ctx.io.screen(), 24, 12,
                groupName(ctx, g) + " は"_sj + terms::term(t, terms::kHitPoints) + "を回復した"_sj);
    ui::messageWait(ctx);
  });
}

}  // namespace

// The caster's side picks the targets, and the two branches must stay apart because they read
// `cast.caster` differently: as a monster group in a monster's cast, as a character row otherwise.
void holyDamage(Context& ctx, const Cast& cast) {
  if (cast.byMonster()) return damageParty(ctx, cast);
  damageMonsters(ctx, cast);
}

// Splits by the caster's side as `holyDamage` does; here the caster is also written to, so the
// wrong branch would credit the HP to the wrong table.
void drainLife(Context& ctx, const Cast& cast) {
  if (cast.byMonster()) return drainParty(ctx, cast);
  drainMonsters(ctx, cast);
}

}  // namespace tarno::magic::effects

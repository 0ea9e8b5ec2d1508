// Lowering the armour class of the caster's own side (holy kind 3, magic
// kind 10). A member's cast lowers the battle AC of one member or everyone,
// or, in its lasting form (holy only), raises the members' lasting AC cut to
// the spell's amount and, on everyone, records the caster for the effect's
// end. A monster's cast lowers the AC of itself, its group or every group.
// Nothing resists these spells.

#include <string>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/party.hpp"
#include "data/fields/terms.hpp"
#include "magic/effects/handlers.hpp"
#include "magic/message_area.hpp"
#include "magic/targets.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/waits.hpp"

namespace tarno::magic::effects {
namespace {

using namespace tarno::literals;
namespace adv = data::adventurers;
namespace ba = data::battle;
namespace party = data::party;
namespace terms = data::terms;

constexpr int kLastingForm = 2;  // field 5 from 2: for the whole exploration

std::string loweredBy(const Context& ctx, int shown) {
  return terms::term(ctx.tables, terms::kArmourClass) + "が "_sj + number(shown) + " 低下した"_sj;
}

void lowerPartyArmour(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  const int reach = scope(t, cast);
  const int cut = amount(t, cast);
  const bool lasting = extra(t, cast) >= kLastingForm;
  if (lasting && reach == kEveryone && party::acEffectStrength(t) >= cut) return;
  if (!lasting && !cast.inBattle()) return;
  const int members = tarno::party::memberCount(t);
  for (int slot = 1; slot <= members; ++slot) {
    const int row = tarno::party::memberRow(t, slot);
    if (reach != kEveryone && row != cast.target) continue;
    int shown = cut;
    if (lasting) {
      const int old = num::whole(t.CharacterTable(row, adv::field::kAcBonus));
      if (old >= cut) continue;
      shown = cut - old;
      t.CharacterTable(row, adv::field::kAcBonus) = cut;
      if (reach == kEveryone && party::acEffectStrength(t) < cut)
        t.PartyState(party::element::kAcEffect) = cast.caster * 1000 + cut;
    } else {
      ba::setSlotValue(t, slot - 1, ba::slot::kArmourClass, ba::slotValue(t, slot - 1, ba::slot::kArmourClass) - cut);
    }
    blankEffectLine(ctx);
    platform::Screen& screen = ctx.io.screen();
    screen.setColour(5);
    const std::string& who = reach == kEveryone ? terms::term(t, terms::kParty) : t.CharacterNames(row);
    screen.print(who + " は "_sj + loweredBy(ctx, shown));
    if (reach != kEveryone || slot == members) ui::messageWait(ctx);
  }
}

void lowerMonsterArmour(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  const int reach = scope(t, cast);
  const int cut = amount(t, cast);
  for (int g = 0; g < ba::kGroups; ++g) {
    if (!ba::holdsGroup(t, g) || (reach < kEveryone && g != cast.caster)) continue;
    for (int m = 0; m < ba::kGroupPlaces; ++m) {
      if (ba::memberState(t, g, m, ba::member::kHitPoints) < 1) continue;
      if (reach == kOne && m != cast.castingMember) continue;
      clearEffectLines(ctx);
      ctx.io.screen().setColour(kMonsterColour);
      ctx.io.screen().print(groupName(ctx, g) + " は"_sj + loweredBy(ctx, cut));
      ba::setMemberState(t, g, m, ba::member::kArmourClass, ba::memberState(t, g, m, ba::member::kArmourClass) - cut);
      ui::messageWait(ctx);
    }
  }
}

}  // namespace

void lowerOwnArmour(Context& ctx, const Cast& cast) {
  if (cast.byMonster()) return lowerMonsterArmour(ctx, cast);
  lowerPartyArmour(ctx, cast);
}

}  // namespace tarno::magic::effects

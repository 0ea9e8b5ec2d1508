/// The effect handlers of the spell engine, one per effect kind or family of
/// kinds. Each is entered with the decoded cast after the frame let it
/// through, prints and waits for its own messages, and returns to the frame,
/// which leaves through the one exit.
#pragma once

#include "core/context.hpp"
#include "magic/cast.hpp"

namespace tarno::magic::effects {

using Handler = void (*)(Context&, const Cast&);

void healHitPoints(Context& ctx, const Cast& cast);       ///< holy 1
void cureConditions(Context& ctx, const Cast& cast);      ///< holy 2
void lowerOwnArmour(Context& ctx, const Cast& cast);      ///< holy 3, magic 10
void raisePartyAbility(Context& ctx, const Cast& cast);   ///< holy 4, magic 11
void raiseHitRate(Context& ctx, const Cast& cast);        ///< holy 5
void holyDamage(Context& ctx, const Cast& cast);          ///< holy 6
void drainLife(Context& ctx, const Cast& cast);           ///< holy 7
void holyDisable(Context& ctx, const Cast& cast);         ///< holy 8-10
void takeSpells(Context& ctx, const Cast& cast);          ///< holy 11
void lowerSpellResistance(Context& ctx, const Cast& cast);  ///< holy 12
void identifyMonsters(Context& ctx, const Cast& cast);    ///< holy 13
void lightTheWay(Context& ctx, const Cast& cast);         ///< holy 16
void restoreLostLevels(Context& ctx, const Cast& cast);   ///< holy 18
void annihilate(Context& ctx, const Cast& cast);          ///< magic 5
void magicDeath(Context& ctx, const Cast& cast);          ///< magic 6
void removeSpecials(Context& ctx, const Cast& cast);      ///< magic 8
void raiseEnemyArmour(Context& ctx, const Cast& cast);    ///< magic 9
void attackSpell(Context& ctx, const Cast& cast);         ///< magic 1-4
void changeCondition(Context& ctx, const Cast& cast);     ///< magic 7
void strengthenWeapons(Context& ctx, const Cast& cast);   ///< magic 12
void wardAgainstSpells(Context& ctx, const Cast& cast);   ///< magic 13
void moveSpecially(Context& ctx, const Cast& cast);       ///< magic 16
void locateParty(Context& ctx, const Cast& cast);         ///< magic 17
void sendPartyToTown(Context& ctx, const Cast& cast);     ///< holy 14
void teleport(Context& ctx, const Cast& cast);            ///< magic 14

}  // namespace tarno::magic::effects

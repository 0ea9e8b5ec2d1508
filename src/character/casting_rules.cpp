/*
 * Decides what a spell or an item may do on the character screen, from the spell number, its
 * effect kind and the tables, and writes nothing. The spell number settles the school first, since
 * a kind is judged by different limits in each. Callers ask for a refusal, then the aim, and after
 * the payment whether the place is sealed.
 */
#include "character/casting_rules.hpp"

#include "data/fields/adventurers.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/fields/spells.hpp"
#include "data/parameter_block.hpp"
#include "magic/cast.hpp"
#include "party/abilities.hpp"

namespace tarno::character {
namespace {

namespace adv = data::adventurers;
namespace pe = data::party::element;
namespace holy = data::spells::holy;
namespace arcane = data::spells::magic;
namespace way_out = data::pb::way_out;

constexpr int kFloorFrom = 100;  ///< `PartyState` 9 from here up: a floor
constexpr int kReachCaster = 1;
constexpr int kReachEveryone = 3;
constexpr int kOnMonsters = 1, kOnBattleAc = 2, kOnMonsterSpells = 6, kBackToTown = 9;
constexpr int kSecondLevel = 2;

bool isHoly(int spell) { return spell <= magic::kHolySpells; }

/// The kinds no cast outside battle may have, whatever the place.
bool battleOnly(int spell, int kind) {
  if (isHoly(spell)) return (kind >= holy::kRaisePartyAbility && kind <= holy::kLowerSpellResistance) || kind == holy::kIdentifyTrap;
  // With the teleport at kind 14, kind 13 is refused everywhere and 14 passes.
  return kind < arcane::kTeleport;
}

}  // namespace

bool partyInTown(const data::Tables& t) { return t.PartyState(pe::kFloorAndFacing) < kFloorFrom; }

// The town test comes first, so the floor's seals are looked up only when the party stands on a
// floor.
bool spellsSealedForParty(const data::Tables& t) { return !partyInTown(t) && data::floor::spellsSealedHere(t); }

bool castRefused(int spell, int kind, bool town) {
  if (battleOnly(spell, kind)) return true;
  if (!town) return false;
  if (isHoly(spell)) {
    // These are the kinds allowed in the town; a holy kind not named here is refused there.
    return kind != holy::kHeal && kind != holy::kCure && kind != holy::kMiracle && kind != holy::kRestoreLevel;
  }
  return kind != arcane::kMiracle;
}

bool itemSpellRefused(int spell, int kind, bool town) {
  if (kind == holy::kMiracle) return false;
  if (battleOnly(spell, kind)) return true;
  if (!town) return false;
  // The range names what is refused, so other holy kinds pass, the reverse of the test in
  // castRefused.
  return !isHoly(spell) || (kind >= holy::kLowerPartyAc && kind <= holy::kIdentifyTrap);
}

Aim aimOf(int spell, int kind, int reach) {
  // Tested before the reach, so a member is asked for whatever reach the spell table gives.
  if (isHoly(spell) && kind == holy::kRestoreLevel) return Aim::Chosen;
  if (kind == holy::kMiracle) return Aim::Miracle;
  if (!isHoly(spell) || reach == kReachEveryone || kind > holy::kRaiseHitRate) return Aim::Nobody;
  if (reach == kReachCaster) return Aim::Caster;
  return Aim::Chosen;
}

bool miracleSkipped(int miracle, bool town) {
  return miracle == kOnMonsters || miracle == kOnBattleAc || miracle == kOnMonsterSpells ||
         (miracle == kBackToTown && town);
}

std::int32_t levelStartExperience(const data::Tables& t, int row) {
  // The level is read as it stands now, so a call after the payment gives the start of the lowered
  // level.
  const int level = adv::level(t, row);
  if (level < kSecondLevel) return 0;
  return party::experienceForLevel(t, adv::classRow(t, row), level);
}

// The comparison is strict: chance 0 never breaks, 100 always does, and 25 survives a draw of
// exactly 0.25.
bool itemBreaks(int chance, double draw) { return chance > draw * 100; }

std::optional<ScreenEnd> endOfLastCode(int code) {
  if (code == way_out::kInRock) return ScreenEnd::InRock;
  if (code == way_out::kAboveGround) return ScreenEnd::AboveSurface;
  return std::nullopt;
}

}  // namespace tarno::character

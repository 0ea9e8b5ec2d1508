// The frame of a cast: the cast box cleared, the caster found, the cast
// announced, a sealed or lost spell refused, a miracle handed over, and
// every other cast routed by its school and effect kind to its handler. A
// cast keeps nothing when it ends: every path leaves through the one exit.

#include "magic/engine.hpp"

#include <array>

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/battle_arrays.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"
#include "magic/cast.hpp"
#include "magic/effects/handlers.hpp"
#include "magic/message_area.hpp"
#include "platform/platform.hpp"
#include "party/slots.hpp"
#include "ui/screen_parts.hpp"
#include "ui/waits.hpp"

namespace tarno::magic {
namespace {

using namespace tarno::literals;
namespace ba = data::battle;
namespace pb = data::pb;
namespace terms = data::terms;
namespace holy = data::spells::holy;
namespace arcane = data::spells::magic;
using effects::Handler;

constexpr int kAnnounceColumn = 24;
constexpr int kBattleCastRow = 8;
constexpr int kOutsideCastRow = 14;
constexpr int kRefusalRow = 11;
constexpr int kKinds = 18;

enum class Seal { kFree = 0, kSealed = 1, kLost = 2 };

/// A place in a chain: the handler, and whether it acts in battle and outside it.
struct Link {
  Handler handler = nullptr;
  bool inBattle = true;
  bool outside = true;
};

// Each chain in order of kind; a kind below 1 takes the first link and one
// above 18 the last. A link without a handler ends the cast.
constexpr std::array<Link, kKinds> kHolyChain{{
    {effects::healHitPoints},                  // 1
    {effects::cureConditions},                 // 2
    {effects::lowerOwnArmour},                 // 3
    {effects::raisePartyAbility},              // 4
    {effects::raiseHitRate},                   // 5
    {effects::holyDamage},                     // 6
    {effects::drainLife},                      // 7
    {effects::holyDisable},                    // 8
    {effects::holyDisable},                    // 9
    {effects::holyDisable},                    // 10
    {effects::takeSpells},                     // 11
    {effects::lowerSpellResistance},           // 12
    {effects::identifyMonsters},               // 13
    {effects::sendPartyToTown},                // 14
    {},                                        // 15 miracle, handed over before the chain
    {effects::lightTheWay},                    // 16
    {},                                        // 17 trap kinds: the chest's own menu
    {effects::restoreLostLevels},              // 18 and above
}};

constexpr std::array<Link, kKinds> kMagicChain{{
    {effects::attackSpell},       // 1 fire
    {effects::attackSpell},       // 2 blizzard
    {effects::attackSpell},       // 3 blast
    {effects::attackSpell},       // 4 radiation
    {effects::annihilate},        // 5
    {effects::magicDeath},        // 6
    {effects::changeCondition},   // 7
    {effects::removeSpecials},    // 8
    {effects::raiseEnemyArmour},  // 9
    {effects::lowerOwnArmour},    // 10
    {effects::raisePartyAbility},  // 11
    {effects::strengthenWeapons},  // 12
    {effects::wardAgainstSpells},  // 13
    {effects::teleport},           // 14
    {},                           // 15 miracle, handed over before the chain
    {effects::moveSpecially, false, true},  // 16: outside battle only
    {effects::locateParty, false, true},    // 17 and above: outside battle only
    {},                           // 18 chest traps: the chest's own menu
}};

/// Whether a cast outside battle ends after its announcement: holy kinds
/// 5-11 and magic kinds below 14 other than 11 act only in battle.
bool onlyInBattle(const Cast& cast) {
  if (cast.holy()) return cast.kind >= holy::kRaiseHitRate && cast.kind <= holy::kDrainSpells;
  return cast.kind < arcane::kTeleport && cast.kind != arcane::kRaisePartyAbility;
}

const Link& linkOf(const Cast& cast) {
  const auto& chain = cast.holy() ? kHolyChain : kMagicChain;
  // Magic kind 18 has a place of its own; every kind above it is the location's.
  int kind = cast.kind;
  if (!cast.holy() && kind > arcane::kDisarmTrap) kind = arcane::kLocate;
  if (kind < 1) kind = 1;
  if (kind > kKinds) kind = kKinds;
  return chain[static_cast<std::size_t>(kind - 1)];
}

void announce(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  platform::Screen& screen = ctx.io.screen();
  const std::string& who = cast.byMonster() ? groupName(ctx, cast.caster) : t.CharacterNames(cast.caster);
  screen.setColour(cast.byMonster() ? kMonsterColour : kMemberColour);
  ui::printAt(screen, kAnnounceColumn, cast.inBattle() ? kBattleCastRow : kOutsideCastRow,
              who + " は "_sj + t.SpellNames(cast.spell) + " を"_sj + terms::term(t, terms::kCast));
  ui::messageWait(ctx);
}

/// "しかし呪文は…" under the cast line, then the wait.
void refuse(Context& ctx, const std::string& ending) {
  platform::Screen& screen = ctx.io.screen();
  screen.setColour(kMonsterColour);
  ui::printAt(screen, kAnnounceColumn, kRefusalRow,
              "しかし"_sj + terms::term(ctx.tables, terms::kSpell) + "は"_sj + ending);
  ui::messageWait(ctx);
}

/// Steps 6 and 7: whether the caster's spells are sealed or lost, after the
/// message that says so. A monster that meets its seal is marked for the
/// monsters' next choice of actions.
bool refused(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  if (cast.byMonster()) {
    const double seals = ba::memberState(t, cast.caster, cast.castingMember, ba::member::kSeals);
    const auto seal = static_cast<Seal>(data::digits::digit(seals, data::digits::kUnitsDigit));
    if (seal != Seal::kFree) ba::setMemberState(t, cast.caster, cast.castingMember, ba::member::kSpellFailed, 1);
    if (seal == Seal::kSealed) refuse(ctx, terms::term(t, terms::kSpellsSealed) + "ている"_sj);
    if (seal == Seal::kLost) refuse(ctx, terms::term(t, terms::kSpellLost));
    return seal == Seal::kSealed || seal == Seal::kLost;
  }
  // A member sealed in battle hears the lost-spell word, as a robbed monster does.
  if (ba::slotValue(t, cast.casterSlot, ba::slot::kSpellSeal) != 1) return false;
  refuse(ctx, terms::term(t, terms::kSpellLost));
  return true;
}

void runCast(Context& ctx, Cast cast, const MiracleRoutine& miracle) {
  data::Tables& t = ctx.tables;
  if (!cast.byMonster()) {
    // A caster who has left the party casts nothing.
    const std::optional<int> place = party::slotOfRow(t, cast.caster);
    if (!place) return;
    cast.casterSlot = *place - 1;
  }
  announce(ctx, cast);
  if (cast.inBattle() && refused(ctx, cast)) return;
  if (cast.kind == holy::kMiracle) {
    t.ParameterBlock(pb::kMiracleEffect) = cast.target;
    t.ParameterBlock(pb::kMiracleMember) = 0;
    if (miracle) miracle(ctx, cast.inBattle());
    return;
  }
  if (!cast.inBattle() && onlyInBattle(cast)) return;
  const Link& link = linkOf(cast);
  if (!(cast.inBattle() ? link.inBattle : link.outside) || link.handler == nullptr) return;
  link.handler(ctx, cast);
}

}  // namespace

void castSpell(Context& ctx, const MiracleRoutine& miracle) {
  const std::optional<Cast> cast = decodeCast(ctx.tables);
  if (!cast) return;
  clearBattleArea(ctx);
  runCast(ctx, *cast, miracle);
  spellExit(ctx);
}

}  // namespace tarno::magic

// The party's lasting effects: identification (holy kind 13), light (holy
// kind 16), flying and invisibility (magic kind 16) and the position or map
// (magic kind 17). The handlers only write the effect cells, without a word;
// the walk, the views and the battle count them down and end them. The
// locate spell shown once draws the map itself.

#include "core/numbers.hpp"
#include "core/random.hpp"
#include "data/fields/floor.hpp"
#include "data/fields/party.hpp"
#include "data/fields/spells.hpp"
#include "data/parameter_block.hpp"
#include "magic/effects/handlers.hpp"
#include "views/map_shown_once.hpp"

namespace tarno::magic::effects {
namespace {

namespace pb = data::pb;
namespace pe = data::party::element;
namespace sp = data::spells;

constexpr int kThisBattleOnly = 1;  // identification's duration code
constexpr int kEndlessFrom = 500;   // a light's base from here on has no end
constexpr int kFlyingMove = 1;  // the special moves' effect codes
constexpr int kInvisibleMove = 2;

}  // namespace

void identifyMonsters(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  const int duration = amount(t, cast);
  if (!cast.inBattle() && duration == kThisBattleOnly) return;
  t.PartyState(pe::kIdentification) = cast.caster * 1000 + duration;
}

void lightTheWay(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  const int nature = scope(t, cast);
  const int reach = extra(t, cast);
  const int base = sp::lightDurationBase(t, cast.spell);
  if (base >= kEndlessFrom) {
    t.PartyState(pe::kLight) = cast.caster * 1000 + nature * 10 + reach;
    return;
  }
  const int range = sp::lightDurationRange(t, cast.spell);
  const int steps = base + num::intFloor((range + 1) * ctx.random.next());
  t.PartyState(pe::kTimedLight) = steps + nature * 10000 + reach * 1000;
}

void moveSpecially(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  const int effect = scope(t, cast);
  if (effect != kFlyingMove && effect != kInvisibleMove) return;
  const int steps = extra(t, cast);
  const bool flying = effect == kFlyingMove;
  t.PartyState(flying ? pe::kFlying : pe::kInvisible) = amount(t, cast) + 1;
  t.PartyState(flying ? pe::kFlyingSteps : pe::kInvisibleSteps) =
      steps == 0 ? data::party::kUnlimitedSteps : steps;
}

void locateParty(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  t.ParameterBlock(pb::kViewMode) = amount(t, cast);
  // On a floor that restricts the map the map screen applies the restriction itself.
  if (t.FloorSettings(data::floor::settings::kLocationLimit) == 0) t.ParameterBlock(pb::kSpellMapEffect) = scope(t, cast);
  if (t.ParameterBlock(pb::kViewMode) != 0) return;
  // Shown once: the game's map, not the test play's.
  const double testPlay = t.ParameterBlock(pb::kTestPlayState);
  t.ParameterBlock(pb::kTestPlayState) = 0;
  views::showMapOnce(ctx);
  t.ParameterBlock(pb::kTestPlayState) = testPlay;
}

}  // namespace tarno::magic::effects

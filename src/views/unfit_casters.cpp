/*
 * Walks the party once, taking the best dark vision from members who can act and ending the
 * effects cast by those who cannot. With no fit member the result is 0. The tables are changed on
 * the way, so callers should read the light elements only afterwards.
 */
#include "views/unfit_casters.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/party.hpp"

namespace tarno::views {
namespace {

namespace pe = data::party::element;
namespace adv = data::adventurers;

int element(const data::Tables& t, int e) { return num::whole(t.PartyState(e)); }

void endEffectsOf(data::Tables& t, int row, int members, TimedLight timedLight) {
  if (data::party::effectCastBy(t, pe::kLight, row)) {
    t.PartyState(pe::kLight) = 0;
    if (timedLight == TimedLight::kEndsToo) t.PartyState(pe::kTimedLight) = 0;
  }
  if (data::party::effectCastBy(t, pe::kAcEffect, row)) {
    t.PartyState(pe::kAcEffect) = 0;
    // The bonus is cleared for the whole party, fit members included, because one caster's
    // protection covered them all.
    for (int k = 0; k < members; ++k) t.CharacterTable(element(t, pe::kFirstMember + k) - 1, adv::field::kAcBonus) = 0;
  }
  if (data::party::effectCastBy(t, pe::kIdentification, row)) t.PartyState(pe::kIdentification) = 0;
}

}  // namespace

int darkVisionEndingUnfitCasters(data::Tables& t, TimedLight timedLight) {
  int best = 0;
  const int members = element(t, pe::kMemberCount);
  for (int j = 0; j < members; ++j) {
    // The party stores member numbers from 1 while table rows start at 0, so member 4 is row 3.
    const int row = element(t, pe::kFirstMember + j) - 1;
    if (adv::canAct(t, row))
      best = std::max(best, data::races::darkVision(t, adv::race(t, row)));
    else
      endEffectsOf(t, row, members, timedLight);
  }
  return best;
}

}  // namespace tarno::views

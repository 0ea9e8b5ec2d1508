// The return to town (holy kind 14). Every member, whatever its condition,
// pays for the journey in marching order: carried items left behind, known
// spells forgotten, a share of the experience and of the gold lost. Then the
// party is put in the town and the cast leaves the code that says so. The
// order of the members and of each member's losses fixes the draws.

#include <algorithm>

#include "core/random.hpp"
#include "data/digits.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/parameter_block.hpp"
#include "magic/effects/handlers.hpp"
#include "magic/effects/travel_rules.hpp"
#include "magic/resistance.hpp"
#include "party/return_to_town.hpp"
#include "party/slots.hpp"

namespace tarno::magic::effects {
namespace {

namespace adv = data::adventurers;
namespace digits = data::digits;

constexpr int kKnownSpellFields = adv::kKnownSpellCount / 5;
constexpr int kDigitsPerField = 5;

/// From the last slot down, one draw each: a slot whose draw does not beat
/// the chance is left behind and the slots above it close down.
void leaveItems(Context& ctx, int row, int chance) {
  data::Tables& t = ctx.tables;
  const int slots = std::clamp(data::settings::itemSlots(t), 0, adv::kItemSlotCount);
  const auto cell = [&](int slot) -> Single& { return t.CharacterTable(row, adv::field::kFirstItemSlot + slot - 1); };
  for (int slot = slots; slot >= 1; --slot) {
    if (100.0 * ctx.random.next() > chance) continue;
    for (int above = slot; above < slots; ++above) cell(above) = cell(above + 1);
    cell(slots) = 0;
  }
}

/// Five draws per known-spells field that is not 0, units first; each draw
/// that beats the chance clears its digit.
void forgetSpells(Context& ctx, int row, int chance) {
  data::Tables& t = ctx.tables;
  for (int k = 0; k < kKnownSpellFields; ++k) {
    Single& cell = t.CharacterTable(row, adv::field::kFirstKnownSpells + k);
    if (cell == 0) continue;
    for (int d = 0; d < kDigitsPerField; ++d)
      if (beats(chance, ctx.random.next())) digits::setDigit(cell, d, 0);
  }
}

}  // namespace

void sendPartyToTown(Context& ctx, const Cast& cast) {
  data::Tables& t = ctx.tables;
  const int goods = scope(t, cast);  // the chance for each item, and the share of the gold
  const int spells = amount(t, cast);
  const int experience = extra(t, cast);
  for (int slot = 1; slot <= party::memberCount(t); ++slot) {
    const int row = party::memberRow(t, slot);
    leaveItems(ctx, row, goods);
    if (spells != 0) forgetSpells(ctx, row, spells);
    Long& exp = t.CharacterCounters(row, adv::counter::kExperience);
    exp = afterTravelLoss(exp.value(), experience);
    Long& gold = t.CharacterCounters(row, adv::counter::kGold);
    gold = afterTravelLoss(gold.value(), goods);
  }
  party::returnToTown(t);
  t.ParameterBlock(data::pb::kSpellOrItem) = data::pb::way_out::kSentToTown;
}

}  // namespace tarno::magic::effects

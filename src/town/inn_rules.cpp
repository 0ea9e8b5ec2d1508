/*
 * Applies one week of an inn stay to a guest's roster row. beginWeek restores the spell points,
 * charges and ages the guest; healWeek follows once the age test has been passed, and its result
 * tells the stay whether to end.
 */
#include "town/inn_rules.hpp"

#include <algorithm>

#include "core/numbers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/rule_settings_extended.hpp"

namespace tarno::town {
namespace {

namespace adv = data::adventurers;
namespace rules = data::settings;

constexpr int kDaysInAWeek = 7;

}  // namespace

int daysOfWeek(const data::Tables& t, Random& random, int entry) {
  if (entry != kLobby) return kDaysInAWeek;
  switch (rules::lobbyRestTime(t)) {
    case rules::kLobbyOneDay: return 1;
    case rules::kLobbyNoTime: return 0;
    case rules::kLobbyOneWeek: return kDaysInAWeek;
    // A draw of 0.1 gives 7 and costs a week; a draw of 0.5 gives 35 and costs no time.
    default: return random.next() * 70 < 10 ? kDaysInAWeek : 0;
  }
}

int hitPointsOfWeek(const data::Tables& t, int entry) { return std::max(1, rules::innHealing(t, entry - 1)); }

void beginWeek(data::Tables& t, Random& random, int row, int entry, int price) {
  namespace c = adv::counter;
  t.CharacterCounters(row, c::kHolyPointsLeft) = t.CharacterCounters(row, c::kHolyPointsMax);
  t.CharacterCounters(row, c::kMagicPointsLeft) = t.CharacterCounters(row, c::kMagicPointsMax);
  // The gold must already cover the price, which the inn's steps check before each week.
  t.CharacterCounters(row, c::kGold) = t.CharacterCounters(row, c::kGold) - price;
  adv::setAgeDays(t, row, adv::ageDays(t, row) + daysOfWeek(t, random, entry));
}

bool healWeek(data::Tables& t, int row, int entry) {
  const double max = t.CharacterTable(row, adv::field::kMaxHitPoints);
  const double hp = t.CharacterTable(row, adv::field::kHitPoints) + hitPointsOfWeek(t, entry);
  t.CharacterTable(row, adv::field::kHitPoints) = std::min(hp, max);
  // 28 hit points plus 5 against a maximum of 30 make 33: 30 is stored and the answer is true.
  return hp >= max;
}

}  // namespace tarno::town

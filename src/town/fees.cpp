/*
 * Turns table prices into temple, inn and uncursing fees, with one ability modifier behind them
 * all. The inn and the temple multiply by 100 plus that modifier, while uncursing adds it to its
 * own percentage. Nothing here writes to the tables, so a fee can be asked for before anything is
 * paid.
 */
#include "town/fees.hpp"

#include <algorithm>
#include <cmath>

#include "core/numbers.hpp"
#include "data/fields/ability_modifiers.hpp"
#include "data/fields/adventurers.hpp"
#include "data/fields/items.hpp"
#include "data/fields/rule_settings.hpp"

namespace tarno::town {
namespace {

namespace adv = data::adventurers;
namespace rules = data::settings;

constexpr int kFeeAbility = 8;

/// 100 + the modifier, never below 0.
int modifiedFactor(const data::Tables& t, int row) { return std::max(0, 100 + feeModifier(t, row)); }

}  // namespace

int feeModifier(const data::Tables& t, int row) {
  if (!rules::abilityUsed(t, kFeeAbility)) return 0;
  return data::modifiers::modifier(t, data::modifiers::kAbility8FacilityFees, adv::ability(t, row, kFeeAbility));
}

double percentOf(double amount, int percent) {
  const double p = std::max(0, percent);
  // 250 at 90 percent goes 22500 / 100 = 225; 30000000 at 50 percent goes 300000 * 50 = 15000000.
  if (amount < kDivideFirstFrom) return amount * p / 100;
  return amount / 100 * p;
}

int templeFee(const data::Tables& t, int row) {
  const int condition = num::whole(t.CharacterTable(row, adv::field::kCondition));
  const double level = adv::level(t, row);
  // The soul state and death return at once, so the fees added further down never join theirs.
  if (condition == adv::condition::kBeyondDeath) return num::toInt32Cell(rules::cureFee(t, rules::kCureSoul) * level);
  if (condition == adv::condition::kDead) return num::toInt32Cell(rules::cureFee(t, rules::kCureDeath) * level);
  double fee = 0;
  if (adv::condition::isStonedOrWorse(condition)) fee = rules::cureFee(t, rules::kCureStone) * level;
  if (adv::condition::isPoisoned(condition)) fee += rules::cureFee(t, rules::kCurePoison) * level;
  if (adv::condition::isParalysed(condition)) fee += rules::cureFee(t, rules::kCureParalysis) * level;
  if (rules::abilityUsed(t, kFeeAbility)) fee = percentOf(fee, modifiedFactor(t, row));
  return std::max(0, num::toInt32Cell(fee));
}

int innPrice(const data::Tables& t, int row, int entry) {
  const float base = static_cast<float>(rules::innPrice(t, entry - 1));
  if (!rules::abilityUsed(t, kFeeAbility)) return std::max(0, static_cast<int>(base));
  // Single precision, as the price has always been worked out.
  const float price = base * static_cast<float>(modifiedFactor(t, row)) / 100.0f;
  // A base of 25 with a modifier of -10 gives 25 * 90 / 100 = 22.5, which is cut to 22.
  return std::max(0, num::intFloor(price));
}

int uncurseFee(const data::Tables& t, int row, int item) {
  // The sum may fall below 0, as 50 with a modifier of -60 does; percentOf then makes the fee 0.
  const int rate = rules::uncurseFeePercent(t) + feeModifier(t, row);
  return num::intFloor(percentOf(data::items::price(t, item), rate));
}

}  // namespace tarno::town

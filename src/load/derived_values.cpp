/*
 * Turns freshly loaded tables into the values that play reads from ParameterBlock, as one step of
 * the load that hands on to the floors. setDerivedValues first takes the message time, then has
 * older values corrected in place, and only then computes the ability scale and the spell counts.
 * That order matters: abilityScale reads the normal ability maximum that correctOlderValues may
 * just have replaced.
 */
#include "load/derived_values.hpp"

#include "core/numbers.hpp"
#include "core/sjis.hpp"
#include "data/digits.hpp"
#include "data/fields/classes_races.hpp"
#include "data/fields/items.hpp"
#include "data/fields/party.hpp"
#include "data/fields/rule_settings.hpp"
#include "data/fields/spells.hpp"
#include "data/fields/terms.hpp"
#include "data/parameter_block.hpp"

namespace tarno::load {
namespace {

using namespace tarno::literals;

// A stored time above 10000 or below 0 counts as damaged and becomes 777; 10000 itself is kept.
constexpr double kEndlessMessageTime = 10000;
constexpr double kDamagedMessageTime = 777;
namespace rs = data::settings;
namespace items = data::items;

// A maximum of exactly 99 is replaced, by 60 for normal and 65 for special abilities; other values
// stay as the scenario set them.
constexpr double kOlderSetting = 99;
constexpr int kAbsoluteBelow = 40;

void correctOlderValues(data::Tables& t) {
  if (t.SystemSettings(rs::kNormalAbilityMaximumCell) == kOlderSetting) t.SystemSettings(rs::kNormalAbilityMaximumCell) = 60;
  if (t.SystemSettings(rs::kSpecialAbilityMaximumCell) == kOlderSetting) t.SystemSettings(rs::kSpecialAbilityMaximumCell) = 65;
  Single& growth = t.SystemSettings(rs::kExperienceGrowthCell);
  if (growth > rs::kHighestExperienceGrowthLimit) growth = rs::kHighestExperienceGrowthLimit;
  items::takeBootsWord(t);
  if (t.TermTable(data::terms::kBreath) == "ブレス"_sj) t.TermTable(data::terms::kBreath) = "ブレスを吐いた"_sj;
  // Older scenarios kept a spell's level without the cost above it: it
  // costs as many points as its level.
  for (int s = 1; s <= data::kSpellCount; ++s) {
    // The last digit is the level, and the cost goes in above it as thousands: a stored 3 becomes
    // 3003. A value already at 1000 or more is left alone, so a second run changes nothing.
    const double v = t.SpellTable(s, data::spells::field::kLevelAndCost);
    if (v < 1000) t.SpellTable(s, data::spells::field::kLevelAndCost) = v + num::mod(v, 10) * 1000.0;
  }
}

/// The spells of one school that are offered at all, whoever may cast them:
/// never fewer than the school's spellbook list, which the battle's spell
/// grid is sized by.
int spellsInUse(const data::Tables& t, bool holy) {
  int count = 0;
  for (int s = 1; s <= data::kSpellCount; ++s) {
    if (data::spells::isHoly(s) != holy) continue;
    if (data::spells::useDigit(t, s) != 0 && data::spells::learningRate(t, s) != 0) ++count;
  }
  return count;
}

}  // namespace

// Two passes find the largest base value and then the largest one strictly below it, so races that
// share the top value do not fill second place. With a maximum of 60 and base values 18, 18 and 15
// the scale is 15 + 60 - 50 = 25. If no positive value lies below the top, second stays 0.
int abilityScale(const data::Tables& t) {
  const double normal = t.SystemSettings(rs::kNormalAbilityMaximumCell);
  if (normal < kAbsoluteBelow || t.SystemSettings(rs::kNoRacesCell) == 1) return num::whole(normal);
  double top = 0;
  bool any = false;
  for (int r = 0; r < data::kRaceCount; ++r) {
    if (t.RaceTable(r, data::races::kInUseField) == 0) continue;
    for (int a = 1; a <= data::kAbilityCount; ++a) {
      if (!any || t.RaceTable(r, data::races::kFirstBaseAbilityField + a - 1) > top) top = t.RaceTable(r, data::races::kFirstBaseAbilityField + a - 1);
      any = true;
    }
  }
  double second = 0;
  for (int r = 0; r < data::kRaceCount; ++r) {
    if (t.RaceTable(r, data::races::kInUseField) == 0) continue;
    for (int a = 1; a <= data::kAbilityCount; ++a) {
      if (t.RaceTable(r, data::races::kFirstBaseAbilityField + a - 1) < top && t.RaceTable(r, data::races::kFirstBaseAbilityField + a - 1) > second) second = t.RaceTable(r, data::races::kFirstBaseAbilityField + a - 1);
    }
  }
  return num::whole(second + normal - 50);
}

LoadStep setDerivedValues(Context& ctx) {
  data::Tables& t = ctx.tables;
  const double time = t.ShopStock(data::items::kSavedMessageTimeElement);
  t.ParameterBlock(data::pb::kMessageTime) = time > kEndlessMessageTime || time < 0 ? kDamagedMessageTime : time;
  correctOlderValues(t);
  Single& display = t.PartyState(data::party::element::kFlying);
  t.ParameterBlock(data::pb::kGroupsWithPictures) = data::digits::digit(display, 0);
  t.ParameterBlock(data::pb::kCarriedDisplayDigit) = data::digits::digit(display, 1);
  t.ParameterBlock(data::pb::kScreenDisplayMode) = data::digits::digit(display, 2);
  // This is a reference into PartyState, so the cell itself is cleared. It must follow the three
  // digit reads, and a second run without a new load would read zeros.
  display = 0;
  t.ParameterBlock(data::pb::kAbilityScale) = abilityScale(t);
  t.ParameterBlock(data::pb::kHolySpellsInUse) = spellsInUse(t, true);
  t.ParameterBlock(data::pb::kMagicSpellsInUse) = spellsInUse(t, false);
  return LoadStep::Floors;
}

}  // namespace tarno::load
